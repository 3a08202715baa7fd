// The underground labyrinth: the snake that wants food and takes whatever it is
// given, the four doorways that lead round in a circle until it is fed, and the
// passage back up to the river. The script through the real game scene with the
// built data, and the real program from saved games holding the town's items.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "story/kit/scene_kit.h"
#include "support/screenshot.h"
#include "underground_fixture.h"

using namespace scenetest;
using testsupport::RunnerLines;
using testsupport::Screenshot;
using testsupport::Script;

namespace {

// Row numbers as checkRows, talk and use take them; row 0 answers with the hero's own description.
constexpr int kHallRow = 1, kWellRow = 2, kFrontRow = 3, kSnakeRow = 4;
constexpr int32_t kTalkRoutine = 0;
// When an item is used on the snake, the walk-up carries the item number itself as its routine, so
// milk (5) walks up with routine 5 while talking walks up with routine 0.
constexpr int32_t feedRoutine(int32_t item) { return item; }  // 1 + item - 1
// Bit flags kept in area word 0 of the labyrinth; the tests set them with | and test them with &.
constexpr int32_t kFed = 1, kTalked = 2, kCircleShown = 4;
constexpr int32_t kKerchief = 1, kMilk = 5, kHoney = 6, kPresent = 13, kSilverKey = 19, kMoney = 24;
constexpr const char* kHero = "say: This is Ned Crumbel, 21.";
constexpr const char* kPromise = "say: SNAKE: \"Now enter any";
constexpr const char* kRubbish = "say: SNAKE: \"Rubbish again!  I told you";

class LabyrinthTest : public UndergroundTest {
 protected:
  // Drops the scene's timers and clears the log of given commands after entering, so that later
  // counts, such as eats(), see only what the test itself causes.
  void enterFrom(int32_t previous, int32_t restored = 0) {
    enter(story::kSz14, previous, restored);
    current().dropTimers();
    given().clear();
  }
  // Word 0 holds the flags above, and word 1 holds the doorway last taken (the doorway test starts
  // it at -1 to mean none).
  int32_t word(int i) const { return areaWord(story::kSz14, i); }
  // The snake's actions given since the last clear.
  static int eats() {
    // Counts CmdAnimate commands with exactly four block values, the last one 0, sent to any actor
    // except the hero.
    int n = 0;
    for (const GivenCommand& g : given())
      n += g.actor != actors::heroActor() && g.opcode == actors::CmdAnimate && g.block.size() == 4 && g.block[3] == 0;
    return n;
  }
};

TEST_F(LabyrinthTest, AnswersEveryRow) {
  enterFrom(11);
  checkRows({
      {0, kHero, "can't", "can't", "can't"},
      {kHallRow, "say: Four doorways, all alike.  A", "can't", "can't", "can't"},
      {kWellRow, "say: An old stone well.  Deep, dark", "can't", "can't", "say: SNAKE: \"Not in my well!\""},
      {kFrontRow, "say: Stalagmites.  For a thousand", "can't", "can't", "can't"},
      {kSnakeRow, "say: A huge snake, fat as a barrel.", "nothing", "say: SNAKE: \"Hsss!  Hands off!\"", "nothing"},
  });
  // After every row has been tried, including the well's refusal, the kerchief is still held.
  EXPECT_TRUE(scene::hasItem(kKerchief)) << "the well keeps nothing";
}

TEST_F(LabyrinthTest, EveryPageKeepsTheFormOfTheGamesPagesInBothLanguages) { checkEveryPage(story::kSz14, 11, 5); }

TEST_F(LabyrinthTest, TheSnakeIsTalkedToBeforeItsWell) {
  // Each case gives the flags before the talk, the line said when Ned arrives, and the flags after
  // it. For example, 0 greets and sets kTalked (2), kTalked asks for food and changes nothing, and
  // fed gives the same line whether or not kTalked is set, without adding it.
  struct Case {
    int32_t wordBefore;
    const char* said;
    int32_t wordAfter;
  } const cases[] = {
      {0, "say: NED: \"Good day, Mister Dragon!  I am", kTalked},
      {kTalked, "say: SNAKE: \"Food!  Bring me food!\"", kTalked},
      {kFed, "say: SNAKE: \"Go on, any door!\"", kFed},
      {kFed | kTalked, "say: SNAKE: \"Go on, any door!\"", kFed | kTalked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("word " + std::to_string(c.wordBefore));
    // Set before entering, so that the visit starts with these flags.
    setAreaWord(story::kSz14, 0, c.wordBefore);
    enterFrom(11);
    talk(kSnakeRow);
    // Whatever the flags, talking walks Ned to the same spot (148,120, facing 0) with the talk
    // routine; arrive() then runs that routine and returns what was said.
    const WalkUp w = lastWalkUp();
    EXPECT_EQ(w.x, 148);
    EXPECT_EQ(w.y, 120);
    EXPECT_EQ(w.facing, 0);
    EXPECT_EQ(w.routine, kTalkRoutine);
    EXPECT_EQ(arrive(), c.said);
    EXPECT_EQ(word(0), c.wordAfter);
    leave();
  }
}

// Whatever the snake is given it takes; food feeds it.
TEST_F(LabyrinthTest, TheSnakeTakesAnyItemAndOnlyFoodFeedsIt) {
  struct Case {
    int32_t item;
    bool fedBefore;
    const char* said;
  } const cases[] = {
      {kMilk, false, kPromise},       {kHoney, false, kPromise},       {kPresent, false, kPromise},
      {kKerchief, false, kRubbish},   {kSilverKey, false, kRubbish},   {kMoney, false, kRubbish},
      {kMilk, true, kPromise},        {kHoney, true, kPromise},        {2, true, kRubbish},
  };
  // Items 5, 6 and 13 draw the promise and set kFed. Items 1, 19 and 24 draw the rubbish line.
  // Once the snake is fed, item 2 still draws the rubbish line.
  for (const Case& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.item) + (c.fedBefore ? ", fed" : ""));
    setAreaWord(story::kSz14, 0, c.fedBefore ? kFed : 0);
    enterFrom(11);
    // Item 3 is held beside the given one, so the held list afterward must be exactly {3}: only
    // the used item goes.
    holdExactly({c.item, 3});
    use(c.item, kSnakeRow);
    // Using the item only starts the walk-up; nothing is said until arrive() runs its routine.
    EXPECT_EQ(outcome(), "nothing") << "he walks up with it first";
    EXPECT_EQ(lastWalkUp().routine, feedRoutine(c.item)) << "the item travels with the walk-up";
    EXPECT_EQ(arrive(), c.said);
    EXPECT_EQ(heldItems(), (std::vector<int32_t>{3})) << "the snake keeps it";
    EXPECT_EQ(eats(), 1) << "and swallows it";
    // kFed is expected to be set if it was set before or if this item drew the promise. For
    // example, the kerchief while unfed leaves it clear, and item 2 while fed keeps it set.
    EXPECT_EQ((word(0) & kFed) != 0, c.fedBefore || std::string(c.said) == kPromise);
    leave();
  }
}

// The milk is taken away between the walk-up and the arrival, so the feed routine finds nothing
// held: it says nothing, leaves kFed clear and sends no swallow.
TEST_F(LabyrinthTest, AnItemDroppedOnTheWayIsNotEaten) {
  enterFrom(11);
  holdExactly({kMilk});
  use(kMilk, kSnakeRow);
  scene::takeItem(kMilk);
  EXPECT_EQ(arrive(), "nothing");
  EXPECT_EQ(word(0) & kFed, 0);
  EXPECT_EQ(eats(), 0);
}

// Each doorway's edge is found by its left x at y 116. Word 1 starts at -1, so a recorded index
// shows that this crossing wrote it. Unfed, every doorway leads back into SZ14 and records its
// index; fed, every doorway leads to SZ30 and word 1 stays -1.
TEST_F(LabyrinthTest, TheDoorwaysLeadRoundInACircleUntilTheSnakeIsFed) {
  struct Case {
    int32_t x;  // the doorway's edge starts here
    int32_t doorway;
  } const doorways[] = {{0, 0}, {64, 1}, {192, 2}, {256, 3}};
  for (bool fed : {false, true})
    for (const auto& d : doorways) {
      SCOPED_TRACE("doorway " + std::to_string(d.doorway) + (fed ? ", fed" : ""));
      setAreaWord(story::kSz14, 0, fed ? kFed : 0);
      setAreaWord(story::kSz14, 1, -1);
      enterFrom(11);
      const auto [answer, to] = cross(edgeAt(0, d.x, 116));
      EXPECT_EQ(answer, 1);
      EXPECT_EQ(to, fed ? "SZ30.SZN" : "SZ14.SZN");
      EXPECT_EQ(word(1), fed ? -1 : d.doorway);
      leave();
    }
}

// The low left edge at y 176 leads back to SZ11. The other points, at the sides and at x 32, 96,
// 224 and 288 between and beyond the doorway starts, must each find a solid edge.
TEST_F(LabyrinthTest, TheOtherEdgesAreTheWayBackToTheRiverAndWalls) {
  enterFrom(11);
  EXPECT_EQ(cross(edgeAt(0, -16, 176)).second, "SZ11.SZN");
  for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{
           {-16, 130}, {-16, 116}, {32, 116}, {96, 116}, {224, 116}, {288, 116}, {304, 116}, {304, 176}}) {
    const actors::Barrier* edge = edgeAt(0, x, y);
    ASSERT_NE(edge, nullptr) << x << "," << y;
    EXPECT_NE(edge->solid, 0) << x << "," << y;
  }
}

// Entering from 14 with word 1 set brings Ned out of the next doorway round (0→80, 1→208, 2→272,
// 3→16), always at y 122 facing 4. Word 0 is not reset between cases, so kCircleShown stays set
// after the first case, and only the first case shows the circle page.
TEST_F(LabyrinthTest, TheHeroComesOutOfTheNextDoorwayAndIsToldOnceThatHeWalkedInACircle) {
  struct Case {
    int32_t taken;
    int32_t x;
  } const cases[] = {{0, 80}, {1, 208}, {2, 272}, {3, 16}};
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE("out of doorway " + std::to_string(c.taken));
    setAreaWord(story::kSz14, 1, c.taken);
    enter(story::kSz14, 14);
    EXPECT_EQ(hero().x(), c.x);
    EXPECT_EQ(hero().y(), 122);
    EXPECT_EQ(hero().facing(), 4);
    const std::vector<std::string> pages = playOut(4);
    if (first) {
      ASSERT_EQ(pages.size(), 1u);
      EXPECT_EQ(pages[0], "Ned has walked in a circle.");
    } else {
      EXPECT_TRUE(pages.empty()) << pages.front();
    }
    EXPECT_NE(word(0) & kCircleShown, 0);
    first = false;
    leave();
  }
}

// Coming from 30 places Ned where doorway 2 leads out (272,122), yet no circle page is shown: only
// arriving from the labyrinth itself shows it. Coming from 3 arrives like coming from 21.
TEST_F(LabyrinthTest, TheHeroArrivesWhereEachNeighbourLeadsIn) {
  struct Case {
    int32_t from;
    int32_t x, y, facing;
  } const cases[] = {{11, 0, 150, 2}, {21, 148, 156, 0}, {30, 272, 122, 4}, {3, 148, 156, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.from));
    enterFrom(c.from);
    EXPECT_EQ(hero().x(), c.x);
    EXPECT_EQ(hero().y(), c.y);
    EXPECT_EQ(hero().facing(), c.facing);
    EXPECT_TRUE(playOut(4).empty()) << "no circle";
    leave();
  }
}

// ---- The real program --------------------------------------------------------------------

constexpr const char* kLabyrinthStart = "RES01.VOL/SZ14.SZN";

// The scene is entered from 11 with the snake flags and the items wanted, and saved as "hall";
// each script restores that save at tick 1.
class LabyrinthReplay : public LabyrinthTest {
 protected:
  void saveInTheHall(const std::vector<int32_t>& items, int32_t snake = 0) {
    setAreaWord(story::kSz14, 0, snake);
    enter(story::kSz14, 11);
    holdExactly(items);
    saveForReplay("hall");
    leave();
  }
};

// At tick 30 item 5 goes to row 4. At 250 the page and area word 7256 are read, with the kFed mask
// applied to the word. Enter at 255 closes the page before the click into doorway B, and by 700
// the scene is SZ30.
TEST_F(LabyrinthReplay, FedWithTheMilkTheSnakeLetsADoorwayLeadToHarrysPassage) {
  saveInTheHall({kKerchief, kMilk, kSilverKey, kMoney});
  Script s;
  testsupport::restoreGame(s, 1);
  s.add(30, "give 5 4");
  s.add(250, "state").add(250, "word 7256");
  s.add(255, "key Enter");
  s.add(chooseWalk(s, 270), "click 94 146");  // into doorway B
  s.add(700, "state");
  const auto r = replay(s, kLabyrinthStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  ASSERT_NE(out.state(250), nullptr);
  EXPECT_EQ((*out.state(250))["text"][2], "\"Now enter any");
  EXPECT_EQ((*out.state(250))["text"][3], "door, and you get where you want!\"");
  EXPECT_EQ(out.word(250, 7256).value_or(0) & kFed, kFed);
  EXPECT_EQ((*out.state(700))["scene"], "SZ30.SZN");
}

// Unfed, the click into doorway B brings Ned out at 208,122, facing 4, which is where doorway 1
// leads out in the doorway test. The first tick with a page shows the circle line.
TEST_F(LabyrinthReplay, UnfedTheDoorwayLeadsRoundToTheNextOne) {
  saveInTheHall({kKerchief});
  Script s;
  testsupport::restoreGame(s, 1);
  s.add(chooseWalk(s, 20), "click 94 146");  // into doorway B
  s.statesEveryTick(100, 400);
  const auto r = replay(s, kLabyrinthStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  // firstTick gives 0 or less when no state matches, hence the check that follows.
  const int page = out.firstTick([](const nlohmann::json& j) { return j["text"].is_array(); });
  ASSERT_GT(page, 0);
  const nlohmann::json& s1 = *out.state(page);
  EXPECT_EQ(s1["scene"], "SZ14.SZN");
  EXPECT_EQ(s1["text"][1], "Ned has walked in a circle.");
  EXPECT_EQ(s1["hero"], (nlohmann::json{{"x", 208}, {"y", 122}, {"area", 0}, {"facing", 4}})) << "out of doorway C";
}

// Saved while he walks up to the snake with the milk, restored: he walks on and
// the snake eats.
TEST_F(LabyrinthReplay, ARestoredGameLetsTheHeroFinishHisWalkUpToTheSnake) {
  saveInTheHall({kKerchief, kMilk});
  Script s;
  testsupport::restoreGame(s, 1);
  s.add(30, "give 5 4");
  s.statesEveryTick(60, 200);
  const auto first = replay(s, kLabyrinthStart);
  ASSERT_EQ(first.exitCode, 0);
  const RunnerLines walk(first.lines);
  const int moving = walk.firstTick([](const nlohmann::json& j) { return j["hero"]["x"] != 0; });
  ASSERT_GT(moving, 0) << "he sets off";
  Script t;
  testsupport::restoreGame(t, 1);
  t.add(30, "give 5 4");
  testsupport::saveGame(t, moving + 1, "walk");
  testsupport::restoreGame(t, moving + 40);
  t.add(moving + 40 + testsupport::kRestoreTicks + 1, "state");
  t.statesEveryTick(moving + 100, moving + 300);
  const auto second = replay(t, kLabyrinthStart);
  ASSERT_EQ(second.exitCode, 0) << (second.lines.empty() ? "" : second.lines.back());
  const RunnerLines out(second.lines);
  const nlohmann::json* restored = out.state(moving + 40 + testsupport::kRestoreTicks + 1);
  ASSERT_NE(restored, nullptr);
  EXPECT_LT((*restored)["hero"]["x"].get<int>(), 148) << "still on his way";
  const int promise = out.firstTick([](const nlohmann::json& j) { return j["text"].is_array(); });
  ASSERT_GT(promise, 0) << "he arrives and the snake eats";
  EXPECT_EQ((*out.state(promise))["text"][2], "\"Now enter any");
}

// A shot taken at tick 100 after the hall save is restored is compared with the reviewed picture.
TEST_F(LabyrinthReplay, TheHallLooksAsReviewed) {
  saveInTheHall({kKerchief});
  Script s;
  testsupport::restoreGame(s, 1);
  s.add(100, "shot labyrinth.tga");
  const auto r = replay(s, kLabyrinthStart, 7);
  ASSERT_EQ(r.exitCode, 0);
  expectLooksAsReviewed("labyrinth");
}

}  // namespace
