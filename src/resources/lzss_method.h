// Method 2 of the item envelope: LZSS with a 4096-byte window addressed by
// absolute positions. A flag byte, used from its least significant bit up, tells
// for each of the next eight codes a literal (bit clear: one byte) from a match
// (bit set: two bytes b0 b1, source b0 + 256 * (b1 >> 4), length (b1 & 15) + 3,
// where a nibble of 15 adds one more byte to the length: 3..273).
#pragma once
#include <cstddef>
#include <cstdint>

#include "resources/item_reader.h"

namespace resources {

constexpr size_t kLzssWindowSize = 4096;

// Writes exactly `size` bytes to `out` from the stream in `in`, through `window`
// (kLzssWindowSize bytes, not cleared between items: the caller keeps it). A last
// match running past `size` is cut there; input past the end reads as zeros.
void unpackLzss(ItemReader& in, uint8_t* window, uint8_t* out, size_t size);

}  // namespace resources
