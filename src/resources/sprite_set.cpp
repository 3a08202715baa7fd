/*
 * Reads a sprite set in memory: the frame count at bytes 1 and 2, the 16-bit size table after it,
 * and a frame's start found by summing the sizes of the frames before it.
 */
#include "resources/sprite_set.h"

#include "common/le.h"

namespace resources {

int spriteFrameCount(const uint8_t* set, size_t setSize) {
  if (!set || setSize < 3 || set[0] != kSpriteSetKind) return -1;
  return common::readLe16(set + 1);
}

FrameFault locateFrame(const uint8_t* set, size_t setSize, int index, FrameLocation* where) {
  if (!set || setSize < 1 || set[0] != kSpriteSetKind) return FrameFault::kNotASet;
  const int count = spriteFrameCount(set, setSize);
  if (count < 0 || index < 0 || index >= count) return FrameFault::kBadIndex;
  const size_t tableEnd = 3 + 2 * size_t(count);
  if (tableEnd > setSize) return FrameFault::kOutsideSet;
  size_t start = tableEnd;
  for (int i = 0; i < index; ++i) start += common::readLe16(set + 3 + 2 * i);
  // Keeps the start inside the first 64 KiB. With two frames of 10 and 20 bytes, the table ends at
  // 7 and frame 1 starts at 17, which needs a set of at least 37 bytes.
  start &= 0xFFFF;
  const size_t stored = common::readLe16(set + 3 + 2 * index);
  if (start + stored > setSize) return FrameFault::kOutsideSet;
  if (where) *where = FrameLocation{start, stored};
  return FrameFault::kNone;
}

bool looksLikeSpriteSet(const uint8_t* item, size_t size) {
  const int count = spriteFrameCount(item, size);
  if (count <= 0 || 3 + 2 * size_t(count) > size) return false;
  size_t total = 3 + 2 * size_t(count);
  for (int i = 0; i < count; ++i) total += common::readLe16(item + 3 + 2 * i);
  // Exact equality is required: trailing bytes and a short set both fail.
  return total == size;
}

bool frameFits(const uint8_t* bytes, size_t size) {
  if (size < kFrameHeaderSize) return false;
  const int width = common::readLe16s(bytes + 4);
  const int height = common::readLe16s(bytes + 6);
  if (width < 0 || height < 0) return false;
  return size_t(width) * size_t(height) <= size - kFrameHeaderSize;
}

}  // namespace resources
