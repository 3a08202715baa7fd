/*
 * Holds the one set of scene hooks that setSceneHooks last installed; the roster and hero lookups
 * read that copy, so they answer for whichever scene installed it most recently.
 */
#include "actors/scene_hooks.h"

#include "actors/hero.h"

namespace actors {
namespace {
SceneHooks g_hooks;
}

void setSceneHooks(const SceneHooks& hooks) { g_hooks = hooks; }

const SceneHooks& sceneHooks() { return g_hooks; }

int32_t rosterIndex(const Actor* actor) {
  if (!g_hooks.hotspotList || !actor) return 0;
  // Row 0 also means "not found", so an actor in row 0 and an unlisted one give the same answer;
  // the scan also stops at the first empty entry.
  for (int32_t r = 0; r < g_hooks.hotspotCount && g_hooks.hotspotList[r]; ++r)
    if (g_hooks.hotspotList[r] == actor) return r;
  return 0;
}

Actor* rosterActor(int32_t r) {
  if (!g_hooks.hotspotList || r < 0 || r >= g_hooks.hotspotCount) return nullptr;
  return g_hooks.hotspotList[r];
}

Actor* currentHero() { return g_hooks.hero ? g_hooks.hero : heroActor(); }

}  // namespace actors
