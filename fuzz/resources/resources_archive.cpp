// A whole volume archive from arbitrary bytes: written to a temporary file, each
// scene file its directory names is opened, each item loaded, and each item that
// is a sprite set has all its frames handed out.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz_options.h"
#include "resources/item_block.h"
#include "resources/resource_manager.h"
#include "resources/sprite_set.h"

namespace {
void serveFrames(resources::ResourceManager& manager, const uint8_t* set) {
  static uint8_t frameBuffer[4000];
  const int count = resources::spriteFrameCount(set, resources::itemSize(set));
  for (int i = 0; i < count && i < 200; ++i) {
    const uint8_t* header = nullptr;
    manager.Zagr_sprt_volume(set, i, &header, frameBuffer, sizeof frameBuffer);
  }
}

// The temporary volume file, removed when the fuzzer exits.
struct TemporaryVolume {
  std::string name = "kalivera-fuzz-" + std::to_string(getpid()) + ".vol";
  ~TemporaryVolume() { std::remove(("/tmp/" + name).c_str()); }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TemporaryVolume temporary;
  const std::string& name = temporary.name;
  static resources::ResourceManager manager("/tmp/");
  manager.setMaxItemSize(1 << 16);  // keeps hostile sizes quick to unpack
  std::FILE* file = std::fopen(("/tmp/" + name).c_str(), "wb");
  if (!file) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  std::vector<std::string> sceneFiles;
  if (manager.fileVolume(name.c_str(), "") == 0) {  // reads the directory, finds nothing
    for (int i = 0; i < resources::kVolumeEntries; ++i)
      if (!manager.volumeEntry(i).isFree()) sceneFiles.push_back(manager.volumeEntry(i).name);
  }
  manager.close();
  for (const std::string& sceneFile : sceneFiles) {
    if (manager.fileVolume(name.c_str(), sceneFile.c_str())) {
      for (int i = 0; i < resources::kItemEntries; ++i) {
        if (manager.itemEntry(i).isFree()) continue;
        uint8_t* item = manager.loadItemAt(i);
        if (item) serveFrames(manager, item);
        resources::freeItem(item);
        if (manager.itemEntry(i).nameValid) resources::freeItem(manager.loadItem(manager.itemEntry(i).name));
      }
    }
    manager.close();
  }
  return 0;
}
