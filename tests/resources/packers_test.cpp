// Both packers round-trip through the decoders on any input, and the envelope
// chooser keeps the smallest form without ever storing a 1, 2 or 3 plain.
#include <gtest/gtest.h>

#include "common/le.h"
#include "resource_test_support.h"
#include "resources/huffman_lz_method.h"
#include "resources/huffman_lz_packer.h"
#include "resources/item_block.h"
#include "resources/item_packer.h"
#include "resources/lzss_method.h"
#include "resources/lzss_packer.h"
#include "resources/resource_manager.h"

namespace {
using restest::Bytes;
using resources::ItemReader;

struct Input {
  const char* name;
  Bytes data;
};

// The sizes are chosen around the window lengths: 4096 and 8192 byte repeats, a repeat 9000 bytes
// later, and runs of 4096 and 8192 bytes.
std::vector<Input> inputs() {
  Bytes period7;
  // Indexes the literal "abcdefg" with i % 7, so every match distance is a multiple of 7.
  for (int i = 0; i < 20000; ++i) period7.push_back(uint8_t("abcdefg"[i % 7]));
  Bytes longRange = restest::randomBytes(9000, 7);  // repeats 9000 bytes later: beyond both windows
  longRange.insert(longRange.end(), longRange.begin(), longRange.end());
  Bytes exactWindow = restest::randomBytes(4096, 8);  // repeats exactly one window later
  exactWindow.insert(exactWindow.end(), exactWindow.begin(), exactWindow.end());
  Bytes exactHuffWindow = restest::textLike(8192, 9);
  exactHuffWindow.insert(exactHuffWindow.end(), exactHuffWindow.begin(), exactHuffWindow.end());
  // The empty and one-byte inputs test the smallest cases. {2, 2, 2, 2} starts with a byte that is
  // also a method number in the envelope's first byte.
  return {
      {"empty", {}},
      {"one byte", {0x42}},
      {"first byte 2", {2, 2, 2, 2}},
      {"all equal", Bytes(100000, 0x07)},
      {"period 7", period7},
      {"random", restest::randomBytes(50000, 3)},
      {"text", restest::textLike(70000, 4)},
      {"picture", restest::pictureLike(76800, 5)},
      {"repeat beyond the windows", longRange},
      {"repeat at distance 4096", exactWindow},
      {"repeat at distance 8192", exactHuffWindow},
      {"4096 equal", Bytes(4096, 0)},
      {"8192 random", restest::randomBytes(8192, 6)},
  };
}

// Decoding starts from a window full of stale bytes: a packer that reached back
// before the item's first byte would show it.
Bytes unlzss(const Bytes& stream, size_t size) {
  uint8_t window[resources::kLzssWindowSize];
  // Every window byte starts as 0xA5. A match that reached before the item would copy 0xA5, which
  // the round-trip comparison then catches.
  std::fill(std::begin(window), std::end(window), 0xA5);
  ItemReader reader;
  reader.setSpan(stream.data(), stream.size());
  Bytes out(size);
  resources::unpackLzss(reader, window, out.data(), size);
  return out;
}

Bytes unhuff(const Bytes& stream, size_t size) {
  // Static so that the code tables stay between items. The stale window is 0x5A, distinct from the
  // 0xA5 used for method 2.
  static resources::HuffmanLzMethod method;
  std::vector<uint8_t> window(resources::kHuffmanWindowSize, 0x5A);
  ItemReader reader;
  reader.setSpan(stream.data(), stream.size());
  Bytes out(size);
  EXPECT_TRUE(method.unpack(reader, window.data(), out.data(), size));
  return out;
}

// The log gathers every error reported during the loop, and none is allowed.
TEST(Packers, RoundTripThroughTheDecoders) {
  restest::ErrorLog log;
  for (const Input& in : inputs()) {
    SCOPED_TRACE(in.name);
    // Neither packed stream carries the size, so each decoder is given the original length.
    const Bytes lzss = resources::packLzss(in.data.data(), in.data.size());
    EXPECT_TRUE(unlzss(lzss, in.data.size()) == in.data) << "method 2";
    const Bytes huff = resources::packHuffmanLz(in.data.data(), in.data.size());
    EXPECT_TRUE(unhuff(huff, in.data.size()) == in.data) << "method 1";
  }
  EXPECT_TRUE(log.take().empty());
}

TEST(Packers, CompressWhatRepeats) {
  const Bytes equal(100000, 0x07);
  // 100000 / 60 is 1666 bytes. Matches of at most 273 bytes need about 367 matches for 100000
  // bytes, and at a few bytes each that stays well under the bound.
  EXPECT_LT(resources::packLzss(equal.data(), equal.size()).size(), 100000u / 60);  // ~4 bytes per 273
  EXPECT_LT(resources::packHuffmanLz(equal.data(), equal.size()).size(), 200u);
  const Bytes text = restest::textLike(70000, 4);
  EXPECT_LT(resources::packHuffmanLz(text.data(), text.size()).size(), text.size() / 3);
  const Bytes noise = restest::randomBytes(50000, 3);  // incompressible: little overhead
  // Random data may grow by less than 2%: under 51000 bytes for 50000.
  EXPECT_LT(resources::packHuffmanLz(noise.data(), noise.size()).size(), noise.size() + noise.size() / 50);
}

// Code lengths stay within 16 bits even for Fibonacci-like frequencies, whose
// plain Huffman code would be far deeper, and still form a complete code.
TEST(Packers, CodeLengthsAreLimited) {
  uint32_t freq[40];
  uint32_t a = 1, b = 1;
  // Fibonacci counts 1, 1, 2, 3, 5, …. The 40th is about 1.0e8, which still fits in 32 bits, and
  // an unlimited Huffman code for them would be about 39 levels deep.
  for (uint32_t& f : freq) {
    f = a;
    uint32_t c = a + b;
    a = b;
    b = c;
  }
  uint8_t lengths[40];
  resources::buildCodeLengths(freq, 40, 16, lengths);
  // Kraft sum scaled by 2^16: each length l adds 2^(16-l), and a complete code adds up to exactly
  // 2^16. A shorter sum would leave gaps, and a longer one would be over-full.
  uint64_t kraft = 0;
  for (uint8_t l : lengths) {
    EXPECT_GE(l, 1);
    EXPECT_LE(l, 16);
    kraft += uint64_t(1) << (16 - l);
  }
  EXPECT_EQ(kraft, uint64_t(1) << 16);
  resources::HuffmanLzMethod method;
  uint16_t table[4096];
  // makeTable refuses incomplete codes, so success here shows the lengths form a complete code.
  // With 12 table bits, the longer codes go through tree nodes.
  EXPECT_TRUE(method.makeTable(40, lengths, 12, table));
}

struct EnvelopeCase {
  const char* name;
  Bytes data;
  resources::Packing packing;
  // Packed envelopes are one method byte followed by the 32-bit little-endian original size, so at
  // least 5 bytes. Stored forms are the data unchanged, with no header.
  int method;  // expected first byte for packed forms, -1 for stored
};

TEST(Packers, EnvelopeForms) {
  using resources::Packing;
  const Bytes text = restest::textLike(5000, 1);
  const Bytes noise = restest::randomBytes(3000, 2);
  Bytes noiseStartingWith3 = noise;
  noiseStartingWith3[0] = 3;
  // An item starting with 3 is not stored plain, even when stored is asked for; the expected
  // envelope is then method 1.
  const EnvelopeCase cases[] = {
      {"incompressible: stored", noise, Packing::kSmallest, -1},
      {"first byte 3 is never stored plain", noiseStartingWith3, Packing::kSmallest, 1},
      {"asked stored but starts with 3", noiseStartingWith3, Packing::kStored, 1},
      {"asked stored", text, Packing::kStored, -1},
      {"asked method 2", noise, Packing::kLzss, 2},
      {"asked method 1", text, Packing::kHuffman, 1},
      {"text: method 1 is the smallest", text, Packing::kSmallest, 1},
      {"empty: stored", {}, Packing::kSmallest, -1},
  };
  resources::ResourceManager manager("");
  for (const EnvelopeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes envelope;
    ASSERT_TRUE(resources::packItem(c.data.data(), c.data.size(), c.packing, &envelope, nullptr));
    if (c.method < 0) {
      EXPECT_EQ(envelope, c.data);
    } else {
      ASSERT_GE(envelope.size(), 5u);
      EXPECT_EQ(envelope[0], c.method);
      EXPECT_EQ(common::readLe32(envelope.data() + 1), c.data.size());
    }
    // Each envelope is decoded back through the manager to show it holds the original bytes,
    // including the forced method 1 forms.
    uint8_t* block = manager.unpackSpan(envelope.data(), envelope.size());
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(Bytes(block, block + resources::itemSize(block)), c.data);
    resources::freeItem(block);
  }
}

TEST(Packers, RefusesItemsTheGameRefuses) {
  // One byte over kMaxItemSize must fail even for the stored form, and `why` must say so.
  Bytes huge(resources::kMaxItemSize + 1, 0);
  Bytes envelope;
  std::string why;
  EXPECT_FALSE(resources::packItem(huge.data(), huge.size(), resources::Packing::kStored, &envelope, &why));
  EXPECT_NE(why.find("larger than the game accepts"), std::string::npos) << why;
}

}  // namespace
