#include "story/hero_setup.h"

#include "actors/hero.h"
#include "common/instance.h"
#include "resources/item_block.h"
#include "resources/resource_manager.h"
#include "scene/script_model.h"
#include "scene/inventory_window.h"

namespace story {
namespace {

constexpr int kHeroFrameBuffer = 3000;
constexpr const char* kHeroSets[8] = {"MU.VGA", "MUR.VGA", "MR.VGA", "MDR.VGA",
                                      "MD.VGA", "MDL.VGA", "ML.VGA",  "MUL.VGA"};
// Walking cycles: 7 frames a direction, 11 for left and right; frame 0 stands.
const actors::AnimationRecord kHeroWalk[8] = {{0, 7}, {1, 7}, {2, 11}, {3, 7}, {4, 7}, {5, 7}, {6, 11}, {7, 7}};

uint8_t g_frameBuffer[kHeroFrameBuffer];
bool g_loaded = false;

}  // namespace

bool heroLoaded() { return g_loaded; }

bool loadHero() {
  if (g_loaded) return true;
  actors::Actor* hero = actors::heroActor();
  bool all = true;
  for (int d = 0; d < 8; ++d) {
    if (!hero->spriteSets[d]) hero->spriteSets[d] = resources::loadItem(kHeroSets[d]);
    all = all && hero->spriteSets[d] != nullptr;
    hero->animations[d] = &kHeroWalk[d];
  }
  hero->frameBuffer = g_frameBuffer;
  hero->frameBufferSize = kHeroFrameBuffer;
  hero->rect->width = 28;
  hero->rect->height = 52;
  g_loaded = all;
  return all;
}

bool loadHeroFromTitleVolume() {
  resources::ResourceManager* m = common::Instance<resources::ResourceManager>::get();
  if (!m) return false;
  m->fileVolume("BEGIN.VOL", "MAIN.SZN");
  const bool ok = loadHero();
  m->close();
  return ok;
}

void endRun() {
  scene::SceneControl& control = scene::sceneControl();
  if (common::Routine leave = control.leaveRoutine) {
    control.leaveRoutine = nullptr;
    leave();
  }
  actors::Actor* hero = actors::heroActor();
  for (const uint8_t*& set : hero->spriteSets) {
    resources::freeItem(set);
    set = nullptr;
  }
  g_loaded = false;
}

void giveStartingItems() {
  for (int32_t item = 1; item <= 3; ++item) scene::giveItem(item);
}

}  // namespace story
