// Memory blocks handed out by loadItem. Each block remembers its own size in a
// hidden header in front of the data, so consumers (sprite frames, pictures) can
// check every offset they read against the block they were given.
#pragma once
#include <cstddef>
#include <cstdint>

namespace resources {

// A new block of `size` bytes (zero-filled), owned by the caller until freeItem.
// Never returns null for a size the engine accepts (at most kMaxItemSize).
uint8_t* allocItem(size_t size);

// The size the block was allocated with; 0 for null.
size_t itemSize(const uint8_t* block);

// Releases a block from allocItem or loadItem; null is ignored.
void freeItem(const uint8_t* block);

}  // namespace resources
