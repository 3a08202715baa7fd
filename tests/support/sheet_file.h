// Builds a res06.vol for tests: an interface sheet of the given row length whose
// pixel (x, y) is given by a function, and optionally the full-screen picture and
// its palette at their fixed offsets.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace testsupport {

inline std::vector<uint8_t> makeSheetFile(int rowLength, int rows, const std::function<uint8_t(int, int)>& pixel,
                                          bool withPicture = false) {
  std::vector<uint8_t> f(size_t(786 + rowLength * rows), 0);
  f[12] = uint8_t(rowLength);
  f[13] = uint8_t(rowLength >> 8);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < rowLength; ++x) f[size_t(786 + y * rowLength + x)] = pixel(x, y);
  if (withPicture) {
    if (f.size() < 61095 + 768 + 76800) f.resize(61095 + 768 + 76800, 0);
    for (int i = 0; i < 256; ++i) {
      f[size_t(61095 + i * 3)] = uint8_t(i);          // blue
      f[size_t(61095 + i * 3 + 1)] = uint8_t(255 - i);  // green
      f[size_t(61095 + i * 3 + 2)] = 7;               // red
    }
    // Stored rows run from the bottom of the picture up: stored row s is picture row 239 - s.
    for (int s = 0; s < 240; ++s)
      for (int x = 0; x < 320; ++x) f[size_t(61095 + 768 + s * 320 + x)] = uint8_t(1 + (239 - s) % 200);
  }
  return f;
}

}  // namespace testsupport
