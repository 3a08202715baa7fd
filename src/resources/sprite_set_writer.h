// Builds sprite sets from frames (dx, dy, width, height and width x height
// pixels). Each frame is stored plain or packed as its Packing asks; every frame
// must start within the first 64 KiB of the set and be stored in at most 65535
// bytes. Faults come back as false with error() set.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "resources/item_packer.h"

namespace resources {

struct SpriteFrameImage {
  int16_t dx = 0, dy = 0, width = 0, height = 0;
  std::vector<uint8_t> pixels;  // width x height palette indices, rows top to bottom
};

class SpriteSetWriter {
 public:
  bool addFrame(const SpriteFrameImage& frame, Packing packing = Packing::kSmallest);
  bool build(std::vector<uint8_t>* set);
  // The largest unpacked size (header and pixels) of a packed frame: the frame
  // buffer the game needs for this set.
  size_t largestPackedFrame() const { return largestPacked_; }
  const std::string& error() const { return error_; }

 private:
  bool fail(std::string message);

  std::vector<std::vector<uint8_t>> frames_;  // stored forms
  size_t largestPacked_ = 0;
  std::string error_;
};

}  // namespace resources
