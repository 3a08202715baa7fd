// The item envelope on the writing side: an item is stored plain, or packed as a
// method byte (1 Huffman-LZ, 2 LZSS), its unpacked size (32-bit little-endian) and
// the packed stream. Used by the archive writers and the asset compiler.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace resources {

enum class Packing {
  kSmallest,  // the smallest of stored, method 1 and method 2
  kStored,    // plain when allowed, else the smallest packed form
  kLzss,      // method 2
  kHuffman,   // method 1
};

// The stored form of `size` bytes at `data`. An item whose first byte is 1, 2 or
// 3 is never stored plain (it would read as packed). False, with *error set, for
// an item larger than the game accepts (kMaxItemSize).
bool packItem(const uint8_t* data, size_t size, Packing packing, std::vector<uint8_t>* envelope,
              std::string* error);

// The packing named in a manifest or on a command line ("smallest", "stored",
// "lzss", "huffman"); false for another word.
bool parsePacking(const std::string& word, Packing* packing);
const char* packingName(Packing packing);

}  // namespace resources
