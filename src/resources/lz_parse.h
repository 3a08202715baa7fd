// The LZ77 parse both packers share: hash chains over 3-byte prefixes and lazy
// matching (a match is taken only when the match one byte later is not longer).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace resources {

struct LzToken {
  uint16_t length;  // 0: a literal; otherwise a match of 3..maxMatch bytes
  uint16_t value;   // the literal byte, or the match distance 1..window size
};

struct LzParseOptions {
  size_t windowSize;  // largest distance (a power of two)
  size_t maxMatch;    // longest match
  int maxChain = 4096;  // candidates tried per position
  size_t niceMatch = 258;  // stop searching at a match this long
};

// Parses `size` bytes into literals and matches; no match reaches before byte 0.
std::vector<LzToken> lzParse(const uint8_t* data, size_t size, const LzParseOptions& options);

}  // namespace resources
