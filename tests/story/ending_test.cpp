// The ending: the name list of the Tsar's hall, and the hall, the punishment yard
// and the wedding played headless from the hall with fixed seeds.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "story/sz29_names.h"
#include "support/replay.h"
#include "support/runner_lines.h"
#include "support/screenshot.h"
#include "support/script.h"

using testsupport::RunnerLines;
using testsupport::runReplay;
using testsupport::Screenshot;
using testsupport::Script;

namespace {

// ---- The name list ------------------------------------------------------------------

std::deque<int32_t> g_draws;
std::vector<int32_t> g_asked;
int32_t scriptedRandom(int32_t n) {
  g_asked.push_back(n);
  const int32_t v = g_draws.empty() ? 0 : g_draws.front();
  if (!g_draws.empty()) g_draws.pop_front();
  return v;
}

// "  Снежана " in code page 866.
const char kSnezhana866[] = "  \x91\xAD\xA5\xA6\xA0\xAD\xA0 ";

TEST(NameList, TheTrueNameTakesTheDrawnPositionAndDecoysFollowTheTable) {
  struct Case {
    std::vector<int32_t> draws;  // the position, then one decoy number per other position
    int32_t correct;
    std::vector<int> decoys;     // the expected decoy numbers, in list order
  };
  const Case cases[] = {
      {{0, 0, 1, 2, 3, 4, 5}, 0, {0, 1, 2, 3, 4, 5}},           // first
      {{6, 60, 59, 41, 41, 10, 0}, 6, {60, 59, 41, 41, 10, 0}},  // last; a decoy twice
      {{3, 7, 8, 9, 10, 11, 12}, 3, {7, 8, 9, 10, 11, 12}},      // the middle
  };
  for (const Case& c : cases) {
    g_draws.assign(c.draws.begin(), c.draws.end());
    g_asked.clear();
    const story::NameList list = story::drawNameList(scriptedRandom);
    EXPECT_EQ(list.correct, c.correct);
    EXPECT_EQ(g_asked, (std::vector<int32_t>{6, 60, 60, 60, 60, 60, 60}));
    size_t d = 0;
    for (int i = 0; i < story::kNameListSize; ++i) {
      if (i == c.correct) {
        EXPECT_STREQ(list.names[i], kSnezhana866) << "position " << i;
      } else {
        EXPECT_STREQ(list.names[i], story::decoyName(c.decoys[d++])) << "position " << i;
      }
    }
  }
}

TEST(NameList, TheDecoyTableIsInOrderPaddedAndNeverHoldsTheTrueName) {
  struct Case {
    int index;
    const char* name;  // code page 866, with its blanks
  };
  const Case cases[] = {
      {0, "  \x8B\xEE\xA1\xAE\xA2\xEC "},                  // Любовь
      {8, "  \x8A\xA0\xAF\xA8\xE2\xA0\xAB\xA8\xAD\xA0 "},  // Капиталина
      {41, "  \x84\xA6\xA5\xE1\xE1\xA8\xAA\xA0 "},         // the foreign name: Джессика
      {60, "  \x8C\xA0\xE0\xA3\xA0\xE0\xA8\xE2\xA0 "},     // Маргарита
  };
  for (const Case& c : cases) EXPECT_STREQ(story::decoyName(c.index), c.name) << "decoy " << c.index;
  EXPECT_EQ(story::decoyName(61), nullptr);
  for (int i = 0; i < story::kDecoyCount; ++i) {
    const std::string name = story::decoyName(i);
    ASSERT_GE(name.size(), 4u) << i;
    EXPECT_EQ(name.substr(0, 2), "  ") << i;
    EXPECT_NE(name[2], ' ') << i;
    EXPECT_EQ(name.back(), ' ') << i;
    EXPECT_NE(name[name.size() - 2], ' ') << i;
    EXPECT_NE(name, kSnezhana866) << i;
  }
}

// ---- Replays ----------------------------------------------------------------------------

constexpr int kCountdownWord = 7616;  // the hall's SceneArea word 0
constexpr int kCameFromWord = 7716;   // the punishment yard's word 0
constexpr int kCeremonyWord = 7728;   // the wedding's word 0
constexpr int kWaitMode = 5;

struct Snapshot {
  std::string scene;
  int pointer = -1;
  std::map<int, int> words;  // offset -> value
};

// What each tick's `state` and `word` lines said.
std::map<int, Snapshot> parse(const std::vector<std::string>& lines) {
  std::map<int, Snapshot> out;
  const RunnerLines read(lines);
  for (const auto& [tick, state] : read.states()) {
    out[tick].scene = state["scene"];
    out[tick].pointer = state["pointerMode"];
  }
  for (const auto& [key, value] : read.words()) out[key.first].words[key.second] = value;
  return out;
}

std::string hallOptions(int seed) { return "--start-scene RES04.VOL/SZ29.SZN --seed " + std::to_string(seed); }

// The walk verb first (the control panel, F7), then a look at every tick and Enter
// every six ticks to close whatever page the hall shows.
constexpr int kPreludeEnd = 41;
Script waitForTheQuestion(int until) {
  Script s;
  s.add(1, "key Esc");
  s.add(40, "key F7");
  for (int t = kPreludeEnd; t < until; ++t) {
    s.add(t, "state");
    s.add(t, "word " + std::to_string(kCountdownWord));
    if (t % 6 == 0) s.add(t, "key Enter");
  }
  return s;
}

// The tick at whose start the name list is open: the question has been asked
// (word 0 is -1), the pointer came back with its first page closed, and it waits
// again for the list.
struct ListTiming {
  int asked = -1, pagesClosed = -1, listOpen = -1;
};
ListTiming findTheList(const std::map<int, Snapshot>& ticks) {
  ListTiming t;
  for (const auto& [tick, s] : ticks) {
    if (t.asked < 0) {
      if (auto w = s.words.find(kCountdownWord); w != s.words.end() && w->second == -1) t.asked = tick;
    } else if (t.pagesClosed < 0) {
      if (s.pointer != kWaitMode) t.pagesClosed = tick;
    } else if (s.pointer == kWaitMode) {
      t.listOpen = tick;
      break;
    }
  }
  return t;
}

constexpr int kSearchTicks = 1500;

ListTiming timingFor(int seed) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, waitForTheQuestion(kSearchTicks).text(), hallOptions(seed));
  EXPECT_EQ(r.exitCode, 0);
  return findTheList(parse(r.lines));
}

// Everything up to the list, then `keys` in the list, then `after` events relative
// to the list's tick, with a state line every tick for `span` ticks.
struct Played {
  int listTick = -1;
  std::map<int, Snapshot> ticks;
  std::string scene(int tick) const {
    auto i = ticks.find(tick);
    return i == ticks.end() ? "" : i->second.scene;
  }
  // The first tick whose state shows `scene`, or -1.
  int firstIn(const std::string& scene) const {
    for (const auto& [tick, s] : ticks)
      if (s.scene == scene) return tick;
    return -1;
  }
  bool visited(const std::string& scene) const { return firstIn(scene) >= 0; }
};

Played playTheList(const testsupport::TempDir& dir, int seed, const std::vector<std::string>& keys,
                   const std::vector<std::pair<int, std::string>>& after, int span) {
  Played p;
  p.listTick = timingFor(seed).listOpen;
  if (p.listTick < 0) return p;
  Script s;
  s.events = waitForTheQuestion(p.listTick).events;
  for (const std::string& k : keys) s.add(p.listTick, "key " + k);
  for (int t = p.listTick + 1; t < p.listTick + span; ++t) s.add(t, "state");
  for (const auto& [dt, e] : after) s.add(p.listTick + dt, e);
  const auto r = runReplay(dir, s.text(), hallOptions(seed));
  EXPECT_EQ(r.exitCode, 0);
  p.ticks = parse(r.lines);
  return p;
}

std::vector<std::string> choose(int position) {
  std::vector<std::string> keys(size_t(position), "Down");
  keys.push_back("Enter");
  return keys;
}

// Seeds and where they put the true name; found by playing every position.
struct SeedCase {
  int seed;
  int position;
};
const SeedCase kSeeds[] = {{11, 0}, {4, 6}, {3, 2}};

TEST(EndingReplay, TheTrueNameLeadsToTheWeddingEvenWithClicksDuringTheWalk) {
  for (const SeedCase& c : kSeeds) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    testsupport::TempDir dir;
    // Enter closes the Tsar's verdict (and any gossip); clicks try to walk him away.
    std::vector<std::pair<int, std::string>> after;
    for (int dt = 4; dt < 300; dt += 6) after.push_back({dt, "key Enter"});
    for (int dt = 9; dt < 200; dt += 6) after.push_back({dt, dt % 4 == 1 ? "click 20 200" : "click 150 239"});
    const Played p = playTheList(dir, c.seed, choose(c.position), after, 400);
    ASSERT_GE(p.listTick, 0) << "the list never opened";
    EXPECT_GE(p.firstIn("SZ32.SZN"), 0) << "no wedding";
    EXPECT_FALSE(p.visited("SZ16A.SZN"));
    EXPECT_FALSE(p.visited("SZ27.SZN")) << "a click took the hero out of the bottom edge";
  }
}

TEST(EndingReplay, EveryOtherNameIsWrong) {
  const SeedCase& c = kSeeds[2];
  for (int position = 0; position < story::kNameListSize; ++position) {
    if (position == c.position) continue;
    SCOPED_TRACE("position " + std::to_string(position));
    testsupport::TempDir dir;
    const Played p = playTheList(dir, c.seed, choose(position), {{4, "key Enter"}}, 40);
    ASSERT_GE(p.listTick, 0);
    EXPECT_GE(p.firstIn("SZ16A.SZN"), 0);
    EXPECT_FALSE(p.visited("SZ32.SZN"));
  }
}

TEST(EndingReplay, AWrongNameLeadsToTheWhippingOneTickAfterThePageAndThenToTheMarket) {
  const SeedCase& c = kSeeds[0];
  testsupport::TempDir dir;
  constexpr int kClose = 8;  // the verdict's page is closed at this tick after the list
  std::vector<std::pair<int, std::string>> after = {{kClose, "key Enter"}};
  for (int dt = kClose + 10; dt < 600; dt += 6) after.push_back({dt, "key Enter"});  // the yard's pages
  after.push_back({599, "word " + std::to_string(kCameFromWord)});
  const Played p = playTheList(dir, c.seed, choose(c.position + 1), after, 600);
  ASSERT_GE(p.listTick, 0);
  ASSERT_TRUE(p.ticks.count(p.listTick + kClose));
  EXPECT_EQ(p.ticks.at(p.listTick + kClose).pointer, kWaitMode) << "the verdict's page is open";
  EXPECT_EQ(p.scene(p.listTick + kClose), "SZ29.SZN");
  EXPECT_EQ(p.scene(p.listTick + kClose + 1), "SZ16A.SZN");
  EXPECT_EQ(p.scene(p.listTick + 599), "SZ03.SZN");
  auto last = p.ticks.find(p.listTick + 599);
  ASSERT_NE(last, p.ticks.end());
  EXPECT_EQ(last->second.words.at(kCameFromWord), 29) << "the yard remembers where he came from";
}

TEST(EndingReplay, UpStopsAtTheFirstNameAndDownWrapsFromTheLast) {
  const SeedCase& c = kSeeds[0];  // the true name comes first
  ASSERT_EQ(c.position, 0);
  struct Case {
    std::vector<std::string> keys;
    const char* scene;
  };
  const Case cases[] = {
      {{"Up", "Enter"}, "SZ32.SZN"},
      {{"Down", "Up", "Up", "Enter"}, "SZ32.SZN"},
      {{"Down", "Down", "Down", "Down", "Down", "Down", "Down", "Enter"}, "SZ32.SZN"},  // 7 downs: around
      {{"Down", "Down", "Down", "Down", "Down", "Down", "Enter"}, "SZ16A.SZN"},        // the last name
      {{"Up", "Down", "Enter"}, "SZ16A.SZN"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.keys.size());
    testsupport::TempDir dir;
    std::vector<std::pair<int, std::string>> after;
    for (int dt = 4; dt < 300; dt += 6) after.push_back({dt, "key Enter"});
    const Played p = playTheList(dir, c.seed, k.keys, after, 300);
    ASSERT_GE(p.listTick, 0);
    EXPECT_GE(p.firstIn(k.scene), 0) << "expected " << k.scene;
  }
}

// The list itself cannot be left for the save menu: it takes only arrows and Enter.
// A save made once the Tsar has asked holds everything the list leaves in the story.
// It is restored in a second run, from the wedding, which speaks no page.
TEST(EndingReplay, AGameSavedAfterTheQuestionRestoresTheHallWithoutTheList) {
  const SeedCase& c = kSeeds[1];
  const ListTiming timing = timingFor(c.seed);
  ASSERT_GE(timing.listOpen, 0);
  testsupport::TempDir dir;
  // The last page closes 4 ticks before the list opens; save in that pause.
  const int t = timing.listOpen - 3;
  Script save;
  save.events = waitForTheQuestion(t).events;
  testsupport::saveGame(save, t);
  save.add(t + 40, "state");  // the list is open now
  const auto first = runReplay(dir, save.text(), hallOptions(c.seed));
  ASSERT_EQ(first.exitCode, 0);
  const auto before = parse(first.lines);
  ASSERT_TRUE(before.count(t + 40));
  EXPECT_EQ(before.at(t + 40).pointer, kWaitMode) << "the list opened after the save";

  Script restore;
  testsupport::restoreGame(restore, 5);
  // Enter every few ticks: it closes the gossip's pages, and it would choose a
  // name at once if the list were back, leaving the hall.
  for (int tick = 40; tick < 400; tick += 2) {
    restore.add(tick, "state");
    if (tick % 6 == 0) restore.add(tick, "key Enter");
  }
  restore.add(399, "word " + std::to_string(kCountdownWord));
  const auto second = runReplay(dir, restore.text(), "--start-scene RES05.VOL/SZ32.SZN --seed 9");
  ASSERT_EQ(second.exitCode, 0);
  const auto ticks = parse(second.lines);
  for (int tick = 40; tick < 400; tick += 2) {
    ASSERT_TRUE(ticks.count(tick));
    EXPECT_EQ(ticks.at(tick).scene, "SZ29.SZN") << "tick " << tick;
  }
  EXPECT_EQ(ticks.at(399).words.at(kCountdownWord), -1);
}

// The hall's edges: the one before the throne stops the hero with a guard's
// warning; the near one leads back to the office. The boyars have had their say
// (three pages, closed with Enter) before the walk.
TEST(EndingReplay, TheThroneEdgeWarnsAndTheNearEdgeLeadsToTheOffice) {
  constexpr int kGossipWord = 7624;  // the hall's word 2
  struct Case {
    int x, y;            // the click, after the walk verb is chosen
    const char* scene;   // where the game is 80 ticks later
    int pointer;         // a page open (wait) or not (walk)
  };
  const Case cases[] = {
      {160, 150, "SZ29.SZN", kWaitMode},  // up the carpet to the throne
      {160, 239, "SZ27.SZN", 1},          // down off the bottom of the screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    testsupport::TempDir dir;
    Script s;
    s.add(1, "key Esc");
    s.add(40, "key F7");
    for (int t = 60; t < 420; t += 6) s.add(t, "key Enter");
    s.add(420, "word " + std::to_string(kGossipWord));
    s.add(420, "state");
    s.add(422, "click " + std::to_string(c.x) + " " + std::to_string(c.y));
    s.add(500, "state");
    const auto r = runReplay(dir, s.text(), hallOptions(2));
    ASSERT_EQ(r.exitCode, 0);
    const auto ticks = parse(r.lines);
    ASSERT_TRUE(ticks.count(420) && ticks.count(500));
    ASSERT_EQ(ticks.at(420).words.at(kGossipWord), 2) << "the gossip is over";
    ASSERT_NE(ticks.at(420).pointer, kWaitMode) << "no page is open before the walk";
    EXPECT_EQ(ticks.at(500).scene, c.scene);
    EXPECT_EQ(ticks.at(500).pointer, c.pointer);
    if (c.pointer == kWaitMode) {
      const RunnerLines out(r.lines);
      const auto& hero = out.last()["hero"];
      const int y = hero["y"];
      EXPECT_GE(y, 112) << "he did not pass the edge: " << hero;
      EXPECT_LE(y, 116) << "he walked up to the edge and stopped there: " << hero;
    }
  }
}

TEST(EndingReplay, AGameSavedAfterTheCeremonyRestoresTheFinalPicture) {
  testsupport::TempDir dir;
  Script s;
  s.add(1, "move 300 10");
  s.add(5, "shot start.tga");
  s.add(5, "word " + std::to_string(kCeremonyWord));
  s.add(299, "word " + std::to_string(kCeremonyWord));
  s.add(300, "shot final.tga");
  testsupport::saveGame(s, 301, "w");
  testsupport::restoreGame(s, 330);
  s.add(352, "shot restored.tga");
  s.add(352, "state");
  s.add(352, "word " + std::to_string(kCeremonyWord));
  const auto r = runReplay(dir, s.text(), "--start-scene RES05.VOL/SZ32.SZN --seed 5");
  ASSERT_EQ(r.exitCode, 0);
  const auto ticks = parse(r.lines);
  EXPECT_EQ(ticks.at(5).words.at(kCeremonyWord), 0);
  EXPECT_EQ(ticks.at(299).words.at(kCeremonyWord), 1);
  EXPECT_EQ(ticks.at(352).words.at(kCeremonyWord), 1);
  EXPECT_EQ(ticks.at(352).scene, "SZ32.SZN");
  // Pixels only: the first palette of a run is presented black until set again.
  const Screenshot start = Screenshot::read(dir.file("start.tga")), final = Screenshot::read(dir.file("final.tga")),
                   restored = Screenshot::read(dir.file("restored.tga"));
  ASSERT_TRUE(start.ok() && final.ok() && restored.ok());
  EXPECT_GT(start.differingPixels(final), 1000u) << "the ceremony changed little on screen";
  EXPECT_EQ(restored.differingPixels(final), 0u) << "the restored wedding does not show its final picture";
}

}  // namespace
