// Script text pages, written in UTF-8 in the source with '\n' between lines and
// stored as code page 866 bytes (the font's own order) at compile time:
//
//   KV_PAGE(kHeroRu, " \n Это Нед Крамбл, 21 год.\n ");
//   screens::ShowText("sz03l01.wav", kHeroRu);
//
// ASCII passes through unchanged, so English pages use the same macro. A character
// the code page lacks, or a line longer than a text box's 40 columns, stops the
// compilation.
#pragma once
#include <cstddef>
#include <cstdint>

#include "common/codepage.h"
#include "common/types.h"

namespace story {

constexpr size_t kPageColumns = 40;

namespace page_detail {

// Not constexpr on purpose: reaching it during constant evaluation is a compile error.
inline void lineLongerThanATextBox() {}

constexpr size_t countLines(const char* s) {
  size_t n = 1;
  for (; *s; ++s) n += *s == '\n';
  return n;
}

}  // namespace page_detail

// A page: its bytes (lines separated by zero bytes) and the null-terminated table
// of line pointers that the text box takes. It points into itself, so it is never
// copied: declare pages with KV_PAGE as static constants.
template <size_t N, size_t L>
struct Page {
  char bytes[N] = {};
  const char* lines[L + 1] = {};

  constexpr explicit Page(const char (&utf8)[N]) {
    size_t out = 0, line = 0, column = 0;
    lines[line++] = bytes;
    for (size_t i = 0; i < N && utf8[i];) {
      const uint32_t cp = common::codepage_detail::nextCodePoint(utf8, N, i);
      if (cp == '\n') {
        bytes[out++] = 0;
        lines[line++] = bytes + out;
        column = 0;
        continue;
      }
      bytes[out++] = char(common::codepage_detail::to866(cp));
      if (++column > kPageColumns) page_detail::lineLongerThanATextBox();
    }
    bytes[out] = 0;
  }
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  constexpr operator common::PageLines() const { return lines; }
  constexpr size_t lineCount() const { return L; }
};

}  // namespace story

#define KV_PAGE(name, text) \
  static constexpr ::story::Page<sizeof(text), ::story::page_detail::countLines(text)> name { text }
