#include "resources/huffman_lz_method.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "common/error_report.h"
#include "resources/window_copy.h"

namespace resources {
namespace {
constexpr int kLlTableBits = 12;
constexpr int kPtTableBits = 8;
constexpr int kPreTreeBits = 5;   // TBIT
constexpr int kPositionBits = 4;  // PBIT
constexpr int kCountBits = 9;     // CBIT
constexpr int kMinMatch = 3;
constexpr unsigned kSymbolMask = 1023;  // fast tables: symbol or node in the low 10 bits,
constexpr unsigned kLengthShift = 10;   // its code length (0 for a node) above

uint64_t loadBigEndian64(const uint8_t* p) {
  uint64_t word;
  std::memcpy(&word, p, 8);
  return __builtin_bswap64(word);
}
}  // namespace

// ---- bit input ---------------------------------------------------------------

void HuffmanLzMethod::refill() {
  if (in_->available() >= 8) {
    // Whole bytes into the free low end; bits below the new count are the next
    // input bits already, so a later refill ORs the same values over them.
    bits_ |= loadBigEndian64(in_->cursor()) >> bitCount_;
    unsigned bytes = (63 - bitCount_) >> 3;
    in_->skip(bytes);
    bitCount_ += bytes * 8;
    return;
  }
  while (bitCount_ <= 56) {
    bits_ |= uint64_t(in_->readByte()) << (56 - bitCount_);
    bitCount_ += 8;
  }
}

unsigned HuffmanLzMethod::get(unsigned k) {
  if (k == 0) return 0;
  need(k);
  unsigned v = peek(k);
  consume(k);
  return v;
}

// ---- code tables -------------------------------------------------------------

bool HuffmanLzMethod::makeTable(int symbols, const uint8_t* lengths, int tableBits, uint16_t* table) {
  uint32_t count[17] = {};
  for (int s = 0; s < symbols; ++s) {
    if (lengths[s] > kMaxCodeLength) return false;
    ++count[lengths[s]];
  }
  uint32_t start[18] = {};
  for (int i = 1; i <= 16; ++i) start[i + 1] = start[i] + (count[i] << (16 - i));
  // Exactly full, or no symbol at all (then the table stays as it stood). An
  // over-full code that merely wraps to 0 modulo 65536 is refused as well.
  if (start[17] == 0) return true;
  if (start[17] != 65536) return false;

  const int jut = 16 - tableBits;
  const uint32_t tableSize = 1u << tableBits;
  uint32_t weight[17] = {};
  for (int i = 1; i <= tableBits; ++i) {
    start[i] >>= jut;
    weight[i] = 1u << (tableBits - i);
  }
  for (int i = tableBits + 1; i <= 16; ++i) weight[i] = 1u << (16 - i);
  uint32_t firstLong = (start[tableBits + 1] >> jut) & 0xFFFF;
  if (firstLong != 0 && firstLong < tableSize)
    std::fill(table + firstLong, table + tableSize, uint16_t(0));

  const unsigned nodeLimit = 2 * unsigned(symbols) - 1;
  unsigned nextNode = unsigned(symbols);
  const uint32_t treeMask = 1u << (15 - tableBits);
  for (int s = 0; s < symbols; ++s) {
    const int length = lengths[s];
    if (length == 0) continue;
    const uint32_t nextCode = start[length] + weight[length];
    if (length <= tableBits) {
      if (nextCode > tableSize) return false;  // cannot happen for a full code
      std::fill(table + start[length], table + nextCode, uint16_t(s));
    } else {
      uint32_t k = start[length];
      if ((k >> jut) >= tableSize) return false;
      uint16_t* slot = &table[k >> jut];
      for (int step = length - tableBits; step > 0; --step) {
        if (*slot == 0) {
          if (nextNode >= nodeLimit) return false;
          left_[nextNode] = right_[nextNode] = 0;
          *slot = uint16_t(nextNode++);
        } else if (*slot < symbols) {
          return false;  // a prefix of this code is a shorter code
        }
        slot = (k & treeMask) ? &right_[*slot] : &left_[*slot];
        k <<= 1;
      }
      *slot = uint16_t(s);
    }
    start[length] = nextCode;
  }
  return true;
}

bool HuffmanLzMethod::readPtLengths(int count, int countBits, int special) {
  const unsigned m = get(countBits);
  if (m == 0) {
    const unsigned only = get(countBits);
    if (only >= unsigned(count)) return false;
    std::fill(ptLength_, ptLength_ + count, uint8_t(0));
    std::fill(std::begin(ptTable_), std::end(ptTable_), uint16_t(only));
    return true;
  }
  if (m > unsigned(count)) return false;
  unsigned i = 0;
  while (i < m) {
    need(32);
    unsigned c = peek(3);
    if (c == 7) {  // 7 and then one more for each set bit, up to the 16th bit
      for (uint64_t bit = uint64_t(1) << 60; bit >= (uint64_t(1) << 48) && (bits_ & bit); bit >>= 1) ++c;
    }
    consume(c < 7 ? 3 : c - 3);
    ptLength_[i++] = uint8_t(c);
    if (int(i) == special) {
      unsigned zeros = get(2);
      if (i + zeros > unsigned(count)) return false;
      while (zeros-- > 0) ptLength_[i++] = 0;
    }
  }
  std::fill(ptLength_ + std::min(i, unsigned(count)), ptLength_ + count, uint8_t(0));
  return makeTable(count, ptLength_, kPtTableBits, ptTable_);
}

int HuffmanLzMethod::decodeTree(unsigned j, int symbols, int tableBits) {
  uint64_t bit = uint64_t(1) << (63 - tableBits);
  for (int depth = tableBits; j >= unsigned(symbols); ++depth, bit >>= 1) {
    if (depth == kMaxCodeLength) return -1;  // deeper than any code
    j = (bits_ & bit) ? right_[j] : left_[j];
  }
  return int(j);
}

bool HuffmanLzMethod::readLlLengths() {
  const unsigned m = get(kCountBits);
  if (m == 0) {
    const unsigned only = get(kCountBits);  // below 512 by its width
    std::fill(std::begin(llLength_), std::end(llLength_), uint8_t(0));
    std::fill(std::begin(llTable_), std::end(llTable_), uint16_t(only));
    return true;
  }
  unsigned i = 0;
  while (i < m) {
    need(32);
    int c = ptTable_[bits_ >> 56];
    if (c >= kPreTreeSymbols) c = decodeTree(unsigned(c), kPreTreeSymbols, kPtTableBits);
    if (c < 0) return false;
    consume(ptLength_[c]);
    if (c <= 2) {
      unsigned zeros = c == 0 ? 1 : c == 1 ? get(4) + 3 : get(kCountBits) + 20;
      if (i + zeros > unsigned(kLiteralLengthSymbols)) return false;
      std::fill(llLength_ + i, llLength_ + i + zeros, uint8_t(0));
      i += zeros;
    } else {
      llLength_[i++] = uint8_t(c - 2);
    }
  }
  std::fill(llLength_ + i, std::end(llLength_), uint8_t(0));
  return makeTable(kLiteralLengthSymbols, llLength_, kLlTableBits, llTable_);
}

bool HuffmanLzMethod::readBlockHeader() {
  blockSize_ = get(16);
  if (blockSize_ == 0) blockSize_ = 65536;  // the 16-bit count wraps on its first decrement
  if (!readPtLengths(kPreTreeSymbols, kPreTreeBits, 3) || !readLlLengths() ||
      !readPtLengths(kPositionSymbols, kPositionBits, -1))
    return false;
  // The symbol loop looks up symbol and code length with one load.
  for (size_t i = 0; i < std::size(llTable_); ++i) {
    const unsigned v = llTable_[i];
    llFast_[i] = uint16_t(v | (v < kLiteralLengthSymbols ? unsigned(llLength_[v]) << kLengthShift : 0));
  }
  for (size_t i = 0; i < std::size(ptTable_); ++i) {
    const unsigned v = ptTable_[i];
    ptFast_[i] = uint16_t(v | (v < kPositionSymbols ? unsigned(ptLength_[v]) << kLengthShift : 0));
  }
  return true;
}

// ---- main loop ---------------------------------------------------------------

// The symbol loop keeps the bit buffer, the block count and the window position in
// locals: stores into the window may alias any member, which would otherwise be
// reloaded after every byte written.
bool HuffmanLzMethod::unpack(ItemReader& in, uint8_t* window, uint8_t* out, size_t size) {
  in_ = &in;
  bits_ = 0;
  bitCount_ = 0;
  blockSize_ = 0;
  detail::WindowOutput<kHuffmanWindowSize> output{window, out};
  uint64_t bits = 0;
  unsigned count = 0;
  uint32_t block = 0;
  auto refill = [&] {
    if (in.available() >= 8) {
      bits |= loadBigEndian64(in.cursor()) >> count;
      const unsigned bytes = (63 - count) >> 3;
      in.skip(bytes);
      count += bytes * 8;
      return;
    }
    while (count <= 56) {
      bits |= uint64_t(in.readByte()) << (56 - count);
      count += 8;
    }
  };
  auto walk = [&](unsigned j, unsigned symbols, int tableBits) -> int {
    uint64_t bit = uint64_t(1) << (63 - tableBits);
    for (int depth = tableBits; j >= symbols; ++depth, bit >>= 1) {
      if (depth == kMaxCodeLength) return -1;  // deeper than any code
      j = (bits & bit) ? right_[j] : left_[j];
    }
    return int(j);
  };

  size_t left = size;
  bool ok = true;
  while (left > 0) {
    if (block == 0) {
      bits_ = bits;
      bitCount_ = count;
      if (!readBlockHeader()) {
        ok = false;
        break;
      }
      bits = bits_;
      count = bitCount_;
      block = blockSize_;
    }
    --block;
    if (count < 48) refill();  // a symbol, a position and its extra bits: at most 16 + 16 + 12
    const unsigned entry = llFast_[bits >> 52];
    int c = int(entry & kSymbolMask);
    unsigned length = entry >> kLengthShift;
    if (c >= kLiteralLengthSymbols) {
      c = walk(unsigned(c), kLiteralLengthSymbols, kLlTableBits);
      if (c < 0) {
        ok = false;
        break;
      }
      length = llLength_[c];
    }
    bits <<= length;
    count -= length;
    if (c < 256) {
      output.put(uint8_t(c));
      --left;
      continue;
    }
    const unsigned pEntry = ptFast_[bits >> 56];
    int j = int(pEntry & kSymbolMask);
    unsigned pLength = pEntry >> kLengthShift;
    if (j >= kPositionSymbols) {
      j = walk(unsigned(j), kPositionSymbols, kPtTableBits);
      if (j < 0) {
        ok = false;
        break;
      }
      pLength = ptLength_[j];
    }
    bits <<= pLength;
    count -= pLength;
    size_t position = size_t(j);
    if (j > 1) {
      const unsigned extra = unsigned(j - 1);
      position = (size_t(1) << extra) + size_t(bits >> (64 - extra));
      bits <<= extra;
      count -= extra;
    }
    const size_t matchLength = std::min(size_t(c - 256 + kMinMatch), left);
    const size_t source = (output.r - position - 1) & (kHuffmanWindowSize - 1);
    left -= matchLength;
    if (source + matchLength <= kHuffmanWindowSize && output.r + matchLength < kHuffmanWindowSize &&
        matchLength <= 32) {
      // The common short match: no wrap, no flush; byte by byte, as the rule says.
      uint8_t* to = window + output.r;
      const uint8_t* from = window + source;
      for (size_t i = 0; i < matchLength; ++i) to[i] = from[i];
      output.r += matchLength;
      continue;
    }
    output.copy(source, matchLength);
  }
  output.flush();
  if (!ok) {
    if (left > 0) std::memset(output.out, 0, left);
    common::showError("BAD TABLE");
  }
  in_ = nullptr;
  return ok;
}

}  // namespace resources
