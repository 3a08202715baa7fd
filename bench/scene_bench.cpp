// Saving and restoring a full game record: encode, write and rename; read,
// decode and validate. A save must never cost a visible frame (2 ms).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/data_files.h"
#include "scene/control_panel.h"
#include "scene/game_scene.h"
#include "scene/inventory_window.h"
#include "scene/pointer_cursor.h"
#include "scene/save_file.h"
#include "scene/scene_switch.h"
#include "screens/screen_stack.h"

namespace {

void startNothing(scene::ScriptContext&) {}

struct Game {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "kalivera-scene-bench";
  screens::ScreenStack stack;
  scene::ControlPanel panel;
  scene::InventoryWindow inventory;
  scene::PointerCursor pointer;
  scene::GameScene market{"BEGIN.VOL", "SZ03.SZN", startNothing};
  scene::SceneRow row{"BEGIN.VOL", "SZ03.SZN", &market};
  Game() {
    std::filesystem::create_directories(dir);
    scene::setSaveDirectory(dir.string());
    scene::installSceneTable(&row, 1);
    stack.push(&market);
    scene::requestScene("BEGIN.VOL", "SZ03.SZN");
    // A story state with some variety, as a played game has.
    for (int i = 0; i < 7000; i += 7) stack.storyState()[i] = uint8_t(i * 13);
    for (int k = 1; k <= 12; ++k) scene::giveItem(k);
  }
  ~Game() { std::filesystem::remove_all(dir); }
};

void BM_SaveFullRecord(benchmark::State& state) {
  Game game;
  for (auto _ : state) benchmark::DoNotOptimize(scene::saveGame(5, "Market"));
}
BENCHMARK(BM_SaveFullRecord)->Unit(benchmark::kMicrosecond);

void BM_RestoreFullRecord(benchmark::State& state) {
  Game game;
  scene::saveGame(5, "Market");
  char description[20];
  for (auto _ : state) benchmark::DoNotOptimize(scene::restoreGame(5, description));
}
BENCHMARK(BM_RestoreFullRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
