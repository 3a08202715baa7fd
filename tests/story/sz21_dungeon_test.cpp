// The dungeon: the jailer's visits on his countdown (the sentence, his back turned
// to read on, back up the stairs), his pockets gone through in time or too late,
// the key to the grid that slips away in the dark, and the two ways out into the
// labyrinth: the grid and the door the key from a chest opens. The script through
// the real game scene with the built data, and the real program from the captures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "story/kit/scene_kit.h"
#include "underground_fixture.h"

using namespace scenetest;
using testsupport::RunnerLines;
using testsupport::Script;
using testsupport::heldBy;

namespace dungeontest {

constexpr int kDungeonRow = 1, kDoorRow = 2, kGridRow = 3, kTorchRow = 4, kStrawRow = 5, kJailerRow = 6;
constexpr int kDoorLayer = 1, kGridLayer = 2, kTorchLayer = 3;
enum Word { kCountdown, kVisit, kPockets, kKeyHeld, kGridOpen, kKeyTime, kDoorOpen, kSentenced };
enum Visit { kNoVisit, kComing, kReading, kGoing };
constexpr int32_t kPocketsRoutine = 5, kGridRoutine = 6, kChestKeyRoutine = 7, kWrongKeyRoutine = 8;
constexpr int32_t kKerchief = 1, kHeavyKey = 18, kSilverKey = 19, kChestKey = 20, kRustyKey = 21,
                  kKeyOnAString = 22, kMoney = 24;
constexpr int kJailerSlot = 1;
constexpr const char* kHero = "say: This is Ned Crumbel, 21.";
constexpr const char* kGotTheKey = "say: NED: \"Hura-a-a-a-a-a-a-a-y!!!";
constexpr const char* kTooLate = "say: Too late, Neddy.";

class DungeonTest : public UndergroundTest {
 protected:
  // A fresh entry from scene number `previous`, the clocks silenced.
  void enterQuietly(int32_t previous = 0) {
    enter(story::kSz21, previous);
    current().dropTimers();
    given().clear();
  }
  int32_t word(int i) const { return areaWord(story::kSz21, i); }
  void setWord(int i, int32_t v) { setAreaWord(story::kSz21, i, v); }
  actors::ActorStateView jailer() const { return slot(kJailerSlot); }

  // Ticks the scene with its clocks running until `done` holds or `ticks` have
  // passed, closing each page a few ticks after it opens. Returns the ticks run,
  // or -1 when `done` never held; the pages shown are kept in pages_.
  int runUntil(const std::function<bool()>& done, int ticks) {
    for (int t = 0; t < ticks; ++t) {
      if (done()) return t;
      if (current().textRequested()) {
        if (pages_.empty() || pages_.back() != shownText()) pages_.push_back(shownText());
        if (++open_ % 3 == 0) press(*stack_, platform::kVkReturn);
      }
      stack_->tick();
    }
    return done() ? ticks : -1;
  }
  std::vector<std::string> pages_;
  int open_ = 0;
};

// ---- What every row answers ---------------------------------------------------------------

TEST_F(DungeonTest, AnswersEveryRow) {
  enterQuietly();
  checkRows({
      {0, kHero, "can't", "can't", "can't"},
      {kDungeonRow, "say: The Tsar's dungeon.  Damp", "can't", "can't", "can't"},
      {kDoorRow, "say: You won't be able to", "can't", "can't", "can't"},
      {kGridRow, "say: A grid over a black hole.", "can't", "nothing", "can't"},  // hand walks up
      {kTorchRow, "say: A torch, smoking in its iron", "can't", "can't", "can't"},
      {kStrawRow, "say: Straw.  Old, damp, and full", "can't", "can't", "can't"},
      {kJailerRow, "say: A fat jailer with a scroll, and", "threat", "nothing",
       "say: JAILER: \"Bribing the Tsar's jailer?"},
  });
}

// The rows whose pictures change say what they show now.
TEST_F(DungeonTest, TheDoorTheGridAndTheTorchAreDescribedAsTheyAre) {
  struct Case {
    int word;
    int32_t value;
    int row;
    const char* said;
  } const cases[] = {
      {kDoorOpen, 1, kDoorRow, "say: The door stands open.  Steps"},
      {kGridOpen, 1, kGridRow, "say: The grid is open.  A rope"},
      {kKeyTime, -1, kTorchRow, "say: The torch has gone out.  Only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    enterQuietly();
    setWord(c.word, c.value);
    look(c.row);
    EXPECT_EQ(outcome(), c.said);
  }
}

TEST_F(DungeonTest, EveryPageKeepsTheFormOfTheGamesPagesInBothLanguages) {
  checkEveryPage(story::kSz21, 0, 7);
}

// Keys and other things on the door, the grid and the jailer.
TEST_F(DungeonTest, ItemsOnTheDoorTheGridAndTheJailer) {
  struct Case {
    int row;
    int32_t item;
    const char* said;  // at once; "nothing" when he walks up first
  } const cases[] = {
      {kDoorRow, kChestKey, "nothing"},      {kDoorRow, kSilverKey, "nothing"},
      {kDoorRow, kKerchief, "can't"},        {kDoorRow, kMoney, "can't"},
      {kGridRow, kChestKey, "wrong key"},    {kGridRow, kKeyOnAString, "wrong key"},
      {kGridRow, kMoney, "can't"},           {kJailerRow, kMoney, "say: JAILER: \"Bribing the Tsar's jailer?"},
      {kJailerRow, kHeavyKey, "say: JAILER: \"Bribing the Tsar's jailer?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " item " + std::to_string(c.item));
    enterQuietly();
    holdExactly({c.item});
    use(c.item, c.row);
    EXPECT_EQ(outcome(), c.said);
    EXPECT_EQ(heldItems(), std::vector<int32_t>{c.item}) << "the item is kept";
  }
}

// ---- Entries ---------------------------------------------------------------------------------

// From every capture and any other start: in the middle of the floor facing the
// back, every word of an earlier visit forgotten, the jailer soon down.
TEST_F(DungeonTest, EveryEntryThrowsNedInAfresh) {
  for (const int32_t from : {story::kSceneSpecs[story::kSz16].number, story::kSceneSpecs[story::kSz20].number,
                             story::kSceneSpecs[story::kSz25].number, 3, 0}) {
    SCOPED_TRACE("from " + std::to_string(from));
    for (int i = 0; i < 8; ++i) setWord(i, 5);  // an escape half-done on an earlier visit
    enterQuietly(from);
    EXPECT_EQ(hero().x(), 120);
    EXPECT_EQ(hero().y(), 150);
    EXPECT_EQ(hero().facing(), 0);
    EXPECT_GE(word(kCountdown), 1);
    EXPECT_LE(word(kCountdown), 5);  // 1 + random(4), both ends included
    for (int i = 1; i < 8; ++i) EXPECT_EQ(word(i), 0) << "word " << i;
    EXPECT_EQ(story::kit::frameOf(kDoorLayer), 0);
    EXPECT_EQ(story::kit::frameOf(kGridLayer), 0);
    EXPECT_NE(story::kit::frameOf(kTorchLayer), 3) << "the torch burns";
    EXPECT_GT(jailer().x(), 320) << "the jailer is beyond the door";
    leave();
  }
}

// ---- The jailer's visits ---------------------------------------------------------------------

// Soon after the entry the countdown sends him on his visit, one program at the
// sequence level: in through the door, down the stairs, before the cell, the
// sentence, his back turned to read on (the pockets' window), back up and out.
// Its steps, run in turn, keep the words and the pictures: the door open while
// he is in, shut behind him, the countdown started again; the next visit he
// only sneers.
TEST_F(DungeonTest, TheJailerVisitsOnHisCountdown) {
  enter(story::kSz21, 0);
  given().clear();
  const auto visit = [] {
    for (const GivenCommand& g : given())
      if (g.opcode == actors::CmdProgram && g.actor != actors::heroActor()) return g.block;
    return std::vector<int32_t>{};
  };
  EXPECT_GE(runUntil([&] { return !visit().empty(); }, 5 * 8 + 9), 0) << "he comes within five steps";
  const std::vector<int32_t> program = visit();
  const std::vector<int32_t> expected = {
      77, 0, 29, 12, actors::CmdCustom, 0, actors::CmdWalkTo, 256, 110, actors::CmdWalkTo, 196, 126,
      actors::CmdTurn, 6, actors::CmdCustom, 1, actors::CmdCustom, 9, actors::CmdCustom, 2, actors::CmdAnimate, 0, actors::CmdCustom, 3,
      actors::CmdWalkTo, 256, 110, actors::CmdWalkTo, 256, 10, actors::CmdCustom, 4};
  EXPECT_EQ(program, expected);
  current().dropTimers();
  act([] { runRoutine(0); });  // in through the door
  EXPECT_EQ(word(kVisit), kComing);
  EXPECT_EQ(story::kit::frameOf(kDoorLayer), 1) << "the door opens";
  EXPECT_EQ(jailer().x(), 256);
  EXPECT_EQ(jailer().y(), 10);
  act([] { runRoutine(1); });  // the sentence
  EXPECT_EQ(outcome(), "say: JAILER: \"By order of the Tsar, this");
  EXPECT_EQ(word(kSentenced), 1);
  act([] { runRoutine(2); });  // his back turned
  EXPECT_EQ(word(kVisit), kReading);
  EXPECT_EQ(word(kPockets), 1);
  act([] { runRoutine(3); });  // done reading
  EXPECT_EQ(word(kVisit), kGoing);
  EXPECT_EQ(word(kPockets), 0);
  act([] { runRoutine(4); });  // out
  EXPECT_EQ(word(kVisit), kNoVisit);
  EXPECT_GT(jailer().x(), 320) << "parked beyond the door";
  EXPECT_EQ(story::kit::frameOf(kDoorLayer), 0) << "the door shut behind him";
  EXPECT_GE(word(kCountdown), 40);
  EXPECT_LE(word(kCountdown), 140);
  act([] { runRoutine(1); });
  EXPECT_EQ(outcome(), "say: JAILER: \"Still here?  Ha!\"") << "the next visit";
}

// While Ned holds the key, or a way out stands open, nobody comes.
TEST_F(DungeonTest, NoVisitWhileNedHasTheKeyOrAWayOut) {
  for (const int w : {kKeyHeld, kGridOpen, kDoorOpen}) {
    SCOPED_TRACE("word " + std::to_string(w));
    enter(story::kSz21, 0);
    setWord(w, 1);
    if (w == kKeyHeld) setWord(kKeyTime, 1000);
    const int32_t countdown = word(kCountdown);
    EXPECT_EQ(runUntil([&] { return word(kVisit) != kNoVisit; }, 200), -1);
    EXPECT_EQ(word(kCountdown), countdown);
    leave();
  }
}

// ---- The pockets' window -------------------------------------------------------------------------

// Gone through at the end of the walk-up: the window's last tick still gives the
// key; its first tick after is too late; before he turns his back, a threat.
TEST_F(DungeonTest, ThePocketsGiveTheKeyOnlyWhileHeReadsWithHisBackTurned) {
  struct Case {
    const char* when;
    int32_t visit, pockets;
    const char* said;
    int32_t keyHeld;
  } const cases[] = {
      {"coming down, reading out the sentence", kComing, 0, "threat", 0},
      {"reading with his back turned", kReading, 1, kGotTheKey, 1},
      {"going back up", kGoing, 0, kTooLate, 0},
      {"gone", kNoVisit, 0, kTooLate, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    enterQuietly();
    setWord(kVisit, c.visit);
    setWord(kPockets, c.pockets);
    hand(kJailerRow);
    const WalkUp w = lastWalkUp();
    EXPECT_EQ(w.x, 168);
    EXPECT_EQ(w.y, 126);
    EXPECT_EQ(w.facing, 2);
    EXPECT_EQ(w.routine, kPocketsRoutine);
    EXPECT_EQ(arrive(), c.said);
    EXPECT_EQ(word(kKeyHeld), c.keyHeld);
    if (c.keyHeld) {
      EXPECT_GE(word(kKeyTime), 40);
      EXPECT_LE(word(kKeyTime), 60);
    }
  }
}

// ---- The key lost in the dark --------------------------------------------------------------------

// Held too long with the grid still locked, the key slips away as the torch goes
// out; the next visit lights the torch again and is a new chance.
TEST_F(DungeonTest, TheKeyLostInTheDarkAndTheNextVisitANewChance) {
  enter(story::kSz21, 0);
  setWord(kKeyHeld, 1);
  setWord(kKeyTime, 3);
  EXPECT_GE(runUntil([&] { return word(kKeyHeld) == 0; }, 3 * 8 + 2), 0) << "three steps of eight ticks";
  EXPECT_EQ(word(kKeyTime), -1);
  EXPECT_EQ(story::kit::frameOf(kTorchLayer), 3) << "the torch is out";
  runUntil([] { return false; }, 20);
  ASSERT_FALSE(pages_.empty());
  EXPECT_EQ(pages_.front(), "NED: \"Ouch!  The key slipped out of my fingers.  I'll never find it in the dark!\"");
  EXPECT_EQ(story::kit::frameOf(kTorchLayer), 3) << "and stays out";
  // The grid is locked again; the jailer comes back and brings the light.
  given().clear();
  hand(kGridRow);
  EXPECT_EQ(arrive(), "say: It's locked.  The jailer has");
  const int32_t countdown = word(kCountdown);
  runUntil([] { return false; }, 17);
  EXPECT_LT(word(kCountdown), countdown) << "the jailer's countdown runs again";
  act([] { runRoutine(0); });  // he comes in
  EXPECT_EQ(word(kKeyTime), 0);
  runUntil([] { return false; }, 10);
  EXPECT_NE(story::kit::frameOf(kTorchLayer), 3) << "the torch lit again";
  act([] { runRoutine(2); });  // and turns his back
  act([] { runRoutine(kPocketsRoutine); });
  EXPECT_EQ(outcome(), kGotTheKey);
  EXPECT_EQ(word(kKeyHeld), 1);
}

// Once the grid is open the key cannot be lost any more.
TEST_F(DungeonTest, AnOpenGridStopsTheKeysCountdown) {
  enter(story::kSz21, 0);
  setWord(kKeyHeld, 1);
  setWord(kKeyTime, 2);
  setWord(kGridOpen, 1);
  EXPECT_EQ(runUntil([&] { return word(kKeyHeld) == 0; }, 60), -1);
  EXPECT_EQ(word(kKeyTime), 2);
}

// ---- The ways out -------------------------------------------------------------------------------

// The grid: unlocked with the jailer's key, a step down through it into the
// labyrinth; locked, a wall.
TEST_F(DungeonTest, TheGridOpensWithTheJailersKeyAndLeadsDownIntoTheLabyrinth) {
  enterQuietly();
  const actors::Barrier* grid = edgeAt(0, 64, 176);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(cross(grid), (std::pair<int32_t, std::string>{1, ""})) << "locked";
  given().clear();
  setWord(kKeyHeld, 1);
  setWord(kKeyTime, 50);
  hand(kGridRow);
  const WalkUp w = lastWalkUp();
  EXPECT_EQ(w.x, 40);
  EXPECT_EQ(w.y, 160);
  EXPECT_EQ(w.facing, 4);
  EXPECT_EQ(w.routine, kGridRoutine);
  given().clear();
  act([] { runRoutine(kGridRoutine); });
  EXPECT_EQ(outcome(), "ok");
  stack_->tick();
  EXPECT_EQ(word(kGridOpen), 1);
  EXPECT_EQ(story::kit::frameOf(kGridLayer), 1);
  bool stepsDown = false;
  for (const GivenCommand& g : given())
    if (g.actor == actors::heroActor() && g.opcode == actors::CmdProgram && g.block.size() >= 7 &&
        g.block[4] == actors::CmdStepToward && g.block[6] > 176)
      stepsDown = true;
  EXPECT_TRUE(stepsDown) << "a step down through the grid";
  EXPECT_EQ(cross(grid).second, "SZ14.SZN");
}

// The door: only the key from a chest turns in it, walked up the stairs at the
// sequence level, and it opens and shuts; open, it leads into the labyrinth.
TEST_F(DungeonTest, TheKeyFromAChestTogglesTheDoor) {
  struct Case {
    int32_t item;
    int32_t routine;
    const char* said;
  } const cases[] = {
      {kChestKey, kChestKeyRoutine, "ok"},      {kSilverKey, kWrongKeyRoutine, "wrong key"},
      {kHeavyKey, kWrongKeyRoutine, "wrong key"}, {kRustyKey, kWrongKeyRoutine, "wrong key"},
      {kKeyOnAString, kWrongKeyRoutine, "wrong key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("key " + std::to_string(c.item));
    enterQuietly();
    holdExactly({c.item});
    use(c.item, kDoorRow);
    const WalkUp w = lastWalkUp();
    EXPECT_EQ(w.x, 260);
    EXPECT_EQ(w.y, 10);
    EXPECT_EQ(w.facing, 2);
    EXPECT_EQ(w.routine, c.routine);
    bool sequence = false;
    for (const GivenCommand& g : given())
      if (g.actor == actors::heroActor() && g.opcode == actors::CmdProgram) sequence = g.block[0] == 77;
    EXPECT_TRUE(sequence) << "the player cannot stop it";
    EXPECT_EQ(arrive(), c.said);
    EXPECT_EQ(word(kDoorOpen), c.item == kChestKey ? 1 : 0);
    EXPECT_EQ(story::kit::frameOf(kDoorLayer), c.item == kChestKey ? 1 : 0);
    EXPECT_EQ(heldItems(), std::vector<int32_t>{c.item});
    leave();
  }
  // Open, shut again, open: the door's edge follows.
  enterQuietly();
  holdExactly({kChestKey});
  const actors::Barrier* door = edgeAt(0, 276, 8);
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(cross(door), (std::pair<int32_t, std::string>{1, ""}));
  for (const int32_t open : {1, 0, 1}) {
    act([] { runRoutine(kChestKeyRoutine); });
    EXPECT_EQ(outcome(), "ok");
    EXPECT_EQ(word(kDoorOpen), open);
    EXPECT_EQ(story::kit::frameOf(kDoorLayer), open);
    EXPECT_EQ(cross(door).second, open ? "SZ14.SZN" : "");
  }
  hand(kDoorRow);
  EXPECT_EQ(outcome(), "nothing") << "open: he walks through";
}

}  // namespace dungeontest

// ---- The real program ------------------------------------------------------------------------

namespace dungeontest {

constexpr int kArea = 7416;  // SZ21's words in the story state
constexpr int kVisitWord = kArea + 4 * kVisit, kPocketsWord = kArea + 4 * kPockets, kKeyHeldWord = kArea + 4 * kKeyHeld;
constexpr int kJailerX = 1000 * kJailerSlot + 24, kJailerY = 1000 * kJailerSlot + 28;

class DungeonReplay : public UndergroundTest {
 protected:
  // A saved game in scene `id` (come in from `from`) holding exactly `items`.
  void saveIn(story::SceneId id, int32_t from, const std::vector<int32_t>& items) {
    enter(id, from);
    holdExactly(items);
    saveForReplay("dungeon");
    leave();
  }
  // Enter pressed every few ticks over [first, last): pages close as a player reads them.
  static void readPages(Script& s, int first, int last) {
    for (int t = first; t < last; t += 12) s.add(t, "key Enter");
  }
};

// The escapes from the dungeon, each from a capture played through the real
// program: caught in the cellar, at the dinner or on the balcony, thrown into the
// dungeon, and out into the labyrinth through the grid (the jailer's pockets gone
// through while he reads) or through the door (the key from a chest), with every
// item he held.
TEST_F(DungeonReplay, EscapesFromTheDungeon) {
  enum Way { kGrid, kDoor };
  struct Case {
    const char* what;
    story::SceneId start;
    int32_t from;
    const char* startScene;
    const char* capture;
    std::vector<int32_t> items;
    Way way;
  } const cases[] = {
      {"the casks tasted, out through the grid", story::kSz20, 17, "RES02.VOL/SZ20.SZN", "act hand 2",
       {kKerchief, kMoney}, kGrid},
      {"the dinner eaten, out through the grid", story::kSz25, 24, "RES03.VOL/SZ25.SZN", "act hand 2",
       {kKerchief, kSilverKey, kMoney}, kGrid},
      {"the dinner eaten, out through the door", story::kSz25, 24, "RES03.VOL/SZ25.SZN", "act hand 2",
       {kChestKey, kMoney}, kDoor},
      {"caught on the balcony, out through the door", story::kSz16, 10, "RES01.VOL/SZ16.SZN", "act hand 2",
       {kKerchief, kChestKey}, kDoor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    saveIn(c.start, c.from, c.items);
    Script s;
    testsupport::restoreGame(s, 1);
    s.add(30, c.capture);
    readPages(s, 60, 1600);
    for (int t = 100; t < 1600; t += 2) s.add(t, "word " + std::to_string(kPocketsWord));
    s.add(400, "state");
    const auto probe = replay(s, c.startScene);
    ASSERT_EQ(probe.exitCode, 0) << (probe.lines.empty() ? "" : probe.lines.back());
    const RunnerLines probed(probe.lines);
    const int caught = probed.firstTickIn("SZ21.SZN");
    ASSERT_GT(caught, 0) << "thrown into the dungeon";
    ASSERT_NE(probed.state(400), nullptr);
    EXPECT_EQ((*probed.state(400))["scene"], "SZ21.SZN");
    std::vector<int32_t> held = c.items;
    std::sort(held.begin(), held.end());
    EXPECT_EQ(heldBy(*probed.state(400)), held) << "nothing taken from him";

    Script run = s;
    int out = 0;
    if (c.way == kGrid) {
      int turned = -1;
      for (int t = 100; t < 1600 && turned < 0; t += 2)
        if (probed.word(t, kPocketsWord).value_or(0) == 1) turned = t;
      ASSERT_GT(turned, 0) << "the jailer turns his back";
      run = Script();
      testsupport::restoreGame(run, 1);
      run.add(30, c.capture);
      readPages(run, 60, turned);
      run.add(turned + 1, "act hand 6");  // his pockets, the moment he turns his back
      run.add(turned + 120, "state").add(turned + 120, "word " + std::to_string(kKeyHeldWord));
      readPages(run, turned + 125, turned + 200);
      run.add(turned + 200, "act hand 3");  // the grid
      readPages(run, turned + 260, turned + 500);
      out = turned + 500;
    } else {
      run.add(caught + 20, "give 20 2");  // the key from a chest in the door
      readPages(run, caught + 30, caught + 500);
      run.add(caught + 500, "act hand 2");  // through it
      readPages(run, caught + 510, caught + 800);
      out = caught + 800;
    }
    run.add(out, "state");
    const auto r = replay(run, c.startScene);
    ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
    const RunnerLines lines(r.lines);
    if (c.way == kGrid) {
      EXPECT_EQ(lines.word(out - 380, kKeyHeldWord), 1) << "the key to the grid";
    }
    ASSERT_NE(lines.state(out), nullptr);
    EXPECT_EQ((*lines.state(out))["scene"], "SZ14.SZN");
    EXPECT_EQ(heldBy(*lines.state(out)), held);
  }
}

// A game saved while the jailer comes down the stairs and restored after he has
// gone: he is back on the stairs and his visit goes on to the sentence and the
// reading with his back turned.
TEST_F(DungeonReplay, ARestoredGameSendsTheJailerOnWithHisVisit) {
  Script p;
  for (int t = 2; t < 200; t += 2) p.add(t, "word " + std::to_string(kJailerY));
  testsupport::TempDir probeDir;
  const auto first = testsupport::runReplay(probeDir, p.text(), "--seed 5 --start-scene RES02.VOL/SZ21.SZN");
  ASSERT_EQ(first.exitCode, 0);
  const RunnerLines probed(first.lines);
  int onTheStairs = -1;
  for (int t = 2; t < 200 && onTheStairs < 0; t += 2) {
    const int y = probed.word(t, kJailerY).value_or(0);
    if (y > 40 && y < 90) onTheStairs = t;
  }
  ASSERT_GT(onTheStairs, 0) << "he comes down the stairs";
  Script s;
  testsupport::saveGame(s, onTheStairs, "dungeon");
  s.add(onTheStairs + 1, "word " + std::to_string(kJailerX)).add(onTheStairs + 1, "word " + std::to_string(kJailerY));
  readPages(s, onTheStairs + 40, 900);
  s.add(900, "word " + std::to_string(kVisitWord));
  testsupport::restoreGame(s, 910);
  const int back = 910 + testsupport::kRestoreTicks + 2;
  s.add(back, "word " + std::to_string(kJailerX)).add(back, "word " + std::to_string(kJailerY));
  s.add(back, "word " + std::to_string(kVisitWord));
  s.add(back + 30, "word " + std::to_string(kJailerY));
  s.statesEveryTick(back + 31, back + 400);
  for (int t = back + 31; t < back + 400; t += 2) s.add(t, "word " + std::to_string(kPocketsWord));
  readPages(s, back + 40, back + 400);
  const auto r = testsupport::runReplay(probeDir, s.text(), "--seed 5 --start-scene RES02.VOL/SZ21.SZN");
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  const auto w = [&out](int tick, int offset) { return out.word(tick, offset).value_or(-9999); };
  EXPECT_EQ(w(900, kVisitWord), kNoVisit) << "before the restore his visit was over";
  EXPECT_EQ(w(back, kVisitWord), kComing);
  EXPECT_LE(std::abs(w(back, kJailerX) - w(onTheStairs + 1, kJailerX)), 4);
  EXPECT_LE(std::abs(w(back, kJailerY) - w(onTheStairs + 1, kJailerY)), 8) << "back on the stairs";
  EXPECT_GT(w(back + 30, kJailerY), w(back, kJailerY)) << "and coming on down";
  const int sentence = out.firstTick([](const nlohmann::json& j) {
    return j["text"].is_array() && j["text"].size() > 1 && j["text"][1] == " JAILER:";
  });
  EXPECT_GT(sentence, back) << "the sentence read out again";
  bool turned = false;
  for (int t = back + 31; t < back + 400; t += 2) turned = turned || w(t, kPocketsWord) == 1;
  EXPECT_TRUE(turned) << "and his back turned to read on";
}

// The jailer reading with his back turned, the torch lit, the door open behind him.
TEST_F(DungeonReplay, TheDungeonLooksAsReviewed) {
  Script s;
  readPages(s, 40, 300);
  s.add(300, "shot dungeon.tga");
  const auto r = replay(s, "RES02.VOL/SZ21.SZN", 7);
  ASSERT_EQ(r.exitCode, 0);
  expectLooksAsReviewed("dungeon");
}

}  // namespace dungeontest
