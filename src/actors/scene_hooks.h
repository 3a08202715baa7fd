// What the actor machinery needs from the current scene: its hotspot list (rows
// for blocked actors), its routine table (CmdCustom) and its hero. The scene layer
// installs them when a scene starts.
#pragma once
#include <cstdint>

#include "actors/actor.h"
#include "actors/commands.h"

namespace actors {

struct SceneHooks {
  Actor* const* hotspotList = nullptr;       // rows of clickable actors; an empty entry ends it
  int32_t hotspotCount = 0;
  const CustomRoutine* sceneRoutines = nullptr;  // CmdCustom targets by index
  int32_t sceneRoutineCount = 0;
  Actor* hero = nullptr;                     // null: the engine's hero actor
};

void setSceneHooks(const SceneHooks& hooks);
const SceneHooks& sceneHooks();

// The hotspot row of `actor` (0 when it has none); the actor of row r, or null.
int32_t rosterIndex(const Actor* actor);
Actor* rosterActor(int32_t r);

// The hero the layer list keeps the index of.
Actor* currentHero();

}  // namespace actors
