// The actor record: everything that is drawn on a scene, from a still background
// layer to the walking hero. Scene scripts declare actors as static records; a
// layer actor uses only its rectangle and picture.
#pragma once
#include <cstdint>

#include "common/types.h"

namespace actors {

struct ActorControl;
struct AnimationRecord;
struct ActionTable;

constexpr int kSpriteSetSlots = 20;
constexpr int kAnimationSlots = 21;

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
};

}  // namespace actors
