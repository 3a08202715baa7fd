// Cyrillic texts written as UTF-8 in the source and stored as the single-byte
// code pages the game draws: 1251 for interface texts (help box, save
// descriptions) and 866 for script pages, which index the font directly.
// The conversion runs at compile time:
//   static constexpr auto kText = common::cp1251("Вызов меню");
// A character the code page lacks stops the compilation.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace common {

// A converted text: at most as many bytes as its UTF-8 source, zero-terminated.
template <size_t N>
struct CodePageText {
  char bytes[N] = {};
  constexpr const char* c_str() const { return bytes; }
  constexpr operator const char*() const { return bytes; }
  constexpr size_t size() const {
    size_t n = 0;
    while (n < N && bytes[n]) ++n;
    return n;
  }
};

namespace codepage_detail {

// Not constexpr on purpose: reaching it during constant evaluation is a compile error.
inline uint8_t unmappedCharacter() { return '?'; }

// Cyrillic letters of the basic range and Ё/ё; other code points are unmapped.
constexpr uint8_t to1251(uint32_t cp) {
  if (cp < 0x80) return uint8_t(cp);
  if (cp >= 0x410 && cp <= 0x44F) return uint8_t(0xC0 + (cp - 0x410));
  if (cp == 0x401) return 0xA8;
  if (cp == 0x451) return 0xB8;
  if (cp == 0xAB) return 0xAB;  // «
  if (cp == 0xBB) return 0xBB;  // »
  if (cp == 0x2014) return 0x97;  // —
  if (cp == 0x2116) return 0xB9;  // №
  return unmappedCharacter();
}

// Code points of bytes 0xF0..0xFF of code page 866: Ё ё Є є Ї ї Ў ў ° ∙ · √ № ¤ ■ nbsp.
constexpr uint32_t kUpper866[16] = {0x401, 0x451, 0x404, 0x454, 0x407, 0x457, 0x40E, 0x45E,
                                    0xB0,  0x2219, 0xB7, 0x221A, 0x2116, 0xA4, 0x25A0, 0xA0};

constexpr uint8_t to866(uint32_t cp) {
  if (cp < 0x80) return uint8_t(cp);
  if (cp >= 0x410 && cp <= 0x43F) return uint8_t(0x80 + (cp - 0x410));
  if (cp >= 0x440 && cp <= 0x44F) return uint8_t(0xE0 + (cp - 0x440));
  for (uint8_t b = 0xF0; b != 0; ++b)
    if (kUpper866[b - 0xF0] == cp) return b;
  return unmappedCharacter();
}

// The code point that starts at utf8[i] (of n bytes); i moves past it.
constexpr uint32_t nextCodePoint(const char* utf8, size_t n, size_t& i) {
  const uint8_t b = uint8_t(utf8[i]);
  uint32_t cp = b;
  size_t len = 1;
  if (b >= 0xF0) {
    cp = b & 0x07u;
    len = 4;
  } else if (b >= 0xE0) {
    cp = b & 0x0Fu;
    len = 3;
  } else if (b >= 0xC0) {
    cp = b & 0x1Fu;
    len = 2;
  }
  for (size_t k = 1; k < len && i + k < n; ++k) cp = (cp << 6) | (uint8_t(utf8[i + k]) & 0x3Fu);
  i += len;
  return cp;
}

template <size_t N, class Map>
constexpr CodePageText<N> convert(const char (&utf8)[N], Map map) {
  CodePageText<N> out{};
  size_t o = 0;
  for (size_t i = 0; i < N && utf8[i];) out.bytes[o++] = char(map(nextCodePoint(utf8, N, i)));
  return out;
}

}  // namespace codepage_detail

template <size_t N>
constexpr CodePageText<N> cp1251(const char (&utf8)[N]) {
  return codepage_detail::convert(utf8, codepage_detail::to1251);
}

template <size_t N>
constexpr CodePageText<N> cp866(const char (&utf8)[N]) {
  return codepage_detail::convert(utf8, codepage_detail::to866);
}

// UTF-8 of code page 866 bytes (the letters and the signs of 0xF0..0xFF; the
// box-drawing bytes become '?'), for texts the game shows that go out to a
// terminal or a file.
inline std::string utf8From866(std::string_view cp866) {
  std::string out;
  for (const char ch : cp866) {
    const uint8_t b = uint8_t(ch);
    uint32_t cp = b < 0x80 ? b : '?';
    if (b >= 0x80 && b <= 0xAF) cp = 0x410 + (b - 0x80);
    else if (b >= 0xE0 && b <= 0xEF) cp = 0x440 + (b - 0xE0);
    else if (b >= 0xF0) cp = codepage_detail::kUpper866[b - 0xF0];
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

// The same at run time, for texts put together while the game runs; a character
// the code page lacks becomes '?'.
inline std::string cp866(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();)
    out.push_back(char(codepage_detail::to866(codepage_detail::nextCodePoint(utf8.data(), utf8.size(), i))));
  return out;
}

}  // namespace common
