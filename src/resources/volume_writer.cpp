/*
 * Collects scene files and their stored items in memory, then lays out the whole archive in one
 * pass. The volume directory comes first, then, for each scene file in order, its item directory
 * followed by its items. Item offsets are written relative to the scene file's start, and each
 * scene file's size covers its own directory and items, the form the resource manager's bounds
 * checks expect. Names are checked for length, NUL bytes and duplicates as they are added, and
 * counts are held to the directory sizes.
 */
#include "resources/volume_writer.h"

#include <cstdio>

#include "resources/directory.h"

namespace resources {

bool VolumeWriter::fail(std::string message) {
  error_ = std::move(message);
  return false;
}

bool VolumeWriter::checkName(const std::string& name, const char* what) {
  if (name.empty() || name.size() > kMaxNameLength || name.find('\0') != std::string::npos)
    return fail(std::string(what) + " name \"" + name + "\" must have 1 to 13 characters");
  return true;
}

bool VolumeWriter::addSceneFile(const std::string& name) {
  if (!checkName(name, "scene file")) return false;
  if (sceneFiles_.size() >= size_t(kVolumeEntries))
    return fail("scene file " + name + ": a volume holds at most 10 scene files");
  // Names are compared exactly, so two names that differ only in case are both accepted.
  for (const SceneFile& scene : sceneFiles_)
    if (scene.name == name) return fail("scene file " + name + " is already in the volume");
  sceneFiles_.push_back(SceneFile{name, {}});
  return true;
}

bool VolumeWriter::addStoredItem(const std::string& name, std::vector<uint8_t> stored) {
  if (sceneFiles_.empty()) return fail("item " + name + ": no scene file started");
  SceneFile& scene = sceneFiles_.back();
  if (!checkName(name, "item")) return false;
  if (scene.items.size() >= size_t(kItemEntries))
    return fail("item " + name + ": scene file " + scene.name + " holds at most 100 items");
  for (const Item& item : scene.items)
    if (item.name == name) return fail("item " + name + " is already in scene file " + scene.name);
  scene.items.push_back(Item{name, std::move(stored)});
  return true;
}

bool VolumeWriter::addItem(const std::string& name, const uint8_t* data, size_t size, Packing packing) {
  std::vector<uint8_t> stored;
  std::string why;
  if (!packItem(data, size, packing, &stored, &why)) return fail("item " + name + ": " + why);
  return addStoredItem(name, std::move(stored));
}

bool VolumeWriter::build(std::vector<uint8_t>* volume) {
  uint64_t total = kVolumeDirectorySize;
  for (const SceneFile& scene : sceneFiles_) {
    total += kItemDirectorySize;
    for (const Item& item : scene.items) total += item.stored.size();
  }
  // Offsets and sizes go out as 32-bit values, so the total is checked before any byte is placed.
  if (total > UINT32_MAX) return fail("the volume would pass 4 GiB");

  volume->assign(size_t(total), 0);
  size_t sceneAt = kVolumeDirectorySize;
  for (size_t s = 0; s < sceneFiles_.size(); ++s) {
    const SceneFile& scene = sceneFiles_[s];
    size_t itemAt = kItemDirectorySize;  // from the scene file's start
    for (size_t i = 0; i < scene.items.size(); ++i) {
      const Item& item = scene.items[i];
      writeDirectoryEntry(volume->data() + sceneAt + i * kEntrySize, item.name, uint32_t(itemAt),
                          uint32_t(item.stored.size()));
      std::copy(item.stored.begin(), item.stored.end(), volume->begin() + sceneAt + itemAt);
      itemAt += item.stored.size();
    }
    // Example: a single scene file with items of 10 and 20 bytes sits at kVolumeDirectorySize with
    // size kItemDirectorySize + 30, and its items are at offsets kItemDirectorySize and
    // kItemDirectorySize + 10.
    writeDirectoryEntry(volume->data() + s * kEntrySize, scene.name, uint32_t(sceneAt), uint32_t(itemAt));
    sceneAt += itemAt;
  }
  return true;
}

bool VolumeWriter::writeFile(const std::string& path) {
  std::vector<uint8_t> volume;
  if (!build(&volume)) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return fail(path + ": cannot be created");
  const bool written = std::fwrite(volume.data(), 1, volume.size(), file) == volume.size();
  // fclose is checked as well, because buffered bytes may fail to reach the file only when it
  // closes.
  if (std::fclose(file) != 0 || !written) return fail(path + ": write failed");
  return true;
}

}  // namespace resources
