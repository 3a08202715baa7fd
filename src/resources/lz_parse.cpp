#include "resources/lz_parse.h"

#include <algorithm>
#include <cstring>

namespace resources {
namespace {

constexpr int kHashBits = 15;
constexpr uint32_t kNone = UINT32_MAX;
constexpr size_t kMinMatch = 3;
constexpr size_t kGoodMatch = 32;

uint32_t hash3(const uint8_t* p) {
  uint32_t v = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
  return (v * 2654435761u) >> (32 - kHashBits);
}

class MatchFinder {
 public:
  MatchFinder(const uint8_t* data, size_t size, const LzParseOptions& options)
      : data_(data), size_(size), options_(options), head_(size_t(1) << kHashBits, kNone),
        prev_(options.windowSize, kNone) {}

  void insert(size_t pos) {
    if (pos + kMinMatch > size_) return;
    uint32_t& head = head_[hash3(data_ + pos)];
    prev_[pos & (options_.windowSize - 1)] = head;
    head = uint32_t(pos);
  }

  // How many bytes (up to limit) at a and b are equal, eight at a time.
  static size_t matchLength(const uint8_t* a, const uint8_t* b, size_t limit) {
    size_t n = 0;
    for (; n + 8 <= limit; n += 8) {
      uint64_t x, y;
      std::memcpy(&x, a + n, 8);
      std::memcpy(&y, b + n, 8);
      if (x != y) return n + size_t(__builtin_ctzll(x ^ y) >> 3);  // little-endian: first differing byte
    }
    while (n < limit && a[n] == b[n]) ++n;
    return n;
  }

  // The longest match at pos longer than `atLeast`; length 0 when none. Past a
  // good match already in hand, only a quarter of the chain is searched.
  LzToken longest(size_t pos, size_t atLeast) const {
    LzToken best{0, 0};
    if (pos + kMinMatch > size_) return best;
    const size_t limit = std::min(options_.maxMatch, size_ - pos);
    size_t bestLength = std::max(atLeast, kMinMatch - 1);
    if (bestLength >= limit) return best;
    const uint8_t* here = data_ + pos;
    int chain = atLeast >= kGoodMatch ? options_.maxChain / 4 : options_.maxChain;
    for (uint32_t cand = head_[hash3(here)]; cand != kNone && chain-- > 0;) {
      if (cand >= pos || pos - cand > options_.windowSize) break;
      const uint8_t* there = data_ + cand;
      if (there[bestLength] == here[bestLength] && there[0] == here[0]) {
        const size_t n = matchLength(here, there, limit);
        if (n > bestLength) {
          bestLength = n;
          best = LzToken{uint16_t(n), uint16_t(pos - cand)};
          if (n >= limit || n >= options_.niceMatch) break;
        }
      }
      const uint32_t next = prev_[cand & (options_.windowSize - 1)];
      if (next == kNone || next >= cand) break;
      cand = next;
    }
    return best;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  LzParseOptions options_;
  std::vector<uint32_t> head_;
  std::vector<uint32_t> prev_;
};

}  // namespace

std::vector<LzToken> lzParse(const uint8_t* data, size_t size, const LzParseOptions& options) {
  std::vector<LzToken> tokens;
  tokens.reserve(size / 3 + 16);
  MatchFinder finder(data, size, options);
  size_t pos = 0;
  LzToken pending{0, 0};  // the match found at pos - 1, not yet emitted
  bool hasPending = false;
  while (pos < size) {
    const size_t pendingLength = hasPending ? pending.length : 0;
    LzToken match{0, 0};
    if (pendingLength < options.niceMatch) match = finder.longest(pos, pendingLength);
    finder.insert(pos);
    if (hasPending && pending.length >= kMinMatch && match.length == 0) {
      // The match at pos - 1 wins: emit it and skip what it covers.
      tokens.push_back(pending);
      const size_t end = pos - 1 + pending.length;
      for (size_t p = pos + 1; p < end; ++p) finder.insert(p);
      pos = end;
      hasPending = false;
      continue;
    }
    if (hasPending) tokens.push_back(LzToken{0, data[pos - 1]});  // a literal, or a match beaten by the next
    pending = match.length ? match : LzToken{0, 0};
    hasPending = true;
    ++pos;
  }
  if (hasPending) tokens.push_back(pending.length >= kMinMatch ? pending : LzToken{0, data[pos - 1]});
  return tokens;
}

}  // namespace resources
