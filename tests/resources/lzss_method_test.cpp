// Method 2 (LZSS, absolute window positions) against hand-made streams and a
// byte-at-a-time model of the rule.
#include <gtest/gtest.h>

#include <cstring>

#include "resource_test_support.h"
#include "resources/lzss_method.h"

namespace {
using restest::Bytes;
using resources::ItemReader;
using resources::kLzssWindowSize;

// The stale window every case starts from: byte i holds 0x80 | (i % 97).
void fillStale(uint8_t* window) {
  for (size_t i = 0; i < kLzssWindowSize; ++i) window[i] = uint8_t(0x80 | (i % 97));
}

Bytes unpack(const Bytes& stream, size_t size, uint8_t* window) {
  ItemReader reader;
  reader.setSpan(stream.data(), stream.size());
  Bytes out(size);
  resources::unpackLzss(reader, window, out.data(), size);
  return out;
}

// The rule as written, one byte at a time, for comparison.
Bytes model(const Bytes& stream, size_t n, uint8_t* window) {
  Bytes out;
  size_t at = 0, r = 0;
  auto next = [&]() -> uint8_t { return at < stream.size() ? stream[at++] : 0; };
  auto store = [&](uint8_t b) {
    window[r++] = b;
    if (r == 4096) {
      out.insert(out.end(), window, window + 4096);
      r = 0;
    }
  };
  unsigned mask = 128, flags = 0;
  long left = long(n);
  while (left > 0) {
    mask <<= 1;
    if (mask == 256) flags = next(), mask = 1;
    if (flags & mask) {
      unsigned b0 = next(), b1 = next();
      size_t source = b0 + 256 * (b1 >> 4);
      long length = b1 & 15;
      if (length == 15) length += next();
      length = std::min(length + 3, left);
      left -= length;
      for (long i = 0; i < length; ++i, source = (source + 1) % 4096) store(window[source]);
    } else {
      store(next());
      --left;
    }
  }
  out.insert(out.end(), window, window + r);
  return out;
}

Bytes repeat(uint8_t byte, size_t n) { return Bytes(n, byte); }
Bytes concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
Bytes stale(size_t from, size_t n) {
  Bytes out;
  for (size_t i = 0; i < n; ++i) out.push_back(uint8_t(0x80 | ((from + i) % 4096 % 97)));
  return out;
}

// n literals of i & 0xFF, eight per flag byte of 0.
Bytes literalStream(size_t n) {
  Bytes s;
  for (size_t i = 0; i < n; ++i) {
    if (i % 8 == 0) s.push_back(0);
    s.push_back(uint8_t(i));
  }
  return s;
}
Bytes countingBytes(size_t n) {
  Bytes out(n);
  for (size_t i = 0; i < n; ++i) out[i] = uint8_t(i);
  return out;
}

struct LzssCase {
  const char* name;
  Bytes stream;
  size_t size;
  Bytes expected;
};

// 4095 literals, then a match from position 0 of length 23 written at 4095: the
// first byte fills the window, which is flushed; the copy goes on at 0 reading the
// bytes it has just passed.
Bytes acrossWindowEnd() {
  Bytes s = literalStream(4088);
  s.push_back(0x80);  // seven literals, then the match
  for (size_t i = 4088; i < 4095; ++i) s.push_back(uint8_t(i));
  s.insert(s.end(), {0x00, 0x0F, 0x05});
  return s;
}

TEST(LzssMethod, HandMadeStreams) {
  const Bytes s4094 = stale(4094, 1), s4095 = stale(4095, 1);
  const LzssCase cases[] = {
      {"flag byte 0, eight literals", {0x00, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}, 8,
       {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}},
      {"length 3 (nibble 0) from position 0", {0x08, 'a', 'b', 'c', 0x00, 0x00}, 6, {'a', 'b', 'c', 'a', 'b', 'c'}},
      {"length 17 (nibble 14) repeats one byte", {0x02, 'x', 0x00, 0x0E}, 18, repeat('x', 18)},
      {"length 18 (nibble 15, extra 0)", {0x02, 'x', 0x00, 0x0F, 0x00}, 19, repeat('x', 19)},
      {"length 273 (nibble 15, extra 255)", {0x02, 'x', 0x00, 0x0F, 0xFF}, 274, repeat('x', 274)},
      {"position 0x123 reads the stale window", {0x01, 0x23, 0x10}, 3, stale(0x123, 3)},
      {"source wraps from 4095 to 0, then reads what it wrote", {0x01, 0xFE, 0xF2}, 5,
       {s4094[0], s4095[0], s4094[0], s4095[0], s4094[0]}},
      {"last match cut at the declared size", {0x02, 'q', 0x00, 0x0F, 0xFF}, 10, repeat('q', 10)},
      {"input past the end reads as zeros", {0x00, 'z'}, 4, {'z', 0, 0, 0}},
      {"a whole window of literals", literalStream(4096), 4096, countingBytes(4096)},
      {"two whole windows of literals", literalStream(8192), 8192, countingBytes(8192)},
      {"copy across the window's end", acrossWindowEnd(), 4095 + 23, concat(countingBytes(4095), countingBytes(23))},
  };
  for (const LzssCase& c : cases) {
    SCOPED_TRACE(c.name);
    uint8_t window[kLzssWindowSize];
    fillStale(window);
    EXPECT_EQ(unpack(c.stream, c.size, window), c.expected);
    fillStale(window);
    EXPECT_EQ(model(c.stream, c.size, window), c.expected) << "the model disagrees with the case";
  }
}

// Found by fuzzing: an empty item has no output block at all.
TEST(LzssMethod, EmptyItemWithoutOutput) {
  uint8_t window[kLzssWindowSize] = {};
  const uint8_t stream[] = {0xFF, 1, 2, 3};
  ItemReader reader;
  reader.setSpan(stream, sizeof stream);
  resources::unpackLzss(reader, window, nullptr, 0);
  EXPECT_EQ(reader.available(), sizeof stream) << "nothing is read for nothing to produce";
}

// Random streams (many matches, overlapping and stale sources, sizes around
// whole windows) decode exactly as the byte-at-a-time rule.
TEST(LzssMethod, MatchesTheRuleOnRandomStreams) {
  const size_t sizes[] = {1, 4095, 4096, 4097, 8192, 12288, 30000};
  uint32_t seed = 1;
  for (size_t size : sizes) {
    for (int round = 0; round < 4; ++round, ++seed) {
      Bytes stream = restest::randomBytes(size * 2, seed);
      for (size_t i = 0; i < stream.size(); i += 9) stream[i] |= uint8_t(0x55 << (round % 2));  // more matches
      uint8_t a[kLzssWindowSize], b[kLzssWindowSize];
      fillStale(a);
      fillStale(b);
      const Bytes got = unpack(stream, size, a);
      const Bytes want = model(stream, size, b);
      ASSERT_EQ(got, want) << "size " << size << " seed " << seed;
      ASSERT_EQ(0, std::memcmp(a, b, sizeof a)) << "window after the item, size " << size;
    }
  }
}

}  // namespace
