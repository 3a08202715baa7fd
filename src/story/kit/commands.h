// Commands for the characters and the hero, always given through the engine table
// (the one path the engine, the tests and saved games see). A command's record is
// its level, its progress (0) and its parameters; the kit writes them.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "actors/actor.h"
#include "actors/commands.h"

namespace story::kit {

constexpr int32_t kOrdinary = int32_t(actors::kLevelOrdinary);  // 7: a click's walk cancels it
constexpr int32_t kSequence = int32_t(actors::kLevelSequence);  // 77: the player cannot stop it

// Gives one command of `opcode` with its parameters at `level`.
void give(actors::Actor* actor, int32_t opcode, std::initializer_list<int32_t> parameters,
          int32_t level = kOrdinary);
// Plays action k (animation 8 + k).
void animate(actors::Actor* actor, int32_t action, int32_t level = kOrdinary);
// Walks along a route record (level, progress, n, start routine, end routine,
// waypoint count, waypoints) as the scene declares it.
void route(actors::Actor* actor, const int32_t* record, int32_t level = kOrdinary);
// Holds the actor where it stands until a command above `level` comes.
void hold(actors::Actor* actor, int32_t level = kSequence);

// A spot to walk up to: the hero's origin there and the direction he then faces.
struct Spot {
  int32_t x, y, facing;
};
// The hero walks to the spot, turns, and then scene routine `routine` (its index
// in the scene's routine table) runs; a click elsewhere meanwhile cancels it.
void walkUp(Spot spot, int32_t routine);

// Hotspot handlers that walk the hero up first. The item handler keeps the item
// for the routine (pendingItem).
template <Spot S, int32_t Routine>
int32_t walkUp() {
  walkUp(S, Routine);
  return 0;
}
template <Spot S, int32_t Routine>
int32_t walkUpWithItem(int32_t, int32_t, int32_t item);
// The item of the last click that walked the hero up.
int32_t pendingItem();
void setPendingItem(int32_t item);

template <Spot S, int32_t Routine>
int32_t walkUpWithItem(int32_t, int32_t, int32_t item) {
  setPendingItem(item);
  walkUp(S, Routine);
  return 0;
}

// A scene routine (for the routine table) made of a plain routine: it runs once
// when its command's turn comes and is done; offered an interruption, it gives way.
template <common::Routine F>
int32_t step(actors::Actor*, uint32_t level, int32_t, uint8_t*) {
  if (level > 0) return actors::kResultDone;
  F();
  return actors::kResultDone;
}

}  // namespace story::kit
