// Texts written as UTF-8 in the source become the game's single-byte code pages
// at compile time.
#include "common/codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using common::cp1251;
using common::cp866;

TEST(CodePage, CyrillicTextsBecomeSingleBytesAtCompileTime) {
  static constexpr auto k1251 = cp1251("Ёж яA");
  static constexpr auto k866 = cp866("Ёж яA");
  static_assert(k1251.size() == 5);
  EXPECT_EQ(std::string(k1251), std::string("\xA8\xE6 \xFF" "A"));
  EXPECT_EQ(std::string(k866), std::string("\xF0\xA6 \xEF" "A"));
  static constexpr auto kMenu = cp1251("Вызов меню");
  EXPECT_EQ(std::string(kMenu), std::string("\xC2\xFB\xE7\xEE\xE2 \xEC\xE5\xED\xFE"));
}

// The signs after the letters of code page 866 (0xF0..0xFE) go there and back.
TEST(CodePage, TheSignsOfCodePage866RoundTrip) {
  const std::string signs = "Ёё Єє Її Ўў °∙·√№¤■";
  static constexpr auto kSigns = cp866("Ёё Єє Її Ўў °∙·√№¤■");
  EXPECT_EQ(std::string(kSigns), std::string("\xF0\xF1 \xF2\xF3 \xF4\xF5 \xF6\xF7 \xF8\xF9\xFA\xFB\xFC\xFD\xFE"));
  EXPECT_EQ(common::cp866(std::string_view(signs)), std::string(kSigns));
  EXPECT_EQ(common::utf8From866(std::string(kSigns)), signs);
  EXPECT_EQ(common::utf8From866("\xB9\xC4"), "??") << "box-drawing pieces have no text";
}

}  // namespace
