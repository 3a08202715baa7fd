// The actor record: everything that is drawn on a scene, from a still background
// layer to the walking hero. Scene scripts declare actors, their controls, their
// animations and the barriers of their walk areas as static tables; a layer actor
// uses only its rectangle and picture.
#pragma once
#include <cstdint>

#include "actors/actor_state.h"
#include "common/types.h"

namespace actors {

struct Actor;
struct ActorControl;
struct AnimationRecord;
struct ActionTable;
struct Barrier;
struct WalkGraph;

constexpr int kSpriteSetSlots = 20;
constexpr int kAnimationSlots = 21;
constexpr int kWalkAnimations = 8;  // animations 0..7 walk in directions 0..7
constexpr int kActionAnimationBase = 8;

// An area's edges: Barrier pointers ended by null. A barrier table lists the areas
// by number and ends with null.
using BarrierList = const Barrier* const*;
using BarrierTable = const BarrierList*;

// Called when the actor is blocked by another one (null when the blocker is not in
// the hotspot list); 0 ends the walk.
using MeetRoutine = int32_t (*)(Actor* other);
// Replaces output_rotate for this actor; returns a result code.
using RotateOverride = int32_t (*)(Actor* actor, int32_t direction);
// Non-zero: output_move animates in place instead of stepping.
using MoveVeto = int32_t (*)(int32_t direction, int32_t step);
// Replaces the step table: the step of one walking cycle in a direction.
using StepDelta = void (*)(int32_t direction, int32_t* dx, int32_t* dy);

struct ActorControl {
  BarrierTable barriers = nullptr;  // edges of the walk areas by area number
  MeetRoutine meet = nullptr;
  RotateOverride rotateOverride = nullptr;
  MoveVeto moveVeto = nullptr;
  StepDelta stepDelta = nullptr;
  WalkGraph* walkGraph = nullptr;   // the gates the path search uses, or null
};

// One animation: a sprite set and a number of steps; the tables, when present,
// hold one entry per step.
struct AnimationRecord {
  int32_t spriteSet = 0;
  int32_t stepCount = 0;
  const int32_t* frames = nullptr;          // frame per step; null: frame = step
  const int32_t* results = nullptr;         // result per step; null: the default result
  const common::Routine* callbacks = nullptr;  // routine per step (entries may be null)
};

// Routines called when an action animation ends, by action number.
struct ActionTable {
  const common::Routine* routines = nullptr;
  int32_t count = 0;  // entries in routines
};

struct Actor {
  common::ScreenRect* rect = nullptr;     // the area its current picture covers
  const uint8_t* picture = nullptr;       // current frame pixels (rect width x height), or null
  uint8_t* frameBuffer = nullptr;         // work buffer for packed frames
  uint8_t* state = nullptr;               // its 932-byte ActorState in the story state, or null
  common::Routine tick = nullptr;         // runs its commands
  const ActorControl* control = nullptr;  // null: never walks
  const ActionTable* actions = nullptr;
  const uint8_t* spriteSets[kSpriteSetSlots] = {};
  const AnimationRecord* animations[kAnimationSlots] = {};
  uint32_t frameBufferSize = 0;           // bytes of frameBuffer

  ActorStateView view() const { return ActorStateView(state); }
};

}  // namespace actors
