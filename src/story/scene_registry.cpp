#include "story/scene_registry.h"

#include <cstring>

namespace story {

SceneRecords::SceneRecords() {
  for (int i = 0; i < kSceneCount; ++i) {
    const SceneSpec& s = kSceneSpecs[i];
    scenes_[size_t(i)] = std::make_unique<scene::GameScene>(s.volume, s.sceneFile, s.start, s.variant);
    rows_[size_t(i)] = scene::SceneRow{s.volume, s.sceneFile, scenes_[size_t(i)].get()};
  }
  scene::installSceneTable(rows_.data(), kSceneCount);
}

SceneRecords::~SceneRecords() { scene::installSceneTable(nullptr, 0); }

const SceneSpec* sceneSpec(const char* sceneFile) {
  for (const SceneSpec& s : kSceneSpecs)
    if (sceneFile && std::strcmp(s.sceneFile, sceneFile) == 0) return &s;
  return nullptr;
}

}  // namespace story
