// Methods 1 and 3 on arbitrary bytes: three bytes of declared size (little-endian,
// kept below 128 KiB for speed), then the stream. Tables and window persist
// between inputs, as they do between items.
#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz_options.h"
#include "resources/huffman_lz_method.h"
#include "resources/item_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const size_t declared = (data[0] | (size_t(data[1]) << 8) | (size_t(data[2]) << 16)) & 0x1FFFF;  // 128 KiB
  static auto method = std::make_unique<resources::HuffmanLzMethod>();
  static uint8_t window[resources::kHuffmanWindowSize];
  std::vector<uint8_t> out(declared);
  resources::ItemReader reader;
  reader.setSpan(data + 3, size - 3);
  method->unpack(reader, window, out.data(), declared);
  return 0;
}
