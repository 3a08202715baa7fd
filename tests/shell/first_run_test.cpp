// The real program as a new player meets it, played headless: the language of
// the first frame (the option, the locale, the choice remembered from the last
// run), and the box shown when the game's data is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

// The opening, shot while each of its scenes shows text: Ned's first page in the
// title, a page of the history, the narrator and the princess's appeal.
struct Shot {
  int tick;
  const char* scene;
};
constexpr Shot kOpeningShots[] = {{380, "MAIN.SZN"}, {1100, "SZ01.SZN"}, {2700, "SZ02.SZN"}, {3100, "SZ02.SZN"}};

std::string openingScript() {
  std::string s = "1 state\n";
  for (const Shot& shot : kOpeningShots)
    s += std::to_string(shot.tick) + " state\n" + std::to_string(shot.tick) + " shot s" + std::to_string(shot.tick) +
         ".tga\n";
  return s;
}

// The language of the first tick, and the scenes at the shots.
void expectOpening(const ReplayResult& r, int language, const char* what) {
  SCOPED_TRACE(what);
  ASSERT_EQ(r.exitCode, 0);
  const RunnerLines out(r.lines);
  ASSERT_NE(out.state(1), nullptr);
  EXPECT_EQ((*out.state(1))["language"], language);
  for (const Shot& shot : kOpeningShots) {
    ASSERT_NE(out.state(shot.tick), nullptr) << shot.tick;
    EXPECT_EQ((*out.state(shot.tick))["scene"], shot.scene) << shot.tick;
  }
}

TEST(FirstRun, TheOpeningIsInRussianWithTheOptionAndWithARussianLocale) {
  TempDir option, locale, english;
  const ReplayResult byOption = runReplay(option, openingScript(), "--seed 7 --language ru");
  const ReplayResult byLocale = runReplay(locale, openingScript(), "--seed 7", "LANG=ru_RU.UTF-8");
  const ReplayResult byDefault = runReplay(english, openingScript(), "--seed 7", "LANG=en_GB.UTF-8");
  expectOpening(byOption, 0, "--language ru");
  expectOpening(byLocale, 0, "LANG=ru_RU.UTF-8");
  expectOpening(byDefault, 1, "LANG=en_GB.UTF-8");
  for (const Shot& shot : kOpeningShots) {
    const std::string file = "s" + std::to_string(shot.tick) + ".tga";
    const Screenshot a{option.read(file)}, b{locale.read(file)}, c{english.read(file)};
    ASSERT_TRUE(a.ok() && b.ok() && c.ok()) << file;
    EXPECT_EQ(a.differingPixels(b), 0u) << file << ": the locale shows what the option shows";
    EXPECT_GT(a.differingPixels(c), 200u) << file << ": the Russian text is not the English one";
  }
}

// Esc, then a click on the language button (the right column's last row).
constexpr const char* kChooseRussian = "10 key Esc\n60 click 300 180\n100 state\n";
constexpr const char* kMarket = "--seed 7 --start-scene BEGIN.VOL/SZ03.SZN";

TEST(FirstRun, TheLanguageChosenOnThePanelIsThereAtTheNextStart) {
  TempDir dir;  // the same settings for every run
  const RunnerLines chosen(runReplay(dir, kChooseRussian, kMarket).lines);
  ASSERT_NE(chosen.state(100), nullptr);
  EXPECT_EQ(chosen.last()["language"], 0) << "the button switched to Russian";
  EXPECT_EQ(dir.read("config/kalivera/settings"), std::vector<uint8_t>({'l', 'a', 'n', 'g', 'u', 'a', 'g', 'e', '=',
                                                                         'r', 'u', '\n'}));
  struct Run {
    const char* what;
    std::string options, environment;
    int language;
  };
  const Run runs[] = {
      {"the next start", "--seed 1", "", 0},
      {"even with an English locale", "--seed 1", "LANG=en_US.UTF-8", 0},
      {"but not against the option", "--seed 1 --language en", "", 1},
  };
  for (const Run& run : runs) {
    const RunnerLines next(runReplay(dir, "1 state\n", run.options, run.environment).lines);
    ASSERT_NE(next.state(1), nullptr) << run.what;
    EXPECT_EQ((*next.state(1))["language"], run.language) << run.what;
  }
}

TEST(FirstRun, AMissingOrBrokenSettingsFileMeansTheDefaults) {
  struct Case {
    const char* what;
    void (*make)(const TempDir&);
  };
  const Case cases[] = {
      {"no file", [](const TempDir&) {}},
      {"bytes that are no settings", [](const TempDir& d) {
         std::filesystem::create_directories(d.file("config/kalivera"));
         d.write("config/kalivera/settings", std::vector<uint8_t>{0xFF, 0x00, '=', '\n', 0xD0, 'l', 'a', 'n', 'g'});
       }},
      {"a directory in its place", [](const TempDir& d) {
         std::filesystem::create_directories(d.file("config/kalivera/settings"));
       }},
  };
  for (const Case& c : cases) {
    TempDir dir;
    c.make(dir);
    const ReplayResult r = runReplay(dir, "1 state\n", "--seed 1", "LANG=ru_RU.UTF-8");
    ASSERT_EQ(r.exitCode, 0) << c.what;
    const RunnerLines out(r.lines);
    ASSERT_NE(out.state(1), nullptr) << c.what;
    EXPECT_EQ((*out.state(1))["language"], 0) << c.what << ": the locale's language";
  }
}

TEST(FirstRun, TheMissingDataBoxSaysWhatIsMissingAndWhere) {
  TempDir dir;
  const ReplayResult r = runReplay(dir, "1 state\n", "--data /nonexistent");
  EXPECT_EQ(r.exitCode, 1);
  ASSERT_FALSE(r.lines.empty());
  EXPECT_EQ(r.lines[0], "[ KALIVERA Dol (Morvel) ] The game data (begin.vol) is not in /nonexistent/");
  std::string all;
  for (const std::string& line : r.lines) all += line + "\n";
  EXPECT_NE(all.find("--data DIR"), std::string::npos) << all;
}

}  // namespace
