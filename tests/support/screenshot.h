// The screenshots the game writes (F11 and the runner's `shot`): an 8-bit
// colour-mapped TGA of 320 x 240, an 18-byte header, the 768-byte palette, then
// the pixels row by row from the top.
#pragma once
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testsupport {

struct Screenshot {
  static constexpr size_t kHeader = 18, kPalette = 768, kPixels = 320 * 240;

  std::vector<uint8_t> bytes;

  static Screenshot read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Screenshot{std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())};
  }
  bool ok() const { return bytes.size() == kHeader + kPalette + kPixels; }
  uint8_t at(int x, int y) const { return bytes[kHeader + kPalette + size_t(y) * 320 + size_t(x)]; }
  const uint8_t* palette() const { return bytes.data() + kHeader; }
  const uint8_t* pixels() const { return bytes.data() + kHeader + kPalette; }
  // Pixels (palette indices) that differ from another shot's.
  size_t differingPixels(const Screenshot& other) const {
    size_t n = 0;
    for (size_t i = 0; i < kPixels; ++i) n += pixels()[i] != other.pixels()[i];
    return n;
  }
  bool samePalette(const Screenshot& other) const {
    for (size_t i = 0; i < kPalette; ++i)
      if (palette()[i] != other.palette()[i]) return false;
    return true;
  }
};

}  // namespace testsupport
