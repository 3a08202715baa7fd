// A save file from the fuzzer, restored into a running game: the record is read,
// decoded and checked, and what passes is applied; then a hundred ticks are
// played. Nothing may crash, whatever the file holds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "common/data_files.h"
#include "platform/headless_platform.h"
#include "scene/save_file.h"
#include "scene/scene_switch.h"
#include "shell/game_objects.h"
#include "story/hero_setup.h"

namespace {

struct Game {
  platform::HeadlessPlatform platform{{}, {}};
  std::unique_ptr<shell::GameObjects> objects;
  std::string saves;
  Game() {
    common::setProgramDirectory(KALIVERA_DATA_DIR "/");
    saves = (std::filesystem::temp_directory_path() / ("kalivera-fuzz-" + std::to_string(::getpid()))).string() + "/";
    std::filesystem::create_directories(saves);
    scene::setSaveDirectory(saves);
    objects = std::make_unique<shell::GameObjects>();
    objects->display.create(&platform);
    story::loadHeroFromTitleVolume();
    story::giveStartingItems();
    scene::requestScene("BEGIN.VOL", "SZ03.SZN");
    objects->stack.init(1, scene::switchScene);
  }
  ~Game() { std::filesystem::remove_all(saves); }
  // Back to the market place with an empty stack above it.
  void reset() {
    while (objects->stack.count() > 1) objects->stack.pop();
    scene::requestScene("BEGIN.VOL", "SZ03.SZN");
    for (int i = 0; i < 3; ++i) objects->stack.tick();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Game game;
  game.reset();
  if (std::FILE* f = std::fopen(scene::slotPath(1).c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  char description[20] = {};
  scene::restoreGame(1, description);
  for (int i = 0; i < 100; ++i) game.objects->stack.tick();
  return 0;
}
