// The table of the game's 34 scenes: the names under which they are asked for,
// the game-scene variant each uses and its start routine. SceneRecords builds one
// game-scene object per row, in table order, and installs the rows that the scene
// switch searches.
#pragma once
#include <array>
#include <memory>

#include "scene/game_scene.h"
#include "scene/scene_switch.h"

namespace story {

constexpr int kSceneCount = 34;

struct SceneSpec {
  const char* volume;
  const char* sceneFile;
  scene::SceneVariant variant;
  scene::StartRoutine start;
  scene::AnswerRoutine answer;  // the answer scene's routine for the choice menu
};

extern const SceneSpec kSceneSpecs[kSceneCount];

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
