// res06.vol: the interface sheet and the full-screen picture of the picture screen.
//   0      18-byte header of an 8-bit colour-mapped TGA picture; its 16-bit width
//          at offset 12 is the sheet's row length
//   18     768 bytes: the sheet's colour map (blue, green, red), the base palette
//   786    the sheet, rows top to bottom
//   61095  768 bytes: the picture's palette (blue, green, red)
//   61863  the 320 x 240 picture, bottom row first
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "palette_convention.h"
#include "png_image.h"

namespace assetc {

constexpr int kSheetWidth = 320;
constexpr size_t kSheetPixelsOffset = 786;
constexpr size_t kPicturePaletteOffset = 61095;
constexpr int kPictureWidth = 320, kPictureHeight = 240;

// The sheet must be colour-mapped, 320 wide, and use only transparent, interface
// and item indices; the picture is quantised around the convention. False with
// *error naming the piece at fault.
bool buildInterfaceFile(const PaletteConvention& convention, const SourceImage& sheet, const SourceImage& picture,
                        float dither, std::vector<uint8_t>* file, std::string* error);

}  // namespace assetc
