// The whole engine in-process, as the program builds it, on game data in a
// directory of the test's choice: the real actor commands run, error boxes are
// shown in the scene and recorded as well. For tests that play a scene for some
// ticks after feeding the game a corrupted archive or save.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "actors/commands.h"
#include "actors/hero.h"
#include "common/error_report.h"
#include "platform/headless_platform.h"
#include "scene/game_scene.h"
#include "scene/save_file.h"
#include "scene/scene_switch.h"
#include "shell/game_objects.h"
#include "story/hero_setup.h"
#include "story/kit/items.h"
#include "story/scene_table.h"
#include "support/temp_dir.h"

namespace testsupport {

// The directory of the data the build made (beside the program).
inline std::string builtData() {
  const std::string binary = KALIVERA_BINARY;
  return binary.substr(0, binary.rfind('/') + 1);
}

inline const char* const kDataFiles[] = {"BEGIN.VOL", "RES00.VOL", "RES01.VOL", "RES02.VOL",
                                         "RES03.VOL", "RES04.VOL", "RES05.VOL", "res06.vol"};

class RunningGame {
 public:
  // Builds the engine on the data in `dataDir` (ending in '/'); saves go to `saveDir`.
  RunningGame(const std::string& dataDir, const std::string& saveDir) {
    common::setProgramDirectory(dataDir);
    scene::setSaveDirectory(saveDir);
    scene::engineLinks() = scene::realEngineLinks();
    scene::SceneEngineTable& engine = scene::sceneEngineTable();
    engine.giveCommands = actors::giveCommands;
    engine.runCommands = actors::runCommands;
    objects_ = std::make_unique<shell::GameObjects>();
    objects_->display.create(&platform_);
    shown() = common::setErrorSink(recordAndShow);  // the stack's sink, which shows the box
    errors().clear();
  }
  ~RunningGame() {
    story::endRun();
    common::setErrorSink(shown());
    objects_.reset();
  }

  // Ned's sets from the title's scene file, and what their loads found.
  std::vector<story::kit::LoadRecord> loadHero() {
    story::kit::clearLoadRecords();
    story::loadHeroFromTitleVolume();
    story::giveStartingItems();
    return story::kit::loadRecords();
  }
  // Starts the engine in the scene (as --start-scene does).
  void start(const char* volume, const char* sceneFile) {
    scene::requestScene(volume, sceneFile);
    objects_->stack.init(1, scene::switchScene);
  }
  void tick(int n) {
    for (int i = 0; i < n; ++i) objects_->stack.tick();
  }

  shell::GameObjects& objects() { return *objects_; }
  // The texts of the error boxes asked for since the game was built.
  static std::vector<std::string>& errors() {
    static std::vector<std::string> list;
    return list;
  }

 private:
  static void recordAndShow(const char* text) {
    errors().emplace_back(text ? text : "");
    if (shown()) shown()(text);
  }
  static common::ErrorSink& shown() {
    static common::ErrorSink sink = nullptr;
    return sink;
  }

  platform::HeadlessPlatform platform_{{}, {}};
  std::unique_ptr<shell::GameObjects> objects_;
};

}  // namespace testsupport
