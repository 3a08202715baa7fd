// A small running engine for the scene tests: a headless display, the screen
// stack, the panel, inventory, pointer, save menu and key help, with the shared
// scene records reset and the save files in a fresh directory.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/layer_list.h"
#include "common/data_files.h"
#include "common/error_report.h"
#include "display/display_device.h"
#include "platform/headless_platform.h"
#include "platform/messages.h"
#include "scene/control_panel.h"
#include "scene/game_scene.h"
#include "scene/inventory_window.h"
#include "scene/pointer_cursor.h"
#include "scene/save_file.h"
#include "scene/save_menu.h"
#include "scene/script_model.h"
#include "screens/key_help_screen.h"
#include "screens/screen_stack.h"
#include "support/temp_dir.h"

namespace scenetest {

// A function-local static, so the list lives across tests. The fixture's constructor clears it and
// installs recordError as the error sink, which appends each reported text and turns a null text
// into an empty string.
inline std::vector<std::string>& errors() {
  static std::vector<std::string> list;
  return list;
}
inline void recordError(const char* text) { errors().emplace_back(text ? text : ""); }

// The commands the scene gave, as the actor code would receive them.
struct GivenCommand {
  actors::Actor* actor;
  int32_t level;
  int32_t opcode;
  // The command's words, copied as 3 plus the value of its third word: a block whose block[2] is 4
  // keeps 7 words.
  std::vector<int32_t> block;
};
inline std::vector<GivenCommand>& given() {
  static std::vector<GivenCommand> list;
  return list;
}
// Installed as the engine table's giveCommands. It appends one GivenCommand per request in order,
// copies each block while the caller's array is still alive, and always returns 0.
inline int32_t recordGive(actors::Actor* actor, int32_t level, int32_t count, const scene::CommandRequest* c) {
  for (int i = 0; i < count; ++i)
    given().push_back({actor, level, c[i].opcode, std::vector<int32_t>(c[i].block, c[i].block + 3 + c[i].block[2])});
  return 0;
}
inline std::vector<actors::Actor*>& ran() {
  static std::vector<actors::Actor*> list;
  return list;
}
// Installed as runCommands: it records only which actor was run, in order, and returns 0.
inline int32_t recordRun(actors::Actor* actor) {
  ran().push_back(actor);
  return 0;
}

// Each helper routes one message straight through the stack, with the key or button as the first
// parameter and 0 as the second.
inline void press(screens::ScreenStack& s, uint32_t key) { s.route(platform::kMsgKeyDown, key, 0); }
inline void leftClick(screens::ScreenStack& s) { s.route(platform::kMsgLButtonDown, platform::kButtonLeft, 0); }
inline void rightClick(screens::ScreenStack& s) { s.route(platform::kMsgRButtonDown, platform::kButtonRight, 0); }

class SceneFixture : public ::testing::Test {
 protected:
  // Members are built in declaration order: dir_ exists before its path becomes the program and
  // save directory, and platform_ exists before display_ is created on it. The error sink is
  // installed after the screens are built, and the lists are cleared right after that.
  SceneFixture() : platform_({}, {}) {
    common::setProgramDirectory(dir_.dir());  // no res06.vol: pictures stay blank
    scene::setSaveDirectory(dir_.dir());
    display_.create(&platform_);
    stack_ = std::make_unique<screens::ScreenStack>();
    saveMenu_ = std::make_unique<scene::SaveMenu>();
    panel_ = std::make_unique<scene::ControlPanel>();
    inventory_ = std::make_unique<scene::InventoryWindow>();
    pointer_ = std::make_unique<scene::PointerCursor>();
    keyHelp_ = std::make_unique<screens::KeyHelpScreen>();
    common::setErrorSink(recordError);
    errors().clear();
    given().clear();
    ran().clear();
    // The shared scene records outlive each fixture, so each one is put back to its default here.
    scene::sceneControl() = scene::SceneControl{};
    scene::scriptServices().hand = scene::scriptServices().talk = scene::scriptServices().look = nullptr;
    scene::clearHotspotColumns();
    scene::SceneEngineTable& engine = scene::sceneEngineTable();
    engine.giveCommands = recordGive;
    engine.runCommands = recordRun;
    engine.hotspots = nullptr;
    scene::engineLinks() = scene::EngineLinks{};
    scene::languageFlag() = 1;
    // The layer list is emptied: every entry set to null, count 0 and hero index word 0.
    actors::LayerList& list = actors::layerList();
    for (auto& e : list.entries) e = nullptr;
    list.setCount(0);
    list.heroIndexWord.set(0);
    saveRecord() = {};
  }
  // Removes the sink and the three engine hooks and installs an empty scene table; the members are
  // then destroyed in reverse order, with dir_ removed last.
  ~SceneFixture() override {
    common::setErrorSink(nullptr);
    scene::SceneEngineTable& engine = scene::sceneEngineTable();
    engine.giveCommands = nullptr;
    engine.runCommands = nullptr;
    engine.hotspots = nullptr;
    scene::installSceneTable(nullptr, 0);
  }

  static scene::SaveRecord& saveRecord() { return scene::saveRecord(); }
  uint8_t* frame() { return display_.frameBuffer(); }
  void pointAt(int x, int y) { pointer_->setPointerPosition(x, y); }

  testsupport::TempDir dir_;
  platform::HeadlessPlatform platform_;
  display::DisplayDevice display_;
  std::unique_ptr<screens::ScreenStack> stack_;
  std::unique_ptr<scene::SaveMenu> saveMenu_;
  std::unique_ptr<scene::ControlPanel> panel_;
  std::unique_ptr<scene::InventoryWindow> inventory_;
  std::unique_ptr<scene::PointerCursor> pointer_;
  std::unique_ptr<screens::KeyHelpScreen> keyHelp_;
};

}  // namespace scenetest
