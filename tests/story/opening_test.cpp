// The opening: the title's colour ring and self-drawn pages, and replays of the
// three cut-scenes played by the real program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "story/opening.h"
#include "support/replay.h"
#include "support/runner_lines.h"
#include "support/screenshot.h"

using nlohmann::json;
using testsupport::RunnerLines;
using testsupport::runReplay;
using testsupport::Screenshot;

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

// The untouched opening, measured tick by tick: the title's stages and Ned's walk,
// his two pages, the history's eight pages and the princess's appeal.
TEST(OpeningReplay, TheUntouchedOpeningReachesTheMarketPlaceOnTime) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, statesEveryTick(1, 4000), "--seed 7");
  ASSERT_EQ(r.exitCode, 0);
  const RunnerLines out(r.lines);
  ASSERT_EQ(out.states().size(), 4000u);
  const json& first = out.states().front().second;
  EXPECT_EQ(first["scene"], "MAIN.SZN");
  EXPECT_EQ(first["inventory"][0], 1) << "items 1 and 2 in the bag";
  EXPECT_EQ(first["inventory"][1], 2);
  EXPECT_EQ(first["quickItem"], 3) << "item 3 at hand";

  // Ned waits outside the picture through the first two stages and ten ticks more.
  const json corner = {{"x", -28}, {"y", -52}, {"area", 0}, {"facing", 0}};
  const json spot = {{"x", 80}, {"y", 120}, {"area", 0}, {"facing", 4}};
  const int moved = out.firstTick([&](const json& s) { return s["hero"] != corner; });
  EXPECT_GE(moved, 210);
  EXPECT_LE(moved, 213);
  const int arrived = out.firstTick([&](const json& s) { return s["hero"] == spot; });
  ASSERT_GT(arrived, moved);
  EXPECT_LT(arrived - moved, 200) << "the walk from the corner to (80, 120)";

  // From his arrival: 100 and 392 ticks of pages, then the history.
  const int history = out.firstTickIn("SZ01.SZN");
  EXPECT_NEAR(history, arrived + 100 + 392, 3);
  // The history: its first page after 1 tick, then 146 + 255 + 219 + 219 + 182 + 127 + 328 + 255.
  const int princess = out.firstTickIn("SZ02.SZN");
  EXPECT_EQ(princess - history, 1 + 1731);
  // The appeal: Ned is already in place; 237 ticks of the narrator, the six pages
  // (953), eleven blinks of 7 ticks and her thirteen frames of 4 ticks.
  const int market = out.firstTickIn("SZ03.SZN");
  EXPECT_NEAR(market - princess, 1 + 237 + 953 + 77 + 13 * 4, 4);
  ASSERT_NE(out.state(market - 1), nullptr);
  EXPECT_EQ((*out.state(market - 1))["inventory"][0], 1);
  EXPECT_EQ((*out.state(market - 1))["inventory"][1], 2);
}

TEST(OpeningReplay, EscapeDuringTheHistoryGoesStraightToTheMarketPlace) {
  testsupport::TempDir dir;
  // The history begins about 1000 ticks in; Esc in its middle. A cut-scene takes a
  // skip up after its next timed routine, which the travellers run every few ticks.
  std::string script = statesEveryTick(1000, 1000) + "1400 key Esc\n" + statesEveryTick(1401, 1440);
  const auto r = runReplay(dir, script, "--seed 3");
  ASSERT_EQ(r.exitCode, 0);
  const RunnerLines out(r.lines);
  ASSERT_EQ(out.states().size(), 41u);
  EXPECT_EQ(out.states().front().second["scene"], "SZ01.SZN");
  const int market = out.firstTickIn("SZ03.SZN");
  ASSERT_GT(market, 0) << "no market place after Esc";
  EXPECT_LE(market, 1405) << "the skip waited too long";
  EXPECT_EQ(out.firstTickIn("SZ02.SZN"), -1) << "the princess's scene was not skipped";
  const json& at = out.last();
  EXPECT_EQ(at["scene"], "SZ03.SZN");
  EXPECT_EQ(at["quickItem"], 3);
  EXPECT_EQ(at["inventory"][0], 1);
  EXPECT_EQ(at["inventory"][1], 2);
}

TEST(OpeningReplay, ThePrincessesLastFrameRequestsTheMarketPlace) {
  testsupport::TempDir dir;
  // Her action starts at step 17 of the speech (tick 1 + 1 + 237 + 953 + 77 of the
  // scene); her frames step every 4 ticks and the 13th asks for the market place.
  std::string script;
  for (int t = 1260; t <= 1340; ++t) script += std::to_string(t) + " word 1020\n" + std::to_string(t) + " state\n";
  const auto r = runReplay(dir, script, "--seed 5 --start-scene BEGIN.VOL/SZ02.SZN");
  ASSERT_EQ(r.exitCode, 0);
  const RunnerLines out(r.lines);
  const int market = out.firstTickIn("SZ03.SZN");
  const int lastStep = out.word(market - 1, 1020).value_or(-1);  // her state's step word
  ASSERT_GT(market, 0) << "the princess's scene never ended";
  EXPECT_EQ(lastStep, 11) << "the step before the market place was her twelfth frame";
}

// ---- What the scripts draw, seen in screenshots ---------------------------------

struct Box {
  int x0 = 320, y0 = 240, x1 = -1, y1 = -1;
  bool empty() const { return x1 < 0; }
};
Box boxOf(const Screenshot& shot, uint8_t colour) {
  Box b;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x)
      if (shot.at(x, y) == colour) {
        b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
      }
  return b;
}

// While the town at dusk is shown the ring turns by one entry every tick; on
// Ned's stage it stands still.
TEST(OpeningReplay, TheRingTurnsEveryTickUntilNedsStage) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "150 shot a.tga\n151 shot b.tga\n152 shot c.tga\n250 shot d.tga\n260 shot e.tga\n",
                           "--seed 7");
  ASSERT_EQ(r.exitCode, 0);
  // The colour map entry i of a shot, three bytes.
  auto colour = [](const Screenshot& s, int i) { return std::vector<uint8_t>(s.palette() + 3 * i, s.palette() + 3 * i + 3); };
  const Screenshot a{dir.read("a.tga")}, b{dir.read("b.tga")}, c{dir.read("c.tga")}, d{dir.read("d.tga")},
      e{dir.read("e.tga")};
  for (const Screenshot* s : {&a, &b, &c, &d, &e}) ASSERT_TRUE(s->ok());
  for (const auto& [before, after] : {std::pair{&a, &b}, std::pair{&b, &c}})
    for (int k = 0; k < 24; ++k)
      EXPECT_EQ(colour(*after, 232 + k), colour(*before, 232 + (k + 23) % 24)) << "entry " << 232 + k;
  for (int i = 232; i < 256; ++i) EXPECT_EQ(colour(d, i), colour(e, i)) << "entry " << i << " moved on Ned's stage";
}

// Ned's two pages, in gold on his black stage, each within its own area; the
// second starts on the row where its area starts, above the first page's area.
TEST(OpeningReplay, NedsPagesAreDrawnInTheirAreas) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "380 shot page1.tga\n480 shot page2.tga\n", "--seed 7");
  ASSERT_EQ(r.exitCode, 0);
  struct Case {
    const char* file;
    story::PageArea area;
    int firstRow;
  };
  const Case cases[] = {
      {"page1.tga", {32, 48, 256, 48}, 48},
      {"page2.tga", {16, 32, 280, 88}, 32},
  };
  for (const Case& c : cases) {
    const Screenshot shot{dir.read(c.file)};
    ASSERT_TRUE(shot.ok()) << c.file;
    const Box b = boxOf(shot, 16);
    ASSERT_FALSE(b.empty()) << c.file << ": no page";
    EXPECT_GE(b.x0, c.area.x) << c.file;
    EXPECT_LE(b.x1, c.area.x + c.area.width - 1) << c.file;
    EXPECT_EQ(b.y0, c.firstRow) << c.file << ": the first line's glyphs start on the area's first row";
    EXPECT_LE(b.y1, c.area.y + c.area.height - 1) << c.file;
  }
}

// The history's text in cream over its dark shadow stays on the panel's text rows.
// (The pictures may use the same fixed colours, so the lines are found as what
// changes between the first two pages; nothing else moves before tick 200.)
TEST(OpeningReplay, TheHistorysLinesStayOnThePanel) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "10 shot p0.tga\n160 shot p1.tga\n", "--seed 7 --start-scene BEGIN.VOL/SZ01.SZN");
  ASSERT_EQ(r.exitCode, 0);
  const Screenshot first{dir.read("p0.tga")}, second{dir.read("p1.tga")};
  ASSERT_TRUE(first.ok());
  ASSERT_TRUE(second.ok());
  Box text, shadow;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) {
      const uint8_t a = first.at(x, y), b = second.at(x, y);
      if (a == b) continue;
      Box& box = (a == 158 || b == 158) ? text : shadow;
      box.x0 = std::min(box.x0, x), box.y0 = std::min(box.y0, y);
      box.x1 = std::max(box.x1, x), box.y1 = std::max(box.y1, y);
      EXPECT_TRUE(a == 158 || a == 81 || b == 158 || b == 81 || x < 44 + 24 || y < 16 + 64)
          << "(" << x << ", " << y << ") changed from " << int(a) << " to " << int(b);
    }
  ASSERT_FALSE(text.empty());
  EXPECT_GE(text.x0, 44 + 24);
  EXPECT_GE(text.y0, 16 + 64);
  EXPECT_LE(text.y1, 16 + 64 + 12 * 8 - 1);
  EXPECT_LE(text.x1, 44 + 236 - 1);
  EXPECT_GE(shadow.x0, text.x0) << "the shadow lies right of the text";
  EXPECT_LE(shadow.y1, text.y1 + 1) << "at most one pixel below it";
}

// The last line of the princess's scene blinks between the bright text colour and
// amber every 7 ticks, eleven times, before she waves.
TEST(OpeningReplay, NedsAnswerBlinks) {
  testsupport::TempDir dir;
  std::string script;
  for (int t = 1180; t <= 1290; t += 2) script += std::to_string(t) + " shot s" + std::to_string(t) + ".tga\n";
  const auto r = runReplay(dir, script, "--seed 7 --start-scene BEGIN.VOL/SZ02.SZN");
  ASSERT_EQ(r.exitCode, 0);
  std::string colours;  // one letter per shot: B bright, A amber, - neither
  for (int t = 1180; t <= 1290; t += 2) {
    const Screenshot shot{dir.read("s" + std::to_string(t) + ".tga")};
    ASSERT_TRUE(shot.ok()) << t;
    bool bright = false, amber = false;
    for (int y = 160; y < 168; ++y)
      for (int x = 152; x < 320; ++x) {
        bright = bright || shot.at(x, y) == 255;
        amber = amber || shot.at(x, y) == 116;
      }
    EXPECT_FALSE(bright && amber) << "tick " << t << ": one colour at a time";
    colours += bright ? 'B' : amber ? 'A' : '-';
  }
  std::string changes;  // the colours in order, without repeats
  for (char c : colours)
    if (changes.empty() || changes.back() != c) changes += c;
  EXPECT_NE(changes.find("BABABABABABA"), std::string::npos) << colours;
  EXPECT_EQ(changes.find("BABABABABABAB"), std::string::npos) << "more than eleven blinks: " << colours;
}

}  // namespace
