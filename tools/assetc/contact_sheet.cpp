/*
 * Renders every named item of one scene file onto a labelled RGB PNG. renderContactSheet opens the
 * volume through a ResourceManager and turns each item into a Piece of palette indices: a sprite
 * set becomes its frames side by side, a 768-byte item becomes index swatches, and anything else
 * becomes a picture of guessed width. The pieces are stacked top to bottom under their names on a
 * checkered backdrop, all coloured through the one palette settled during the scan, and
 * writeRgbPng saves the canvas.
 */
#include "contact_sheet.h"

#include <png.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "common/le.h"
#include "gfx/font.h"
#include "resources/item_block.h"
#include "resources/resource_manager.h"
#include "resources/sprite_set.h"

namespace assetc {

namespace {

// A drawable piece: width times height palette indices in rows, where -1 leaves the canvas
// backdrop showing.
struct Piece {
  std::string name;
  int width = 0, height = 0;
  std::vector<int> pixels;  // palette index, or -1 for the backdrop
};

// RGB canvas with three bytes per pixel in rows, starting black; put silently drops points outside
// it.
struct Canvas {
  int width, height;
  std::vector<uint8_t> rgb;
  Canvas(int w, int h) : width(w), height(h), rgb(size_t(w) * size_t(h) * 3, 0) {}
  void put(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
    p[0] = c.r, p[1] = c.g, p[2] = c.b;
  }
  // Draws 8x8 glyphs side by side with no wrapping; bit b of glyph row r lights the pixel b to the
  // right, so bit 0 is the leftmost column.
  void text(int x, int y, const std::string& s, Rgb c) {
    for (size_t k = 0; k < s.size(); ++k)
      for (int r = 0; r < 8; ++r)
        for (int b = 0; b < 8; ++b)
          if (gfx::kFont8x8[uint8_t(s[k])][r] & (1 << b)) put(x + int(k) * 8 + b, y + r, c);
  }
};

// Lays the frames left to right in equal cells cellW + 2 wide. A frame body holds four signed
// 16-bit little-endian words (dx, dy, w, h) and then w*h index bytes; negative offsets clamp to 0
// and index 0 stays backdrop. The first frame that cannot be located, unpacked or fitted ends the
// piece, and earlier frames are kept. A 10x5 frame at dx 3 plus a 12x4 frame at dx -2 give cellW
// 13 and a piece 30 wide.
Piece spritePiece(const std::string& name, const uint8_t* set, size_t size) {
  Piece piece{name, 0, 0, {}};
  const int count = resources::spriteFrameCount(set, size);
  struct Frame { int dx, dy, w, h; std::vector<uint8_t> px; };
  std::vector<Frame> frames;
  // Used only to unpack packed frames; each unpacked copy is freed with freeItem once its itemSize
  // bytes are copied.
  resources::ResourceManager unpacker("");
  int cellW = 1, cellH = 1;
  for (int i = 0; i < count; ++i) {
    resources::FrameLocation at;
    if (resources::locateFrame(set, size, i, &at) != resources::FrameFault::kNone) break;
    const uint8_t* stored = set + at.start;
    std::vector<uint8_t> body;
    if (resources::isPackedMethod(stored[0])) {
      uint8_t* unpacked = unpacker.unpackSpan(stored, at.storedSize);
      if (!unpacked) break;
      body.assign(unpacked, unpacked + resources::itemSize(unpacked));
      resources::freeItem(unpacked);
    } else {
      body.assign(stored, stored + at.storedSize);
    }
    if (!resources::frameFits(body.data(), body.size())) break;
    Frame f{common::readLe16s(&body[0]), common::readLe16s(&body[2]), common::readLe16s(&body[4]),
            common::readLe16s(&body[6]), {}};
    f.px.assign(body.begin() + 8, body.begin() + 8 + ptrdiff_t(f.w) * f.h);
    cellW = std::max(cellW, std::max(0, f.dx) + f.w);
    cellH = std::max(cellH, std::max(0, f.dy) + f.h);
    frames.push_back(std::move(f));
  }
  piece.width = int(frames.size()) * (cellW + 2);
  piece.height = cellH;
  piece.pixels.assign(size_t(piece.width) * size_t(piece.height), -1);
  for (size_t k = 0; k < frames.size(); ++k) {
    const Frame& f = frames[k];
    const int ox = int(k) * (cellW + 2) + std::max(0, f.dx), oy = std::max(0, f.dy);
    for (int y = 0; y < f.h; ++y)
      for (int x = 0; x < f.w; ++x)
        if (uint8_t v = f.px[size_t(y * f.w + x)]) piece.pixels[size_t((oy + y) * piece.width + ox + x)] = v;
  }
  return piece;
}

// A 16x16 grid of 6-pixel swatches, one per index: pixel (13, 20) shows index (20/6)*16 + 13/6 =
// 50.
Piece palettePiece(const std::string& name) {
  Piece piece{name, 16 * 6, 16 * 6, {}};
  piece.pixels.resize(size_t(piece.width) * size_t(piece.height));
  for (int y = 0; y < piece.height; ++y)
    for (int x = 0; x < piece.width; ++x) piece.pixels[size_t(y * piece.width + x)] = (y / 6) * 16 + x / 6;
  return piece;
}

// guessPictureWidth returns a divisor of size, so width times height covers every byte; index 0 is
// drawn as backdrop.
Piece picturePiece(const std::string& name, const uint8_t* data, size_t size) {
  Piece piece{name, guessPictureWidth(size), 0, {}};
  piece.height = int(size / size_t(piece.width));
  piece.pixels.resize(size_t(piece.width) * size_t(piece.height));
  for (size_t i = 0; i < piece.pixels.size(); ++i) piece.pixels[i] = data[i] ? data[i] : -1;
  return piece;
}

// Uses libpng's simplified write API: a zeroed image with its version set, packed rows (stride 0)
// and no colour map; on failure the path and libpng's message go to *error.
bool writeRgbPng(const std::string& path, const Canvas& canvas, std::string* error) {
  png_image out;
  std::memset(&out, 0, sizeof out);
  out.version = PNG_IMAGE_VERSION;
  out.width = png_uint_32(canvas.width);
  out.height = png_uint_32(canvas.height);
  out.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&out, path.c_str(), 0, canvas.rgb.data(), 0, nullptr)) {
    *error = path + ": " + out.message;
    return false;
  }
  return true;
}

}  // namespace

// Multiples of 320 with at most 480 rows are taken as 320 wide. Otherwise each divisor up to 640
// is scored by how far width/height lies from 4:3 on a log scale, and the first best wins: 12
// bytes give width 4 and height 3 with score 0. A prime size above 640 gets width 1.
int guessPictureWidth(size_t size) {
  if (size == 0) return 1;
  if (size % 320 == 0 && size / 320 <= 480) return 320;
  int best = 1;
  double bestScore = 1e9;
  for (int w = 1; w <= 640; ++w) {
    if (size % size_t(w)) continue;
    const double score = std::fabs(std::log(double(w) / (double(size) / w) / (4.0 / 3.0)));
    if (score < bestScore) bestScore = score, best = w;
  }
  return best;
}

bool renderContactSheet(const ContactSheetRequest& request, std::string* error) {
  // build/BEGIN.VOL splits into directory build/ and volume BEGIN.VOL; a path without '/' uses an
  // empty directory.
  const size_t slash = request.volumePath.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : request.volumePath.substr(0, slash + 1);
  const std::string volume = slash == std::string::npos ? request.volumePath : request.volumePath.substr(slash + 1);
  resources::ResourceManager manager(dir);
  if (!manager.fileVolume(volume.c_str(), request.sceneFile.c_str())) {
    *error = request.volumePath + ": no scene file " + request.sceneFile;
    return false;
  }
  std::vector<Piece> pieces;
  Palette palette = request.fallbackPalette ? *request.fallbackPalette : Palette{};
  bool havePalette = false;
  // Free and unnamed entries are skipped; a named item that cannot be loaded fails the whole sheet
  // before any PNG is written.
  for (int i = 0; i < resources::kItemEntries; ++i) {
    const resources::DirectoryEntry& entry = manager.itemEntry(i);
    if (entry.isFree() || !entry.nameValid) continue;
    uint8_t* block = manager.loadItemAt(i);
    if (!block) {
      *error = request.sceneFile + ": item " + entry.name + " cannot be read";
      return false;
    }
    const size_t size = resources::itemSize(block);
    const bool isSet = size >= 3 && block[0] == resources::kSpriteSetKind && resources::spriteFrameCount(block, size) > 0;
    if (isSet) {
      pieces.push_back(spritePiece(entry.name, block, size));
    } else if (size == 768) {
      // With no palette asked for, the first 768-byte item sets the palette; with one asked for,
      // only that name does, and a name not found leaves the fallback. Every such item is still
      // drawn as swatches in the final palette.
      const bool wanted = request.paletteItem.empty() ? !havePalette : request.paletteItem == entry.name;
      if (wanted) {
        for (int k = 0; k < 256; ++k) palette[size_t(k)] = Rgb{block[3 * k], block[3 * k + 1], block[3 * k + 2]};
        havePalette = true;
      }
      pieces.push_back(palettePiece(entry.name));
    } else {
      pieces.push_back(picturePiece(entry.name, block, size));
    }
    resources::freeItem(block);
  }
  manager.close();

  // A scale below 1 counts as 1. At scale 2 with one 96x96 piece named PAL: width max(192 + 12, 24
  // + 12) = 204 and height 6 + 12 + 192 + 6 = 216, above the 160x24 minimum.
  const int s = std::max(1, request.scale), margin = 6, labelH = 12;
  int width = 0, height = margin;
  for (const Piece& p : pieces) {
    width = std::max(width, p.width * s + 2 * margin);
    width = std::max(width, int(p.name.size()) * 8 + 2 * margin);
    height += labelH + p.height * s + margin;
  }
  Canvas canvas(std::max(width, 160), std::max(height, 24));
  const Rgb backdrop{58, 60, 66}, checker{70, 72, 78}, label{232, 226, 200};
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x) canvas.put(x, y, ((x / 8 + y / 8) & 1) ? checker : backdrop);
  if (pieces.empty()) canvas.text(margin, margin, "(empty)", label);
  int y = margin;
  for (const Piece& p : pieces) {
    canvas.text(margin, y, p.name, label);
    y += labelH;
    for (int py = 0; py < p.height * s; ++py)
      for (int px = 0; px < p.width * s; ++px) {
        // Nearest-neighbour scaling: each source pixel fills an s by s block.
        const int v = p.pixels[size_t((py / s) * p.width + px / s)];
        if (v >= 0) canvas.put(margin + px, y + py, palette[size_t(v)]);
      }
    y += p.height * s + margin;
  }
  return writeRgbPng(request.outPath, canvas, error);
}

}  // namespace assetc
