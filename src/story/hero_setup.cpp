/*
 * Loads the hero's eight direction sprite sets into his actor. It gives him one walk animation per
 * direction and a static frame buffer that all eight share, and it releases the sets again at the
 * end of a run. g_loaded is true only when every set is present, so loadHero returns at once after
 * a success and retries just the missing sets after a failure. endRun clears it again.
 */
#include "story/hero_setup.h"

#include "actors/hero.h"
#include "common/instance.h"
#include "layout/main.h"
#include "resources/item_block.h"
#include "resources/resource_manager.h"
#include "scene/inventory_window.h"
#include "scene/script_model.h"
#include "story/kit/items.h"

namespace story {
namespace {

using namespace layout::main;

// His sets by direction, 0 up clockwise to 7 up-left; frame 0 stands, the rest
// is the walking cycle.
constexpr const layout::SpriteItem* kHeroSets[8] = {&kMU, &kMUR, &kMR, &kMDR, &kMD, &kMDL, &kML, &kMUL};
// All eight sets use this size, as the static_assert below checks, so one buffer serves every
// direction.
constexpr uint32_t kHeroFrameBuffer = kMU.buffer;
// Each entry holds a direction index and that set's frame count, in the same order as kHeroSets.
const actors::AnimationRecord kHeroWalk[8] = {{0, kMU.frames},  {1, kMUR.frames}, {2, kMR.frames},
                                              {3, kMDR.frames}, {4, kMD.frames},  {5, kMDL.frames},
                                              {6, kML.frames},  {7, kMUL.frames}};
static_assert(kMUR.buffer == kHeroFrameBuffer && kMR.buffer == kHeroFrameBuffer && kMDR.buffer == kHeroFrameBuffer &&
                  kMD.buffer == kHeroFrameBuffer && kMDL.buffer == kHeroFrameBuffer &&
                  kML.buffer == kHeroFrameBuffer && kMUL.buffer == kHeroFrameBuffer,
              "his eight sets share one frame buffer");

uint8_t g_frameBuffer[kHeroFrameBuffer];
bool g_loaded = false;

}  // namespace

bool heroLoaded() { return g_loaded; }

bool loadHero() {
  if (g_loaded) return true;
  actors::Actor* hero = actors::heroActor();
  bool all = true;
  for (int d = 0; d < 8; ++d) {
    // A set already present is kept, so a call after a partial failure loads only the missing
    // ones.
    if (!hero->spriteSets[d]) hero->spriteSets[d] = kit::loadKeptSprites(*kHeroSets[d]);
    all = all && hero->spriteSets[d] != nullptr;
    hero->animations[d] = &kHeroWalk[d];
  }
  hero->frameBuffer = g_frameBuffer;
  hero->frameBufferSize = kHeroFrameBuffer;
  hero->rect->width = kMU.cellWidth;
  hero->rect->height = kMU.cellHeight;
  g_loaded = all;
  return all;
}

bool loadHeroFromTitleVolume() {
  resources::ResourceManager* m = common::Instance<resources::ResourceManager>::get();
  // Without a resource manager, nothing is opened and the hero stays unloaded.
  if (!m) return false;
  m->fileVolume("BEGIN.VOL", "MAIN.SZN");
  const bool ok = loadHero();
  // The file is closed whether or not the load succeeded.
  m->close();
  return ok;
}

void endRun() {
  scene::SceneControl& control = scene::sceneControl();
  if (common::Routine leave = control.leaveRoutine) {
    // The routine is cleared before it is called, so it runs once even if endRun is entered again.
    control.leaveRoutine = nullptr;
    leave();
  }
  actors::Actor* hero = actors::heroActor();
  for (const uint8_t*& set : hero->spriteSets) {
    // Each set is passed to freeItem and then nulled, so the next loadHero loads it afresh.
    resources::freeItem(set);
    set = nullptr;
  }
  g_loaded = false;
}

void giveStartingItems() {
  for (int32_t item = 1; item <= 3; ++item)
    if (!scene::hasItem(item)) scene::giveItem(item);
}

}  // namespace story
