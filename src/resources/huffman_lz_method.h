// Methods 1 and 3 of the item envelope: block-wise static Huffman over an LZ77
// stream with an 8192-byte window. Each block starts with its symbol count (16
// bits), a pre-tree (19 symbols) that codes the literal/length code lengths, those
// lengths (512 symbols: 0..255 literals, 256..511 match lengths 3..258), and the
// position code lengths (14 symbols: bit length of distance - 1, then the bits
// below the top one). A standard -lh5- stream is a subset of this format.
//
// Every table write and tree walk is bounded: a code that is not complete, a
// length above 16, a count beyond its alphabet or a run past the end of the length
// table is reported as "BAD TABLE" and ends the unpacking (the rest of the output
// is zeros). No memory is allocated while unpacking.
#pragma once
#include <cstddef>
#include <cstdint>

#include "resources/item_reader.h"

namespace resources {

constexpr size_t kHuffmanWindowSize = 8192;

class HuffmanLzMethod {
 public:
  static constexpr int kLiteralLengthSymbols = 512;  // NC
  static constexpr int kPositionSymbols = 14;        // NP
  static constexpr int kPreTreeSymbols = 19;         // NT
  static constexpr int kMaxCodeLength = 16;

  // Writes exactly `size` bytes to `out` from the stream in `in`, through `window`
  // (kHuffmanWindowSize bytes, not cleared between items). Returns false after a
  // "BAD TABLE" report; input past the end reads as zero bits.
  bool unpack(ItemReader& in, uint8_t* window, uint8_t* out, size_t size);

  // Builds a lookup table (1 << tableBits entries) and tree links for a canonical
  // code; false (table untouched) when the lengths are not a complete code.
  bool makeTable(int symbols, const uint8_t* lengths, int tableBits, uint16_t* table);

 private:
  void need(unsigned k) {
    if (bitCount_ < k) refill();
  }
  void refill();
  unsigned peek(unsigned k) const { return unsigned(bits_ >> (64 - k)); }
  void consume(unsigned k) {
    bits_ <<= k;
    bitCount_ -= k;
  }
  unsigned get(unsigned k);

  bool readBlockHeader();
  bool readPtLengths(int count, int countBits, int special);
  bool readLlLengths();
  int decodeTree(unsigned j, int symbols, int tableBits);

  ItemReader* in_ = nullptr;
  uint64_t bits_ = 0;       // the next input bits, most significant first
  unsigned bitCount_ = 0;   // how many of them are valid
  uint32_t blockSize_ = 0;  // literal/length symbols left in the current block
  uint8_t llLength_[kLiteralLengthSymbols] = {};
  uint16_t llTable_[4096] = {};
  uint8_t ptLength_[kPreTreeSymbols] = {};
  uint16_t ptTable_[256] = {};
  uint16_t llFast_[4096] = {};  // llTable_ with each symbol's code length beside it
  uint16_t ptFast_[256] = {};   // the same for the position code
  uint16_t left_[2 * kLiteralLengthSymbols - 1] = {};
  uint16_t right_[2 * kLiteralLengthSymbols - 1] = {};
};

}  // namespace resources
