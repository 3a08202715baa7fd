// The pages of the town outside the walls, checked when they compile: a script's
// text box takes 38 columns and 25 lines, and a Russian line neither ends on a
// preposition or a conjunction left hanging before the break nor starts with a
// dash. TOWN_SAY is KV_SAY with these checks:
//
//   TOWN_SAY(kLaneLook, "sz04l01.wav", " \nA dead end.\n ", " \nТупик.\n ");
#pragma once
#include <cstddef>
#include <cstdint>

#include "story/kit/speech.h"

namespace story::town {

constexpr int kBoxColumns = 38;
constexpr int kBoxLines = 25;

namespace detail {

// The next code point of UTF-8 text at s[i], moving i past it.
consteval uint32_t next(const char* s, size_t& i) {
  const auto b = [&](size_t k) { return uint32_t(uint8_t(s[k])); };
  const uint32_t c = b(i);
  if (c < 0x80) return ++i, c;
  if ((c & 0xE0) == 0xC0) return i += 2, ((c & 0x1F) << 6) | (b(i - 1) & 0x3F);
  if ((c & 0xF0) == 0xE0) return i += 3, ((c & 0x0F) << 12) | ((b(i - 2) & 0x3F) << 6) | (b(i - 1) & 0x3F);
  return i += 4, ((c & 0x07) << 18) | ((b(i - 3) & 0x3F) << 12) | ((b(i - 2) & 0x3F) << 6) | (b(i - 1) & 0x3F);
}

consteval uint32_t lower(uint32_t c) {
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;  // А..Я
  if (c == 0x401) return 0x451;                   // Ё
  return c;
}

// Words that must not be left at the end of a Russian line.
inline constexpr char32_t kHanging[][6] = {
    U"в", U"во", U"на", U"с", U"со", U"к", U"ко", U"у", U"о", U"об", U"обо", U"от", U"до", U"из", U"за",
    U"по", U"под", U"над", U"при", U"про", U"без", U"для", U"через", U"и", U"а", U"но", U"не", U"ни", U"же",
};

consteval bool hanging(const uint32_t* word, int length) {
  for (const auto& h : kHanging) {
    int n = 0;
    while (h[n]) ++n;
    if (n != length) continue;
    bool same = true;
    for (int k = 0; k < n; ++k) same = same && lower(word[k]) == uint32_t(h[k]);
    if (same) return true;
  }
  return false;
}

consteval bool isDash(uint32_t c) { return c == '-' || c == 0x2013 || c == 0x2014; }

}  // namespace detail

// True when every line of the page is at most 38 columns and there are at most 25.
consteval bool fitsBox(const char* utf8) {
  int lines = 1, column = 0;
  for (size_t i = 0; utf8[i];) {
    const uint32_t c = detail::next(utf8, i);
    if (c == '\n') {
      ++lines;
      column = 0;
    } else if (++column > kBoxColumns) {
      return false;
    }
  }
  return lines <= kBoxLines;
}

// True when no line of the Russian page ends on a hanging word or starts with a dash.
consteval bool readsWell(const char* utf8) {
  uint32_t word[8] = {};
  int length = 0;  // letters of the last word of the line so far (0 after a blank)
  bool lineStart = true;
  for (size_t i = 0;;) {
    const uint32_t c = utf8[i] ? detail::next(utf8, i) : uint32_t('\n');
    if (c == '\n') {
      if (length > 0 && length <= 8 && detail::hanging(word, length)) return false;
      if (!utf8[i]) return true;
      length = 0;
      lineStart = true;
      continue;
    }
    if (c == ' ') {
      length = 0;
      continue;
    }
    if (lineStart && detail::isDash(c)) return false;
    lineStart = false;
    const bool letter = (c >= 0x400 && c <= 0x4FF) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter) {
      length = -1;  // punctuation ends the word: it cannot hang
      continue;
    }
    if (length < 0) continue;
    if (length < 8) word[length] = c;
    ++length;
  }
}

}  // namespace story::town

// A page and its Russian twin, said as one speech, checked as above.
#define TOWN_SAY(name, sound, english, russian)                                           \
  KV_SAY(name, sound, english, russian);                                                  \
  static_assert(::story::town::fitsBox(english) && ::story::town::fitsBox(russian),        \
                #name ": a line longer than 38 columns or more than 25 lines");            \
  static_assert(::story::town::readsWell(russian), #name ": a Russian line ends on a hanging word or starts with a dash")

// One page of a speech in English, and one in Russian, with the same checks.
#define TOWN_PAGE_EN(name, text) \
  KV_PAGE(name, text);           \
  static_assert(::story::town::fitsBox(text), #name ": a line longer than 38 columns or more than 25 lines")
#define TOWN_PAGE_RU(name, text)                                                                            \
  KV_PAGE(name, text);                                                                                      \
  static_assert(::story::town::fitsBox(text), #name ": a line longer than 38 columns or more than 25 lines"); \
  static_assert(::story::town::readsWell(text), #name ": a Russian line ends on a hanging word or starts with a dash")
