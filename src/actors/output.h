// Showing actors and changing their pictures: the primitives that the actor
// commands call on every tick, and that scene scripts call to set up actors.
// A null actor is treated as an actor without a state. Every drawing goes to the SceneBuffer through actors::redrawSceneRect, limited to
// the union of the actor's old and new rectangles.
#pragma once
#include <cstdint>

#include "actors/actor.h"

namespace actors {

// One walking step per direction, used when the control has no step routine.
extern const int8_t kStepDx[8];
extern const int8_t kStepDy[8];
// The next direction when turning from direction [from] toward [to].
extern const uint8_t kTurnTable[8][8];

// The step of direction d (0..7) for this actor: its control's step routine, or
// the step table. Direction 8 and out-of-range directions give (0, 0).
void stepFor(const Actor* actor, int32_t d, int32_t* dx, int32_t* dy);

// Shows the state's frame of the state's sprite set and redraws the union of the
// old and new rectangles. Returns 0 when drawn; 1 when not (no state: " output_sprite
// 1 "; no such sprite set: " output_sprite 2 "; a frame the set refuses).
int32_t output_sprite(Actor* actor);

// As output_sprite without drawing; scene start routines call it for every actor
// before the first full redraw. Always returns 0.
int32_t DefineScrn(Actor* actor);

// Advances animation n (0..20) by one step and shows it. Returns the step's result
// code, or 8192 when the animation has run out. An actor without a state or
// without animation n is a broken scene: the error is shown, the game stopped and
// 12288 returned.
int32_t output_animate(Actor* actor, int32_t n);

// Turns one eighth toward d (0..7). Returns 4096 when already facing d, else the
// default result. An actor without state or control stops the game (12288);
// a direction outside 0..7 fails with 12288.
int32_t output_rotate(Actor* actor, int32_t d);

// One walking step in direction d (8 or more: stand still), with walls, triggers
// and other actors taken into account. Returns the default result after a step,
// 0 when a turn or an area change is pending, 4096 when standing, 8192 when the
// walk ends (wall, blocked, or an exit that took over). No state or no control:
// error shown, 8192.
int32_t output_move(Actor* actor, int32_t d);

// The direction 0..7 in which the actor should step to approach (tx, ty),
// avoiding walls in its area.
int32_t chooseDirection(const Actor* actor, int32_t tx, int32_t ty);

// Would another actor of the actor's band of the layer list block it at (nx, ny)?
// Returns the direction toward the first blocker and its row in the scene's
// hotspot list (0 when not there) in *roster, or -1 when nothing blocks (also
// when the actor is not in the layer list).
int32_t findBlocker(const Actor* actor, int32_t nx, int32_t ny, int32_t* roster);

}  // namespace actors
