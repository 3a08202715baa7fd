// PNG files in and out of the asset compiler. A picture comes in either as
// colour (RGBA, alpha below 128 counts as transparent) or, for an indexed PNG,
// also with its palette indices kept as they are.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "palette_convention.h"

namespace assetc {

struct SourceImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;     // width x height x 4
  bool indexed = false;          // the file is colour-mapped
  std::vector<uint8_t> indices;  // width x height, only when indexed
  Palette palette{};             // the file's colour map, only when indexed
};

// False with *error for a missing or unreadable file.
bool readPng(const std::string& path, SourceImage* image, std::string* error);

// Writes an 8-bit colour-mapped PNG with entry 0 transparent.
bool writeIndexedPng(const std::string& path, int width, int height, const std::vector<uint8_t>& indices,
                     const Palette& palette, std::string* error);

// Writes an 8-bit RGBA PNG (width x height x 4 bytes).
bool writeRgbaPng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                  std::string* error);

}  // namespace assetc
