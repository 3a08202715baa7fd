// The game's scene objects: SceneRecords builds one game scene per row of the scene
// table, in table order, and installs the rows that the scene switch searches.
#pragma once
#include <array>
#include <memory>

#include "scene/game_scene.h"
#include "scene/scene_switch.h"
#include "story/scene_table.h"

namespace story {

class SceneRecords {
 public:
  SceneRecords();
  ~SceneRecords();
  SceneRecords(const SceneRecords&) = delete;
  SceneRecords& operator=(const SceneRecords&) = delete;

  scene::GameScene* at(int row) const { return scenes_[size_t(row)].get(); }

 private:
  std::array<std::unique_ptr<scene::GameScene>, kSceneCount> scenes_;
  std::array<scene::SceneRow, kSceneCount> rows_{};
};

}  // namespace story
