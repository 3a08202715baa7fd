// The underground corridor: the key on a string taken once from its nail, the
// strong door that only it opens (or that the hero unbolted from the chamber's
// side), the very strong door no key opens, the rungs up to the well. The script
// through the real game scene with the built data, and the real program from a
// saved game holding the keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/kit/scene_kit.h"
#include "underground_fixture.h"

using namespace scenetest;
using testsupport::RunnerLines;
using testsupport::Script;

namespace {

constexpr int kCorridorRow = 1, kDoorRow = 2, kFarDoorRow = 3, kKeyRow = 4, kRungsRow = 5, kTorchRow = 6;
constexpr int kDoorLayer = 1, kKeyLayer = 3;
constexpr int32_t kTakeKeyRoutine = 0, kFarDoorRoutine = 1;
constexpr int32_t doorRoutine(int32_t item) { return 2 + item - 1; }
constexpr int32_t kKerchief = 1, kWatch = 3, kHeavyKey = 18, kSilverKey = 19, kRustyKey = 21, kKeyOnAString = 22,
                  kMoney = 24;
constexpr const char* kHero = "say: This is Ned Crumbel, 21.";

class CorridorTest : public UndergroundTest {
 protected:
  void enterFrom(int32_t previous, int32_t restored = 0) {
    enter(story::kSz13, previous, restored);
    current().dropTimers();
    given().clear();
  }
  int32_t word(int i) const { return areaWord(story::kSz13, i); }
  void resetWords() {
    setAreaWord(story::kSz13, 0, 0);
    setAreaWord(story::kSz13, 1, 0);
  }
  // The last plain walk (a program of walks without a routine) given to the hero.
  static std::vector<int32_t> lastWalk() {
    for (auto g = given().rbegin(); g != given().rend(); ++g)
      if (g->actor == actors::heroActor() && g->opcode == actors::CmdProgram) return g->block;
    return {};
  }
};

TEST_F(CorridorTest, AnswersEveryRow) {
  resetWords();
  enterFrom(9);
  checkRows({
      {0, kHero, "can't", "can't", "can't"},
      {kCorridorRow, "say: A vaulted brick corridor under", "can't", "can't", "can't"},
      {kDoorRow, "say: A strong oak door.", "can't", "say: It won't move.", "can't"},
      {kFarDoorRow, "say: A very strong oak door.", "can't", "say: It won't move.", "can't"},
      {kKeyRow, "say: A key on a string.", "can't", "nothing", "can't"},  // hand walks up
      {kRungsRow, "say: Rungs lead up to the old well.", "can't", "nothing", "can't"},  // walks off
      {kTorchRow, "say: A smoky torch.  Somebody keeps", "can't", "can't", "can't"},
  });
}

TEST_F(CorridorTest, EveryPageKeepsTheFormOfTheGamesPagesInBothLanguages) {
  resetWords();
  checkEveryPage(story::kSz13, 9, 7);
}

TEST_F(CorridorTest, TheKeyOnAStringIsTakenOnceAndLeavesTheNail) {
  resetWords();
  enterFrom(9);
  holdExactly({kKerchief});
  hand(kKeyRow);
  const WalkUp w = lastWalkUp();
  EXPECT_EQ(w.x, 220);
  EXPECT_EQ(w.y, 140);
  EXPECT_EQ(w.facing, 0);
  EXPECT_EQ(w.routine, kTakeKeyRoutine);
  EXPECT_EQ(arrive(), "ok");
  EXPECT_EQ(heldItems(), (std::vector<int32_t>{kKerchief, kKeyOnAString}));
  EXPECT_EQ(word(0), 1);
  EXPECT_EQ(story::kit::frameOf(kKeyLayer), 1);
  // The nail is left: looked at, it says so; the hand finds nothing more.
  look(kKeyRow);
  EXPECT_EQ(outcome(), "say: A nail in the wall.  Nothing");
  given().clear();
  hand(kKeyRow);
  EXPECT_EQ(outcome(), "can't");
  EXPECT_FALSE(lastWalkUp().ok);
  // A routine run again (a second walk-up already under way) gives no second key.
  act([] { runRoutine(kTakeKeyRoutine); });
  EXPECT_EQ(heldItems(), (std::vector<int32_t>{kKerchief, kKeyOnAString}));
}

// Keys on the two doors: walked up to the door, only the key on a string opens the
// strong one; no key opens the very strong one; a key is always kept.
TEST_F(CorridorTest, OnlyTheKeyOnAStringOpensTheStrongDoor) {
  struct Case {
    int row;
    int32_t item;
    int32_t spotX, spotY, facing, routine;
    const char* said;
    bool openAfter;
  } const cases[] = {
      {kDoorRow, kKeyOnAString, 148, 138, 0, doorRoutine(kKeyOnAString), "ok", true},
      {kDoorRow, kSilverKey, 148, 138, 0, doorRoutine(kSilverKey), "wrong key", false},
      {kDoorRow, kRustyKey, 148, 138, 0, doorRoutine(kRustyKey), "wrong key", false},
      {kDoorRow, kHeavyKey, 148, 138, 0, doorRoutine(kHeavyKey), "wrong key", false},
      {kFarDoorRow, kKeyOnAString, 24, 86, 6, kFarDoorRoutine, "wrong key", false},
      {kFarDoorRow, kSilverKey, 24, 86, 6, kFarDoorRoutine, "wrong key", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " key " + std::to_string(c.item));
    resetWords();
    enterFrom(9);
    holdExactly({c.item});
    use(c.item, c.row);
    EXPECT_EQ(outcome(), "nothing");
    const WalkUp w = lastWalkUp();
    EXPECT_EQ(w.x, c.spotX);
    EXPECT_EQ(w.y, c.spotY);
    EXPECT_EQ(w.facing, c.facing);
    EXPECT_EQ(w.routine, c.routine) << "the key travels with the walk-up";
    EXPECT_EQ(arrive(), c.said);
    EXPECT_EQ(word(1), c.openAfter ? 1 : 0);
    EXPECT_EQ(story::kit::frameOf(kDoorLayer), c.openAfter ? 1 : 0);
    EXPECT_EQ(heldItems(), (std::vector<int32_t>{c.item})) << "the key is kept";
    leave();
  }
}

TEST_F(CorridorTest, WhatIsNotAKeyIsRefusedAtEitherDoorAtOnce) {
  resetWords();
  enterFrom(9);
  holdExactly({kKerchief, kWatch, kMoney});
  for (int row : {kDoorRow, kFarDoorRow}) {
    for (int32_t item : {kKerchief, kWatch, kMoney}) {
      use(item, row);
      EXPECT_EQ(outcome(), "can't") << "row " << row << " item " << item;
    }
  }
  EXPECT_FALSE(lastWalkUp().ok);
}

TEST_F(CorridorTest, TheOpenDoorIsWalkedThroughAndTheRungsClimbed) {
  resetWords();
  setAreaWord(story::kSz13, 1, 1);
  enterFrom(9);
  hand(kDoorRow);
  EXPECT_EQ(lastWalk(), (std::vector<int32_t>{7, 0, 7, 2, actors::CmdWalkTo, 148, 138, actors::CmdStepToward, 148, 100}));
  given().clear();
  hand(kRungsRow);
  EXPECT_EQ(lastWalk(), (std::vector<int32_t>{7, 0, 7, 2, actors::CmdWalkTo, 284, 150, actors::CmdStepToward, 330, 150}));
}

TEST_F(CorridorTest, TheEdges) {
  struct Case {
    int32_t x, y;
    bool open;
    int32_t answer;
    const char* to;
  } const cases[] = {
      {136, 136, false, 1, ""},  {136, 136, true, 1, "SZ23.SZN"}, {300, 136, false, 1, "SZ09.SZN"},
      {8, 100, false, 1, ""},    {40, 80, false, 1, ""},          {168, 136, true, 1, ""},
      {120, 176, false, 1, ""},  {300, 176, false, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("edge " + std::to_string(c.x) + "," + std::to_string(c.y) + (c.open ? ", open" : ", shut"));
    resetWords();
    setAreaWord(story::kSz13, 1, c.open ? 1 : 0);
    enterFrom(9);
    const actors::Barrier* edge = edgeAt(0, c.x, c.y);
    ASSERT_NE(edge, nullptr);
    const auto [answer, to] = cross(edge);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(to, c.to);
    leave();
  }
}

// From the well he comes down the rungs; from the chamber he comes through the
// strong door, which he unbolted on that side.
TEST_F(CorridorTest, TheHeroArrivesDownTheRungsOrThroughTheDoorHeUnbolted) {
  struct Case {
    int32_t from;
    int32_t x, y, facing;
    bool open;
  } const cases[] = {{9, 280, 150, 6, false}, {23, 148, 144, 4, true}, {3, 280, 150, 6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.from));
    resetWords();
    enterFrom(c.from);
    EXPECT_EQ(hero().x(), c.x);
    EXPECT_EQ(hero().y(), c.y);
    EXPECT_EQ(hero().facing(), c.facing);
    EXPECT_EQ(word(1), c.open ? 1 : 0);
    EXPECT_EQ(story::kit::frameOf(kDoorLayer), c.open ? 1 : 0);
    leave();
  }
  // The door, once open, stays open; the key, once taken, stays taken.
  setAreaWord(story::kSz13, 0, 1);
  setAreaWord(story::kSz13, 1, 1);
  enterFrom(9);
  EXPECT_EQ(story::kit::frameOf(kDoorLayer), 1);
  EXPECT_EQ(story::kit::frameOf(kKeyLayer), 1);
}

// ---- The real program ------------------------------------------------------------------------

constexpr const char* kCorridorStart = "RES01.VOL/SZ13.SZN";

class CorridorReplay : public CorridorTest {
 protected:
  void saveInTheCorridor(const std::vector<int32_t>& items) {
    resetWords();
    enter(story::kSz13, 9);
    holdExactly(items);
    saveForReplay("corridor");
    leave();
  }
};

// Down the well with the rusty key: the key on a string taken from its nail, turned
// in the strong door, and through it to the bear's chamber.
TEST_F(CorridorReplay, TheKeyOnAStringOpensTheWayToTheBearsChamber) {
  saveInTheCorridor({kKerchief, kRustyKey});
  Script s;
  testsupport::restoreGame(s, 1);
  s.add(30, "act hand 4");
  s.add(300, "state").add(300, "word 7248").add(301, "key Enter");
  s.add(320, "give 22 2");
  s.add(600, "state").add(600, "word 7252");
  s.add(601, "key Enter");
  s.add(620, "act hand 2");
  s.add(900, "state");
  const auto r = replay(s, kCorridorStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  EXPECT_EQ(out.word(300, 7248), 1) << "the key taken";
  EXPECT_EQ(out.word(600, 7252), 1) << "the door open";
  ASSERT_NE(out.state(900), nullptr);
  EXPECT_EQ((*out.state(900))["scene"], "SZ23.SZN");
}

// The walk up to the very strong door goes round the corner into the climbing
// passage, all the way to its far end, where the key does not fit.
TEST_F(CorridorReplay, TheWalkUpToTheVeryStrongDoorGoesRoundTheCorner) {
  saveInTheCorridor({kKerchief, kSilverKey});
  Script s;
  testsupport::restoreGame(s, 1);
  s.add(30, "give 19 3");
  s.statesEveryTick(60, 700);
  const auto r = replay(s, kCorridorStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  const int page = out.firstTick([](const nlohmann::json& j) { return j["text"].is_array(); });
  ASSERT_GT(page, 0) << "he gets there and tries the key";
  EXPECT_EQ((*out.state(page))["hero"], (nlohmann::json{{"x", 24}, {"y", 86}, {"area", 0}, {"facing", 6}}));
}

// Saved while he walks up to the door with the key, restored: he walks on and the
// key turns.
TEST_F(CorridorReplay, ARestoredGameLetsTheHeroFinishHisWalkUpToTheDoor) {
  saveInTheCorridor({kKerchief, kKeyOnAString});
  Script s;
  testsupport::restoreGame(s, 1);
  s.add(30, "give 22 2");
  s.statesEveryTick(60, 200);
  const auto first = replay(s, kCorridorStart);
  ASSERT_EQ(first.exitCode, 0);
  const RunnerLines walk(first.lines);
  const int moving = walk.firstTick([](const nlohmann::json& j) { return j["hero"]["x"] != 280; });
  ASSERT_GT(moving, 0) << "he sets off";
  Script t;
  testsupport::restoreGame(t, 1);
  t.add(30, "give 22 2");
  testsupport::saveGame(t, moving + 1, "walk");
  testsupport::restoreGame(t, moving + 40);
  t.add(moving + 40 + testsupport::kRestoreTicks + 1, "state");
  t.add(moving + 400, "word 7252");
  const auto second = replay(t, kCorridorStart);
  ASSERT_EQ(second.exitCode, 0) << (second.lines.empty() ? "" : second.lines.back());
  const RunnerLines out(second.lines);
  const nlohmann::json* restored = out.state(moving + 40 + testsupport::kRestoreTicks + 1);
  ASSERT_NE(restored, nullptr);
  EXPECT_GT((*restored)["hero"]["x"].get<int>(), 148) << "still on his way";
  EXPECT_EQ(out.word(moving + 400, 7252), 1) << "he went on and opened the door";
}

TEST_F(CorridorReplay, TheCorridorLooksAsReviewed) {
  saveInTheCorridor({kKerchief});
  Script s;
  testsupport::restoreGame(s, 1);
  s.add(100, "shot corridor.tga");
  const auto r = replay(s, kCorridorStart, 7);
  ASSERT_EQ(r.exitCode, 0);
  expectLooksAsReviewed("corridor");
}

}  // namespace
