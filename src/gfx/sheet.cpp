/*
 * Cuts small pictures out of the interface sheet and paints the decorative frame from three of
 * them. readSheetRect opens the sheet file on each call and copies a rectangle row by row.
 * FramePainter calls it three times when built and keeps the corner, side and top pieces in its
 * own arrays. drawFrame then tiles those pieces around a rectangle of the FrameBuffer with
 * copyTransparent.
 */
#include "gfx/sheet.h"

#include <cstdio>

#include "common/data_files.h"
#include "common/le.h"
#include "gfx/draw.h"

namespace gfx {

void readSheetRect(int x, int y, int w, int h, uint8_t* destination) {
  if (!destination || w <= 0 || h <= 0) return;
  const std::string path = common::findDataFile(common::programDirectory(), "res06.vol");
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return;
  uint8_t head[2];
  long fileSize = 0;
  if (std::fseek(f, 0, SEEK_END) == 0) fileSize = std::ftell(f);
  if (std::fseek(f, kSheetRowLengthOffset, SEEK_SET) == 0 && std::fread(head, 1, 2, f) == 2) {
    const long rowLength = common::readLe16s(head);
    for (int i = 0; i < h; ++i) {
      // Row i of the piece starts at this byte of the file; x 288, y 24, i 0 and a row length of
      // 320 give 786 + 7680 + 288 = 8754.
      const long at = kSheetPixelsOffset + long(y + i) * rowLength + x;
      if (at < kSheetPixelsOffset || at + w > fileSize) continue;  // outside the sheet: left as it was
      if (std::fseek(f, at, SEEK_SET) != 0) continue;
      if (std::fread(destination + size_t(i) * size_t(w), 1, size_t(w), f) != size_t(w)) continue;
    }
  }
  std::fclose(f);
}

FramePainter::FramePainter() {
  readSheetRect(288, 24, 8, 8, corner_);
  readSheetRect(296, 24, 4, 6, side_);
  readSheetRect(300, 24, 6, 4, top_);
}

void FramePainter::drawFrame(int x, int y, int w, int h) const {
  Image fb = frameBuffer();
  // Top and bottom edges: the top piece repeated along the width.
  for (int r = 0; r < 4; ++r) {
    const uint8_t* row = top_ + r * 6;
    // Whole 6-pixel pieces come first. For w 20 that is three pieces, at x, x + 6 and x + 12, and
    // then the 2 leftover columns of the row at x + 18.
    for (int k = 0; k < w / 6; ++k) {
      copyTransparent(fb, x + 6 * k, y - 4 + r, 6, 1, row);
      copyTransparent(fb, x + 6 * k, y + h - 1 + r, 6, 1, row);
    }
    if (w % 6 > 0) {
      copyTransparent(fb, x + 6 * (w / 6), y - 4 + r, w % 6, 1, row);
      copyTransparent(fb, x + 6 * (w / 6), y + h - 1 + r, w % 6, 1, row);
    }
  }
  // Left and right edges: the side piece's rows in turn.
  for (int j = 0; j < h; ++j) {
    const uint8_t* row = side_ + (j % 6) * 4;
    copyTransparent(fb, x - 4, y + j, 4, 1, row);
    copyTransparent(fb, x + w, y + j, 4, 1, row);
  }
  // Corners.
  for (int r = 0; r < 8; ++r) {
    const uint8_t* row = corner_ + r * 8;
    copyTransparent(fb, x - 6, y - 6 + r, 8, 1, row);
    copyTransparent(fb, x + w - 2, y - 6 + r, 8, 1, row);
    copyTransparent(fb, x - 6, y + h - 3 + r, 8, 1, row);
    copyTransparent(fb, x + w - 2, y + h - 3 + r, 8, 1, row);
  }
}

}  // namespace gfx
