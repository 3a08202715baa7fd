// The method-1 packer: the block-wise static Huffman stream HuffmanLzMethod reads.
// LZ77 over an 8192-byte window with hash chains and lazy matching; each block
// carries its own pre-tree, literal/length and position codes, limited to 16 bits.
// Matches are 3..257 bytes: symbol 511 (length 258) can never be given a code
// length, because the count of lengths sent is 9 bits wide (at most 511).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace resources {

// The packed stream (without the item envelope) for `size` bytes at `data`.
std::vector<uint8_t> packHuffmanLz(const uint8_t* data, size_t size);

// Code lengths of at most maxLength bits for the frequencies (a complete code when
// two or more symbols occur; all zero when fewer do). Shared with the tests.
void buildCodeLengths(const uint32_t* frequencies, int symbols, int maxLength, uint8_t* lengths);

}  // namespace resources
