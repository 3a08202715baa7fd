/*
 * Decodes and encodes 22-byte directory entries: 14 name bytes, then little-endian offset and
 * size. The name buffer holds 15 bytes and its last byte stays zero, so name is a C string even
 * when nameValid is false.
 */
#include "resources/directory.h"

#include <cstring>

#include "common/le.h"

namespace resources {

bool DirectoryEntry::matches(std::string_view wanted) const {
  if (!nameValid || name[0] == 0 || wanted.size() > kMaxNameLength) return false;
  return wanted == std::string_view(name);
}

DirectoryEntry readDirectoryEntry(const uint8_t* bytes) {
  DirectoryEntry entry;
  std::memcpy(entry.name, bytes, kNameBytes);
  entry.nameValid = std::memchr(bytes, 0, kNameBytes) != nullptr;
  entry.offset = common::readLe32(bytes + kNameBytes);
  entry.size = common::readLe32(bytes + kNameBytes + 4);
  return entry;
}

void writeDirectoryEntry(uint8_t* bytes, std::string_view name, uint32_t offset, uint32_t size) {
  std::memset(bytes, 0, kNameBytes);
  // A longer name is cut to 13 bytes, leaving the 14th zero so the entry reads back with nameValid
  // set.
  std::memcpy(bytes, name.data(), name.size() < kMaxNameLength ? name.size() : kMaxNameLength);
  common::writeLe32(bytes + kNameBytes, offset);
  common::writeLe32(bytes + kNameBytes + 4, size);
}

}  // namespace resources
