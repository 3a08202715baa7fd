// The two directory levels of a volume archive. A volume file starts with 10
// entries naming its scene files; each scene file starts with 100 entries naming
// its items, then 8 reserved bytes. An entry is 22 bytes: a name of at most 13
// characters ended by a zero byte (14 bytes), then offset and size, unsigned
// 32-bit little-endian. An entry with an empty name is free.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace resources {

constexpr int kVolumeEntries = 10;
constexpr int kItemEntries = 100;
constexpr size_t kEntrySize = 22;
constexpr size_t kNameBytes = 14;
constexpr size_t kMaxNameLength = kNameBytes - 1;
constexpr size_t kVolumeDirectorySize = kVolumeEntries * kEntrySize;     // 220
constexpr size_t kItemDirectorySize = kItemEntries * kEntrySize + 8;     // 2208 with the reserved bytes
constexpr size_t kMaxItemSize = size_t(16) << 20;  // larger declared sizes are refused

struct DirectoryEntry {
  char name[kNameBytes + 1] = {};  // the stored bytes, always zero-terminated here
  bool nameValid = false;          // false when the 14 stored bytes hold no zero (never matches)
  uint32_t offset = 0;
  uint32_t size = 0;

  bool isFree() const { return nameValid && name[0] == 0; }
  // Byte-for-byte comparison with case; an empty or unterminated name never matches.
  bool matches(std::string_view wanted) const;
};

// Decodes the entry stored at `bytes` (kEntrySize bytes).
DirectoryEntry readDirectoryEntry(const uint8_t* bytes);
// Encodes an entry; the name must be at most 13 characters.
void writeDirectoryEntry(uint8_t* bytes, std::string_view name, uint32_t offset, uint32_t size);

}  // namespace resources
