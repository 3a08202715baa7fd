// Zagr_sprt_volume on an arbitrary sprite set: two bytes give the size of the
// caller's frame buffer, the rest is the set as loadItem would return it. Every
// frame index (and one past the end) is asked for; every pixel handed out is read.
#include <cstdint>
#include <vector>

#include "common/le.h"
#include "fuzz_options.h"
#include "resources/item_block.h"
#include "resources/resource_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  static resources::ResourceManager manager("");
  const size_t bufferSize = data[0] | (size_t(data[1]) << 8);
  std::vector<uint8_t> frameBuffer(bufferSize);
  uint8_t* set = resources::allocItem(size - 2);
  std::copy(data + 2, data + size, set);
  const int count = size >= 5 ? common::readLe16(set + 1) : 1;
  unsigned sum = 0;
  for (int i = 0; i <= count && i < 2000; ++i) {
    const uint8_t* header = nullptr;
    const uint8_t* pixels = manager.Zagr_sprt_volume(set, i, &header, frameBuffer.data(), frameBuffer.size());
    if (!pixels) continue;
    const int width = common::readLe16s(header + 4), height = common::readLe16s(header + 6);
    for (int p = 0; p < width * height; ++p) sum += pixels[p];
  }
  resources::freeItem(set);
  return int(sum & 0);
}
