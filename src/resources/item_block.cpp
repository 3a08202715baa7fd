#include "resources/item_block.h"

#include <cstring>

namespace resources {
namespace {
// The header keeps the data 16-byte aligned, like the system's own blocks.
constexpr size_t kHeaderSize = 16;
}  // namespace

uint8_t* allocItem(size_t size) {
  uint8_t* raw = new uint8_t[kHeaderSize + size]();
  std::memcpy(raw, &size, sizeof size);
  return raw + kHeaderSize;
}

size_t itemSize(const uint8_t* block) {
  if (!block) return 0;
  size_t size;
  std::memcpy(&size, block - kHeaderSize, sizeof size);
  return size;
}

void freeItem(const uint8_t* block) {
  if (block) delete[] (block - kHeaderSize);
}

}  // namespace resources
