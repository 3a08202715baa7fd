// The underground river: its script entered through the real game scene with the
// built data, and the real program played headless from saved games that hold
// the town's items.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/le.h"
#include "story/kit/scene_kit.h"
#include "support/screenshot.h"
#include "underground_fixture.h"

using namespace scenetest;
using testsupport::RunnerLines;
using testsupport::Screenshot;
using testsupport::Script;

namespace {

constexpr int kCaveRow = 1, kChasmRow = 2, kKerchiefRow = 3, kWaterRow = 4, kRocksRow = 5;
constexpr int kChasmLayer = 1, kKerchiefLayer = 2;
constexpr int32_t kKerchief = 1, kBoard = 11, kMilk = 5, kSilverKey = 19, kMoney = 24;
constexpr int32_t kLayBoard = 0, kTakeBoard = 1, kTakeKerchief = 2;
constexpr int kRiverArea = 7220;  // the scene's words in the story state
constexpr const char* kHero = "say: This is Ned Crumbel, 21.";
constexpr const char* kCorpse =
    "Some time later the peasants living in the vicinity fished a decayed corpse out of the river.";

class RiverTest : public UndergroundTest {
 protected:
  // Enters the river scene as if arriving from scene `previous`; a nonzero `restored` is handed to
  // enter as a restored game. It then drops the scene's timers so nothing fires by itself, and
  // clears the record of given commands, so a test sees only the commands its own actions cause.
  void enterFrom(int32_t previous, int32_t restored = 0) {
    enter(story::kSz11, previous, restored);
    current().dropTimers();
    given().clear();
  }
  // Word i of this scene's area in the story state. Word 0 is 1 while the board lies across the
  // chasm, and word 1 is 1 while the hero is falling.
  int32_t word(int i) const { return areaWord(story::kSz11, i); }
  // Global flags sit in the save record as little-endian signed 32-bit values, four bytes each, so
  // flag 1 is read from bytes 4 to 7. Flag 0 is 1 while the burnt kerchief lies on its rock.
  static int32_t flag(int i) { return common::readLe32s(saveRecord().globalFlags + 4 * i); }
  // Writes in the same layout; the cast to unsigned stores a negative value as its
  // two's-complement bits.
  static void setFlag(int i, int32_t v) { common::writeLe32(saveRecord().globalFlags + 4 * i, uint32_t(v)); }
  // Places the hero directly at a point and walk area, with no walk, so a case can start on either
  // ledge or on the board.
  void standAt(int32_t x, int32_t y, int32_t area) {
    hero().setX(x);
    hero().setY(y);
    hero().setArea(area);
  }
  // True when the hero's walk graph has a first area with at least one entry. A missing graph,
  // area table or first area counts as not joined. The tests expect true exactly while the board
  // lies across.
  static bool ledgesJoined() {
    const actors::WalkGraph* g = actors::heroControl().walkGraph;
    return g && g->areas && g->areas[0] && g->areas[0]->count > 0;
  }
};

// ---- What each row answers -------------------------------------------------------------

TEST_F(RiverTest, AnswersEveryRow) {
  setFlag(0, 1);  // the kerchief lies on its rock
  enterFrom(8);
  // Each row gives the answers to look, talk, hand and using an item. "nothing" means the verb
  // started a walk-up and has produced no page yet.
  checkRows({
      {0, kHero, "can't", "can't", "can't"},
      {kCaveRow, "say: A cave under the barn.  Cold", "can't", "can't", "can't"},
      {kChasmRow, "say: A deep chasm.  The river roars", "can't", "can't", "can't"},
      {kKerchiefRow, "say: The Princess's kerchief!  The", "can't", "nothing", "can't"},  // hand walks up
      {kWaterRow, "say: The underground river: cold,", "can't", "can't", "can't"},
      {kRocksRow, "say: Wet rocks, slippery as soap.", "can't", "can't", "can't"},
  });
}

TEST_F(RiverTest, EveryPageKeepsTheFormOfTheGamesPagesInBothLanguages) {
  setFlag(0, 1);
  // 8 is the scene arrived from and 6 is the number of rows, 0 to 5.
  checkEveryPage(story::kSz11, 8, 6);
  setAreaWord(story::kSz11, 0, 1);  // and with the board across
  // Arriving from the passage (14) reaches the pages that only show with the board laid.
  checkEveryPage(story::kSz11, 14, 6);
}

TEST_F(RiverTest, TheHeroArrivesAtTheFootOfTheRungsOrAtThePassage) {
  struct Case {
    int32_t from;
    int32_t x, y, facing, area;
  } const cases[] = {{8, 40, 112, 4, 0}, {14, 292, 136, 6, 2}, {3, 40, 112, 4, 0}, {0, 40, 112, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.from));
    // A leftover x of 77 shows that entering places the hero rather than keeping his old position.
    hero().setX(77);
    enterFrom(c.from);
    EXPECT_EQ(hero().x(), c.x);
    EXPECT_EQ(hero().y(), c.y);
    EXPECT_EQ(hero().facing(), c.facing);
    EXPECT_EQ(hero().area(), c.area);
    EXPECT_EQ(scene::sceneControl().sceneNumber, 11);
    // Leaves between cases so each one enters afresh.
    leave();
  }
}

// ---- The board ------------------------------------------------------------------------

TEST_F(RiverTest, TheBoardIsLaidFromTheLedgeTheHeroStandsOn) {
  struct Case {
    int32_t x, y, area;
    WalkUp spot;
  } const cases[] = {{40, 140, 0, {true, 108, 136, 2, kLayBoard}}, {260, 140, 2, {true, 192, 136, 6, kLayBoard}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("from x " + std::to_string(c.x));
    // The area word outlives leave, so each case lays the board again from an empty chasm.
    setAreaWord(story::kSz11, 0, 0);
    enterFrom(8);
    holdExactly({kKerchief, kBoard});
    standAt(c.x, c.y, c.area);
    EXPECT_FALSE(ledgesJoined());
    // Using the board only starts the walk-up; arrive then runs the lay-board routine. That
    // routine takes the board from his hands, sets word 0 and layer frame 1, and links the ledges
    // in the walk graph.
    use(kBoard, kChasmRow);
    EXPECT_EQ(outcome(), "nothing") << "he walks up first";
    const WalkUp w = lastWalkUp();
    EXPECT_EQ(w.x, c.spot.x);
    EXPECT_EQ(w.y, c.spot.y);
    EXPECT_EQ(w.facing, c.spot.facing);
    EXPECT_EQ(w.routine, c.spot.routine);
    EXPECT_EQ(arrive(), "ok");
    EXPECT_EQ(heldItems(), (std::vector<int32_t>{kKerchief}));
    EXPECT_EQ(word(0), 1);
    EXPECT_EQ(story::kit::frameOf(kChasmLayer), 1);
    EXPECT_TRUE(ledgesJoined()) << "the path search now knows the way across";
    look(kChasmRow);
    EXPECT_EQ(outcome(), "say: A board lies across the chasm.");
    leave();
  }
}

TEST_F(RiverTest, TheBoardIsTakenBackFromEitherLedgeButNotFromUnderfoot) {
  struct Case {
    int32_t x, y, area;
    const char* said;
    bool taken;
  } const cases[] = {{40, 140, 0, "ok", true}, {260, 140, 2, "ok", true}, {148, 136, 1, "nothing", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("from x " + std::to_string(c.x));
    setAreaWord(story::kSz11, 0, 1);
    enterFrom(8);
    // An empty hand makes hasItem(kBoard) show only what the take added.
    holdExactly({});
    standAt(c.x, c.y, c.area);
    EXPECT_TRUE(ledgesJoined());
    hand(kChasmRow);
    EXPECT_EQ(outcome(), "nothing");
    EXPECT_EQ(lastWalkUp().routine, kTakeBoard);
    EXPECT_EQ(arrive(), c.said);
    EXPECT_EQ(scene::hasItem(kBoard) != 0, c.taken);
    EXPECT_EQ(word(0), c.taken ? 0 : 1);
    EXPECT_EQ(story::kit::frameOf(kChasmLayer), c.taken ? 0 : 1);
    EXPECT_EQ(ledgesJoined(), !c.taken);
    leave();
  }
}

TEST_F(RiverTest, TheChasmRefusesEverythingButTheBoard) {
  enterFrom(8);
  // Items 2 and 3 join the named ones; none of them starts a walk-up. With no board across, the
  // hand also answers "can't", so lastWalkUp stays not ok.
  holdExactly({kKerchief, 2, 3, kMilk, kSilverKey, kMoney});
  for (int32_t item : {kKerchief, 2, 3, kMilk, kSilverKey, kMoney}) {
    use(item, kChasmRow);
    EXPECT_EQ(outcome(), "can't") << "item " << item;
  }
  hand(kChasmRow);
  EXPECT_EQ(outcome(), "can't") << "no board to take";
  EXPECT_EQ(heldItems(), (std::vector<int32_t>{kKerchief, 2, 3, kMilk, kSilverKey, kMoney}));
  EXPECT_EQ(word(0), 0);
  EXPECT_FALSE(lastWalkUp().ok);
}

// ---- The kerchief --------------------------------------------------------------------------

TEST_F(RiverTest, TheBurntKerchiefLiesOnItsRockAndIsTakenBack) {
  // The flag is set before entering because the kerchief layer's frame is chosen on entry: 0 shows
  // the kerchief, 1 the bare rock.
  setFlag(0, 1);
  enterFrom(8);
  holdExactly({kMoney});
  EXPECT_EQ(story::kit::frameOf(kKerchiefLayer), 0);
  hand(kKerchiefRow);
  const WalkUp w = lastWalkUp();
  EXPECT_EQ(w.x, 60);
  EXPECT_EQ(w.y, 160);
  EXPECT_EQ(w.facing, 4);
  EXPECT_EQ(w.routine, kTakeKerchief);
  EXPECT_EQ(arrive(), "ok");
  EXPECT_EQ(heldItems(), (std::vector<int32_t>{kKerchief, kMoney}));
  EXPECT_EQ(flag(0), 0);
  EXPECT_EQ(story::kit::frameOf(kKerchiefLayer), 1);
  // A second run of the take routine finishes with kResultDone and adds no second kerchief,
  // because flag 0 is already 0.
  EXPECT_EQ(runRoutine(kTakeKerchief), actors::kResultDone);
  EXPECT_EQ(heldItems(), (std::vector<int32_t>{kKerchief, kMoney})) << "taken once";
  // Gone on the next visit too.
  leave();
  // On re-entry, flag 0 stays 0, so the rock stays bare.
  enterFrom(8);
  EXPECT_EQ(story::kit::frameOf(kKerchiefLayer), 1);
}

TEST_F(RiverTest, TheKerchiefIsOutOfReachFromTheFarLedgeWithoutTheBoard) {
  setFlag(0, 1);
  // Arriving from 14 puts him on the far ledge. Without the board there is no walk-up, only the
  // page naming the chasm.
  enterFrom(14);
  hand(kKerchiefRow);
  EXPECT_EQ(outcome(), "say: The chasm is in the way.  You");
  EXPECT_FALSE(lastWalkUp().ok);
  setAreaWord(story::kSz11, 0, 1);
  leave();
  // Re-entered with word 0 set, the hand walks him across the board to the kerchief.
  enterFrom(14);
  hand(kKerchiefRow);
  EXPECT_EQ(outcome(), "nothing") << "across the board he walks round to it";
  EXPECT_EQ(lastWalkUp().routine, kTakeKerchief);
}

TEST_F(RiverTest, NoKerchiefLiesHereUntilItWasBurnt) {
  setFlag(0, 0);
  enterFrom(8);
  // With flag 0 unset, frame 1 shows. Every one of the width×height picture bytes of the layer is
  // 0.
  EXPECT_EQ(story::kit::frameOf(kKerchiefLayer), 1);
  const actors::Actor* cloth = story::kit::layerActor(kKerchiefLayer);
  ASSERT_NE(cloth, nullptr);
  ASSERT_NE(cloth->picture, nullptr);
  const common::ScreenRect& r = *cloth->rect;
  for (int i = 0; i < r.width * r.height; ++i) ASSERT_EQ(cloth->picture[i], 0) << "nothing to click on";
}

// ---- The edges ------------------------------------------------------------------------------

TEST_F(RiverTest, EachEdgeLeadsOnBlocksOrDropsIntoTheChasm) {
  struct Case {
    int area;
    int32_t x, y;
    bool board;
    const char* to;   // a scene asked for, or ""
    int areaAfter;    // the hero's area afterwards (-1: he falls)
    bool solid;
  } const cases[] = {
      {0, 24, 104, false, "SZ08.SZN", 0, false},   // the rungs
      {0, 0, 104, false, "", 0, true},             // the back wall
      {0, 120, 168, false, "", 0, true},           // the lip over the river
      {0, 120, 128, true, "", 1, false},           // onto the board
      {0, 120, 128, false, "", -1, false},         // no board: into the chasm
      {0, 120, 104, true, "", -1, false},          // beside the board
      {0, 120, 144, true, "", -1, false},
      {1, 120, 144, true, "", 0, false},           // off the board to the near ledge
      {1, 180, 128, true, "", 2, false},           // and to the far one
      {1, 120, 128, true, "", -1, false},          // off its far edge
      {1, 180, 144, true, "", -1, false},          // off its near edge
      {2, 180, 144, true, "", 1, false},           // from the far ledge onto it
      {2, 180, 144, false, "", -1, false},
      {2, 180, 168, true, "", -1, false},
      {2, 312, 104, false, "SZ14.SZN", 2, false},  // the passage to the labyrinth
      {2, 312, 168, false, "", 2, true},
  };
  // For each edge, word 0 chooses whether the board lies across. The hero is placed beside the
  // edge, and crossing it answers 1 in every case. Word 1 becomes 1 only for the falls (areaAfter
  // -1). A non-empty `to` is the scene file the crossing asks for.
  for (const Case& c : cases) {
    SCOPED_TRACE("area " + std::to_string(c.area) + " edge at " + std::to_string(c.x) + "," + std::to_string(c.y) +
                 (c.board ? " with the board" : ""));
    setAreaWord(story::kSz11, 0, c.board ? 1 : 0);
    enterFrom(8);
    standAt(c.x, c.y, c.area);
    const actors::Barrier* edge = edgeAt(c.area, c.x, c.y);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->solid != 0, c.solid);
    const auto [answer, to] = cross(edge);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(to, c.to);
    EXPECT_EQ(word(1), c.areaAfter < 0 ? 1 : 0) << "falling";
    if (c.areaAfter >= 0) {
      EXPECT_EQ(hero().area(), c.areaAfter);
    }
    leave();
  }
}

// ---- The fall -------------------------------------------------------------------------------

TEST_F(RiverTest, AFallIntoTheChasmStartsTheStoryOverAtTheMarketPlace) {
  // Sets every kind of progress the fall must undo: items, including two copies of the money,
  // flags 0, 1 and 3, and the area words of scenes 14 and 3.
  enterFrom(8);
  holdExactly({kKerchief, kMilk, kBoard, kSilverKey, kMoney, kMoney});
  setFlag(0, 1);
  setFlag(1, 1);
  setFlag(3, 1);
  setAreaWord(story::kSz14, 0, 1);  // the snake fed
  setAreaWord(story::kSz03, 0, 1);  // Katherine met
  standAt(116, 112, 0);
  // The edge at 120,104 beside the near ledge drops him in, as in the edge table.
  cross(edgeAt(0, 120, 104));
  ASSERT_FALSE(given().empty());
  EXPECT_EQ(given().front().opcode, actors::CmdIdle);
  EXPECT_EQ(given().front().level, 77) << "no click can save him now";
  EXPECT_EQ(hero().x(), 136) << "over the crack";
  // Runs up to 400 ticks and collects each page shown; a fall shows exactly one page, the corpse.
  const std::vector<std::string> pages = playOut(400);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0], kCorpse);
  // A set request flag together with SZ03.SZN asks the game to move on to the market place.
  ASSERT_TRUE(scene::sceneControl().requestFlags[0]);
  EXPECT_STREQ(scene::sceneControl().names.sceneFile, "SZ03.SZN");
  // The restart leaves items 1, 2 and 3, clears flags 0 to 3, and resets the two area words.
  EXPECT_EQ(heldItems(), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(scene::hasItem(kMoney), 0) << "both copies of the money are gone";
  for (int i = 0; i < 4; ++i) EXPECT_EQ(flag(i), 0) << "flag " << i;
  EXPECT_EQ(areaWord(story::kSz14, 0), 0);
  EXPECT_EQ(areaWord(story::kSz03, 0), 0);
  EXPECT_EQ(hero().x(), 360) << "parked out of sight";
  EXPECT_EQ(hero().depth(), 0) << "and let go, so that the market place can place him";
}

TEST_F(RiverTest, AGameSavedWhileTheHeroFellGoesOnFalling) {
  setAreaWord(story::kSz11, 1, 1);
  holdExactly({kKerchief, kBoard, kMoney});
  // Calls enter directly, unlike enterFrom, so the scene's timers are kept and the fall can run
  // on.
  enter(story::kSz11, 11, 1);  // restored in the middle of the fall
  const std::vector<std::string> pages = playOut(400);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0], kCorpse);
  EXPECT_STREQ(scene::sceneControl().names.sceneFile, "SZ03.SZN");
  EXPECT_EQ(heldItems(), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(RiverTest, AFreshVisitIsNotAFall) {
  // Word 1 is left set as if a fall were under way; a fresh entry (restored 0) clears it.
  setAreaWord(story::kSz11, 1, 1);
  enterFrom(8);
  EXPECT_EQ(word(1), 0);
  // 60 ticks with no scene request show that no fall is running.
  for (int i = 0; i < 60; ++i) stack_->tick();
  EXPECT_FALSE(scene::sceneControl().requestFlags[0]);
}

}  // namespace

// ---- The real program --------------------------------------------------------------------

namespace {

// The scene file the headless program starts in for every replay below.
constexpr const char* kRiverStart = "RES00.VOL/SZ11.SZN";

class RiverReplay : public RiverTest {
 protected:
  // A saved game in the river cave, come down from the barn, holding `items`.
  void saveInTheCave(const std::vector<int32_t>& items, bool boardLaid = false, bool kerchiefThere = false) {
    // The board word and kerchief flag are set before entering, so the saved game carries them.
    // The save is written under the name "river" and the scene is then left.
    setAreaWord(story::kSz11, 0, boardLaid ? 1 : 0);
    setFlag(0, kerchiefThere ? 1 : 0);
    enter(story::kSz11, 8);
    holdExactly(items);
    saveForReplay("river");
    leave();
  }
};

// Every item the hero holds by the state line: the inventory's cells, the
// panel's quick item and the item on the pointer.
std::vector<int32_t> inventoryOf(const nlohmann::json& state) {
  // Collects every nonzero inventory cell and the quick item. When itemFlag is 1, it also adds the
  // pointer's item, which is pointerMode plus one.
  std::vector<int32_t> items;
  for (const auto& v : state["inventory"])
    if (v.get<int>() != 0) items.push_back(v.get<int>());
  if (state["quickItem"].get<int>() != 0) items.push_back(state["quickItem"].get<int>());
  if (state["itemFlag"].get<int>() == 1) items.push_back(state["pointerMode"].get<int>() + 1);
  std::sort(items.begin(), items.end());
  items.erase(std::unique(items.begin(), items.end()), items.end());
  return items;
}

TEST_F(RiverReplay, StepsOffTheNearLedgeAndStartsOverWithTheThreeFirstItems) {
  saveInTheCave({kKerchief, kMilk, kBoard, kSilverKey, kMoney, kMoney}, false, true);
  Script s;
  testsupport::restoreGame(s, 1);
  // Restored at tick 1, he walks right from tick 31, and states are logged every tick from 60 to
  // 160.
  s.add(30, "state").add(31, "key Right");  // he walks on toward the chasm
  s.statesEveryTick(60, 160);
  const auto r = replay(s, kRiverStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  ASSERT_NE(out.state(30), nullptr);
  EXPECT_EQ(inventoryOf(*out.state(30)), (std::vector<int32_t>{1, 5, 11, 19, 24}));
  // The closing page is the first tick whose text is an array of more than one line.
  const int page = out.firstTick([](const nlohmann::json& j) { return j["text"].is_array() && j["text"].size() > 1; });
  ASSERT_GT(page, 0) << "the closing page";
  EXPECT_EQ((*out.state(page))["text"][1], "Some time later the");
  EXPECT_EQ((*out.state(page))["scene"], "SZ11.SZN");
  // The second run repeats the first run's inputs, closes the page with Enter five ticks after it
  // shows, and logs the state 40 ticks later.
  Script close = s;
  close.add(page + 5, "key Enter").add(page + 40, "state");
  const auto r2 = replay(close, kRiverStart);
  ASSERT_EQ(r2.exitCode, 0);
  const RunnerLines out2(r2.lines);
  const nlohmann::json& last = out2.last();
  EXPECT_EQ(last["scene"], "SZ03.SZN");
  EXPECT_EQ(inventoryOf(last), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(last["flags"], (nlohmann::json{0, 0, 0, 0}));
  // After the restart, the market place sets the hero's position itself.
  EXPECT_EQ(last["hero"], (nlohmann::json{{"x", 144}, {"y", 138}, {"area", 0}, {"facing", 0}}));
}

TEST_F(RiverReplay, LaysTheBoardCrossesItAndWalksOnIntoThePassage) {
  saveInTheCave({kKerchief, kBoard});
  Script s;
  testsupport::restoreGame(s, 1);
  // Item 11, the board, is used on row 2, the chasm.
  s.add(30, "give 11 2");
  // At 200 the state and word 0 of area 7220 are logged, and Enter at 205 closes the page.
  s.add(200, "state").add(200, "word 7220").add(205, "key Enter");
  s.add(chooseWalk(s, 215), "click 250 190");  // the far ledge
  s.add(460, "state");
  s.add(470, "key Right");
  s.add(700, "state");
  const auto r = replay(s, kRiverStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  EXPECT_EQ(out.word(200, kRiverArea), 1) << "the board lies across";
  EXPECT_EQ(inventoryOf(*out.state(200)), (std::vector<int32_t>{1}));
  // 108 is the near ledge's walk-up spot seen in TheBoardIsLaidFromTheLedgeTheHeroStandsOn.
  EXPECT_EQ((*out.state(200))["hero"]["x"], 108);
  ASSERT_NE(out.state(460), nullptr);
  EXPECT_EQ((*out.state(460))["hero"]["area"], 2) << "over the board onto the far ledge";
  EXPECT_EQ((*out.state(460))["scene"], "SZ11.SZN");
  EXPECT_EQ((*out.state(700))["scene"], "SZ14.SZN");
}

TEST_F(RiverReplay, ARestoredGameFindsTheHeroOnTheBoardAndHeWalksOn) {
  saveInTheCave({kKerchief}, true);
  Script s;
  testsupport::restoreGame(s, 1);
  const int walking = chooseWalk(s, 20);
  s.add(walking, "click 250 190");
  s.statesEveryTick(walking + 1, walking + 100);
  const auto first = replay(s, kRiverStart);
  ASSERT_EQ(first.exitCode, 0);
  const RunnerLines walk(first.lines);
  // The first tick on which the hero stands in area 1, on the board.
  const int onBoard = walk.firstTick([](const nlohmann::json& j) { return j["hero"]["area"] == 1; });
  ASSERT_GT(onBoard, 0) << "he crosses the board";
  // Saved on the board mid-walk, the game goes on; restored, he is there again and walks on.
  Script t;
  testsupport::restoreGame(t, 1);
  t.add(chooseWalk(t, 20), "click 250 190");
  // The game is saved one tick after he steps onto the board and is restored at onBoard+100. The
  // state kRestoreTicks+1 ticks after that restore must show him back in area 1.
  testsupport::saveGame(t, onBoard + 1, "board");
  t.add(onBoard + 60, "state");
  testsupport::restoreGame(t, onBoard + 100);
  t.add(onBoard + 100 + testsupport::kRestoreTicks + 1, "state");
  t.add(onBoard + 400, "state");
  const auto second = replay(t, kRiverStart);
  ASSERT_EQ(second.exitCode, 0);
  const RunnerLines out(second.lines);
  const nlohmann::json* restored = out.state(onBoard + 100 + testsupport::kRestoreTicks + 1);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ((*restored)["hero"]["area"], 1) << "back on the board";
  EXPECT_EQ(out.last()["hero"]["area"], 2) << "and on across it";
}

// The reviewed picture of the cave: the board across, the kerchief on its rock,
// Ned at the foot of the rungs.
TEST_F(RiverReplay, TheCaveLooksAsReviewed) {
  // The board lies across and the kerchief is on its rock; the screenshot at tick 100 is compared
  // with the reviewed picture.
  saveInTheCave({kKerchief}, true, true);
  Script s;
  testsupport::restoreGame(s, 1);
  s.add(100, "shot river.tga");
  const auto r = replay(s, kRiverStart, 7);
  ASSERT_EQ(r.exitCode, 0);
  expectLooksAsReviewed("river");
}

}  // namespace
