// Small surgery on the bytes of a volume archive for the corruption tests: find a
// scene file's directory entry or an item's, patch a field, or give an item new
// stored bytes (the scene file grows, the scene files behind it move along).
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/le.h"
#include "resources/directory.h"

namespace testsupport {

using Bytes = std::vector<uint8_t>;

// Where a scene file and one of its items lie in a volume (absolute offsets).
struct ItemPlace {
  size_t sceneEntryAt = 0;  // the scene file's entry in the volume directory
  size_t sceneAt = 0, sceneSize = 0;
  size_t itemEntryAt = 0;   // the item's entry in the scene file's directory
  size_t itemAt = 0, storedSize = 0;
};

inline bool findSceneFile(const Bytes& volume, const std::string& sceneFile, ItemPlace* place) {
  for (int i = 0; i < resources::kVolumeEntries; ++i) {
    const size_t at = size_t(i) * resources::kEntrySize;
    const resources::DirectoryEntry e = resources::readDirectoryEntry(volume.data() + at);
    if (!e.matches(sceneFile)) continue;
    place->sceneEntryAt = at;
    place->sceneAt = e.offset;
    place->sceneSize = e.size;
    return true;
  }
  return false;
}

inline bool findItem(const Bytes& volume, const std::string& sceneFile, const std::string& item, ItemPlace* place) {
  if (!findSceneFile(volume, sceneFile, place)) return false;
  for (int i = 0; i < resources::kItemEntries; ++i) {
    const size_t at = place->sceneAt + size_t(i) * resources::kEntrySize;
    const resources::DirectoryEntry e = resources::readDirectoryEntry(volume.data() + at);
    if (!e.matches(item)) continue;
    place->itemEntryAt = at;
    place->itemAt = place->sceneAt + e.offset;
    place->storedSize = e.size;
    return true;
  }
  return false;
}

// The offset and size fields of a directory entry that starts at `entryAt`.
inline void setEntryOffset(Bytes& volume, size_t entryAt, uint32_t offset) {
  common::writeLe32(volume.data() + entryAt + resources::kNameBytes, offset);
}
inline void setEntrySize(Bytes& volume, size_t entryAt, uint32_t size) {
  common::writeLe32(volume.data() + entryAt + resources::kNameBytes + 4, size);
}

// The volume with the item's stored bytes replaced by `stored`, put at the end of
// its scene file.
inline Bytes replaceStored(const Bytes& volume, const ItemPlace& place, const Bytes& stored) {
  const size_t end = place.sceneAt + place.sceneSize;
  Bytes out(volume.begin(), volume.begin() + long(end));
  out.insert(out.end(), stored.begin(), stored.end());
  out.insert(out.end(), volume.begin() + long(end), volume.end());
  for (int i = 0; i < resources::kVolumeEntries; ++i) {
    const size_t at = size_t(i) * resources::kEntrySize;
    const resources::DirectoryEntry e = resources::readDirectoryEntry(out.data() + at);
    if (!e.isFree() && e.offset >= end) setEntryOffset(out, at, uint32_t(e.offset + stored.size()));
  }
  setEntrySize(out, place.sceneEntryAt, uint32_t(place.sceneSize + stored.size()));
  setEntryOffset(out, place.itemEntryAt, uint32_t(place.sceneSize));
  setEntrySize(out, place.itemEntryAt, uint32_t(stored.size()));
  return out;
}

}  // namespace testsupport
