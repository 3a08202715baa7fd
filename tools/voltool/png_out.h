// Palettised PNG files through libpng: index 0 is transparent, as in the game.
#pragma once
#include <cstdint>
#include <string>

namespace voltool {

// Writes width x height palette indices (rows top to bottom) with the 768-byte
// palette; false with *error set when the file cannot be written.
bool writePng(const std::string& path, const uint8_t* pixels, int width, int height, const uint8_t* palette,
              std::string* error);

}  // namespace voltool
