// The real program, played headless from input scripts.
#include <gtest/gtest.h>

#include "support/replay.h"
#include "support/runner_lines.h"

using testsupport::RunnerLines;
using testsupport::runReplay;

TEST(Replay, SkippingTheOpeningReachesTheMarketPlaceWithTheStartingItems) {
  testsupport::TempDir dir;
  // Esc skips the opening once the title's next timed routine has run.
  const auto r = runReplay(dir, "1 state\n2 key Esc\n150 state\n", "--seed 7");
  ASSERT_EQ(r.exitCode, 0);
  const RunnerLines out(r.lines);
  ASSERT_NE(out.state(1), nullptr);
  ASSERT_NE(out.state(150), nullptr);
  EXPECT_EQ((*out.state(1))["scene"], "MAIN.SZN");
  EXPECT_EQ((*out.state(1))["quickItem"], 3);
  EXPECT_EQ((*out.state(1))["inventory"], nlohmann::json::parse("[1,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]"));
  EXPECT_EQ((*out.state(150))["scene"], "SZ03.SZN");
}

TEST(Replay, StartSceneEntersTheNamedSceneWithTheHeroAndHisItems) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "2 state\n2 word 7000\n", "--start-scene RES01.VOL/SZ16A.SZN");
  ASSERT_EQ(r.exitCode, 0);
  const RunnerLines out(r.lines);
  ASSERT_NE(out.state(2), nullptr);
  EXPECT_EQ((*out.state(2))["volume"], "RES01.VOL");
  EXPECT_EQ((*out.state(2))["scene"], "SZ16A.SZN");
  EXPECT_EQ((*out.state(2))["quickItem"], 3);
  EXPECT_GT(out.word(2, 7000).value_or(0), 0);  // the scene's actor list is not empty
}

TEST(Replay, TheGameStartsInTheChosenLanguage) {
  struct Case {
    const char* options;
    int language;
  };
  const Case cases[] = {{"", 1}, {"--language en", 1}, {"--language ru", 0}};
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    const auto r = runReplay(dir, "1 state\n", c.options);
    ASSERT_EQ(r.exitCode, 0) << c.options;
    const RunnerLines out(r.lines);
    ASSERT_NE(out.state(1), nullptr) << c.options;
    EXPECT_EQ((*out.state(1))["language"], c.language) << c.options;
  }
}

// Waits hold the script until the game is there: the market place on after the
// opening, Ned still, a page open after a look; a wait that is never met stops the
// run with its line.
TEST(Replay, WaitsHoldTheScriptUntilTheGameIsThere) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir,
                           "1 key Esc\n"
                           "2 wait scene sz03.szn 400\n"
                           "2 wait still 400\n"
                           "3 state\n"
                           "4 act look 1\n"
                           "5 wait page 400\n"
                           "6 state\n"
                           "7 key Enter\n"
                           "8 wait still 100\n"
                           "9 state\n"
                           "10 wait scene SZ07.SZN 30\n"
                           "11 state\n",
                           "--seed 7");
  EXPECT_EQ(r.exitCode, 2);
  ASSERT_FALSE(r.lines.empty());
  EXPECT_EQ(r.lines.back(), "kalivera: line 11: wait scene: not met within 30 ticks");
  std::vector<nlohmann::json> states;
  for (const std::string& line : r.lines)
    if (line.find("\"scene\"") != std::string::npos) states.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(states.size(), 3u) << "no state after the wait that failed";
  EXPECT_EQ(states[0]["scene"], "SZ03.SZN");
  EXPECT_TRUE(states[0]["text"].is_null());
  EXPECT_GT(states[0]["tick"].get<int>(), 3) << "the script waited for the scene";
  EXPECT_TRUE(states[1]["text"].is_array()) << "a page after the look";
  EXPECT_GT(states[1]["tick"].get<int>(), states[0]["tick"].get<int>() + 40) << "the look took the panel's ticks";
  EXPECT_TRUE(states[2]["text"].is_null());
}

// The Tsar's list answered by text: a name it does not hold, or no list open at
// all, stops the run with the line.
TEST(Replay, ChooseNamesAnAnswerTheMenuMustHold) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"1 choose Снежана\n", "kalivera: line 1: choose: no choice menu is open"},
      {"1 wait page 900\n2 key Enter\n3 wait page 900\n4 key Enter\n5 wait page 900\n6 key Enter\n"
       "7 wait page 900\n8 key Enter\n9 wait page 900\n10 key Enter\n11 wait page 900\n12 key Enter\n"
       "13 wait choice 900\n14 choose Nobody\n",
       "kalivera: line 14: choose: the menu has no answer 'Nobody'"},
  };
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    const auto r = runReplay(dir, c.script, "--start-scene RES04.VOL/SZ29.SZN --seed 3");
    EXPECT_EQ(r.exitCode, 2) << c.script;
    ASSERT_FALSE(r.lines.empty());
    EXPECT_EQ(r.lines.back(), c.error);
  }
}

TEST(Replay, AnUnknownStartSceneIsRefused) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "1 state\n", "--start-scene RES01.VOL/sz16a.szn");
  EXPECT_EQ(r.exitCode, 2);
}

TEST(Replay, AMalformedScriptNamesItsLine) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "1 state\n2 dance\n", "");
  EXPECT_EQ(r.exitCode, 2);
  ASSERT_FALSE(r.lines.empty());
  EXPECT_NE(r.lines.back().find("line 2: unknown verb 'dance'"), std::string::npos) << r.lines.back();
}

// The story verbs name hotspot rows; what cannot be done is an error of the line.
TEST(Replay, ActAndGiveRefuseWhatTheSceneCannotDo) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"5 act look 9\n", "line 1: act: the scene has no hotspot row 9"},
      {"5 act look 6\n", "line 1: act: no pixel of hotspot row 6 shows"},  // Katherine waits off the screen
      {"1 state\n5 give 25 6\n", "line 2: give: item 25 is not held"},
      {"5 act smell 1\n", "line 1: act takes look, talk or hand and a hotspot row 0..255"},
      {"5 give 27 1\n", "line 1: give takes an item 1..26 and a hotspot row 0..255"},
  };
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    const auto r = runReplay(dir, c.script, "--seed 3 --start-scene BEGIN.VOL/SZ03.SZN");
    EXPECT_EQ(r.exitCode, 2) << c.script;
    ASSERT_FALSE(r.lines.empty()) << c.script;
    EXPECT_NE(r.lines.back().find(c.message), std::string::npos) << r.lines.back();
  }
}
