// One 256-colour palette for all colour pictures of a palette group, built with
// libimagequant around the fixed entries of the palette convention. Colours that
// must come out exactly (the flat bands of colour sprites) are kept as fixed
// colours too and placed in free entries.
#pragma once
#include <cstdint>
#include <vector>

#include "palette_convention.h"
#include "png_image.h"

namespace assetc {

struct QuantisedPicture {
  const SourceImage* image = nullptr;
  float dither = 0.8f;         // 0 none .. 1 full Floyd-Steinberg
  std::vector<uint8_t> indices;  // filled: width x height final palette indices
};

struct PaletteRequest {
  bool cycle = false;              // entries 232..254 carry the title's colour ring
  std::vector<Rgb> exactColours;   // must appear exactly (colour sprites)
};

// Builds the palette and remaps every picture; false with *error when the colours
// do not fit the free entries or the quantiser fails.
bool quantiseGroup(const PaletteConvention& convention, const PaletteRequest& request,
                   std::vector<QuantisedPicture>* pictures, Palette* palette, std::string* error);

// The index of an exact colour in the palette (fixed entries first), or -1.
int findExact(const Palette& palette, const Rgb& colour);

}  // namespace assetc
