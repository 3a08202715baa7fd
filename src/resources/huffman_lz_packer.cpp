/*
 * Turns a byte array into the method-1 bit stream. lzParse yields literal and match tokens,
 * packHuffmanLz cuts them into blocks of at most kBlockSymbols tokens, and writeBlock codes each
 * block with its own canonical Huffman codes. Within a block, writeBlock counts symbol
 * frequencies, buildCodeLengths turns them into depth-limited lengths and makeCodes turns those
 * into codes. The block then sends the pre-tree, the literal/length lengths coded through the
 * pre-tree, the position code and finally the tokens. All blocks share one BitWriter, so a block
 * starts at whatever bit the previous one ended on, and only finish pads the last byte.
 */
#include "resources/huffman_lz_packer.h"

#include <algorithm>
#include <numeric>
#include <queue>

#include "resources/huffman_lz_method.h"
#include "resources/lz_parse.h"

namespace resources {
namespace {

constexpr int kNC = HuffmanLzMethod::kLiteralLengthSymbols;
constexpr int kNP = HuffmanLzMethod::kPositionSymbols;
constexpr int kNT = HuffmanLzMethod::kPreTreeSymbols;
constexpr int kMaxLength = HuffmanLzMethod::kMaxCodeLength;
constexpr size_t kMaxMatch = 257;
constexpr size_t kBlockSymbols = 16384;  // literal/length symbols per block

// Bits out, most significant first.
class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
  // Bits gather in acc_, and each whole byte is sent as soon as eight are pending. Older bits
  // shift out of the top of the 64-bit accumulator, which does no harm because at most 31 bits are
  // ever pending. Example: put(3, 5) then put(6, 1) leaves 9 pending, sends 0xA0 (101 000 00) and
  // keeps one bit.
  void put(unsigned count, uint32_t value) {  // count <= 24
    if (count == 0) return;
    acc_ = (acc_ << count) | (value & ((1u << count) - 1));
    pending_ += count;
    while (pending_ >= 8) {
      pending_ -= 8;
      out_.push_back(uint8_t(acc_ >> pending_));
    }
  }
  void finish() {
    // The last partial byte is padded with zero bits on the right; packHuffmanLz calls this once,
    // after every block.
    if (pending_ > 0) out_.push_back(uint8_t(acc_ << (8 - pending_)));
    pending_ = 0;
  }

 private:
  std::vector<uint8_t>& out_;
  uint64_t acc_ = 0;
  unsigned pending_ = 0;
};

// Canonical codes in the order the decoder's table builder assigns them.
void makeCodes(int symbols, const uint8_t* lengths, uint16_t* codes) {
  // Example: lengths 2, 1, 3, 3 for symbols 0..3 give counts 1, 1, 2 for lengths 1..3 and first
  // codes 0, 2 and 6. So symbol 1 gets 0, symbol 0 gets 10, and symbols 2 and 3 get 110 and 111.
  // Equal lengths take consecutive codes in symbol order.
  uint32_t count[kMaxLength + 2] = {};
  for (int s = 0; s < symbols; ++s) ++count[lengths[s]];
  // Unused symbols (length 0) must not shift the first codes.
  count[0] = 0;
  uint32_t next[kMaxLength + 2] = {};
  for (int len = 1; len <= kMaxLength; ++len) next[len] = (next[len - 1] + count[len - 1]) << 1;
  for (int s = 0; s < symbols; ++s)
    if (lengths[s]) codes[s] = uint16_t(next[lengths[s]]++);
}

int bitLength(unsigned v) {
  int n = 0;
  for (; v; v >>= 1) ++n;
  return n;
}

// *only ends as the last used symbol found. That is the single symbol when the count is 1, and
// *only is left untouched when the count is 0.
int usedSymbols(const uint32_t* frequencies, int symbols, int* only) {
  int used = 0;
  for (int s = 0; s < symbols; ++s)
    if (frequencies[s]) {
      ++used;
      *only = s;
    }
  return used;
}

// Writes a pre-tree or position code's lengths: lengths 0..6 in 3 bits, longer
// ones as 7 followed by one set bit per extra unit and a clear bit.
void writePtLengths(BitWriter& bits, const uint8_t* lengths, int symbols, int countBits, int special) {
  // Trailing zero lengths are not sent; the count written first says how many lengths follow.
  // Example: length 8 goes out as 11110, which is k - 3 = 5 bits of value 30.
  int n = symbols;
  while (n > 0 && lengths[n - 1] == 0) --n;
  bits.put(unsigned(countBits), unsigned(n));
  for (int i = 0; i < n;) {
    const int k = lengths[i++];
    if (k <= 6) bits.put(3, unsigned(k));
    else bits.put(unsigned(k - 3), (1u << (k - 3)) - 2);
    // After the third length (special is 3 for the pre-tree; the position code passes -1, so it
    // never matches), a 2-bit count skips up to three zero lengths, only among indexes 3..5.
    if (i == special) {
      int zeros = 0;
      while (i + zeros < 6 && lengths[i + zeros] == 0) ++zeros;
      bits.put(2, unsigned(zeros));
      i += zeros;
    }
  }
}

// Calls emit(preTreeSymbol, extraBits, extraValue) for the literal/length code
// lengths: runs of zeros as symbols 0 (one), 1 (3..18) and 2 (20..531).
template <class Emit>
void walkLlLengths(const uint8_t* lengths, int n, Emit emit) {
  for (int i = 0; i < n;) {
    const int k = lengths[i++];
    if (k != 0) {
      // A nonzero length k becomes pre-tree symbol k + 2, above the three run symbols.
      emit(k + 2, 0, 0);
      continue;
    }
    // Example: a run of 25 zeros becomes symbol 2 with 9 extra bits of value 5. A run of 19 cannot
    // be one symbol 1, which covers at most 18, so it becomes 0 followed by 1 with 15.
    int run = 1;
    while (i < n && lengths[i] == 0) ++i, ++run;
    if (run <= 2) {
      for (int j = 0; j < run; ++j) emit(0, 0, 0);
    } else if (run <= 18) {
      emit(1, 4, unsigned(run - 3));
    } else if (run == 19) {
      emit(0, 0, 0);
      emit(1, 4, 15);
    } else {
      emit(2, 9, unsigned(run - 20));
    }
  }
}

void writeBlock(BitWriter& bits, const LzToken* tokens, size_t count) {
  // A literal counts under its byte. A match of length L counts under symbol 256 + L - 3, and its
  // distance d counts under position slot bitLength(d - 1). Example: distance 6 gives position 5
  // (binary 101), slot 3.
  uint32_t llFreq[kNC] = {}, posFreq[kNP] = {};
  for (size_t i = 0; i < count; ++i) {
    if (tokens[i].length == 0) {
      ++llFreq[tokens[i].value];
    } else {
      ++llFreq[256 + tokens[i].length - 3];
      ++posFreq[bitLength(tokens[i].value - 1u)];
    }
  }
  // The token count goes first in 16 bits, and kBlockSymbols keeps it within that width.
  bits.put(16, unsigned(count));

  uint8_t llLength[kNC] = {};
  uint16_t llCode[kNC] = {};
  int onlyLl = 0;
  // With one used symbol or none, no code is built. The stream sends a pre-tree count of 0 with
  // symbol 0, then a literal/length count of 0 with the one symbol. llLength stays all zero, so
  // every token later costs no bits.
  if (usedSymbols(llFreq, kNC, &onlyLl) < 2) {
    bits.put(5, 0);  // an empty pre-tree ...
    bits.put(5, 0);
    bits.put(9, 0);  // ... and a one-symbol literal/length code costing no bits
    bits.put(9, unsigned(onlyLl));
  } else {
    buildCodeLengths(llFreq, kNC, kMaxLength, llLength);
    makeCodes(kNC, llLength, llCode);
    int n = kNC;
    while (n > 0 && llLength[n - 1] == 0) --n;
    uint32_t preFreq[kNT] = {};
    // The first walk only counts pre-tree symbols. The second walk, after the pre-tree is sent,
    // writes them with their extra bits, so both walks must see the same lengths.
    walkLlLengths(llLength, n, [&](int sym, unsigned, unsigned) { ++preFreq[sym]; });
    uint8_t preLength[kNT] = {};
    uint16_t preCode[kNT] = {};
    int onlyPre = 0;
    // A single pre-tree symbol is sent as a count of 0 followed by the symbol. preLength then
    // stays zero, so each walked symbol costs no bits and only its extra bits are written.
    if (usedSymbols(preFreq, kNT, &onlyPre) < 2) {
      bits.put(5, 0);
      bits.put(5, unsigned(onlyPre));
    } else {
      buildCodeLengths(preFreq, kNT, kMaxLength, preLength);
      makeCodes(kNT, preLength, preCode);
      writePtLengths(bits, preLength, kNT, 5, 3);
    }
    bits.put(9, unsigned(n));
    walkLlLengths(llLength, n, [&](int sym, unsigned extraBits, unsigned extra) {
      bits.put(preLength[sym], preCode[sym]);
      bits.put(extraBits, extra);
    });
  }

  uint8_t posLength[kNP] = {};
  uint16_t posCode[kNP] = {};
  int onlyPos = 0;
  // The position code follows the same single-symbol rule in 4-bit fields. A block holding only
  // literals has no positions and sends 0, 0.
  if (usedSymbols(posFreq, kNP, &onlyPos) < 2) {
    bits.put(4, 0);
    bits.put(4, unsigned(onlyPos));
  } else {
    buildCodeLengths(posFreq, kNP, kMaxLength, posLength);
    makeCodes(kNP, posLength, posCode);
    writePtLengths(bits, posLength, kNP, 4, -1);
  }

  for (size_t i = 0; i < count; ++i) {
    const LzToken& t = tokens[i];
    if (t.length == 0) {
      bits.put(llLength[t.value], llCode[t.value]);
      continue;
    }
    const unsigned sym = 256 + t.length - 3;
    bits.put(llLength[sym], llCode[sym]);
    const unsigned position = t.value - 1u;
    const int j = bitLength(position);
    bits.put(posLength[j], posCode[j]);
    // Slots 0 and 1 each stand for a single position. A slot j above 1 adds the j - 1 bits below
    // its leading one. Example: position 5 in slot 3 adds 2 bits of value 1.
    if (j > 1) bits.put(unsigned(j - 1), position - (1u << (j - 1)));
  }
}

}  // namespace

// Huffman depths come first, from a min-heap of (weight, node). Leaves are nodes 0..leaves-1 and
// each merge creates the next internal node, so the root is node 2*leaves - 2 and every parent has
// a higher index than its children.
void buildCodeLengths(const uint32_t* frequencies, int symbols, int maxLength, uint8_t* lengths) {
  std::fill(lengths, lengths + symbols, uint8_t(0));
  std::vector<int> used;
  for (int s = 0; s < symbols; ++s)
    if (frequencies[s]) used.push_back(s);
  if (used.size() < 2) return;

  // Plain Huffman depths first.
  const int leaves = int(used.size());
  std::vector<int> parent(2 * leaves - 1, -1);
  using Node = std::pair<uint64_t, int>;  // weight, node
  std::priority_queue<Node, std::vector<Node>, std::greater<Node>> heap;
  for (int i = 0; i < leaves; ++i) heap.push({frequencies[used[i]], i});
  for (int next = leaves; heap.size() > 1; ++next) {
    Node a = heap.top();
    heap.pop();
    Node b = heap.top();
    heap.pop();
    parent[a.second] = parent[b.second] = next;
    heap.push({a.first + b.first, next});
  }
  std::vector<int> depth(2 * leaves - 1, 0);
  // Walking down from the root's children fills in each parent's depth before its children's; the
  // root keeps depth 0.
  for (int node = 2 * leaves - 3; node >= 0; --node) depth[node] = depth[parent[node]] + 1;

  // Count leaves per depth, fold the too deep ones to maxLength and rebalance
  // until the lengths form a complete code again.
  std::vector<uint32_t> count(maxLength + 1, 0);
  // Clamping leaves to maxLength over-fills the code. kraft adds 2^(maxLength - len) for each
  // leaf, and a complete code sums to exactly 2^maxLength.
  for (int i = 0; i < leaves; ++i) ++count[std::min(depth[i], maxLength)];
  uint64_t kraft = 0;
  for (int len = 1; len <= maxLength; ++len) kraft += uint64_t(count[len]) << (maxLength - len);
  // Each pass takes one leaf off maxLength and pushes the deepest shorter leaf one level down
  // beside it. This lowers kraft by exactly one and leaves the leaf count unchanged. Example:
  // maxLength 2 with depths 1, 2, 3, 3 clamps to counts 1 and 3 with kraft 5; one pass gives four
  // leaves of length 2 and kraft 4.
  while (kraft > (uint64_t(1) << maxLength)) {
    --count[maxLength];
    for (int len = maxLength - 1; len > 0; --len) {
      if (count[len]) {
        --count[len];
        count[len + 1] += 2;
        break;
      }
    }
    --kraft;
  }

  // The shortest lengths go to the most frequent symbols.
  std::stable_sort(used.begin(), used.end(),
                   [&](int a, int b) { return frequencies[a] > frequencies[b]; });
  // The stable sort keeps symbol order among equal frequencies. The counts add up to the number of
  // used symbols, so at ends at used.size().
  size_t at = 0;
  for (int len = 1; len <= maxLength; ++len)
    for (uint32_t k = 0; k < count[len]; ++k) lengths[used[at++]] = uint8_t(len);
}

std::vector<uint8_t> packHuffmanLz(const uint8_t* data, size_t size) {
  // Empty input gives no tokens, no blocks and an empty stream.
  const std::vector<LzToken> tokens = lzParse(data, size, LzParseOptions{kHuffmanWindowSize, kMaxMatch});
  std::vector<uint8_t> out;
  out.reserve(size / 2 + 64);
  BitWriter bits(out);
  // Each block holds kBlockSymbols tokens except possibly the last, which may be shorter.
  for (size_t begin = 0; begin < tokens.size(); begin += kBlockSymbols)
    writeBlock(bits, tokens.data() + begin, std::min(kBlockSymbols, tokens.size() - begin));
  bits.finish();
  return out;
}

}  // namespace resources
