// Methods 1 and 3 (block-wise static Huffman LZ): hand-made blocks, broken code
// tables, and -lh5- streams from archives made by Debian's lha (jlha-utils).
#include <gtest/gtest.h>

#include <cstring>

#include "common/le.h"
#include "resource_test_support.h"
#include "resources/huffman_lz_method.h"

namespace {
using restest::BitStream;
using restest::Bytes;
using resources::HuffmanLzMethod;
using resources::ItemReader;
using resources::kHuffmanWindowSize;

struct Unpacked {
  Bytes out;
  bool ok;
  std::vector<std::string> errors;
};

Unpacked unpack(const Bytes& stream, size_t size, uint8_t staleByte = 0xEE) {
  static HuffmanLzMethod method;  // tables kept between items, as in the manager
  restest::ErrorLog log;
  std::vector<uint8_t> window(kHuffmanWindowSize, staleByte);
  ItemReader reader;
  reader.setSpan(stream.data(), stream.size());
  Unpacked u{Bytes(size, 0xCD), false, {}};
  u.ok = method.unpack(reader, window.data(), u.out.data(), size);
  u.errors = log.take();
  return u;
}

// A block header whose literal/length code is the single symbol `symbol` and
// whose position code is the single symbol 0: no bits per symbol at all.
BitStream& oneSymbolBlock(BitStream& s, unsigned blockSize, unsigned symbol) {
  return s.put(16, blockSize)
      .put(5, 0).put(5, 0)          // pre-tree: none needed
      .put(9, 0).put(9, symbol)     // literal/length: only `symbol`
      .put(4, 0).put(4, 0);         // position: only 0
}

TEST(HuffmanLzMethod, OneSymbolBlockCostsNoBits) {
  BitStream s;
  oneSymbolBlock(s, 3, 'A');
  const Unpacked u = unpack(s.bytes(), 3);
  EXPECT_TRUE(u.ok);
  EXPECT_EQ(u.out, Bytes(3, 'A'));
}

TEST(HuffmanLzMethod, BlockOf65535SymbolsThenANewBlock) {
  BitStream s;
  oneSymbolBlock(s, 65535, 'A');
  oneSymbolBlock(s, 1, 'B');
  const Unpacked u = unpack(s.bytes(), 65536);
  Bytes want(65535, 'A');
  want.push_back('B');
  EXPECT_TRUE(u.ok);
  EXPECT_EQ(u.out, want);
}

// Block size 0 counts as 65536 symbols (the 16-bit count wraps on its first decrement).
TEST(HuffmanLzMethod, BlockSizeZeroMeans65536) {
  BitStream s;
  oneSymbolBlock(s, 0, 'A');
  oneSymbolBlock(s, 1, 'B');
  const Unpacked u = unpack(s.bytes(), 65537);
  EXPECT_EQ(u.out[65535], 'A');
  EXPECT_EQ(u.out[65536], 'B');
}

// A literal 'Z', then a match of length 3 at position 0, with real one-bit codes:
// the pre-tree codes symbols 2 and 3 with one bit each, the literal/length code
// 'Z' (90) as 0 and 256 as 1.
TEST(HuffmanLzMethod, PositionZeroRepeatsTheByteJustWritten) {
  BitStream s;
  s.put(16, 2);
  s.put(5, 4).put(3, 0).put(3, 0).put(3, 1).put(2, 0).put(3, 1);  // pre-tree lengths 0 0 1 | 1
  s.put(9, 257);                                                  // 257 literal/length lengths
  s.bits("0").put(9, 90 - 20);                                    // 90 zeros
  s.bits("1");                                                    // length 1 for 'Z'
  s.bits("0").put(9, 165 - 20);                                   // 165 zeros
  s.bits("1");                                                    // length 1 for 256
  s.put(4, 0).put(4, 0);                                          // position: only 0
  s.bits("0").bits("1");                                          // 'Z', match 3
  const Unpacked u = unpack(s.bytes(), 4);
  EXPECT_TRUE(u.ok) << (u.errors.empty() ? "" : u.errors[0]);
  EXPECT_EQ(u.out, (Bytes{'Z', 'Z', 'Z', 'Z'}));
}

// Symbol 511 is length 258; a first symbol that is a match reads the window left
// by earlier items; a last match that runs past the declared size is cut there.
TEST(HuffmanLzMethod, MatchSymbolsAtTheEdges) {
  {
    SCOPED_TRACE("symbol 511 after one literal");
    BitStream s;
    oneSymbolBlock(s, 1, 'Q');
    oneSymbolBlock(s, 1, 511);
    const Unpacked u = unpack(s.bytes(), 259);
    EXPECT_EQ(u.out, Bytes(259, 'Q'));
  }
  {
    SCOPED_TRACE("first symbol a match: the stale window");
    BitStream s;
    oneSymbolBlock(s, 2, 256);
    const Unpacked u = unpack(s.bytes(), 6, 0x5A);
    EXPECT_EQ(u.out, Bytes(6, 0x5A));
  }
  {
    SCOPED_TRACE("last match past the declared size");
    BitStream s;
    oneSymbolBlock(s, 1, 'Q');
    oneSymbolBlock(s, 100, 511);
    const Unpacked u = unpack(s.bytes(), 10);  // ASan: the output holds exactly 10 bytes
    EXPECT_EQ(u.out, Bytes(10, 'Q'));
  }
}

// A tiny stream declaring a large size: the one-symbol table produces without
// reading, then the zeros past the input make one-symbol blocks of symbol 0.
TEST(HuffmanLzMethod, TinyStreamLargeSizeEnds) {
  BitStream s;
  oneSymbolBlock(s, 0, 'A');
  const Bytes stream = s.bytes();
  ASSERT_LT(stream.size(), 8u);
  const Unpacked u = unpack(stream, 1 << 20);
  EXPECT_TRUE(u.ok);
  EXPECT_EQ(u.out[65535], 'A');
  EXPECT_EQ(u.out[65536], 0);
  EXPECT_EQ(u.out[(1 << 20) - 1], 0);
}

// Found by fuzzing: an empty item has no output block at all, also when its
// first block header is broken.
TEST(HuffmanLzMethod, EmptyItemWithoutOutput) {
  HuffmanLzMethod method;
  std::vector<uint8_t> window(kHuffmanWindowSize);
  const uint8_t stream[] = {0xFF, 0xFF, 0xFF};
  ItemReader reader;
  reader.setSpan(stream, sizeof stream);
  EXPECT_TRUE(method.unpack(reader, window.data(), nullptr, 0));
}

struct BadCase {
  const char* name;
  Bytes stream;
};

Bytes badPreTree(std::initializer_list<std::pair<unsigned, uint32_t>> fields) {
  BitStream s;
  s.put(16, 5);
  for (auto [count, value] : fields) s.put(count, value);
  return s.bytes();
}

// A valid pre-tree (single symbol 3: every literal/length gets length 1) and
// literal/length lengths for symbols 0 and 1, then the given position fields.
Bytes badPositions(std::initializer_list<std::pair<unsigned, uint32_t>> fields) {
  BitStream s;
  s.put(16, 5).put(5, 0).put(5, 3).put(9, 2);
  for (auto [count, value] : fields) s.put(count, value);
  return s.bytes();
}

TEST(HuffmanLzMethod, BrokenTablesReportBadTable) {
  const BadCase cases[] = {
      {"incomplete code: one length-1 symbol", badPreTree({{5, 1}, {3, 1}})},
      {"code length 17", badPreTree({{5, 2}, {3, 1}, {14, 0b11111111111110}})},
      {"pre-tree count 25 above its 19 symbols", badPreTree({{5, 25}})},
      {"over-full code that wraps to 0 modulo 65536 (four length-1 codes)",
       badPreTree({{5, 4}, {3, 1}, {3, 1}, {3, 1}, {2, 0}, {3, 1}})},
      {"zero run past the end of the length table",
       badPreTree({{5, 0}, {5, 2}, {9, 511}, {9, 511}})},  // pre-tree only 2: 20 + 511 zeros
      {"only pre-tree symbol 25", badPreTree({{5, 0}, {5, 25}})},
      {"position count 15 above its 14 symbols", badPositions({{4, 15}})},
      {"only position symbol 14", badPositions({{4, 0}, {4, 14}})},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Unpacked u = unpack(c.stream, 1000);
    EXPECT_FALSE(u.ok);
    EXPECT_EQ(u.errors, std::vector<std::string>{"BAD TABLE"});
    EXPECT_EQ(u.out, Bytes(1000, 0)) << "the rest of the item is zeros";
  }
}

// make_table on its own: complete codes build, others leave the table as it was.
TEST(HuffmanLzMethod, MakeTable) {
  HuffmanLzMethod method;
  uint16_t table[256];
  std::fill(std::begin(table), std::end(table), 0x7777);
  const uint8_t incomplete[4] = {1, 2, 3, 0};
  EXPECT_FALSE(method.makeTable(4, incomplete, 8, table));
  EXPECT_EQ(table[255], 0x7777);
  const uint8_t tooLong[3] = {1, 2, 17};
  EXPECT_FALSE(method.makeTable(3, tooLong, 8, table));
  const uint8_t full[4] = {1, 2, 3, 3};  // codes 0, 10, 110, 111
  ASSERT_TRUE(method.makeTable(4, full, 8, table));
  EXPECT_EQ(table[0x00], 0);
  EXPECT_EQ(table[0x7F], 0);
  EXPECT_EQ(table[0x80], 1);
  EXPECT_EQ(table[0xC0], 2);
  EXPECT_EQ(table[0xE0], 3);
  EXPECT_EQ(table[0xFF], 3);
  // 16-bit codes go through the tree links; a full code of 2 + 2^16-2... keep it
  // small: lengths 1, 2, ..., 15, 16, 16.
  uint8_t deep[17];
  for (int i = 0; i < 15; ++i) deep[i] = uint8_t(i + 1);
  deep[15] = deep[16] = 16;
  uint16_t llTable[4096];
  ASSERT_TRUE(method.makeTable(17, deep, 12, llTable));
  EXPECT_EQ(llTable[0], 0);
  EXPECT_GE(llTable[4095], 17) << "codes longer than 12 bits start in a tree node";
}

// ---- -lh5- vectors -------------------------------------------------------------

struct LhaMember {
  std::string name;
  std::string method;
  Bytes packed;
  size_t originalSize;
};

// The members of an LHA archive (header levels 0, 1 and 2).
std::vector<LhaMember> readLha(const Bytes& a) {
  std::vector<LhaMember> members;
  size_t at = 0;
  while (at + 22 <= a.size() && a[at] != 0) {
    const uint8_t* h = a.data() + at;
    const int level = h[20];
    LhaMember m;
    m.method.assign(reinterpret_cast<const char*>(h + 2), 5);
    size_t packedSize = common::readLe32(h + 7);
    m.originalSize = common::readLe32(h + 11);
    size_t dataAt;
    if (level == 2) {
      dataAt = at + common::readLe16(h);
      // the name is in an extended header of type 1
      for (size_t e = at + 24; e + 2 <= dataAt;) {
        const size_t size = common::readLe16(a.data() + e);
        if (size < 3) break;
        if (a[e + 2] == 1) m.name.assign(reinterpret_cast<const char*>(a.data() + e + 3), size - 3);
        e += size;
      }
    } else {
      m.name.assign(reinterpret_cast<const char*>(h + 22), h[21]);
      dataAt = at + 2 + h[0];
      if (level == 1) {  // extended headers are counted in the packed size
        for (size_t next = common::readLe16(a.data() + dataAt - 2); next; ) {
          packedSize -= next;
          const size_t e = dataAt;
          dataAt += next;
          next = common::readLe16(a.data() + e + next - 2);
        }
      }
    }
    if (dataAt + packedSize > a.size()) break;
    m.packed.assign(a.begin() + dataAt, a.begin() + dataAt + packedSize);
    members.push_back(std::move(m));
    at = dataAt + packedSize;
  }
  return members;
}

TEST(HuffmanLzMethod, DecodesLh5StreamsFromLha) {
  const std::string dir = restest::dataDirectory() + "lh5/";
  const std::vector<LhaMember> members = readLha(restest::readFile(dir + "vectors.lzh"));
  ASSERT_EQ(members.size(), 5u);
  int decoded = 0;
  for (const LhaMember& m : members) {
    SCOPED_TRACE(m.name);
    const Bytes original = restest::readFile(dir + m.name);
    ASSERT_EQ(original.size(), m.originalSize);
    if (m.method != "-lh5-") continue;  // stored members say nothing about the decoder
    const Unpacked u = unpack(m.packed, m.originalSize, 0x11);
    EXPECT_TRUE(u.ok);
    EXPECT_TRUE(u.out == original) << "first difference at "
                                   << (std::mismatch(u.out.begin(), u.out.end(), original.begin()).first -
                                       u.out.begin());
    ++decoded;
  }
  EXPECT_GE(decoded, 4) << "most members are -lh5-";
}

}  // namespace
