/*
 * Builds res06.vol in memory. checkSheet validates the interface sheet, quantiseGroup gives the
 * picture a palette of its own, and buildInterfaceFile lays the header, base palette, sheet,
 * picture palette and bottom-up picture at their fixed offsets. *file is filled only after every
 * check and the quantisation pass, and writing it out is left to the caller.
 */
#include "interface_file.h"

#include <algorithm>
#include <cstddef>

#include "common/le.h"
#include "quantise.h"

namespace assetc {

namespace {

// Stores each of the 256 entries as blue, green, red: 768 bytes in all.
void putBgr(const Palette& palette, uint8_t* out) {
  for (int i = 0; i < 256; ++i) {
    out[3 * i] = palette[size_t(i)].b;
    out[3 * i + 1] = palette[size_t(i)].g;
    out[3 * i + 2] = palette[size_t(i)].r;
  }
}

// maxRows is (61095 - 786) / 320 = 188, the most whole rows that fit before the picture palette.
// Index 0 always passes, and any other index must lie in the interface or items range; a range the
// convention lacks admits nothing. The first failing pixel is named as x = i % 320, y = i / 320,
// so i = 645 gives (5, 2).
bool checkSheet(const PaletteConvention& convention, const SourceImage& sheet, std::string* error) {
  const size_t maxRows = (kPicturePaletteOffset - kSheetPixelsOffset) / size_t(kSheetWidth);
  if (!sheet.indexed || sheet.width != kSheetWidth || sheet.height <= 0 || size_t(sheet.height) > maxRows) {
    *error = "interface sheet: a colour-mapped PNG 320 wide and 1 to " + std::to_string(maxRows) +
             " rows high is needed, not " + std::to_string(sheet.width) + "x" + std::to_string(sheet.height);
    return false;
  }
  const IndexRange* interface = convention.range("interface");
  const IndexRange* items = convention.range("items");
  for (size_t i = 0; i < sheet.indices.size(); ++i) {
    const int v = sheet.indices[i];
    if (v == 0 || (interface && interface->contains(v)) || (items && items->contains(v))) continue;
    *error = "interface sheet: pixel (" + std::to_string(i % size_t(kSheetWidth)) + ", " +
             std::to_string(i / size_t(kSheetWidth)) + ") has index " + std::to_string(v) +
             ", outside the interface and item ranges";
    return false;
  }
  return true;
}

}  // namespace

bool buildInterfaceFile(const PaletteConvention& convention, const SourceImage& sheet, const SourceImage& picture,
                        float dither, std::vector<uint8_t>* file, std::string* error) {
  if (!checkSheet(convention, sheet, error)) return false;
  if (picture.width != kPictureWidth || picture.height != kPictureHeight) {
    *error = "picture: it is " + std::to_string(picture.width) + "x" + std::to_string(picture.height) +
             ", the picture screen shows 320x240";
    return false;
  }
  std::vector<QuantisedPicture> pictures{QuantisedPicture{&picture, dither, {}}};
  Palette palette;
  std::string why;
  if (!quantiseGroup(convention, PaletteRequest{}, &pictures, &palette, &why)) {
    *error = "picture: " + why;
    return false;
  }
  // 61863 + 76800 = 138663 zero bytes, so the gap between the sheet's end and offset 61095 stays
  // zero.
  const size_t pictureAt = kPicturePaletteOffset + 768;
  file->assign(pictureAt + size_t(kPictureWidth) * size_t(kPictureHeight), 0);
  uint8_t* out = file->data();
  // TGA header fields: colour-map type, image type, 256 map entries of 24 bits, the sheet's width
  // and height, 8 bits per pixel and the top-to-bottom flag. The header therefore describes the
  // sheet alone.
  out[1] = 1;  // a colour map follows
  out[2] = 1;  // colour-mapped picture
  common::writeLe16(out + 5, 256);
  out[7] = 24;
  common::writeLe16(out + 12, uint16_t(kSheetWidth));
  common::writeLe16(out + 14, uint16_t(sheet.height));
  out[16] = 8;
  out[17] = 0x20;  // rows top to bottom
  putBgr(convention.basePalette(), out + 18);
  std::copy(sheet.indices.begin(), sheet.indices.end(), out + kSheetPixelsOffset);
  putBgr(palette, out + kPicturePaletteOffset);
  // Picture row r is stored at row 239 - r, so the top row ends up last.
  for (int row = 0; row < kPictureHeight; ++row)
    std::copy_n(pictures[0].indices.begin() + std::ptrdiff_t(row) * kPictureWidth, kPictureWidth,
                out + pictureAt + size_t(kPictureHeight - 1 - row) * size_t(kPictureWidth));
  return true;
}

}  // namespace assetc
