// Sprite sets: a kind byte of 4, a 16-bit frame count N, N 16-bit stored frame
// sizes, then the frames one after another. Frame i starts at 3 + 2N plus the
// sizes of the frames before it, taken modulo 65536, so every frame starts within
// the first 64 KiB of the set. A stored frame is an item envelope (plain or
// packed) holding a SpriteFrame: dx, dy, width, height (signed 16-bit) and then
// width x height palette indices.
#pragma once
#include <cstddef>
#include <cstdint>

namespace resources {

constexpr uint8_t kSpriteSetKind = 4;
constexpr size_t kFrameHeaderSize = 8;

enum class FrameFault {
  kNone,
  kNotASet,     // no kind byte 4
  kBadIndex,    // index not below the frame count
  kOutsideSet,  // the size table or the frame's bytes do not lie within the set
};

struct FrameLocation {
  size_t start = 0;       // offset of the frame in the set
  size_t storedSize = 0;  // its stored size
};

// The frame count, or -1 when `set` is not a sprite set of at least 3 bytes.
int spriteFrameCount(const uint8_t* set, size_t setSize);

// Finds frame `index` of the set, checking it against the set's `setSize` bytes.
FrameFault locateFrame(const uint8_t* set, size_t setSize, int index, FrameLocation* where);

// True when an item of unknown kind reads as a sprite set: kind byte 4, at least
// one frame, and frame sizes that add up to exactly its size (the tools' guess).
bool looksLikeSpriteSet(const uint8_t* item, size_t size);

// True when the first byte of a stored frame (or item) marks it as packed.
inline bool isPackedMethod(uint8_t firstByte) { return firstByte >= 1 && firstByte <= 3; }

// True when `bytes` (size bytes) start with a frame header whose width x height
// pixels follow within them; width or height 0 is a valid empty frame.
bool frameFits(const uint8_t* bytes, size_t size);

}  // namespace resources
