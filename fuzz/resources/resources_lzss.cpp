// Method 2 on arbitrary bytes: two bytes of declared size (little-endian, kept
// below 16 KiB for speed), then the stream. The output buffer holds exactly the
// declared size, so a write past it is caught by AddressSanitizer.
#include <cstdint>
#include <vector>

#include "fuzz_options.h"
#include "resources/item_reader.h"
#include "resources/lzss_method.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const size_t declared = (data[0] | (size_t(data[1]) << 8)) & 0x3FFF;  // 16 KiB: four windows
  static uint8_t window[resources::kLzssWindowSize];  // kept between inputs, as between items
  std::vector<uint8_t> out(declared);
  resources::ItemReader reader;
  reader.setSpan(data + 2, size - 2);
  resources::unpackLzss(reader, window, out.data(), declared);
  return 0;
}
