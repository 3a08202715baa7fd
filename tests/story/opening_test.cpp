// The opening: the title's colour ring and self-drawn pages, and replays of the
// three cut-scenes played by the real program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "story/opening.h"
#include "support/replay.h"

using testsupport::jsonField;
using testsupport::runReplay;

namespace {

// ---- The colour ring ----------------------------------------------------------

struct Rgb {
  int r, g, b;
};
Rgb entry(const uint8_t* palette, int i) { return {palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]}; }

TEST(TitleColourRing, EachStepRotatesTheRingIntoEntries232To255) {
  struct Case {
    int step, index;
    Rgb expected;
  };
  const Case cases[] = {
      {0, 232, {76, 64, 80}},   // step 0: the ring as it stands
      {0, 255, {72, 60, 76}},   // its last colour
      {1, 232, {72, 60, 76}},   // step 1: entry 232 takes colour (0 - 1) mod 24 = 23
      {1, 233, {76, 64, 80}},   // and entry 233 colour 0
      {5, 237, {76, 64, 80}},   // colour 0 has moved five entries on
      {5, 232, {80, 68, 92}},   // entry 232 takes colour 19
      {23, 232, {80, 64, 84}},  // the last step before the ring closes
      {24, 232, {76, 64, 80}},  // 24 is 0 again
      {12, 243, {72, 60, 76}},  // entry 243 takes colour (11 - 12) mod 24 = 23
      {-1, 232, {80, 64, 84}},  // a negative step counts back round the ring: colour 1
  };
  for (const Case& c : cases) {
    uint8_t palette[768];
    std::memset(palette, 0xAB, sizeof palette);
    story::writeCycleStep(c.step, palette);
    const Rgb got = entry(palette, c.index);
    EXPECT_EQ(got.r, c.expected.r) << "step " << c.step << " entry " << c.index;
    EXPECT_EQ(got.g, c.expected.g) << "step " << c.step << " entry " << c.index;
    EXPECT_EQ(got.b, c.expected.b) << "step " << c.step << " entry " << c.index;
    for (int i = 0; i < 232 * 3; ++i) ASSERT_EQ(palette[i], 0xAB) << "step " << c.step << " touched byte " << i;
  }
}

TEST(TitleColourRing, TwentyFourStepsVisitEveryRotationOnce) {
  std::vector<std::vector<uint8_t>> seen;
  for (int s = 0; s < story::kCycleLength; ++s) {
    uint8_t palette[768] = {};
    story::writeCycleStep(s, palette);
    seen.emplace_back(palette + 232 * 3, palette + 768);
  }
  // The ring repeats some colours, but no two rotations of it are the same.
  for (size_t a = 0; a < seen.size(); ++a)
    for (size_t b = a + 1; b < seen.size(); ++b) EXPECT_NE(seen[a], seen[b]) << "steps " << a << " and " << b;
}

// ---- Pages drawn without a box ------------------------------------------------

TEST(OpeningPages, ThePageAreaIsCentredByItsCells) {
  const char* hello[] = {"Hi,", "I'm Ned Crumbel.", "I think there's nothing like a", "good adventure game.", nullptr};
  const char* invite[] = {"What do you think of traveling to", "Russia?  Not the Russia you've",
                          "heard so much about recently, nor", "the one you used to be afraid of",
                          "when you were much younger.  I", "mean a Russia unreachable in any",
                          "other way but through this", "wonderful adventure game.  Please", "join me.", nullptr};
  const std::string wide(40, 'x');
  const char* tooWide[] = {wide.c_str(), nullptr};  // 42 cells asked, 38 given
  std::vector<const char*> tooLong(30, "x");        // 32 rows asked, 25 given
  tooLong.push_back(nullptr);
  const char* empty[] = {nullptr};
  const char* odd[] = {"abcde", nullptr};  // 7 x 3 cells: the half of 33 rounds down
  struct Case {
    const char* name;
    common::PageLines page;
    story::PageArea expected;
  };
  const Case cases[] = {
      {"hello (4 lines, 30 columns)", hello, {32, 48, 256, 48}},
      {"invitation (9 lines, 33 columns)", invite, {16, 32, 280, 88}},
      {"wider than 38 cells", tooWide, {8, 8 * 6, 304, 24}},
      {"longer than 25 rows", tooLong.data(), {144, 8, 24, 200}},
      {"no lines", empty, {152, 56, 16, 16}},
      {"odd leftover cells", odd, {128, 48, 56, 24}},
  };
  for (const Case& c : cases) {
    const story::PageArea a = story::centredPageArea(c.page);
    EXPECT_EQ(a.x, c.expected.x) << c.name;
    EXPECT_EQ(a.y, c.expected.y) << c.name;
    EXPECT_EQ(a.width, c.expected.width) << c.name;
    EXPECT_EQ(a.height, c.expected.height) << c.name;
  }
}

// ---- Replays ------------------------------------------------------------------

// A state line for every tick from `first` to `last`.
std::string statesEveryTick(int first, int last) {
  std::string s;
  for (int t = first; t <= last; ++t) s += std::to_string(t) + " state\n";
  return s;
}

// The first tick whose state line satisfies the test, or -1.
template <typename Test>
int firstTick(const std::vector<std::string>& lines, Test test) {
  for (const std::string& line : lines)
    if (test(line)) return std::stoi(jsonField(line, "tick"));
  return -1;
}

int firstTickIn(const std::vector<std::string>& lines, const char* scene) {
  const std::string quoted = std::string("\"") + scene + "\"";
  return firstTick(lines, [&](const std::string& l) { return jsonField(l, "scene") == quoted; });
}

// The untouched opening, measured tick by tick: the title's stages and Ned's walk,
// his two pages, the history's eight pages and the princess's appeal.
TEST(OpeningReplay, TheUntouchedOpeningReachesTheMarketPlaceOnTime) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, statesEveryTick(1, 4000), "--seed 7");
  ASSERT_EQ(r.exitCode, 0);
  ASSERT_EQ(r.lines.size(), 4000u);
  EXPECT_EQ(jsonField(r.lines[0], "scene"), "\"MAIN.SZN\"");
  EXPECT_EQ(jsonField(r.lines[0], "inventory").substr(0, 5), "[1,2,") << "items 1 and 2 in the bag";
  EXPECT_EQ(jsonField(r.lines[0], "quickItem"), "3") << "item 3 at hand";

  // Ned waits outside the picture through the first two stages and ten ticks more.
  const int moved = firstTick(r.lines, [](const std::string& l) {
    return jsonField(l, "hero") != "{\"x\":-28,\"y\":-52,\"area\":0,\"facing\":0}";
  });
  EXPECT_GE(moved, 210);
  EXPECT_LE(moved, 213);
  const int arrived = firstTick(r.lines, [](const std::string& l) {
    return jsonField(l, "hero") == "{\"x\":80,\"y\":120,\"area\":0,\"facing\":4}";
  });
  ASSERT_GT(arrived, moved);
  EXPECT_LT(arrived - moved, 200) << "the walk from the corner to (80, 120)";

  // From his arrival: 100 and 392 ticks of pages, then the history.
  const int history = firstTickIn(r.lines, "SZ01.SZN");
  EXPECT_NEAR(history, arrived + 100 + 392, 3);
  // The history: its first page after 1 tick, then 146 + 255 + 219 + 219 + 182 + 127 + 328 + 255.
  const int princess = firstTickIn(r.lines, "SZ02.SZN");
  EXPECT_EQ(princess - history, 1 + 1731);
  // The appeal: Ned is already in place; 237 ticks of the narrator, the six pages
  // (953), eleven blinks of 7 ticks and her thirteen frames of 4 ticks.
  const int market = firstTickIn(r.lines, "SZ03.SZN");
  EXPECT_NEAR(market - princess, 1 + 237 + 953 + 77 + 13 * 4, 4);
  EXPECT_EQ(jsonField(r.lines[size_t(market - 1)], "inventory").substr(0, 5), "[1,2,");
}

TEST(OpeningReplay, EscapeDuringTheHistoryGoesStraightToTheMarketPlace) {
  testsupport::TempDir dir;
  // The history begins about 1000 ticks in; Esc in its middle. A cut-scene takes a
  // skip up after its next timed routine, which the travellers run every few ticks.
  std::string script = statesEveryTick(1000, 1000) + "1400 key Esc\n" + statesEveryTick(1401, 1440);
  const auto r = runReplay(dir, script, "--seed 3");
  ASSERT_EQ(r.exitCode, 0);
  ASSERT_EQ(r.lines.size(), 41u);
  EXPECT_EQ(jsonField(r.lines[0], "scene"), "\"SZ01.SZN\"");
  const int market = firstTickIn(r.lines, "SZ03.SZN");
  ASSERT_GT(market, 0) << "no market place after Esc";
  EXPECT_LE(market, 1405) << "the skip waited too long";
  EXPECT_EQ(firstTickIn(r.lines, "SZ02.SZN"), -1) << "the princess's scene was not skipped";
  const std::string& at = r.lines.back();
  EXPECT_EQ(jsonField(at, "scene"), "\"SZ03.SZN\"");
  EXPECT_EQ(jsonField(at, "quickItem"), "3");
  EXPECT_EQ(jsonField(at, "inventory").substr(0, 5), "[1,2,");
}

TEST(OpeningReplay, ThePrincessesLastFrameRequestsTheMarketPlace) {
  testsupport::TempDir dir;
  // Her action starts at step 17 of the speech (tick 1 + 1 + 237 + 953 + 77 of the
  // scene); her frames step every 4 ticks and the 13th asks for the market place.
  std::string script;
  for (int t = 1260; t <= 1340; ++t) script += std::to_string(t) + " word 1020\n" + std::to_string(t) + " state\n";
  const auto r = runReplay(dir, script, "--seed 5 --start-scene BEGIN.VOL/SZ02.SZN");
  ASSERT_EQ(r.exitCode, 0);
  int lastStep = -1, market = -1;
  for (size_t i = 0; i + 1 < r.lines.size(); i += 2) {
    if (jsonField(r.lines[i + 1], "scene") == "\"SZ03.SZN\"") {
      market = std::stoi(jsonField(r.lines[i + 1], "tick"));
      break;
    }
    lastStep = std::stoi(jsonField(r.lines[i], "value"));  // her state's step word
  }
  ASSERT_GT(market, 0) << "the princess's scene never ended";
  EXPECT_EQ(lastStep, 11) << "the step before the market place was her twelfth frame";
}

}  // namespace
