// What the player reads, looked for in the real program's screenshots (played
// headless): the key help and the save menu in the language of the moment, also
// right after the panel's language button, and the capitals with a mark (Ё, Й)
// drawn as letters of their own beside the ones without.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/codepage.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "support/replay.h"
#include "support/runner_lines.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

using testsupport::ReplayResult;
using testsupport::RunnerLines;
using testsupport::runReplay;
using testsupport::Screenshot;
using testsupport::TempDir;

namespace {

// Whether the 8x8 cell at (x, y) shows the font's glyph `code`: its inked pixels
// all in one colour, and none of the cell's other pixels in that colour.
bool showsGlyph(const Screenshot& s, int x, int y, uint8_t code) {
  if (x < 0 || y < 0 || x + 8 > 320 || y + 8 > 240) return false;
  const uint8_t* glyph = gfx::kFont8x8[code];
  int ink = -1;
  for (int r = 0; r < 8; ++r)
    for (int k = 0; k < 8; ++k)
      if ((glyph[r] >> k) & 1) {
        if (ink < 0) ink = s.at(x + k, y + r);
        else if (s.at(x + k, y + r) != ink) return false;
      }
  if (ink < 0) return false;  // a blank glyph shows nothing to find
  for (int r = 0; r < 8; ++r)
    for (int k = 0; k < 8; ++k)
      if (!((glyph[r] >> k) & 1) && s.at(x + k, y + r) == ink) return false;
  return true;
}

// Whether the font codes `text` are drawn side by side from (x, y); blanks are skipped.
bool showsText(const Screenshot& s, int x, int y, std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] != ' ' && !showsGlyph(s, x + 8 * int(i), y, uint8_t(text[i]))) return false;
  return true;
}

struct Place {
  int x = -1, y = -1;
};

// Where `text` (font codes) is drawn on the screen, or (-1, -1).
Place whereShown(const Screenshot& s, std::string_view text) {
  for (int y = 0; y + 8 <= 240; ++y)
    for (int x = 0; x + 8 * int(text.size()) <= 320; ++x)
      if (showsText(s, x, y, text)) return {x, y};
  return {};
}

// An interface text in code page 1251 as the font codes drawText draws.
std::string fontCodesOf1251(std::string_view cp1251) {
  std::string codes;
  for (const char c : cp1251) codes += char(gfx::cp1251ToFont(uint8_t(c)));
  return codes;
}

// In the market place: F1 shows the key help (shot), Esc closes it, F4 opens the
// save menu (shot). `before` is played first and leaves the scene as it found it.
std::string helpAndSaveMenu(const std::string& before) {
  return before + "110 key F1\n140 shot help.tga\n140 state\n150 key Esc\n170 key F4\n200 shot save.tga\n200 state\n";
}

TEST(LanguageShown, KeyHelpAndSaveMenuFollowTheLanguageAlsoWhenChosenOnThePanel) {
  struct Run {
    const char* what;
    const char* options;
    const char* before;
    bool russian;
    TempDir dir;
  };
  // Esc, then a click on the language button (the right column's last row); the
  // panel has slid out again by tick 110.
  Run runs[] = {
      {"--language en", "--language en", "", false, {}},
      {"--language ru", "--language ru", "", true, {}},
      {"English, then Russian on the panel", "--language en", "10 key Esc\n60 click 300 180\n", true, {}},
  };
  static constexpr auto kSaveRu = common::cp1251("Сохранить игру");
  static constexpr auto kShotRu = common::cp1251("Снимок экрана");
  // The save menu's three buttons: the action, delete and exit, 40 x 10 each.
  auto buttonPixelsDiffering = [](const Screenshot& a, const Screenshot& b) {
    int n = 0;
    for (int y = 200; y < 210; ++y)
      for (int x = 97; x < 225; ++x) n += a.at(x, y) != b.at(x, y);
    return n;
  };
  Screenshot menus[3];
  for (int i = 0; i < 3; ++i) {
    Run& run = runs[i];
    SCOPED_TRACE(run.what);
    const ReplayResult r =
        runReplay(run.dir, helpAndSaveMenu(run.before), std::string("--seed 7 --start-scene BEGIN.VOL/SZ03.SZN ") +
                                                            run.options);
    ASSERT_EQ(r.exitCode, 0);
    const RunnerLines out(r.lines);
    ASSERT_NE(out.state(140), nullptr);
    EXPECT_EQ((*out.state(140))["stack"], 2) << "the key help is over the scene";
    EXPECT_EQ((*out.state(140))["language"], run.russian ? 0 : 1);
    const Screenshot help{run.dir.read("help.tga")};
    menus[i] = Screenshot{run.dir.read("save.tga")};
    ASSERT_TRUE(help.ok() && menus[i].ok());
    // The meanings of the F4 and F11 rows, at x 136.
    const char* save = run.russian ? kSaveRu.c_str() : "Save game";
    const char* otherSave = run.russian ? "Save game" : kSaveRu.c_str();
    const char* shot = run.russian ? kShotRu.c_str() : "Screenshot";
    EXPECT_TRUE(showsText(help, 136, 100, fontCodesOf1251(save)));
    EXPECT_TRUE(showsText(help, 136, 148, fontCodesOf1251(shot)));
    EXPECT_FALSE(showsText(help, 136, 100, fontCodesOf1251(otherSave)))
        << "not the other language's";
  }
  EXPECT_GT(buttonPixelsDiffering(menus[0], menus[1]), 100) << "the Russian labels are not the English ones";
  EXPECT_EQ(buttonPixelsDiffering(menus[1], menus[2]), 0) << "the panel's choice shows the Russian labels";
}

TEST(LanguageShown, CapitalsWithAMarkReadAsLettersOfTheirOwn) {
  struct Case {
    const char* what;
    const char* options;
    int tick;
    const char* text;  // a letter and a capital with a mark, drawn somewhere in the shot
  };
  const Case cases[] = {
      {"the narrator's \"ЕЁ\" in the opening", "--language ru", 2700, "ЕЁ"},
      {"the scribe's \"ПОДЬЯЧИЙ\" in the punishment yard", "--language ru --start-scene RES01.VOL/SZ16A.SZN", 60,
       "ИЙ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string tick = std::to_string(c.tick);
    const ReplayResult r = runReplay(dir, tick + " shot shot.tga\n", std::string("--seed 7 ") + c.options);
    ASSERT_EQ(r.exitCode, 0);
    const Screenshot shot{dir.read("shot.tga")};
    ASSERT_TRUE(shot.ok());
    // The two letters side by side, each as the font draws it, and on the screen
    // the capital's mark stands apart: ink in its cell's top row, none in the next.
    const Place at = whereShown(shot, common::cp866(std::string_view(c.text)));
    ASSERT_GE(at.x, 0) << "not on the screen";
    const uint8_t ink = shot.at(at.x + 8, at.y + 3);  // the capital's left stroke
    int markPixels = 0, gapPixels = 0;
    for (int k = 0; k < 8; ++k) {
      markPixels += shot.at(at.x + 8 + k, at.y) == ink;
      gapPixels += shot.at(at.x + 8 + k, at.y + 1) == ink;
    }
    EXPECT_GT(markPixels, 0) << "the mark";
    EXPECT_EQ(gapPixels, 0) << "the blank row under the mark";
  }
}

}  // namespace
