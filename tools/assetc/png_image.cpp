/*
 * Loads PNG files with libpng into a SourceImage, and writes indexed or RGBA PNGs with libpng's
 * simplified API. For a colour-mapped file, readPng keeps the raw indices and the colour map and
 * also builds RGBA from them. For any other file it has libpng convert the rows to 8-bit RGBA.
 * Either way each pixel ends as all zeros or with alpha 255, so later code only tests alpha
 * against zero. The writers give index 0 a transparent colour-map entry, matching readPng's rule
 * that index 0 is clear.
 */
#include "png_image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace assetc {

namespace {

// Closes the file on every return from readPng, including the path back from a libpng error jump.
struct FileCloser {
  std::FILE* f;
  ~FileCloser() {
    if (f) std::fclose(f);
  }
};

void expandIndexed(SourceImage* image, const png_color* plte, int plteCount, const png_byte* trns, int trnsCount) {
  // A colour map shorter than 256 entries leaves the remaining entries as the caller reset them.
  for (int i = 0; i < plteCount && i < 256; ++i)
    image->palette[size_t(i)] = Rgb{plte[i].red, plte[i].green, plte[i].blue};
  const size_t n = size_t(image->width) * size_t(image->height);
  image->rgba.assign(n * 4, 0);
  for (size_t p = 0; p < n; ++p) {
    const uint8_t i = image->indices[p];
    // Index 0 is clear whatever the colour map holds. Any other index is clear only when the tRNS
    // chunk gives it alpha under 128, and clear pixels stay all zero from the assign above.
    const bool clear = i == 0 || (i < trnsCount && trns[i] < 128);
    if (clear) continue;
    const Rgb& c = image->palette[i];
    image->rgba[4 * p] = c.r;
    image->rgba[4 * p + 1] = c.g;
    image->rgba[4 * p + 2] = c.b;
    image->rgba[4 * p + 3] = 255;
  }
}

}  // namespace

bool readPng(const std::string& path, SourceImage* image, std::string* error) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    *error = "missing source " + path;
    return false;
  }
  FileCloser closer{f};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    *error = path + ": out of memory";
    return false;
  }
  // libpng reports read errors by jumping back here with a non-zero result. That path frees both
  // structures, and the FileCloser closes the file.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    *error = path + ": not a readable PNG file";
    return false;
  }
  png_init_io(png, f);
  png_read_info(png, info);
  const int colourType = png_get_color_type(png, info);
  const int depth = png_get_bit_depth(png, info);
  image->width = int(png_get_image_width(png, info));
  image->height = int(png_get_image_height(png, info));
  image->indexed = colourType == PNG_COLOR_TYPE_PALETTE;
  if (image->indexed) {
    // Unpacks 1, 2 and 4 bit indices to one byte each, so a row holds exactly width index bytes
    // for the copy below.
    if (depth < 8) png_set_packing(png);
  } else {
    // Together these transforms turn grey, low-depth, 16-bit and tRNS inputs into 8-bit RGBA. The
    // filler adds an opaque alpha byte where the file has none.
    if (depth == 16) png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (depth < 8) png_set_expand(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (!(colourType & PNG_COLOR_MASK_ALPHA)) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  }
  // Row bytes are read only after the transforms are applied, so the buffer fits the converted
  // rows.
  png_read_update_info(png, info);
  const size_t rowBytes = png_get_rowbytes(png, info);
  std::vector<uint8_t> pixels(rowBytes * size_t(image->height));
  std::vector<png_bytep> rows(size_t(image->height));
  for (int y = 0; y < image->height; ++y) rows[size_t(y)] = pixels.data() + size_t(y) * rowBytes;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  if (image->indexed) {
    image->indices.resize(size_t(image->width) * size_t(image->height));
    for (int y = 0; y < image->height; ++y)
      std::memcpy(image->indices.data() + size_t(y) * size_t(image->width), rows[size_t(y)], size_t(image->width));
    png_colorp plte = nullptr;
    int plteCount = 0;
    png_get_PLTE(png, info, &plte, &plteCount);
    png_bytep trns = nullptr;
    int trnsCount = 0;
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_get_tRNS(png, info, &trns, &trnsCount, nullptr);
    // Cleared first so that entries past the file's colour map are black rather than left over
    // from an earlier image.
    image->palette = Palette{};
    expandIndexed(image, plte, plteCount, trns, trnsCount);
  } else {
    image->rgba.resize(size_t(image->width) * size_t(image->height) * 4);
    for (int y = 0; y < image->height; ++y)
      std::memcpy(image->rgba.data() + size_t(y) * size_t(image->width) * 4, rows[size_t(y)],
                  size_t(image->width) * 4);
    for (size_t p = 0; p < image->rgba.size(); p += 4) {
      // Alpha is thresholded: (200, 100, 50, 127) becomes (0, 0, 0, 0), while (200, 100, 50, 128)
      // keeps its colour with alpha set to 255.
      if (image->rgba[p + 3] < 128) std::memset(&image->rgba[p], 0, 4);
      else image->rgba[p + 3] = 255;
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

bool writeIndexedPng(const std::string& path, int width, int height, const std::vector<uint8_t>& indices,
                     const Palette& palette, std::string* error) {
  png_image out;
  // The simplified API expects a zeroed png_image with only version, size and format set.
  std::memset(&out, 0, sizeof out);
  out.version = PNG_IMAGE_VERSION;
  out.width = png_uint_32(width);
  out.height = png_uint_32(height);
  out.format = PNG_FORMAT_RGBA | PNG_FORMAT_FLAG_COLORMAP;
  out.colormap_entries = 256;
  uint8_t colourMap[256 * 4];
  for (int i = 0; i < 256; ++i) {
    colourMap[4 * i] = palette[size_t(i)].r;
    colourMap[4 * i + 1] = palette[size_t(i)].g;
    colourMap[4 * i + 2] = palette[size_t(i)].b;
    // Entry 0 gets alpha 0, so index 0 reads back as transparent; every other entry is opaque.
    colourMap[4 * i + 3] = i == 0 ? 0 : 255;
  }
  // The row stride equals width because each pixel is one index byte. On failure libpng fills
  // out.message.
  if (!png_image_write_to_file(&out, path.c_str(), 0, indices.data(), width, colourMap)) {
    *error = path + ": " + out.message;
    return false;
  }
  return true;
}

bool writeRgbaPng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                  std::string* error) {
  png_image out;
  std::memset(&out, 0, sizeof out);
  out.version = PNG_IMAGE_VERSION;
  out.width = png_uint_32(width);
  out.height = png_uint_32(height);
  out.format = PNG_FORMAT_RGBA;
  // A row stride of 0 lets libpng derive it from the width and the RGBA format.
  if (!png_image_write_to_file(&out, path.c_str(), 0, rgba.data(), 0, nullptr)) {
    *error = path + ": " + out.message;
    return false;
  }
  return true;
}

}  // namespace assetc
