/*
 * Builds an item's envelope: either the plain bytes, or a method byte, the unpacked size and a
 * packed stream. packItem rejects items over kMaxItemSize and then keeps the smallest of the
 * candidates the chosen Packing allows. parsePacking and packingName map Packing values to and
 * from their words.
 */
#include "resources/item_packer.h"

#include "common/le.h"
#include "resources/directory.h"
#include "resources/huffman_lz_packer.h"
#include "resources/lzss_packer.h"
#include "resources/sprite_set.h"

namespace resources {
namespace {

std::vector<uint8_t> envelopeOf(uint8_t method, size_t size, const std::vector<uint8_t>& stream) {
  // Byte 0 holds the method, bytes 1..4 the size in little-endian order, and the stream starts at
  // byte 5.
  std::vector<uint8_t> out(5 + stream.size());
  out[0] = method;
  common::writeLe32(out.data() + 1, uint32_t(size));
  std::copy(stream.begin(), stream.end(), out.begin() + 5);
  return out;
}

}  // namespace

bool packItem(const uint8_t* data, size_t size, Packing packing, std::vector<uint8_t>* envelope,
              std::string* error) {
  if (size > kMaxItemSize) {
    if (error) *error = "item of " + std::to_string(size) + " bytes is larger than the game accepts";
    return false;
  }
  // Data whose first byte reads as a packed method cannot be stored plain; empty data always can.
  const bool storable = size == 0 || !isPackedMethod(data[0]);
  if (storable && packing == Packing::kStored) {
    envelope->assign(data, data + size);
    return true;
  }
  std::vector<uint8_t> best;
  bool haveBest = false;
  // Only a strictly smaller candidate replaces the best, so on equal sizes the stored form wins,
  // then LZSS over Huffman.
  auto consider = [&](std::vector<uint8_t> candidate) {
    if (!haveBest || candidate.size() < best.size()) best = std::move(candidate);
    haveBest = true;
  };
  // For kStored, this point is reached only when the item is not storable, so the two packed forms
  // compete.
  if (packing == Packing::kSmallest && storable) consider(std::vector<uint8_t>(data, data + size));
  if (packing != Packing::kHuffman) consider(envelopeOf(2, size, packLzss(data, size)));
  if (packing != Packing::kLzss) consider(envelopeOf(1, size, packHuffmanLz(data, size)));
  *envelope = std::move(best);
  return true;
}

bool parsePacking(const std::string& word, Packing* packing) {
  // Names come from packingName, so parsing and naming always agree.
  static const Packing all[] = {Packing::kSmallest, Packing::kStored, Packing::kLzss, Packing::kHuffman};
  for (Packing p : all)
    if (word == packingName(p)) {
      *packing = p;
      return true;
    }
  return false;
}

const char* packingName(Packing packing) {
  switch (packing) {
    case Packing::kSmallest: return "smallest";
    case Packing::kStored: return "stored";
    case Packing::kLzss: return "lzss";
    case Packing::kHuffman: return "huffman";
  }
  return "?";
}

}  // namespace resources
