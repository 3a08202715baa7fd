#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "common/data_files.h"
#include "display/display_device.h"
#include "gfx/sheet.h"
#include "gfx/text.h"
#include "support/sheet_file.h"
#include "support/temp_dir.h"

using namespace gfx;

namespace {

// The glyph drawn at cell position (x, y) of an image: rows of bits, bit 0 left.
std::array<uint8_t, 8> glyphAt(const uint8_t* img, int x, int y, uint8_t colour) {
  std::array<uint8_t, 8> rows{};
  for (int r = 0; r < 8; ++r)
    for (int k = 0; k < 8; ++k)
      if (img[(y + r) * 320 + x + k] == colour) rows[size_t(r)] |= uint8_t(1 << k);
  return rows;
}

std::array<uint8_t, 8> fontGlyph(uint8_t code) {
  std::array<uint8_t, 8> g{};
  std::memcpy(g.data(), kFont8x8[code], 8);
  return g;
}

}  // namespace

TEST(Text, DrawTextMapsCodePage1251ToTheFont) {
  struct Case {
    uint8_t in, font;
  };
  const Case cases[] = {
      {0xC2, 0x82}, {0xEE, 0xAE}, {0xF1, 0xE1}, {0xC0, 0x80}, {0xEF, 0xAF}, {0xF0, 0xE0}, {0xFF, 0xEF},  // letters
      {0xA8, 0xF0}, {0xB8, 0xF1}, {0x41, 0x41},                                                         // Ё ё A
      {0xB9, 0xFC}, {0xAA, 0xF2}, {0xBA, 0xF3}, {0xAF, 0xF4}, {0xBF, 0xF5}, {0xA1, 0xF6}, {0xA2, 0xF7},  // № Єє Її Ўў
      {0xB0, 0xF8}, {0xB7, 0xFA}, {0xA4, 0xFD}, {0xA7, 0x15},                                           // ° · ¤ §
      {0xAB, '"'},  {0xBB, '"'},  {0x93, '"'},  {0x92, '\''}, {0x97, '-'},  {0xB2, 'I'},  {0x80, '?'},   // « » “ ’ — І Ђ
  };
  for (const Case& c : cases) EXPECT_EQ(cp1251ToFont(c.in), c.font) << std::hex << int(c.in);
  // Nothing typed shows as a piece of a box: every byte maps outside 0xB0..0xDF.
  for (int b = 0; b < 256; ++b) {
    const uint8_t f = cp1251ToFont(uint8_t(b));
    EXPECT_TRUE(f < 0xB0 || f > 0xDF) << "byte " << std::hex << b << " draws the box piece " << int(f);
  }

  std::array<uint8_t, 320 * 240> img{};
  const char text[] = "\xC2\xEE\xF1";  // "Вос" in code page 1251
  EXPECT_EQ(drawText(Image{img.data()}, 8, 16, text, 10, 5), 3);
  EXPECT_EQ(glyphAt(img.data(), 8, 16, 5), fontGlyph(0x82));
  EXPECT_EQ(glyphAt(img.data(), 16, 16, 5), fontGlyph(0xAE));
  EXPECT_EQ(glyphAt(img.data(), 24, 16, 5), fontGlyph(0xE1));
}

TEST(Text, RawTextIndexesTheFontDirectlyAndStopsAtNOrZero) {
  std::array<uint8_t, 320 * 240> img{};
  EXPECT_EQ(drawTextRaw(Image{img.data()}, 0, 0, "\x82\xAE\xE1", 2, 9), 2);
  EXPECT_EQ(glyphAt(img.data(), 0, 0, 9), fontGlyph(0x82));
  EXPECT_EQ(glyphAt(img.data(), 8, 0, 9), fontGlyph(0xAE));
  EXPECT_EQ(glyphAt(img.data(), 16, 0, 9), fontGlyph(0));  // n = 2 stopped it
  EXPECT_EQ(drawTextRaw(Image{img.data()}, 0, 20, "AB\0C", 10, 9), 2);
}

TEST(Text, TextPastTheRightEdgeIsCutNotWrapped) {
  std::array<uint8_t, 320 * 240> img{};
  drawTextRaw(Image{img.data()}, 312, 0, "\xDB\xDB", 2, 4);  // two full blocks, the second off screen
  for (int r = 0; r < 8; ++r)
    for (int k = 0; k < 8; ++k) EXPECT_EQ(img[size_t(r * 320 + 312 + k)], 4);
  for (int r = 8; r < 16; ++r)
    for (int k = 0; k < 8; ++k) EXPECT_EQ(img[size_t(r * 320 + k)], 0);  // nothing wrapped
  drawTextRaw(Image{img.data()}, -4, 236, "\xDB", 1, 6);  // clipped on two sides
  EXPECT_EQ(img[size_t(236 * 320 + 0)], 6);
  EXPECT_EQ(img[size_t(239 * 320 + 3)], 6);
  drawCursorLine(Image{img.data()}, 100, 100, 7);
  EXPECT_EQ(img[size_t(100 * 320 + 107)], 7);
  EXPECT_EQ(img[size_t(100 * 320 + 108)], 0);
}

TEST(Sheet, ReadsPiecesAtTheirSheetPositions) {
  testsupport::TempDir dir;
  dir.write("Res06.Vol", testsupport::makeSheetFile(330, 40, [](int x, int y) { return uint8_t(x + 7 * y); }));
  common::setProgramDirectory(dir.dir());
  uint8_t piece[6 * 3];
  readSheetRect(100, 20, 6, 3, piece);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 6; ++c) EXPECT_EQ(piece[r * 6 + c], uint8_t(100 + c + 7 * (20 + r)));

  // Rows beyond the end of the file stay as they were.
  uint8_t beyond[4] = {9, 9, 9, 9};
  readSheetRect(0, 39, 2, 2, beyond);
  EXPECT_EQ(beyond[0], uint8_t(7 * 39));
  EXPECT_EQ(beyond[2], 9);
}

TEST(Sheet, MissingFileLeavesTheDestinationUnchanged) {
  testsupport::TempDir dir;
  common::setProgramDirectory(dir.dir());
  uint8_t piece[4] = {1, 2, 3, 4};
  readSheetRect(0, 0, 2, 2, piece);
  EXPECT_EQ(piece[0], 1);
  EXPECT_EQ(piece[3], 4);
}

TEST(FramePainter, DrawsEdgesThenCornersAroundTheRectangle) {
  // Sheet colours tell the pieces apart: corner 8 x 8 at (288, 24) = 30, side 4 x 6 at
  // (296, 24) = 40 + row, top 6 x 4 at (300, 24) = 50 + column.
  testsupport::TempDir dir;
  dir.write("res06.vol", testsupport::makeSheetFile(320, 40, [](int x, int y) -> uint8_t {
              if (y < 24) return 0;
              if (x >= 288 && x < 296 && y < 32) return 30;
              if (x >= 296 && x < 300 && y < 30) return uint8_t(40 + (y - 24));
              if (x >= 300 && x < 306 && y < 28) return uint8_t(50 + (x - 300));
              return 0;
            }));
  common::setProgramDirectory(dir.dir());
  display::DisplayDevice display;
  uint8_t* fb = display.frameBuffer();
  std::memset(fb, 0, 320 * 240);
  FramePainter painter;
  painter.drawFrame(100, 100, 20, 30);
  auto px = [&](int x, int y) { return fb[y * 320 + x]; };
  EXPECT_EQ(px(110, 96), 50 + (10 % 6));   // top edge, rows y - 4 .. y - 1
  EXPECT_EQ(px(114, 99), 50 + (14 % 6));   // third copy of the top piece
  EXPECT_EQ(px(110, 129), 50 + 4);         // bottom edge starts at row y + h - 1
  EXPECT_EQ(px(97, 110), 40 + (10 % 6));   // left edge, side row j mod 6
  EXPECT_EQ(px(123, 111), 40 + (11 % 6));  // right edge at x + w .. x + w + 3
  EXPECT_EQ(px(94, 94), 30);               // top-left corner from (x - 6, y - 6)
  EXPECT_EQ(px(125, 134), 30);             // bottom-right corner ends at (x + w + 5, y + h + 4)
  EXPECT_EQ(px(93, 94), 0);
  EXPECT_EQ(px(110, 110), 0);              // the inside is left alone
}
