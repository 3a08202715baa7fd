// Checks on the 8 x 8 font table (src/gfx/font_data.cpp, generated from
// assets/font/font8x8.txt by tools/fontgen/make_font.py).
//
// Reminder of the layout: byte r of a glyph is pixel row r, top row first, and
// bit k of that byte is column k with bit 0 the LEFTMOST column.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gfx/font.h"

namespace {

using Glyph = std::array<uint8_t, 8>;

Glyph GlyphAt(int code) {
  Glyph g{};
  for (int r = 0; r < 8; ++r) g[r] = gfx::kFont8x8[code][r];
  return g;
}

std::string Hex(const Glyph& g) {
  std::string s;
  char buf[4];
  for (uint8_t b : g) {
    std::snprintf(buf, sizeof buf, "%02X ", b);
    s += buf;
  }
  s.pop_back();
  return s;
}

std::string CodeName(int code) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "0x%02X", code);
  return buf;
}

bool IsBlank(const Glyph& g) {
  for (uint8_t b : g)
    if (b != 0) return false;
  return true;
}

// Printable Latin letters and digits plus the 66 Cyrillic letters of CP866.
std::vector<int> LetterAndDigitCodes() {
  std::vector<int> codes;
  for (int c = '0'; c <= '9'; ++c) codes.push_back(c);
  for (int c = 'A'; c <= 'Z'; ++c) codes.push_back(c);
  for (int c = 'a'; c <= 'z'; ++c) codes.push_back(c);
  for (int c = 0x80; c <= 0xAF; ++c) codes.push_back(c);  // А..Я, а..п
  for (int c = 0xE0; c <= 0xF1; ++c) codes.push_back(c);  // р..я, Ё, ё
  return codes;
}

bool IsCyrillic(int code) { return code >= 0x80; }

TEST(FontData, GlyphsWithFixedShapes) {
  struct Case {
    int code;
    const char* what;
    Glyph rows;
  };
  const Case cases[] = {
      {0x4C, "L", {0x0F, 0x06, 0x06, 0x06, 0x06, 0x46, 0x7F, 0x00}},
      {0x41, "A", {0x3E, 0x63, 0x63, 0x7F, 0x63, 0x63, 0x63, 0x00}},
      {0x80, "Cyrillic А", {0x70, 0x78, 0x6C, 0x66, 0x7F, 0x63, 0x63, 0x00}},
      {0xF0, "Ё", {0x36, 0x00, 0x7F, 0x03, 0x1F, 0x03, 0x7F, 0x00}},
      // Block elements follow directly from the bit order: left half = low nibble.
      {0xDB, "full block", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {0xDC, "lower half block", {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}},
      {0xDD, "left half block", {0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F}},
      {0xDE, "right half block", {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0}},
      {0xDF, "upper half block", {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CodeName(c.code) + " " + c.what);
    EXPECT_EQ(Hex(GlyphAt(c.code)), Hex(c.rows));
  }
}

TEST(FontData, BlankCodes) {
  for (int code : {0x00, 0x20, 0xFF}) {
    SCOPED_TRACE(CodeName(code));
    EXPECT_TRUE(IsBlank(GlyphAt(code))) << Hex(GlyphAt(code));
  }
}

TEST(FontData, VisibleCharactersHaveInk) {
  std::vector<int> codes = LetterAndDigitCodes();
  for (int c = 0x21; c <= 0x7E; ++c) codes.push_back(c);  // ASCII punctuation too
  for (int c = 0xB0; c <= 0xDF; ++c) codes.push_back(c);  // box drawing and blocks
  for (int c = 0xF2; c <= 0xFE; ++c) codes.push_back(c);  // Єє Її Ўў ° ∙ · √ № ¤ ■
  for (int code : codes) {
    EXPECT_FALSE(IsBlank(GlyphAt(code))) << CodeName(code) << " is empty";
  }
}

// Two letters sharing a bitmap is almost always a copy-paste slip. The only
// allowed sharing is between a Latin letter and the Cyrillic letter drawn the
// same way, so mixed-script text looks uniform.
TEST(FontData, LettersAndDigitsAreDistinct) {
  const std::set<std::pair<int, int>> lookalikes = {
      {'C', 0x91},  // С
      {'H', 0x8D},  // Н
      {'M', 0x8C},  // М
      {'O', 0x8E},  // О
      {'T', 0x92},  // Т
      {'X', 0x95},  // Х
      {'a', 0xA0},  // а
      {'c', 0xE1},  // с
      {'e', 0xA5},  // е
      {'o', 0xAE},  // о
      {'p', 0xE0},  // р
      {'x', 0xE5},  // х
      {'y', 0xE3},  // у
  };
  const std::vector<int> codes = LetterAndDigitCodes();
  ASSERT_EQ(codes.size(), 10u + 26u + 26u + 66u);
  for (size_t i = 0; i < codes.size(); ++i) {
    for (size_t j = i + 1; j < codes.size(); ++j) {
      const int a = codes[i], b = codes[j];
      if (GlyphAt(a) != GlyphAt(b)) continue;
      const bool allowed = !IsCyrillic(a) && IsCyrillic(b) && lookalikes.count({a, b}) > 0;
      EXPECT_TRUE(allowed) << CodeName(a) << " and " << CodeName(b) << " share the bitmap "
                           << Hex(GlyphAt(a));
    }
  }
}

// A capital's mark is kept apart from the letter by a blank row: with the mark
// touching it, Ё reads as Е and Й as И ("ЕЁ", "ПОДЬЯЧИЙ").
TEST(FontData, CapitalsWithAMarkHaveABlankRowUnderIt) {
  struct Case {
    int code;
    const char* what;
    int plain;  // the letter without its mark
  };
  const Case cases[] = {{0xF0, "Ё", 0x85}, {0x89, "Й", 0x88}, {0xF4, "Ї", 'I'}, {0xF6, "Ў", 0x93}};
  for (const Case& c : cases) {
    SCOPED_TRACE(CodeName(c.code) + " " + c.what);
    const Glyph g = GlyphAt(c.code);
    EXPECT_NE(g[0], 0) << "the mark in row 0";
    EXPECT_EQ(g[1], 0) << "row 1 parts the mark from the letter";
    for (int r = 2; r <= 6; ++r) EXPECT_NE(g[r], 0) << "the letter fills rows 2 to 6, row " << r;
    EXPECT_NE(g, GlyphAt(c.plain)) << "differs from the letter without its mark";
  }
}

// Column 7 is the gap between characters and row 7 the gap between lines:
// letters stay out of them apart from real descenders. A mirrored or shifted
// table (wrong bit order, off-by-one row) fails this at once.
TEST(FontData, LettersKeepClearOfTheGaps) {
  const std::set<int> descenders = {'g', 'j', 'p', 'q', 'y',
                                    0x84, 0x96, 0x99,         // Д Ц Щ
                                    0xA4, 0xE0, 0xE3, 0xE4,   // д р у ф
                                    0xE6, 0xE9};              // ц щ
  const std::set<int> tail_in_gap_column = {0x99, 0xE9};     // Щ щ
  for (int code : LetterAndDigitCodes()) {
    SCOPED_TRACE(CodeName(code));
    const Glyph g = GlyphAt(code);
    if (descenders.count(code) == 0) {
      EXPECT_EQ(g[7], 0) << "ink in row 7 of a letter without a descender";
    }
    for (int r = 0; r < 8; ++r) {
      if (tail_in_gap_column.count(code) && r >= 6) continue;
      EXPECT_EQ(g[r] & 0x80, 0) << "ink in column 7, row " << r;
    }
  }
}

// Box-drawing pieces must meet their neighbours: what a glyph shows along an
// edge depends only on the line (none, single, double) leaving through it.
TEST(FontData, BoxDrawingEdgesLineUp) {
  // Cross-section of a line where it leaves the cell: a single line is two
  // pixels wide in the middle (3, 4); a double line is two such strokes (1-2, 5-6).
  const uint8_t kProfile[3] = {0x00, 0x18, 0x66};
  struct Box {
    int code;
    const char* what;
    int up, down, left, right;  // 0 none, 1 single, 2 double
  };
  const Box boxes[] = {
      {0xB3, "│", 1, 1, 0, 0}, {0xB4, "┤", 1, 1, 1, 0}, {0xB5, "╡", 1, 1, 2, 0},
      {0xB6, "╢", 2, 2, 1, 0}, {0xB7, "╖", 0, 2, 1, 0}, {0xB8, "╕", 0, 1, 2, 0},
      {0xB9, "╣", 2, 2, 2, 0}, {0xBA, "║", 2, 2, 0, 0}, {0xBB, "╗", 0, 2, 2, 0},
      {0xBC, "╝", 2, 0, 2, 0}, {0xBD, "╜", 2, 0, 1, 0}, {0xBE, "╛", 1, 0, 2, 0},
      {0xBF, "┐", 0, 1, 1, 0}, {0xC0, "└", 1, 0, 0, 1}, {0xC1, "┴", 1, 0, 1, 1},
      {0xC2, "┬", 0, 1, 1, 1}, {0xC3, "├", 1, 1, 0, 1}, {0xC4, "─", 0, 0, 1, 1},
      {0xC5, "┼", 1, 1, 1, 1}, {0xC6, "╞", 1, 1, 0, 2}, {0xC7, "╟", 2, 2, 0, 1},
      {0xC8, "╚", 2, 0, 0, 2}, {0xC9, "╔", 0, 2, 0, 2}, {0xCA, "╩", 2, 0, 2, 2},
      {0xCB, "╦", 0, 2, 2, 2}, {0xCC, "╠", 2, 2, 0, 2}, {0xCD, "═", 0, 0, 2, 2},
      {0xCE, "╬", 2, 2, 2, 2}, {0xCF, "╧", 1, 0, 2, 2}, {0xD0, "╨", 2, 0, 1, 1},
      {0xD1, "╤", 0, 1, 2, 2}, {0xD2, "╥", 0, 2, 1, 1}, {0xD3, "╙", 2, 0, 0, 1},
      {0xD4, "╘", 1, 0, 0, 2}, {0xD5, "╒", 0, 1, 0, 2}, {0xD6, "╓", 0, 2, 0, 1},
      {0xD7, "╫", 2, 2, 1, 1}, {0xD8, "╪", 1, 1, 2, 2}, {0xD9, "┘", 1, 0, 1, 0},
      {0xDA, "┌", 0, 1, 0, 1},
  };
  auto column = [](const Glyph& g, int col) {
    uint8_t bits = 0;
    for (int r = 0; r < 8; ++r) bits |= ((g[r] >> col) & 1) << r;
    return bits;
  };
  for (const Box& b : boxes) {
    SCOPED_TRACE(CodeName(b.code) + " " + b.what);
    const Glyph g = GlyphAt(b.code);
    EXPECT_EQ(g[0], kProfile[b.up]) << "top edge";
    EXPECT_EQ(g[7], kProfile[b.down]) << "bottom edge";
    EXPECT_EQ(column(g, 0), kProfile[b.left]) << "left edge";
    EXPECT_EQ(column(g, 7), kProfile[b.right]) << "right edge";
  }
}

}  // namespace
