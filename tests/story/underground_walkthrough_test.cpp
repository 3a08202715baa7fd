// The way under the town played through the real program, as the walkthrough goes:
// from the river over the board, past the fed snake, through Harry's passage and
// up into the stable; and later back down for the kerchief and Harry's ring. Each
// replay starts from a saved game holding what the earlier steps leave, and checks
// the scene, the items, the words and the shared flags after each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "underground_fixture.h"

using namespace scenetest;
using testsupport::RunnerLines;
using testsupport::Script;
using testsupport::heldBy;

namespace {

constexpr int32_t kKerchief = 1, kGold = 4, kMilk = 5, kTar = 7, kBoard = 11, kGum = 14, kHeavyKey = 18,
                  kSilverKey = 19, kChestKey = 20, kMoney = 24, kReply = 26, kApple = 10, kRing = 23;
constexpr int32_t kRiverBoard = 7220, kSnakeWord = 7256, kHarryTalks = 7676, kHarryApple = 7680,
                  kHarryDoor = 7684;  // story-state offsets of the words read

class UndergroundWalkthrough : public UndergroundTest {
 protected:
  static void setFlag(int i, int32_t v) { common::writeLe32(saveRecord().globalFlags + 4 * i, uint32_t(v)); }
  // A saved game in the river cave, come down the barn's shaft, holding `items`.
  void saveInTheCave(const std::vector<int32_t>& items) {
    enter(story::kSz11, 8);
    holdExactly(items);
    saveForReplay("walkthrough");
    leave();
  }
  const nlohmann::json& stateAt(const RunnerLines& out, int tick) {
    const nlohmann::json* s = out.state(tick);
    EXPECT_NE(s, nullptr) << "no state at tick " << tick;
    static const nlohmann::json none = nlohmann::json::object({{"scene", ""}, {"flags", {0, 0, 0, 0}}});
    return s ? *s : none;
  }
};

// Steps 17 to 19, from the state after step 16: the board across the chasm, the
// milk for the snake, a word with Harry, the silver key in the oak door and up the
// ladder into the stable.
TEST_F(UndergroundWalkthrough, FromTheRiverPastTheSnakeAndHarryUpIntoTheStable) {
  setAreaWord(story::kSz11, 0, 0);
  setAreaWord(story::kSz14, 0, 0);
  setAreaWord(story::kSz30, 0, 0);
  setAreaWord(story::kSz30, 2, 0);
  setFlag(0, 0);
  setFlag(3, 0);
  saveInTheCave({kKerchief, kMilk, kSilverKey, kBoard, kMoney});
  Script s;
  testsupport::restoreGame(s, 1);
  // 17: the board across the chasm, over it, on into the passage.
  s.add(30, "give 11 2");
  s.add(200, "word 7220").add(205, "key Enter");
  s.add(chooseWalk(s, 215), "click 250 190");
  s.add(470, "key Right");
  s.add(700, "state");
  // 18: a word with the snake (two pages), the milk, into doorway B.
  s.add(720, "act talk 4");
  s.add(1000, "state").add(1001, "key Enter");
  s.add(1020, "state").add(1021, "key Enter");
  s.add(1040, "give 5 4");
  s.add(1200, "state").add(1200, "word 7256").add(1201, "key Enter");
  s.add(chooseWalk(s, 1220), "click 94 146");
  s.add(1600, "state");
  // 19: Harry's story, the silver key in the oak door, up the ladder.
  s.add(1610, "act talk 6");
  s.add(1990, "state").add(1991, "key Enter");
  s.add(2010, "give 19 2");
  s.add(2450, "state").add(2450, "word 7684").add(2451, "key Enter");
  s.add(2470, "act hand 3");
  s.add(2900, "state").add(2900, "word 7676");
  const auto r = replay(s, "RES00.VOL/SZ11.SZN");
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);

  EXPECT_EQ(out.word(200, kRiverBoard), 1) << "17: the board lies across the chasm";
  const nlohmann::json& inHall = stateAt(out, 700);
  EXPECT_EQ(inHall["scene"], "SZ14.SZN") << "17";
  EXPECT_EQ(heldBy(inHall), (std::vector<int32_t>{kKerchief, kMilk, kSilverKey, kMoney})) << "17: the board left";

  EXPECT_EQ(stateAt(out, 1000)["text"][1], " NED:") << "18: he greets the snake";
  EXPECT_EQ(stateAt(out, 1020)["text"][1], " SNAKE:") << "18: it wants food";
  const nlohmann::json& fed = stateAt(out, 1200);
  EXPECT_EQ(fed["text"][2], "\"Now enter any") << "18";
  EXPECT_EQ(out.word(1200, kSnakeWord).value_or(0) & 1, 1) << "18: fed";
  EXPECT_EQ(heldBy(fed), (std::vector<int32_t>{kKerchief, kSilverKey, kMoney})) << "18: the milk eaten";
  const nlohmann::json& inPassage = stateAt(out, 1600);
  EXPECT_EQ(inPassage["scene"], "SZ30.SZN") << "18: through the doorway";
  EXPECT_EQ(inPassage["flags"][3], 1) << "18: the gate will hear of it";

  EXPECT_EQ(stateAt(out, 1990)["text"][1], " HARRY:") << "19: Harry tells his story";
  EXPECT_EQ(out.word(2450, kHarryDoor), 1) << "19: the oak door open";
  const nlohmann::json& inStable = stateAt(out, 2900);
  EXPECT_EQ(inStable["scene"], "SZ22.SZN") << "19: up the ladder";
  EXPECT_EQ(heldBy(inStable), (std::vector<int32_t>{kKerchief, kSilverKey, kMoney})) << "19: the key kept";
  EXPECT_EQ(inStable["flags"], (nlohmann::json{0, 0, 0, 1})) << "19";
  EXPECT_EQ(out.word(2900, kHarryTalks), 1) << "19: Harry talked once";
}

// Steps 32 and 33, from the state after step 31: the burnt kerchief taken back
// from its rock, over the board still lying there, through a doorway (the snake
// fed long ago), the apple for Harry's ring, his two last words, and up the ladder
// through the door left open.
TEST_F(UndergroundWalkthrough, TheKerchiefTakenBackAndTheAppleForHarrysRing) {
  setAreaWord(story::kSz11, 0, 1);  // the board left across the chasm
  setAreaWord(story::kSz14, 0, 3);  // the snake fed and talked to
  setAreaWord(story::kSz30, 0, 1);  // Harry has told his story
  setAreaWord(story::kSz30, 1, 0);
  setAreaWord(story::kSz30, 2, 1);  // the oak door left open
  setFlag(0, 1);                    // the kerchief burnt in the fire passage
  setFlag(3, 1);
  const std::vector<int32_t> afterStep31 = {kGold, kTar, kApple, kGum, kHeavyKey, kSilverKey, kChestKey, kMoney, kReply};
  saveInTheCave(afterStep31);
  Script s;
  testsupport::restoreGame(s, 1);
  // 32: the kerchief from its rock, over the board, through doorway B.
  s.add(30, "act hand 3");
  s.add(250, "state").add(251, "key Enter");
  s.add(chooseWalk(s, 270), "click 250 190");
  s.add(520, "key Right");
  s.add(chooseWalk(s, 760), "click 94 146");
  s.add(1150, "state");
  // 33: the apple for the ring (three pages), two more talks, up the ladder.
  s.add(1160, "give 10 6");
  for (int t = 0; t < 3; ++t) s.add(1560 + 20 * t, "state").add(1561 + 20 * t, "key Enter");
  s.add(1620, "act talk 6");
  s.add(1760, "state").add(1761, "key Enter");
  s.add(1780, "act talk 6");
  s.add(1920, "state").add(1921, "key Enter");
  s.add(1940, "act hand 3");
  s.add(2500, "state").add(2500, "word 7680");
  const auto r = replay(s, "RES00.VOL/SZ11.SZN");
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);

  const nlohmann::json& taken = stateAt(out, 250);
  EXPECT_EQ(taken["flags"][0], 0) << "32: the kerchief is no longer in the fire";
  std::vector<int32_t> with = afterStep31;
  with.push_back(kKerchief);
  std::sort(with.begin(), with.end());
  EXPECT_EQ(heldBy(taken), with) << "32";
  const nlohmann::json& inPassage = stateAt(out, 1150);
  EXPECT_EQ(inPassage["scene"], "SZ30.SZN") << "32: any doorway leads on";

  EXPECT_EQ(stateAt(out, 1560)["text"][1], " NED:") << "33: Ned offers the apple";
  EXPECT_EQ(stateAt(out, 1600)["text"][1], "It's a gold wedding ring.  A truly") << "33";
  EXPECT_EQ(stateAt(out, 1760)["text"][1], " HARRY:") << "33: the Princess's name";
  EXPECT_EQ(stateAt(out, 1760)["text"][2], "\"When you stand before the Tsar,") << "33";
  EXPECT_EQ(stateAt(out, 1920)["text"][2], "\"Hurry, or you'll end up like me!\"") << "33: he urges haste";
  const nlohmann::json& inStable = stateAt(out, 2500);
  EXPECT_EQ(inStable["scene"], "SZ22.SZN") << "33: through the open door and up";
  std::vector<int32_t> after = with;
  after.erase(std::find(after.begin(), after.end(), kApple));
  after.push_back(kRing);
  std::sort(after.begin(), after.end());
  EXPECT_EQ(heldBy(inStable), after) << "33: the apple for the ring";
  EXPECT_EQ(out.word(2500, kHarryApple), 1) << "33";
  EXPECT_EQ(inStable["flags"], (nlohmann::json{0, 0, 0, 1})) << "33";
}

// The fatal events played through the real program: whatever the hero held and
// whatever the story had come to, he starts over at the market place with the
// first three items, the shared flags and the scenes' words cleared.
TEST_F(UndergroundWalkthrough, TheFatalEventsStartTheStoryOverAtTheMarketPlace) {
  struct Case {
    const char* what;
    std::vector<int32_t> items;
    int32_t kerchiefFlag, guardsFlag, snakeWord;
    const char* action;
  } const cases[] = {
      {"off the near ledge on the way in", {kKerchief, kMilk, kSilverKey, kBoard, kMoney}, 0, 0, 0, "key Right"},
      {"off the near ledge, back for the kerchief",
       {kGold, kTar, kApple, kGum, kHeavyKey, kSilverKey, kChestKey, kMoney, kReply}, 1, 1, 3, "key Right"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setAreaWord(story::kSz11, 0, 0);
    setAreaWord(story::kSz14, 0, c.snakeWord);
    setFlag(0, c.kerchiefFlag);
    setFlag(1, c.guardsFlag);
    setFlag(3, c.snakeWord ? 1 : 0);
    saveInTheCave(c.items);
    Script s;
    testsupport::restoreGame(s, 1);
    s.add(30, "state").add(31, c.action);
    s.statesEveryTick(60, 200);
    const auto r = replay(s, "RES00.VOL/SZ11.SZN");
    ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
    const RunnerLines out(r.lines);
    std::vector<int32_t> held = c.items;
    std::sort(held.begin(), held.end());
    EXPECT_EQ(heldBy(stateAt(out, 30)), held) << "before";
    const int page = out.firstTick([](const nlohmann::json& j) { return j["text"].is_array() && j["text"].size() > 1; });
    ASSERT_GT(page, 0) << "the corpse page";
    EXPECT_EQ((*out.state(page))["text"][1], "Some time later the");
    Script close = s;
    close.add(page + 5, "key Enter").add(page + 40, "state").add(page + 40, "word 7256");
    const auto r2 = replay(close, "RES00.VOL/SZ11.SZN");
    ASSERT_EQ(r2.exitCode, 0);
    const RunnerLines out2(r2.lines);
    const nlohmann::json& after = out2.last();
    EXPECT_EQ(after["scene"], "SZ03.SZN");
    EXPECT_EQ(heldBy(after), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(after["flags"], (nlohmann::json{0, 0, 0, 0}));
    EXPECT_EQ(out2.word(page + 40, kSnakeWord), 0) << "the scenes' words cleared";
  }
}

// ---- The fire passage ------------------------------------------------------------------------

constexpr int32_t kFireLit = 7696, kMonsterAttack = 7704;  // the story-state offsets of its words
constexpr int32_t kLetter = 25;  // the stableman's letter

class FirePassageWalkthrough : public UndergroundWalkthrough {
 protected:
  // A saved game in the fire passage, come through the grid from the bear's
  // chamber, holding `items`, the fire not yet lit.
  void saveInTheFirePassage(const std::vector<int32_t>& items) {
    for (int w = 0; w < 3; ++w) setAreaWord(story::kSz31, w, 0);
    enter(story::kSz31, 23);
    holdExactly(items);
    saveForReplay("walkthrough");
    leave();
  }
};

// Step 24, from the state after step 23: the kerchief set to the stump lights it,
// the beggars sit round the fire, and the way to the cellar is free.
TEST_F(FirePassageWalkthrough, TheKerchiefLightsTheStumpAndTheWayToTheCellarIsFree) {
  for (int i = 0; i < 4; ++i) setFlag(i, 0);
  saveInTheFirePassage({kKerchief, kTar, kSilverKey, kMoney, kLetter});
  Script s;
  testsupport::restoreGame(s, 1);
  s.add(30, "give 1 2");
  s.add(500, "state").add(500, "word 7696").add(500, "word 7704").add(501, "key Enter");
  s.add(520, "key Right");
  s.add(1100, "state");
  const auto r = replay(s, "RES05.VOL/SZ31.SZN");
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);

  const nlohmann::json& lit = stateAt(out, 500);
  EXPECT_EQ(lit["scene"], "SZ31.SZN") << "24";
  EXPECT_EQ(lit["text"][1], "Come on guys enjoy") << "24";
  EXPECT_EQ(lit["text"][2], "the warmth.") << "24";
  EXPECT_EQ(heldBy(lit), (std::vector<int32_t>{kTar, kSilverKey, kMoney, kLetter})) << "24: the kerchief burnt";
  EXPECT_EQ(lit["flags"], (nlohmann::json{1, 0, 0, 0})) << "24: the river will have it";
  EXPECT_EQ(out.word(500, kFireLit), 1) << "24: the stump burns";
  EXPECT_EQ(out.word(500, kMonsterAttack), 0) << "24: kept away from the pool";
  const nlohmann::json& inCellar = stateAt(out, 1100);
  EXPECT_EQ(inCellar["scene"], "SZ20.SZN") << "24: past the beggars and through the low door";
  EXPECT_EQ(heldBy(inCellar), (std::vector<int32_t>{kTar, kSilverKey, kMoney, kLetter})) << "24";
  EXPECT_EQ(inCellar["flags"][0], 1) << "24";
}

// The fire passage's row of the fatal events: a step down into the black pool.
TEST_F(FirePassageWalkthrough, TheWaterMonsterStartsTheStoryOverAtTheMarketPlace) {
  setFlag(0, 0);
  setFlag(1, 1);
  setFlag(3, 1);
  setAreaWord(story::kSz14, 0, 3);
  const std::vector<int32_t> items = {kKerchief, kTar, kSilverKey, kMoney, kLetter};
  saveInTheFirePassage(items);
  Script s;
  testsupport::restoreGame(s, 1);
  s.add(30, "state").add(31, "key Down");
  s.statesEveryTick(40, 300);
  const auto r = replay(s, "RES05.VOL/SZ31.SZN");
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  EXPECT_EQ(heldBy(stateAt(out, 30)), (std::vector<int32_t>{kKerchief, kTar, kSilverKey, kMoney, kLetter})) << "before";
  const int page = out.firstTick([](const nlohmann::json& j) { return j["text"].is_array() && j["text"].size() > 1; });
  ASSERT_GT(page, 0) << "the corpse page";
  EXPECT_EQ((*out.state(page))["text"][1], "Some time later the");
  Script close = s;
  close.add(page + 5, "key Enter").add(page + 40, "state").add(page + 40, "word 7256").add(page + 40, "word 7696");
  const auto r2 = replay(close, "RES05.VOL/SZ31.SZN");
  ASSERT_EQ(r2.exitCode, 0);
  const RunnerLines out2(r2.lines);
  const nlohmann::json& after = out2.last();
  EXPECT_EQ(after["scene"], "SZ03.SZN");
  EXPECT_EQ(heldBy(after), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(after["flags"], (nlohmann::json{0, 0, 0, 0}));
  EXPECT_EQ(out2.word(page + 40, kSnakeWord), 0) << "the scenes' words cleared";
  EXPECT_EQ(out2.word(page + 40, kFireLit), 0);
}

}  // namespace
