/*
 * Splits the archive path into folder and volume name, reads the volume directory once to collect
 * the named scene files, then reopens the volume for each scene file in turn and loads every named
 * item through the resource manager. A loaded block whose first byte marks a sprite set has each
 * of its frames pulled through Zagr_sprt_volume into one reusable buffer. The first failure frees
 * the current block and returns with an error naming the scene file, item or frame. Otherwise the
 * summary reports how many scene files, items and frames were read.
 */
#include "volume_check.h"

#include <vector>

#include "resources/item_block.h"
#include "resources/resource_manager.h"
#include "resources/sprite_set.h"

namespace assetc {

bool verifyVolume(const std::string& path, std::string* summary, std::string* error) {
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string volume = slash == std::string::npos ? path : path.substr(slash + 1);
  resources::ResourceManager manager(dir);
  // The first open only reads the volume directory (the scene file may be absent).
  manager.fileVolume(volume.c_str(), "");
  // Only entries that are in use and have a valid name are kept, so a free or unterminated slot
  // never reaches fileVolume below.
  std::vector<std::string> sceneFiles;
  for (int i = 0; i < resources::kVolumeEntries; ++i)
    if (!manager.volumeEntry(i).isFree() && manager.volumeEntry(i).nameValid)
      sceneFiles.push_back(manager.volumeEntry(i).name);
  // The directory pass ends here, and each scene file below gets its own open and close.
  manager.close();
  if (sceneFiles.empty()) {
    *error = path + ": no scene files";
    return false;
  }
  int items = 0, frames = 0;
  // One buffer of 2^20 bytes (1,048,576) serves every frame of every set, and its size is passed
  // with it on each call.
  std::vector<uint8_t> frameBuffer(size_t(1) << 20);
  for (const std::string& scene : sceneFiles) {
    if (!manager.fileVolume(volume.c_str(), scene.c_str())) {
      *error = path + ": scene file " + scene + " does not open";
      return false;
    }
    for (int i = 0; i < resources::kItemEntries; ++i) {
      const resources::DirectoryEntry& entry = manager.itemEntry(i);
      if (entry.isFree() || !entry.nameValid) continue;
      uint8_t* block = manager.loadItemAt(i);
      if (!block || !manager.lastUnpackOk()) {
        *error = path + ": " + scene + ": item " + entry.name + " does not load";
        resources::freeItem(block);
        return false;
      }
      ++items;
      const size_t size = resources::itemSize(block);
      // A block shorter than 3 bytes is never treated as a sprite set, even if its first byte
      // matches the kind.
      if (size >= 3 && block[0] == resources::kSpriteSetKind) {
        const int count = resources::spriteFrameCount(block, size);
        // frames is incremented only after a frame loads, so the summary counts frames actually
        // read.
        for (int f = 0; f < count; ++f, ++frames) {
          const uint8_t* header = nullptr;
          if (!manager.Zagr_sprt_volume(block, f, &header, frameBuffer.data(), frameBuffer.size())) {
            *error = path + ": " + scene + ": " + entry.name + ": frame " + std::to_string(f) + " does not load";
            resources::freeItem(block);
            return false;
          }
        }
      }
      resources::freeItem(block);
    }
    manager.close();
  }
  *summary = path + ": " + std::to_string(sceneFiles.size()) + " scene files, " + std::to_string(items) +
             " items, " + std::to_string(frames) + " sprite frames";
  return true;
}

}  // namespace assetc
