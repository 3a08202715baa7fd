// Text in the 8 x 8 font (gfx/font.h): drawn with a transparent background,
// 8 pixels a character, with no line breaking: every non-zero byte draws its glyph.
#pragma once
#include <cstdint>

#include "gfx/draw.h"
#include "gfx/font.h"

namespace gfx {

// Code page 1251 byte to the font's code page 866 code.
uint8_t cp1251ToFont(uint8_t b);

// Interface text in code page 1251, at most n characters. Returns the number drawn.
int drawText(Image img, int x, int y, const char* text, int n, uint8_t c);
// Script text: the bytes index the font directly (code page 866).
int drawTextRaw(Image img, int x, int y, const char* text, int n, uint8_t c);
// The text cursor: an 8-pixel line under a character cell.
void drawCursorLine(Image img, int x, int y, uint8_t c);

inline int drawText(int x, int y, const char* text, int n, uint8_t c) {
  return drawText(frameBuffer(), x, y, text, n, c);
}
inline int drawTextRaw(int x, int y, const char* text, int n, uint8_t c) {
  return drawTextRaw(frameBuffer(), x, y, text, n, c);
}
inline void drawCursorLine(int x, int y, uint8_t c) { drawCursorLine(frameBuffer(), x, y, c); }

// One line of code page 866 text into the SceneBuffer, no length limit. The fourth
// argument is not used (the scripts pass 0).
int drawSceneText(int x, int y, const char* text, int unused, uint8_t c);

// Draws one glyph's set bits in colour c.
void drawGlyph(Image img, int x, int y, uint8_t code, uint8_t c);

}  // namespace gfx
