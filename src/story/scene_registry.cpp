#include "story/scene_registry.h"


#include "actors/state_check.h"
#include "story/story_layout.h"

namespace story {
namespace {

// A saved story state: the actor slots the scenes share hold states the actor
// code accepts (the hero's is the engine's own check).
bool validStoryState(const char*, const char*, const uint8_t* story) {
  for (int slot = 1; slot <= kActorSlotCount; ++slot)
    if (!actors::validSavedState(story + slot * kActorSlotSize)) return false;
  return true;
}

}  // namespace

SceneRecords::SceneRecords() {
  for (int i = 0; i < kSceneCount; ++i) {
    const SceneSpec& s = kSceneSpecs[i];
    scenes_[size_t(i)] = std::make_unique<scene::GameScene>(s.volume, s.sceneFile, s.start, s.variant);
    rows_[size_t(i)] = scene::SceneRow{s.volume, s.sceneFile, scenes_[size_t(i)].get()};
  }
  scene::installSceneTable(rows_.data(), kSceneCount);
  scene::setStoryStateCheck(validStoryState);
}

SceneRecords::~SceneRecords() {
  scene::setStoryStateCheck(nullptr);
  scene::installSceneTable(nullptr, 0);
}

}  // namespace story
