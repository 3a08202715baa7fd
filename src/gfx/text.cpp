#include <climits>

#include "gfx/text.h"

namespace gfx {
namespace {
constexpr int W = common::kScreenWidth;
constexpr int H = common::kScreenHeight;

int drawBytes(Image img, int x, int y, const char* text, int n, uint8_t c, bool map) {
  if (!text) return 0;
  int drawn = 0;
  for (; drawn < n && text[drawn] != 0; ++drawn) {
    const uint8_t b = uint8_t(text[drawn]);
    drawGlyph(img, x + 8 * drawn, y, map ? cp1251ToFont(b) : b, c);
  }
  return drawn;
}
}  // namespace

uint8_t cp1251ToFont(uint8_t b) {
  if (b >= 0xC0 && b <= 0xEF) return uint8_t(b - 0x40);  // А..п
  if (b >= 0xF0) return uint8_t(b - 0x10);               // р..я
  if (b == 0xA8) return 0xF0;                            // Ё
  if (b == 0xB8) return 0xF1;                            // ё
  return b;
}

void drawGlyph(Image img, int x, int y, uint8_t code, uint8_t c) {
  if (!img.pixels || x > W - 1 || x + 7 < 0 || y > H - 1 || y + 7 < 0) return;
  const uint8_t* glyph = kFont8x8[code];
  for (int r = 0; r < 8; ++r) {
    const int py = y + r;
    if (py < 0 || py >= H || glyph[r] == 0) continue;
    for (int k = 0; k < 8; ++k) {
      const int px = x + k;
      if ((glyph[r] >> k) & 1 && px >= 0 && px < W) img.pixels[py * W + px] = c;
    }
  }
}

int drawText(Image img, int x, int y, const char* text, int n, uint8_t c) {
  return drawBytes(img, x, y, text, n, c, true);
}

int drawTextRaw(Image img, int x, int y, const char* text, int n, uint8_t c) {
  return drawBytes(img, x, y, text, n, c, false);
}

void drawCursorLine(Image img, int x, int y, uint8_t c) { drawHLine(img, x, y, 8, c); }

int drawSceneText(int x, int y, const char* text, int, uint8_t c) {
  return drawBytes(sceneBuffer(), x, y, text, INT_MAX, c, false);
}

}  // namespace gfx
