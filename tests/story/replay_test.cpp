// The real program, played headless from input scripts.
#include <gtest/gtest.h>

#include "support/replay.h"

using testsupport::jsonField;
using testsupport::runReplay;

TEST(Replay, SkippingTheOpeningReachesTheMarketPlaceWithTheStartingItems) {
  testsupport::TempDir dir;
  // Esc skips the opening once the title's next timed routine has run.
  const auto r = runReplay(dir, "1 state\n2 key Esc\n150 state\n", "--seed 7");
  ASSERT_EQ(r.exitCode, 0);
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(jsonField(r.lines[0], "scene"), "\"MAIN.SZN\"");
  EXPECT_EQ(jsonField(r.lines[0], "quickItem"), "3");
  EXPECT_EQ(jsonField(r.lines[0], "inventory"), "[1,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");
  EXPECT_EQ(jsonField(r.lines[1], "scene"), "\"SZ03.SZN\"");
}

TEST(Replay, StartSceneEntersTheNamedSceneWithTheHeroAndHisItems) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "2 state\n2 word 7000\n", "--start-scene RES01.VOL/SZ16A.SZN");
  ASSERT_EQ(r.exitCode, 0);
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(jsonField(r.lines[0], "volume"), "\"RES01.VOL\"");
  EXPECT_EQ(jsonField(r.lines[0], "scene"), "\"SZ16A.SZN\"");
  EXPECT_EQ(jsonField(r.lines[0], "quickItem"), "3");
  EXPECT_NE(jsonField(r.lines[1], "value"), "0");  // the scene's actor list is not empty
}

TEST(Replay, TheGameStartsInTheChosenLanguage) {
  struct Case {
    const char* options;
    const char* language;
  };
  const Case cases[] = {{"", "1"}, {"--language en", "1"}, {"--language ru", "0"}};
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    const auto r = runReplay(dir, "1 state\n", c.options);
    ASSERT_EQ(r.exitCode, 0) << c.options;
    ASSERT_EQ(r.lines.size(), 1u) << c.options;
    EXPECT_EQ(jsonField(r.lines[0], "language"), c.language) << c.options;
  }
}

TEST(Replay, AnUnknownStartSceneIsRefused) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "1 state\n", "--start-scene RES01.VOL/sz16a.szn");
  EXPECT_EQ(r.exitCode, 2);
}

TEST(Replay, WalkingOffAPlaceholdersEdgeLeadsBackToTheMarketPlace) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir,
                           "1 key Esc\n"
                           "40 key F7\n"           // the walk verb
                           "80 click 160 239\n"    // the bottom edge: beyond the screen
                           "300 state\n",
                           "--start-scene RES00.VOL/SZ07.SZN --seed 1");
  ASSERT_EQ(r.exitCode, 0);
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_EQ(jsonField(r.lines[0], "scene"), "\"SZ03.SZN\"");
  EXPECT_EQ(jsonField(r.lines[0], "pointerMode"), "1");
}

TEST(Replay, AMalformedScriptNamesItsLine) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "1 state\n2 dance\n", "");
  EXPECT_EQ(r.exitCode, 2);
  ASSERT_FALSE(r.lines.empty());
  EXPECT_NE(r.lines.back().find("line 2: unknown verb 'dance'"), std::string::npos) << r.lines.back();
}
