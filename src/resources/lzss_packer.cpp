/*
 * Writes lzParse's tokens as the method-2 stream. Codes go out in groups of eight behind a flag
 * byte, which is reserved first and filled in as matches appear.
 */
#include "resources/lzss_packer.h"

#include "resources/lz_parse.h"
#include "resources/lzss_method.h"

namespace resources {
namespace {
constexpr size_t kMaxMatch = 273;
constexpr size_t kShortLengths = 15;  // nibbles 0..14 are lengths 3..17; 15 adds a byte
}  // namespace

std::vector<uint8_t> packLzss(const uint8_t* data, size_t size) {
  const std::vector<LzToken> tokens = lzParse(data, size, LzParseOptions{kLzssWindowSize, kMaxMatch});
  std::vector<uint8_t> out;
  out.reserve(size / 2 + 16);
  size_t flagAt = 0;
  size_t pos = 0;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (i % 8 == 0) {
      flagAt = out.size();
      out.push_back(0);
    }
    const LzToken& token = tokens[i];
    if (token.length == 0) {
      out.push_back(uint8_t(token.value));
      ++pos;
      continue;
    }
    out[flagAt] |= uint8_t(1u << (i % 8));
    // pos counts the bytes written so far, so the source is the match start's position masked to
    // the window. Example: at pos 5000, distance 10 gives 4990 & 4095 = 894, sent as b0 126 with
    // high nibble 3.
    const size_t source = (pos - token.value) & (kLzssWindowSize - 1);
    const size_t code = token.length - 3;
    out.push_back(uint8_t(source));
    out.push_back(uint8_t(((source >> 8) << 4) | (code < kShortLengths ? code : kShortLengths)));
    // Example: length 20 gives code 17, so the nibble is 15 and an extra byte of 2 follows, which
    // the decoder reads back as 15 + 2 + 3.
    if (code >= kShortLengths) out.push_back(uint8_t(code - kShortLengths));
    pos += token.length;
  }
  return out;
}

}  // namespace resources
