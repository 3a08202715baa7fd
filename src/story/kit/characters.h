// A scene's characters: the actors with a state of their own (one of the four
// actor-state slots of the story state), which turn, walk and play their actions
// through commands. A scene lists them in a table and refers to them by index:
//
//   const kit::Character kCharacters[] = {
//       {.walk = {&layout::sz03::kKU, &layout::sz03::kKR, &layout::sz03::kKD, &layout::sz03::kKL},
//        .slot = 1, .stepDelay = 6, .place = {360, 260}, .behind = 2, .walkArea = kKatherineArea},
//       {.action = &layout::sz16a::kWhipper, .actions = kStroke, .slot = 1, .stepDelay = 4,
//        .place = {184, 56}, .set = 8},
//   };
//
// A walker has four walking sets (up; up-right, right and down-right; down; the
// three left ones), frame 0 standing and then the steps; a character who never
// walks shows sprite set 8 (its poses and actions). Its frame buffer is the largest
// its sets declare in the manifest. The kit builds the tick routine that runs its
// commands; on a fresh entry it clears the slot and puts the character at its place.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "actors/actor.h"
#include "actors/actor_state.h"
#include "story/kit/layout.h"
#include "story/kit/walk_areas.h"

namespace story::kit {

constexpr int kMaxCharacters = 4;  // the story state has four actor-state slots
constexpr int32_t kWalkingSet = -1;
constexpr int32_t kHidden = -1;  // as `behind`: not put into the draw list by the kit

struct Point {
  int32_t x, y;
};

struct Character {
  std::array<const layout::SpriteItem*, 4> walk{};  // up, right, down, left; none: never walks
  const layout::SpriteItem* action = nullptr;       // sprite set 8: poses and actions
  const layout::SpriteItem* action2 = nullptr;      // sprite set 9
  std::span<const actors::AnimationRecord> actions{};  // action k is animation 8 + k
  int32_t slot = 0;                                 // actor-state slot 1..4
  int32_t stepDelay = 4;                            // ticks a step: its default result
  Point place{};                                    // where a fresh entry puts it
  int32_t facing = 4;                               // the direction it faces there
  int32_t set = kWalkingSet;                        // the sprite set it shows there (8: a pose)
  uint32_t flags = actors::kFlagStanding | actors::kFlagDepthSorted;  // its state flags there
  int32_t scratch = 0;                              // its scratch word there
  int32_t behind = 0;                               // layers behind it in the draw list, or kHidden
  WalkArea walkArea{};                              // where it walks on its own (one area)
  actors::MeetRoutine meet = nullptr;               // when its walk is blocked by another actor: 0 ends the walk
};

// An action's animation from its table of one entry per step, so that the step
// count is the table's length: frames shown (kit::animation(8, kStampFrames)) or
// routines called on the steps (kit::animation(8, kBowCalls), frame = step).
template <size_t N>
constexpr actors::AnimationRecord animation(int32_t set, const int32_t (&frames)[N]) {
  return actors::AnimationRecord{set, int32_t(N), frames, nullptr, nullptr};
}
template <size_t N>
constexpr actors::AnimationRecord animation(int32_t set, const common::Routine (&calls)[N]) {
  return actors::AnimationRecord{set, int32_t(N), nullptr, nullptr, calls};
}

// The actor of character i of the scene on screen.
actors::Actor* characterActor(int character);
int characterCount();
// Puts the character at (x, y) in its walk area's area 0, back in its place in the
// draw list, makes its picture current and redraws where it was and where it is
// (a route's first step, parking, a jump step by step).
void moveCharacter(int character, int32_t x, int32_t y);

namespace detail {
void loadCharacters(std::span<const Character> characters);
// A fresh entry: the slot cleared, the character at its place.
void placeCharacters();
// A restored entry: a character whose saved state does not fit it (a sprite set,
// frame or animation it lacks) is placed afresh. Returns how many were.
int settleCharacters();
// Every entry: each character's picture made current and put into the draw list.
void showCharacters();
void forgetCharacters();
}  // namespace detail

}  // namespace story::kit
