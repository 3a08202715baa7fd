// The fire passage: the beggars who let nobody by until they are warm, the
// kerchief that lights the stump, the pool whose monster ends the story, the
// edges and the arrivals. The script through the real game scene with the built
// data, and the real program from saved games holding the kerchief.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "story/kit/scene_kit.h"
#include "underground_fixture.h"

using namespace scenetest;
using testsupport::RunnerLines;
using testsupport::Script;

namespace firepassage {

constexpr int kPassageRow = 1, kStumpRow = 2, kPoolRow = 3, kRocksRow = 4, kBeggarsRow = 5, kFirelightRow = 6;
constexpr int kFirelightLayer = 1, kStumpLayer = 2;
constexpr int32_t kBurnRoutine = 0, kTalkRoutine = 1;
constexpr int32_t kKerchief = 1, kTar = 7, kHeavyKey = 18, kSilverKey = 19, kMoney = 24, kLetter = 25;
constexpr int32_t kFireWord = 7696;  // the story-state offset of the scene's first word
constexpr const char* kHero = "say: This is Ned Crumbel, 21.";
constexpr const char* kCorpse =
    "Some time later the peasants living in the vicinity fished a decayed corpse out of the river.";
constexpr const char* kNobodyPasses = "say: BEGGARS: \"Nobody passes till we're";

class FirePassageTest : public UndergroundTest {
 protected:
  void enterFrom(int32_t previous, int32_t restored = 0) {
    enter(story::kSz31, previous, restored);
    current().dropTimers();
    given().clear();
  }
  int32_t word(int i) const { return areaWord(story::kSz31, i); }
  void setWords(int32_t fire, int32_t talked = 0) {
    setAreaWord(story::kSz31, 0, fire);
    setAreaWord(story::kSz31, 1, talked);
    setAreaWord(story::kSz31, 2, 0);
  }
  int32_t flag(int i) const { return common::readLe32s(saveRecord().globalFlags + 4 * i); }
  void setFlag(int i, int32_t v) { common::writeLe32(saveRecord().globalFlags + 4 * i, uint32_t(v)); }
  void standIn(int32_t area) {
    hero().setX(area == 0 ? 60 : 220);
    hero().setY(140);
    hero().setArea(area);
  }
  static int32_t beggarsFrame() { return story::kit::characterActor(0)->view().frame(); }
};

TEST_F(FirePassageTest, AnswersEveryRow) {
  setWords(0);
  enterFrom(23);
  checkRows({
      {0, kHero, "can't", "can't", "can't"},
      {kPassageRow, "say: A long passage under the palace.", "can't", "can't", "can't"},
      {kStumpRow, "say: An old stump, dry as tinder.", "can't", "can't", "nothing"},  // the kerchief walks up
      {kPoolRow, "say: Black water.  Something moves", "can't", "can't", "can't"},
      {kRocksRow, "say: Cold wet rocks at the water's", "can't", "can't", "can't"},
      {kBeggarsRow, "say: Frozen beggars, blue with cold.", "nothing", "can't",  // talk walks up
       "say: BEGGARS: \"That won't warm us.  Put a"},
      {kFirelightRow, "say: A long passage under the palace.", "can't", "can't", "can't"},
  });
}

// Every key on every row gets the wrong-key answer; any other item is refused
// (by the beggars in words of their own, and the tar on the stump with why it
// will not catch) and kept.
TEST_F(FirePassageTest, KeysAreTheWrongKeyEverywhereAndNothingElseIsTaken) {
  setWords(0);
  enterFrom(23);
  holdExactly({kTar, kHeavyKey, kSilverKey, kMoney, kLetter});
  for (int row : {kPassageRow, kStumpRow, kPoolRow, kRocksRow, kBeggarsRow, kFirelightRow}) {
    SCOPED_TRACE("row " + std::to_string(row));
    for (int32_t k : {kHeavyKey, kSilverKey, 22}) {
      if (!scene::hasItem(k)) scene::giveItem(k);
      use(k, row);
      EXPECT_EQ(outcome(), "wrong key") << "key " << k;
    }
    for (int32_t item : {kTar, kMoney, kLetter}) {
      use(item, row);
      const char* refusal = row == kBeggarsRow                     ? "say: BEGGARS: \"That won't warm us.  Put a"
                            : row == kStumpRow && item == kTar ? "say: Tar burns, but it won't catch"
                                                               : "can't";
      EXPECT_EQ(outcome(), refusal) << "item " << item;
    }
    EXPECT_FALSE(lastWalkUp().ok) << "nothing but the kerchief walks up";
  }
  EXPECT_EQ(heldItems(), (std::vector<int32_t>{kTar, kHeavyKey, kSilverKey, 22, kMoney, kLetter}));
}

TEST_F(FirePassageTest, EveryPageKeepsTheFormOfTheGamesPagesInBothLanguages) {
  setWords(0);
  checkEveryPage(story::kSz31, 23, 7);
  setWords(1, 1);
  checkEveryPage(story::kSz31, 20, 7);
}

// The kerchief set to the stump from either side: he walks up beside it, the
// kerchief burns, the stump flames, the beggars gather round and the river will
// have the kerchief. A second kerchief (taken back from the river) is kept.
TEST_F(FirePassageTest, TheKerchiefLightsTheStumpFromEitherSide) {
  struct Case {
    int32_t area, spotX, facing;
  } const cases[] = {{0, 116, 2}, {1, 148, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE("area " + std::to_string(c.area));
    setWords(0, 1);
    setFlag(0, 0);
    enterFrom(c.area == 0 ? 23 : 20);
    holdExactly({kKerchief, kTar, kSilverKey});
    standIn(c.area);
    EXPECT_EQ(story::kit::frameOf(kStumpLayer), 0) << "cold";
    EXPECT_LT(beggarsFrame(), 2) << "shivering across the way";
    use(kKerchief, kStumpRow);
    const WalkUp w = lastWalkUp();
    EXPECT_EQ(w.x, c.spotX);
    EXPECT_EQ(w.y, 120);
    EXPECT_EQ(w.facing, c.facing);
    EXPECT_EQ(w.routine, kBurnRoutine);
    EXPECT_EQ(arrive(), "say: Come on guys enjoy");
    EXPECT_EQ(heldItems(), (std::vector<int32_t>{kTar, kSilverKey}));
    EXPECT_EQ(flag(0), 1) << "the kerchief goes to the river";
    EXPECT_EQ(word(0), 1);
    EXPECT_GE(story::kit::frameOf(kStumpLayer), 1) << "burning";
    EXPECT_EQ(story::kit::frameOf(kFirelightLayer), story::kit::frameOf(kStumpLayer)) << "its light on the rock";
    EXPECT_GE(beggarsFrame(), 2) << "round the fire";
    closeText();
    holdExactly({kKerchief});
    use(kKerchief, kStumpRow);
    EXPECT_EQ(arrive(), "say: It's burning already.");
    EXPECT_EQ(heldItems(), (std::vector<int32_t>{kKerchief})) << "the second is kept";
    look(kStumpRow);
    EXPECT_EQ(outcome(), "say: The old stump burns merrily,");
    leave();
  }
}

// A walk-up cancelled on the way and the kerchief dropped elsewhere: at the end of
// a walk-up without the kerchief nothing burns.
TEST_F(FirePassageTest, WithoutTheKerchiefAtTheEndOfTheWalkNothingBurns) {
  setWords(0);
  enterFrom(23);
  holdExactly({kKerchief});
  use(kKerchief, kStumpRow);
  holdExactly({kTar});
  EXPECT_EQ(arrive(), "nothing");
  EXPECT_EQ(word(0), 0);
  EXPECT_EQ(story::kit::frameOf(kStumpLayer), 0);
}

TEST_F(FirePassageTest, TheBeggarsAskForAFireAndBlessTheHeroOnceItBurns) {
  struct Case {
    int32_t fire, talked;
    const char* said;
    int32_t talkedAfter;
    const char* look;
  } const cases[] = {
      {0, 0, "say: BEGGARS: \"Have pity, good man!  We are", 1, "say: Frozen beggars, blue with cold."},
      {0, 1, "say: BEGGARS: \"Brr... a fire...\"", 1, "say: Frozen beggars, blue with cold."},
      {1, 1, "say: BEGGARS: \"Bless you, kind sir!\"", 1, "say: The beggars warm their hands at"},
      {1, 0, "say: BEGGARS: \"Bless you, kind sir!\"", 0, "say: The beggars warm their hands at"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("fire " + std::to_string(c.fire) + " talked " + std::to_string(c.talked));
    setWords(c.fire, c.talked);
    enterFrom(23);
    talk(kBeggarsRow);
    EXPECT_EQ(lastWalkUp().routine, kTalkRoutine);
    EXPECT_EQ(lastWalkUp().x, 116);
    EXPECT_EQ(arrive(), c.said);
    EXPECT_EQ(word(1), c.talkedAfter);
    closeText();
    look(kBeggarsRow);
    EXPECT_EQ(outcome(), c.look);
    leave();
  }
}

// The beggars' edge both ways, before and after the fire, and the exits.
TEST_F(FirePassageTest, TheBeggarsLetNobodyByUntilTheFireBurns) {
  struct Case {
    int area;
    int32_t x, y, fire;
    const char* said;
    const char* to;
    int areaAfter;
  } const cases[] = {
      {0, 132, 104, 0, kNobodyPasses, "", 0},  {0, 132, 104, 1, "nothing", "", 1},
      {1, 132, 176, 0, kNobodyPasses, "", 1},  {1, 132, 176, 1, "nothing", "", 0},
      {0, -16, 176, 0, "go: SZ23.SZN", "SZ23.SZN", 0}, {1, 304, 104, 0, "go: SZ20.SZN", "SZ20.SZN", 1},
      {0, -16, 104, 0, "nothing", "", 0},      {1, 132, 104, 1, "nothing", "", 1},  // the back wall
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("area " + std::to_string(c.area) + " edge " + std::to_string(c.x) + "," + std::to_string(c.y) +
                 (c.fire ? ", burning" : ", cold"));
    setWords(c.fire);
    enterFrom(23);
    standIn(c.area);
    const actors::Barrier* edge = edgeAt(c.area, c.x, c.y);
    ASSERT_NE(edge, nullptr);
    const auto [answer, to] = cross(edge);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(outcome(), c.said);
    EXPECT_EQ(to, c.to);
    EXPECT_EQ(hero().area(), c.areaAfter);
    leave();
  }
}

TEST_F(FirePassageTest, TheHeroArrivesThroughTheGridOrTheCellarDoor) {
  struct Case {
    int32_t from;
    int32_t x, y, facing, area;
  } const cases[] = {{23, 0, 140, 2, 0}, {20, 288, 140, 6, 1}, {3, 0, 140, 2, 0}, {16, 0, 140, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.from));
    setWords(0);
    enterFrom(c.from);
    EXPECT_EQ(hero().x(), c.x);
    EXPECT_EQ(hero().y(), c.y);
    EXPECT_EQ(hero().facing(), c.facing);
    EXPECT_EQ(hero().area(), c.area);
    leave();
  }
}

// Restored with the fire lit, the stump still burns and the beggars sit round it;
// restored cold, they stand in the way.
TEST_F(FirePassageTest, ARestoredGameShowsTheFireAndTheBeggarsAsTheyWere) {
  for (int32_t fire : {1, 0}) {
    SCOPED_TRACE(fire ? "burning" : "cold");
    setWords(fire, 1);
    enterFrom(31, 1);
    EXPECT_EQ(story::kit::frameOf(kStumpLayer) >= 1, fire == 1);
    EXPECT_EQ(story::kit::frameOf(kFirelightLayer), story::kit::frameOf(kStumpLayer));
    EXPECT_EQ(beggarsFrame() >= 2, fire == 1);
    leave();
  }
}

// Into the pool from either half, cold or burning: the monster rises at him, he
// goes under, and the story starts over at the market place with items 1 to 3,
// the shared flags and every scene's words cleared.
TEST_F(FirePassageTest, ThePoolsMonsterStartsTheStoryOver) {
  struct Case {
    int area;
    int32_t x, fire;
    std::vector<int32_t> items;
  } const cases[] = {
      {0, 132, 0, {kKerchief, kTar, kSilverKey, kMoney, kLetter}},
      {1, 304, 1, {kTar, kHeavyKey, kSilverKey, kMoney}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("area " + std::to_string(c.area));
    setWords(c.fire, 1);
    setFlag(0, c.fire);
    setFlag(1, 1);
    setFlag(3, 1);
    setAreaWord(story::kSz14, 0, 3);
    enterFrom(c.area == 0 ? 23 : 20);
    holdExactly(c.items);
    standIn(c.area);
    const auto [answer, to] = cross(edgeAt(c.area, c.x, 176));
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(to, "");
    EXPECT_EQ(word(2), 1) << "the attack under way";
    EXPECT_GT(story::kit::characterActor(1)->view().x(), 0) << "the monster out of its hiding place";
    EXPECT_LT(story::kit::characterActor(1)->view().x(), 320);
    EXPECT_EQ(cross(edgeAt(c.area, c.x, 176)).first, 1) << "a second step changes nothing";
    const std::vector<std::string> pages = playOut(400);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], kCorpse);
    ASSERT_TRUE(scene::sceneControl().requestFlags[0]);
    EXPECT_STREQ(scene::sceneControl().names.sceneFile, "SZ03.SZN");
    EXPECT_EQ(hero().x(), 360) << "gone under";
    EXPECT_EQ(heldItems(), (std::vector<int32_t>{1, 2, 3}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(flag(i), 0) << "flag " << i;
    EXPECT_EQ(word(0), 0);
    EXPECT_EQ(word(2), 0);
    EXPECT_EQ(areaWord(story::kSz14, 0), 0) << "every scene's words";
    leave();
  }
}

// Saved while the monster had him, restored: his end goes on; a fresh visit is no
// attack.
TEST_F(FirePassageTest, ARestoredAttackEndsAsItBeganAndAFreshVisitIsNone) {
  setWords(1, 1);
  setAreaWord(story::kSz31, 2, 1);
  holdExactly({kTar, kMoney});
  enter(story::kSz31, 31, 1);
  const std::vector<std::string> pages = playOut(400);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0], kCorpse);
  EXPECT_STREQ(scene::sceneControl().names.sceneFile, "SZ03.SZN");
  EXPECT_EQ(heldItems(), (std::vector<int32_t>{1, 2, 3}));
  leave();
  setAreaWord(story::kSz31, 2, 1);
  enterFrom(23);
  EXPECT_EQ(word(2), 0);
}

// ---- The real program ------------------------------------------------------------------------

constexpr const char* kPassageStart = "RES05.VOL/SZ31.SZN";

class FirePassageReplay : public FirePassageTest {
 protected:
  void saveInThePassage(const std::vector<int32_t>& items, int32_t fire = 0) {
    setWords(fire, 0);
    setFlag(0, 0);
    enter(story::kSz31, 23);
    holdExactly(items);
    saveForReplay("fire passage");
    leave();
  }
};

// Saved while he walks up to the stump with the kerchief, restored: he goes on,
// the stump catches and the beggars make way.
TEST_F(FirePassageReplay, ARestoredGameLetsTheHeroFinishHisWalkToTheStump) {
  saveInThePassage({kKerchief, kTar});
  Script s;
  testsupport::restoreGame(s, 1);
  s.add(30, "give 1 2");
  s.statesEveryTick(32, 400);
  const auto first = replay(s, kPassageStart);
  ASSERT_EQ(first.exitCode, 0) << (first.lines.empty() ? "" : first.lines.back());
  const RunnerLines walk(first.lines);
  const int halfway = walk.firstTick([](const nlohmann::json& j) { return j["hero"]["x"].get<int>() >= 30; });
  ASSERT_GT(halfway, 0) << "he sets off";
  Script t;
  testsupport::restoreGame(t, 1);
  t.add(30, "give 1 2");
  testsupport::saveGame(t, halfway, "walking");
  const int restore = halfway + testsupport::kSaveTicks + 2;  // before he gets there
  testsupport::restoreGame(t, restore);
  const int back = restore + testsupport::kRestoreTicks + 1;
  t.add(back, "state").add(back, "word 7696");
  t.statesEveryTick(back + 1, back + 300);
  const auto second = replay(t, kPassageStart);
  ASSERT_EQ(second.exitCode, 0) << (second.lines.empty() ? "" : second.lines.back());
  const RunnerLines out(second.lines);
  ASSERT_NE(out.state(back), nullptr);
  EXPECT_LT((*out.state(back))["hero"]["x"].get<int>(), 116) << "restored on the way";
  EXPECT_EQ(out.word(back, kFireWord), 0) << "not yet lit";
  const int lit = out.firstTick([](const nlohmann::json& j) { return j["text"].is_array(); });
  ASSERT_GT(lit, back) << "he went on and lit it";
  EXPECT_EQ((*out.state(lit))["text"][1], "Come on guys enjoy");
  EXPECT_EQ((*out.state(lit))["text"][2], "the warmth.");
  EXPECT_EQ((*out.state(lit))["flags"][0], 1);
}

TEST_F(FirePassageReplay, ThePassageLooksAsReviewed) {
  saveInThePassage({kTar}, 1);
  Script s;
  testsupport::restoreGame(s, 1);
  s.add(100, "shot fire_passage.tga");
  const auto r = replay(s, kPassageStart, 7);
  ASSERT_EQ(r.exitCode, 0);
  expectLooksAsReviewed("fire_passage");
}

}  // namespace firepassage
