/*
 * Decodes the method-2 stream into out through the caller's window, one flag bit per code.
 */
#include "resources/lzss_method.h"

#include "resources/window_copy.h"

namespace resources {

void unpackLzss(ItemReader& in, uint8_t* window, uint8_t* out, size_t size) {
  detail::WindowOutput<kLzssWindowSize> output{window, out};
  unsigned flags = 0;
  // mask starts at 128, so the first shift reaches 256 and reads a flag byte; every eighth code
  // after that reads the next one.
  unsigned mask = 128;
  size_t left = size;
  while (left > 0) {
    mask <<= 1;
    if (mask == 256) {
      flags = in.readByte();
      mask = 1;
    }
    if (flags & mask) {
      unsigned b0 = in.readByte();
      unsigned b1 = in.readByte();
      // Example: b0 0x34, b1 0x2F and an extra byte of 10 give source 0x234 and length 15 + 10 + 3
      // = 28.
      size_t source = b0 | ((b1 >> 4) << 8);
      size_t length = b1 & 15;
      if (length == 15) length += in.readByte();
      length = std::min(length + 3, left);
      left -= length;
      output.copy(source, length);
    } else {
      output.put(in.readByte());
      --left;
    }
  }
  output.flush();
}

}  // namespace resources
