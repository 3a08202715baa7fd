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

// Font codes of the code page 1251 bytes 0x80..0xBF: the letters and signs code
// page 866 has (Ё ё Є є Ї ї Ў ў ° · № ¤ §), look-alikes for the quotes, dashes
// and letters it lacks, and '?' for the rest, so that nothing typed shows as a
// box-drawing piece.
constexpr uint8_t kUpper1251ToFont[64] = {
    '?',  0x83, ',',  0xA3, '"',  '.',  '+',  '+',   // 80 Ђ Ѓ ‚ ѓ „ … † ‡
    '?',  '%',  '?',  '<',  '?',  0x8A, '?',  '?',   // 88 € ‰ Љ ‹ Њ Ќ Ћ Џ
    '?',  '\'', '\'', '"',  '"',  0xF9, '-',  '-',   // 90 ђ ‘ ’ “ ” • – —
    '?',  '?',  '?',  '>',  '?',  0xAA, '?',  '?',   // 98 (none) ™ љ › њ ќ ћ џ
    ' ',  0xF6, 0xF7, 'J',  0xFD, 0x83, '|',  0x15,  // A0 nbsp Ў ў Ј ¤ Ґ ¦ §
    0xF0, '?',  0xF2, '"',  '?',  '-',  '?',  0xF4,  // A8 Ё © Є « ¬ soft-hyphen ® Ї
    0xF8, '?',  'I',  'i',  0xA3, '?',  0x14, 0xFA,  // B0 ° ± І і ґ µ ¶ ·
    0xF1, 0xFC, 0xF3, '"',  'j',  'S',  's',  0xF5,  // B8 ё № є » ј Ѕ ѕ ї
};

}  // namespace

uint8_t cp1251ToFont(uint8_t b) {
  if (b >= 0xC0 && b <= 0xEF) return uint8_t(b - 0x40);  // А..п
  if (b >= 0xF0) return uint8_t(b - 0x10);               // р..я
  if (b >= 0x80) return kUpper1251ToFont[b - 0x80];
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
