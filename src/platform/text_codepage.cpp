/*
 * Converts text between Unicode (or UTF-8) and code page 1251. Bytes 0xC0..0xFF are worked out by
 * arithmetic as the contiguous run U+0410..U+044F, and bytes 0x80..0xBF are looked up in one
 * 64-entry table. unicodeToCp1251 searches that table backwards, utf8ToCp1251 decodes a UTF-8
 * sequence and then calls it, and cp1251ToUtf8 reads the same table forwards.
 */
#include "platform/text_codepage.h"

namespace platform {
namespace {

// Code points of bytes 0x80..0xBF of code page 1251 (0 where the byte is unused).
constexpr uint16_t kUpper1251[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

}  // namespace

int unicodeToCp1251(uint32_t cp) {
  if (cp < 0x80) return int(cp);
  // The 64 letters map in order: U+0416 is 0x0416 - 0x0410 + 0xC0 = 0xC6.
  if (cp >= 0x0410 && cp <= 0x044F) return int(cp - 0x0410 + 0xC0);  // А..я
  for (int i = 0; i < 64; ++i) {
    // A linear scan of the table; the index of the match is the byte's offset from 0x80.
    if (kUpper1251[i] != 0 && kUpper1251[i] == cp) return 0x80 + i;
  }
  return -1;
}

std::string utf8ToCp1251(std::string_view s, bool* ok) {
  std::string out;
  bool all = true;
  size_t i = 0;
  while (i < s.size()) {
    uint8_t b = uint8_t(s[i]);
    uint32_t cp = 0;
    int extra = 0;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      cp = b & 0x1F;
      extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0F;
      extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
      cp = b & 0x07;
      extra = 3;
    } else {
      // A stray continuation byte or a lead of 0xF8 or more is dropped alone.
      all = false;
      ++i;
      continue;
    }
    bool good = true;
    for (int k = 1; k <= extra; ++k) {
      // This covers a sequence cut short by the end of the text as well as a non-continuation
      // byte.
      if (i + k >= s.size() || (uint8_t(s[i + k]) & 0xC0) != 0x80) {
        good = false;
        break;
      }
      cp = (cp << 6) | (uint8_t(s[i + k]) & 0x3F);
    }
    // The shortest form only, and no UTF-16 halves or code points past U+10FFFF.
    constexpr uint32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};
    if (good && (cp < kLeast[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)) good = false;
    if (!good) {
      all = false;
      // Only the lead byte is consumed, so the bytes after it are tried again as the start of new
      // characters.
      ++i;
      continue;
    }
    i += size_t(extra) + 1;
    int c = unicodeToCp1251(cp);
    if (c < 0) {
      all = false;
      // The sequence was well formed and has already been consumed in full, so the character is
      // dropped without its bytes being re-read.
      continue;
    }
    out.push_back(char(c));
  }
  if (ok) *ok = all;
  return out;
}

}  // namespace platform

namespace platform {

std::string cp1251ToUtf8(std::string_view cp1251) {
  std::string out;
  for (const char ch : cp1251) {
    const uint8_t b = uint8_t(ch);
    uint32_t cp = b;
    // For example, 0xC6 gives U+0416, written below as D0 96. Every table entry is below U+10000,
    // so three bytes are always enough.
    if (b >= 0xC0) cp = 0x0410 + (b - 0xC0);
    else if (b >= 0x80) cp = kUpper1251[b - 0x80] ? kUpper1251[b - 0x80] : '?';
    if (cp < 0x80) {
      out.push_back(char(cp));
    } else if (cp < 0x800) {
      out.push_back(char(0xC0 | (cp >> 6)));
      out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(char(0xE0 | (cp >> 12)));
      out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(char(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace platform
