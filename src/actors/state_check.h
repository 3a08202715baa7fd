// Whether an actor state read back from a save file may be given to the actor
// code: its counters, its picture indices, its position and those its commands
// walk to lie where the game itself can put them. A state of all zeros (an actor
// slot the scene does not use) passes.
#pragma once
#include <cstdint>

namespace actors {

// Positions the game gives actors lie on the screen or within one screen of it
// (a route parks its actor just outside the picture).
constexpr int32_t kNearLeft = -320, kNearTop = -240, kNearRight = 639, kNearBottom = 479;
inline bool nearScreen(int32_t x, int32_t y) {
  return x >= kNearLeft && x <= kNearRight && y >= kNearTop && y <= kNearBottom;
}

// The largest frame index of any sprite set (a set holds at most this many).
constexpr int32_t kMaxFrameIndex = 0xFFFF;

// Checks the 932 bytes of a saved actor state.
bool validSavedState(const uint8_t* state);

struct Actor;

// Whether a restored actor can show and run its state in the scene that gave it
// its sprite sets and animations: the sprite set and frame it shows exist, and
// every command (every step of a program, too) finds what it needs of the actor:
// the action's animation and its set, the walking animations and a control for
// a walk or a turn, the set an approach ends in. A state that passes
// validSavedState may still not fit: the save does not say what the scene has.
bool fitsActor(const Actor* actor);

}  // namespace actors
