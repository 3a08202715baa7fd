/*
 * Checks the key help screen drawn into SceneFixture's frame, and the rules for closing it. The
 * fixture's cellsAt reads drawn pixels back as font rows, and glyphsOf builds the rows the font
 * would give, so a text is found exactly when both strings match, in English and in Russian in
 * code page 1251. The closing test pushes the screen on the fixture's stack and routes one message
 * at a time.
 */
#include "screens/key_help_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/codepage.h"
#include "common/language.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "support/scene_fixture.h"

using namespace scenetest;

namespace {

class KeyHelpTest : public SceneFixture {
 protected:
  // The pixels of `n` character cells from (x, y) that have `colour`: eight row
  // bytes a cell, bit k for column k, as the font keeps its glyphs.
  std::string cellsAt(int x, int y, int n, uint8_t colour) {
    // One byte per pixel row of each cell. A pixel counts only if it has exactly the wanted
    // colour, so the frame's fill of 200 reads as empty.
    std::string rows(size_t(8 * n), '\0');
    for (int i = 0; i < n; ++i)
      for (int r = 0; r < 8; ++r)
        for (int k = 0; k < 8; ++k)
          if (frame()[(y + r) * 320 + x + 8 * i + k] == colour) rows[size_t(8 * i + r)] |= char(1 << k);
    return rows;
  }
  // The same for an interface text in code page 1251, as drawText draws it.
  static std::string glyphsOf(const std::string& cp1251) {
    std::string rows;
    for (char c : cp1251) {
      // Each byte is mapped through cp1251ToFont before it indexes the font, so Cyrillic letters
      // land on their glyphs.
      const uint8_t* glyph = gfx::kFont8x8[gfx::cp1251ToFont(uint8_t(c))];
      rows.append(reinterpret_cast<const char*>(glyph), 8);
    }
    return rows;
  }
};

TEST_F(KeyHelpTest, ListsTheKeysInTheCurrentLanguage) {
  struct Row {
    int y;
    const char* key;
    const char* english;
    const char* russian;
  };
  static constexpr auto kArrows = common::cp1251("Стрелки");
  static constexpr auto kPanel = common::cp1251("Вызов меню");
  static constexpr auto kHelp = common::cp1251("Этот текст");
  static constexpr auto kSave = common::cp1251("Сохранить игру");
  static constexpr auto kRestore = common::cp1251("Загрузить игру");
  static constexpr auto kQuit = common::cp1251("Выйти");
  static constexpr auto kShot = common::cp1251("Снимок экрана");
  static constexpr auto kWalk = common::cp1251("Движение героя");
  // Rows are 16 pixels apart, starting at y 68. The F-keys carry a leading space so that every key
  // fills three cells, and the space cell is compared like the others.
  const Row rows[] = {
      {68, "Esc", "Control panel", kPanel}, {84, " F1", "This help", kHelp},
      {100, " F4", "Save game", kSave},     {116, " F5", "Restore game", kRestore},
      {132, " F6", "Quit", kQuit},          {148, "F11", "Screenshot", kShot},
      {164, nullptr, "Walk", kWalk},  // the arrows: "Arrows" or "Стрелки"
  };
  for (const int32_t language : {common::kEnglish, common::kRussian}) {
    // The language is a global flag, so the same screen object is drawn once for each language
    // without being rebuilt.
    common::languageFlag() = language;
    std::fill(frame(), frame() + common::kImageSize, uint8_t(200));
    keyHelp_->draw();
    for (const Row& row : rows) {
      SCOPED_TRACE((language == common::kEnglish ? "English, row at y " : "Russian, row at y ") +
                   std::to_string(row.y));
      const std::string key = row.key ? row.key : language == common::kEnglish ? "Arrows" : std::string(kArrows);
      EXPECT_TRUE(cellsAt(72, row.y, int(key.size()), 24) == glyphsOf(key)) << "the key, in colour 24";
      const std::string meaning = language == common::kEnglish ? row.english : row.russian;
      EXPECT_TRUE(cellsAt(136, row.y, int(meaning.size()), 17) == glyphsOf(meaning)) << "its meaning, in colour 17";
    }
    EXPECT_EQ(frame()[0], 200) << "nothing outside the box";
  }
}

TEST_F(KeyHelpTest, ClosesOnClicksEnterAndEscOnly) {
  struct Case {
    uint32_t msg, key;
    bool closes;
  };
  for (const Case c : {Case{platform::kMsgKeyDown, 'A', false}, Case{platform::kMsgMouseMove, 0, false},
                       Case{platform::kMsgKeyDown, platform::kVkReturn, true},
                       Case{platform::kMsgKeyDown, platform::kVkEscape, true},
                       Case{platform::kMsgLButtonDown, 0, true}, Case{platform::kMsgRButtonDown, 0, true}}) {
    // Each case pushes the screen afresh and empties the stack afterwards, so one case's close
    // cannot throw off the next case's count.
    stack_->push(keyHelp_.get());
    stack_->route(c.msg, c.key, 0);
    EXPECT_EQ(stack_->count(), c.closes ? 0 : 1) << std::hex << c.msg << " " << c.key;
    while (stack_->count()) stack_->pop();
  }
}

}  // namespace
