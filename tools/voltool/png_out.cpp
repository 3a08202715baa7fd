/*
 * Writes an 8-bit palettised PNG through libpng. It checks the size, opens the file, and then lets
 * any libpng error jump back to a single cleanup branch. All 256 palette entries are written, and
 * one tRNS entry makes index 0 fully transparent.
 */
#include "png_out.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace voltool {

bool writePng(const std::string& path, const uint8_t* pixels, int width, int height, const uint8_t* palette,
              std::string* error) {
  if (width <= 0 || height <= 0) {
    *error = path + ": an empty image has no PNG form";
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    *error = path + ": cannot be created";
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // setjmp returns nonzero again when libpng longjmps on a later error; that branch destroys the
  // structs and closes the file.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    *error = path + ": libpng failed";
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color colours[256];
  // palette must hold 768 bytes, three per index.
  for (int i = 0; i < 256; ++i) colours[i] = png_color{palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]};
  png_set_PLTE(png, info, colours, 256);
  png_byte transparent = 0;
  // A tRNS list of one alpha value, 0, applies only to index 0; every other index stays opaque.
  png_set_tRNS(png, info, &transparent, 1, nullptr);
  png_write_info(png, info);
  // Rows are exactly width bytes apart with no padding.
  for (int y = 0; y < height; ++y) png_write_row(png, pixels + size_t(y) * size_t(width));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered data is flushed at fclose, so its failure is reported as a failed write.
  if (std::fclose(file) != 0) {
    *error = path + ": write failed";
    return false;
  }
  return true;
}

}  // namespace voltool
