// Script text pages, written in UTF-8 in the source with '\n' between lines and
// stored as code page 866 bytes (the font's own order) at compile time:
//
//   KV_PAGE(kHeroRu, " \n Это Нед Крамбл, 21 год.\n ");
//   screens::ShowText("sz03l01.wav", kHeroRu);
//
// ASCII passes through unchanged, so English pages use the same macro. A character
// the code page lacks, a line longer than a text box's 38 columns or a page of
// more than 25 lines stops the compilation. Every page made with KV_PAGE (and so
// with KV_SAY) is also entered in a list that tests go through (allPages).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/codepage.h"
#include "common/types.h"

namespace story {

// What a text box holds without running off the 320-pixel screen: 38 columns
// (304 pixels of text and its margins) and 25 lines.
constexpr size_t kPageColumns = 38;
constexpr size_t kPageLines = 25;
// A table of lines that is not shown as a page (a list the scene picks from).
constexpr size_t kUnlimitedLines = size_t(-1);

namespace page_detail {

// Not constexpr on purpose: reaching them during constant evaluation is a compile error.
inline void lineLongerThanATextBox() {}
inline void pageLongerThanATextBox() {}

constexpr size_t countLines(const char* s) {
  size_t n = 1;
  for (; *s; ++s) n += *s == '\n';
  return n;
}

}  // namespace page_detail

// A page: its bytes (lines separated by zero bytes) and the null-terminated table
// of line pointers that the text box takes. It points into itself, so it is never
// copied: declare pages with KV_PAGE as static constants.
template <size_t N, size_t L, size_t MaxLines = kPageLines>
struct Page {
  char bytes[N] = {};
  const char* lines[L + 1] = {};
  size_t widest = 0;

  constexpr explicit Page(const char (&utf8)[N]) {
    if (L > MaxLines) page_detail::pageLongerThanATextBox();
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
      if (column > widest) widest = column;
    }
    bytes[out] = 0;
  }
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  constexpr operator common::PageLines() const { return lines; }
  constexpr size_t lineCount() const { return L; }
  // The longest line's length in characters.
  constexpr size_t columns() const { return widest; }
};

// One page of the list, with where it was written (for a test's message).
struct PageRecord {
  common::PageLines lines;
  const char* name;
  const char* file;
};

// Every KV_PAGE of the program, in the order their files were started; a page
// declared inside a function enters when the function first runs.
const std::vector<PageRecord>& allPages();

// Enters a page in the list (KV_PAGE declares one beside each page).
struct PageRegistration {
  PageRegistration(common::PageLines lines, const char* name, const char* file);
};

}  // namespace story

#define KV_PAGE(name, text)                                                                                   \
  static constexpr ::story::Page<sizeof(text), ::story::page_detail::countLines(text)> name{text};            \
  static const ::story::PageRegistration name##Listed { name, #name, __FILE__ }

// A table of lines that the scene picks single lines from: the same conversion and
// column limit, any number of lines, and not a page of the list.
#define KV_LINES(name, text)                                                                                   \
  static constexpr ::story::Page<sizeof(text), ::story::page_detail::countLines(text), ::story::kUnlimitedLines> \
      name{text}
