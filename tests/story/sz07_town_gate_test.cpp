// The town gate: what its rows answer, where the hero arrives, the bank and the
// bridge, the merchant's money for the watch, Andron's passport for the money, the
// guard's bribe and his grid, the bell and the inner watch that end in the
// punishment yard; then the real program: the watch, the bribe and the walk into
// the gateway, a save while the guard pulls up the grid, and the reviewed picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "story/kit/layers.h"
#include "support/replay.h"
#include "support/runner_lines.h"
#include "support/screenshot.h"
#include "support/script.h"
#include "town_fixture.h"

using namespace scenetest;
using testsupport::RunnerLines;
using testsupport::runReplay;
using testsupport::Script;

namespace {

// Indices of the gate's area words for area() and setArea(). The replay reads the grid's word by
// address as 7152.
enum : int {
  kTalkedAndron, kPassportSold, kTalkedMerchant, kWatchBought, kTalkedGuard, kGridRaised, kBribeTaken, kBellRung,
  kWatchUnderWay
};
// Rows count from 1, row 0 being the hero. The replay's give commands use 8 for the merchant and 7
// for the guard.
enum : int {
  kGateRow = 1, kGridRow, kBellRow, kStallRow, kBridgeRow, kAndronRow, kGuardRow, kMerchantRow, kCartRow, kFlagRow
};
// Layers whose frame shows the grid and the bell. In the tests below, frame 1 is the raised grid
// and the swinging bell.
enum : int { kGridLayer = 2, kBellLayer = 4 };
constexpr int32_t kWatch = 2, kGold = 4, kPassport = 9, kMoney = 24;

class TownGateTest : public TownFixture {
 protected:
  TownGateTest() : TownFixture(story::kSz07) {}
  // Finds the first actor whose state is the story state plus 1000 times n, skipping empty
  // entries, or null when none matches. The guard is slot 2 and the merchant slot 3.
  actors::Actor* actorOfSlot(int n) const {
    const actors::LayerList& list = actors::layerList();
    for (int i = 0; i < list.count(); ++i)
      if (list.entries[i] && list.entries[i]->state == stack_->storyState() + 1000 * n) return list.entries[i];
    return nullptr;
  }
  actors::Actor* guard() const { return actorOfSlot(2); }
  actors::Actor* merchant() const { return actorOfSlot(3); }
  // Plays the scene for a while, closing every page, until it asks for a scene
  // (and stops there: the next tick would switch to it).
  std::string runUntilAsked(int ticks = 60) {
    for (int i = 0; i < ticks; ++i) {
      closeText();
      if (scene::sceneControl().requestFlags[0]) return scene::sceneControl().names.sceneFile;
      stack_->tick();
    }
    return "";
  }
};

TEST_F(TownGateTest, AnswersEveryRow) {
  // The gate row and the flag row share one look.
  constexpr const char* kGate = "say: The town gate.  Nobody gets";
  // Andron and the merchant answer "nothing" at first because the hero walks up to them. Any item
  // offered to the guard gets his refusal, as the refusal test below shows.
  checkRows({
      {0, kHeroLook, "can't", "can't", "can't"},
      {kGateRow, kGate, "can't", "can't", "can't"},
      {kGridRow, "say: An iron grid, let down across", "can't", "can't", "can't"},
      {kBellRow, "say: The alarm bell.  Touch it,", "can't", "nothing", "can't"},  // the hand walks him up
      {kStallRow, "say: Andron's stall.  On its board,", "can't", "can't", "can't"},
      {kBridgeRow, "say: The moat.  Green water, frogs,", "can't", "can't", "can't"},
      {kAndronRow, "say: Andron, the passport seller.", "nothing", "can't", "nothing"},
      {kGuardRow, "say: The gate guard.  A halberd, a", "nothing", "threat", "say: GUARD: \"What's this?  Keep your"},
      {kMerchantRow, "say: A merchant from the south, in", "nothing", "can't", "nothing"},
      {kCartRow, "say: The merchant's cart, loaded", "can't", "can't", "can't"},
      {kFlagRow, kGate, "can't", "can't", "can't"},
  });
}

TEST_F(TownGateTest, TheHeroArrivesFromTheMarketOrLetOutOfTheTown) {
  checkArrivals({
      {3, 156, 160, 0},   // from the market place, up the road
      {10, 156, 120, 4},  // let out of the town, before the bridge
      {32, 156, 160, 0},  // after the punishment, and any other way
  });
}

TEST_F(TownGateTest, TheBankLeadsToTheMarketTheSideStreetAndTheBridge) {
  enterFrom(3);
  // Ten edges bound the bank and four the bridge.
  ASSERT_EQ(edgeCount(0), 10);
  ASSERT_EQ(edgeCount(1), 4);
  // Expected scene per bank edge: 6 leads to SZ04.SZN, 9 to SZ03.SZN, and every other edge has
  // none.
  const char* bank[] = {"", "", "", "", "", "", "SZ04.SZN", "", "", "SZ03.SZN"};
  for (int i = 0; i < 10; ++i) {
    if (i == 4) continue;  // the foot of the bridge, below
    const Crossing c = cross(0, i);
    EXPECT_EQ(c.scene, bank[i]) << "bank edge " << i;
    // bank[i][0] == 0 tests for an empty scene name. Edges with no scene must be solid and the two
    // exits open.
    EXPECT_EQ(c.solid, bank[i][0] == 0) << "bank edge " << i;
  }
  // Edge 4 leads to no scene but moves the hero into area 1; bridge edge 3 brings him back to area
  // 0.
  EXPECT_EQ(cross(0, 4).scene, "");
  EXPECT_EQ(hero().area(), 1) << "onto the bridge";
  EXPECT_EQ(cross(1, 3).scene, "");
  EXPECT_EQ(hero().area(), 0) << "back onto the bank";
  for (int i : {0, 2}) EXPECT_TRUE(cross(1, i).solid) << "the railings";
  EXPECT_EQ(cross(1, 1).scene, "") << "the grid is down";
  // With the grid down, these crossings request no page. Once the grid is raised, the watchman
  // speaks.
  EXPECT_FALSE(current().textRequested());
}

TEST_F(TownGateTest, TheMerchantBuysTheWatchForMoneyAndNothingElse) {
  enterFrom(3);
  current().dropTimers();
  // The first talk walks the hero to (204,148) facing 2 before the merchant greets him.
  talk(kMerchantRow);
  outcome();
  const WalkUp w = lastWalkUp();
  EXPECT_EQ(w.x, 204);
  EXPECT_EQ(w.y, 148);
  EXPECT_EQ(w.facing, 2);
  EXPECT_EQ(afterWalkUp(), "say: MERCHANT: \"Peace be with you, stranger!");
  // Items 1, 3, 9 and 24 are each refused and kept. Each is removed again so the next case starts
  // without it.
  for (int32_t item : {1, 3, 9, 24}) {
    SCOPED_TRACE("item " + std::to_string(item));
    scene::giveItem(item);
    use(item, kMerchantRow);
    outcome();
    EXPECT_EQ(afterWalkUp(), "say: MERCHANT: \"I don't need it.\"");
    EXPECT_TRUE(has(item));
    scene::takeItem(item);
  }
  scene::giveItem(kWatch);
  // Cleared so the merchant's last command is the one the sale gives him.
  given().clear();
  use(kWatch, kMerchantRow);
  outcome();
  // The sale answers with NED's line: the watch leaves, the money arrives and kWatchBought is set.
  EXPECT_EQ(afterWalkUp(), "say: NED: \"Here is a watch from a land");
  EXPECT_FALSE(has(kWatch));
  EXPECT_TRUE(has(kMoney));
  EXPECT_EQ(area(kWatchBought), 1);
  const GivenCommand* bow = lastGiven(merchant());
  ASSERT_NE(bow, nullptr);
  EXPECT_EQ(bow->opcode, actors::CmdAnimate) << "he bows over his bargain";
  // After the sale, his greeting changes.
  talk(kMerchantRow);
  outcome();
  EXPECT_EQ(afterWalkUp(), "say: MERCHANT: \"Your little clock ticks in my");
}

TEST_F(TownGateTest, AndronSellsOnePassportForMoneyOnly) {
  enterFrom(3);
  current().dropTimers();
  // The first talk gives NED's opening and the second Andron's terms. Both walk the hero to x 36
  // facing 6.
  const char* talks[] = {"say: NED: \"Good day.  What are you", "say: ANDRON: \"Money first, passport after."};
  for (const char* expected : talks) {
    talk(kAndronRow);
    outcome();
    EXPECT_EQ(lastWalkUp().x, 36);
    EXPECT_EQ(lastWalkUp().facing, 6);
    EXPECT_EQ(afterWalkUp(), expected);
  }
  scene::giveItem(kWatch);
  // The watch is refused and kept.
  use(kWatch, kAndronRow);
  outcome();
  EXPECT_EQ(afterWalkUp(), "say: ANDRON: \"What is it?  I told you");
  EXPECT_TRUE(has(kWatch));
  scene::giveItem(kMoney);
  // Money buys the passport: the money is gone, the passport held and kPassportSold set.
  use(kMoney, kAndronRow);
  outcome();
  EXPECT_EQ(afterWalkUp(), "say: ANDRON: \"Money on the counter... one,");
  EXPECT_FALSE(has(kMoney));
  EXPECT_TRUE(has(kPassport));
  EXPECT_EQ(area(kPassportSold), 1);
  // A second money buys nothing: one passport per head.
  scene::giveItem(kMoney);
  use(kMoney, kAndronRow);
  outcome();
  EXPECT_EQ(afterWalkUp(), "say: ANDRON: \"One passport per head, my");
  EXPECT_TRUE(has(kMoney));
  // Talking afterwards gives the post-sale line.
  talk(kAndronRow);
  outcome();
  EXPECT_EQ(afterWalkUp(), "say: ANDRON: \"Keep your passport close,");
}

TEST_F(TownGateTest, TheGuardNamesHisPriceAndKnowsWhereTheHeroHasBeen) {
  struct Case {
    int32_t underground;
    const char* second;
  };
  for (const Case& c : {Case{0, "say: GUARD: \"Pay, or go home.\""},
                        Case{1, "say: GUARD: \"You again?  I could swear I"}}) {
    // The guard's second answer depends on global flag 3.
    SCOPED_TRACE("flag 3 = " + std::to_string(c.underground));
    // kTalkedGuard is reset each round so the first talk is the Halt line again.
    setArea(kTalkedGuard, 0);
    // Global flag 3 is the fourth little-endian 32-bit word, so it sits 3 × 4 = 12 bytes into
    // globalFlags.
    common::writeLe32(saveRecord().globalFlags + 12, uint32_t(c.underground));
    enterFrom(3);
    current().dropTimers();
    talk(kGuardRow);
    outcome();
    const WalkUp w = lastWalkUp();
    EXPECT_EQ(w.x, 176);
    EXPECT_EQ(w.y, 84);
    EXPECT_EQ(w.facing, 2);
    EXPECT_EQ(afterWalkUp(), "say: GUARD: \"Halt!  Nobody enters the");
    talk(kGuardRow);
    outcome();
    EXPECT_EQ(afterWalkUp(), c.second);
    // Leaving ends the visit, so the next round enters afresh.
    leave();
  }
}

TEST_F(TownGateTest, MoneyOrGoldBribesTheGuardWhoPullsUpTheGrid) {
  for (int32_t bribe : {kMoney, kGold}) {
    SCOPED_TRACE("bribe " + std::to_string(bribe));
    // kBribeTaken is reset each round so the second bribe is taken too.
    setArea(kBribeTaken, 0);
    enterFrom(3);
    current().dropTimers();
    scene::giveItem(bribe);
    given().clear();
    use(bribe, kGuardRow);
    EXPECT_EQ(outcome(), "say: GUARD: \"That's better.  Pass and be") << "at once, wherever the hero stands";
    EXPECT_FALSE(has(bribe));
    EXPECT_EQ(area(kBribeTaken), 1);
    // The guard's answer is an animation at level 77. The grid flag stays 0 until the animation's
    // last step runs.
    const GivenCommand* pull = lastGiven(guard());
    ASSERT_NE(pull, nullptr);
    EXPECT_EQ(pull->opcode, actors::CmdAnimate);
    EXPECT_EQ(pull->level, 77);
    EXPECT_EQ(area(kGridRaised), 0) << "not before he has pulled it up";
    // The pull shows set 9 and raises the grid on its last step.
    const actors::AnimationRecord* pulling = guard()->animations[actors::kActionAnimationBase];
    ASSERT_NE(pulling, nullptr);
    EXPECT_EQ(pulling->spriteSet, 9);
    // Runs the last step's callback, index stepCount - 1, through act(), which raises the grid.
    act([pulling] { pulling->callbacks[pulling->stepCount - 1](); });
    EXPECT_EQ(area(kGridRaised), 1);
    // Raising sets the grid layer to frame 1 and changes the grid's look.
    EXPECT_EQ(story::kit::frameOf(kGridLayer), 1);
    look(kGridRow);
    EXPECT_EQ(outcome(), "say: The grid is raised.  Beyond");
    leave();
  }
}

TEST_F(TownGateTest, TheGuardRefusesAnythingElse) {
  enterFrom(3);
  current().dropTimers();
  // Items 1, 2, 3, 9 and 15, the watch and the passport among them, are all refused and kept, and
  // no bribe flag is set.
  for (int32_t item : {1, 2, 3, 9, 15}) {
    scene::giveItem(item);
    use(item, kGuardRow);
    EXPECT_EQ(outcome(), "say: GUARD: \"What's this?  Keep your") << "item " << item;
    EXPECT_TRUE(has(item));
  }
  EXPECT_EQ(area(kBribeTaken), 0);
}

TEST_F(TownGateTest, TheBellBringsTheGuards) {
  enterFrom(3);
  current().dropTimers();
  // The hand walks the hero to (100,118) facing 0.
  hand(kBellRow);
  outcome();
  const WalkUp w = lastWalkUp();
  EXPECT_EQ(w.x, 100);
  EXPECT_EQ(w.y, 118);
  EXPECT_EQ(w.facing, 0);
  // Runs the walk-up's routine straight away rather than ticking the walk to its end.
  runRoutine(w.routine);
  EXPECT_EQ(shownText().rfind("GUARDS: \"Alarm!  Who rang the bell?", 0), 0u) << shownText();
  EXPECT_EQ(story::kit::frameOf(kBellLayer), 1) << "the bell swings";
  // With pages closed, the alarm ends in a request for SZ16A.SZN.
  EXPECT_EQ(runUntilAsked(), "SZ16A.SZN");
}

TEST_F(TownGateTest, BeyondTheRaisedGridTheInnerWatchSeizesTheHero) {
  enterFrom(3);
  current().dropTimers();
  // Setting the grid layer's frame to 1 directly, without the bribe, is enough for the inner watch
  // to act on the bridge.
  story::kit::setFrame(kGridLayer, 1);
  // Crossing bank edge 4 puts the hero on the bridge.
  cross(0, 4);
  given().clear();
  EXPECT_EQ(cross(1, 1).scene, "") << "not at once: the watchman speaks first";
  EXPECT_EQ(shownText().rfind("WATCHMAN: \"And who let you in?", 0), 0u) << shownText();
  const GivenCommand* hold = lastGiven(actors::heroActor());
  ASSERT_NE(hold, nullptr);
  EXPECT_EQ(hold->opcode, actors::CmdIdle);
  EXPECT_EQ(hold->level, 77) << "held";
  EXPECT_EQ(area(kWatchUnderWay), 1);
  EXPECT_EQ(runUntilAsked(), "SZ16A.SZN");
}

TEST_F(TownGateTest, ANewVisitFindsTheGridDownAndTheBellStillButRemembersTheBribe) {
  // All five flags are set before a fresh entry from 3. Entry clears the grid, bell and watch
  // flags and keeps the bribe and the sale.
  setArea(kGridRaised, 1);
  setArea(kBellRung, 1);
  setArea(kWatchUnderWay, 1);
  setArea(kBribeTaken, 1);
  setArea(kPassportSold, 1);
  enterFrom(3);
  EXPECT_EQ(area(kGridRaised), 0);
  EXPECT_EQ(area(kBellRung), 0);
  EXPECT_EQ(area(kWatchUnderWay), 0);
  EXPECT_EQ(area(kBribeTaken), 1);
  EXPECT_EQ(area(kPassportSold), 1);
  leave();
  setArea(kGridRaised, 1);
  // Entered from 7 with 1, as a restore, the raised grid flag stays.
  enterFrom(7, 1);
  EXPECT_EQ(area(kGridRaised), 1) << "a restored game keeps the grid where it was";
}

}  // namespace

// ---- The real program ------------------------------------------------------------

namespace {

// Starts straight at the town gate with seed 7.
constexpr const char* kTownGate = "--seed 7 --start-scene RES00.VOL/SZ07.SZN";

// The watch to the merchant, the money to the guard, and a walk up the bridge
// into the gateway: the inner watch, then the punishment yard's edict for the
// town gate.
std::string bribeAndWalkIn(Script& s) {
  // Gives item 2, the watch, to row 8, the merchant, at tick 5. It then reads the state at 200 and
  // closes the pages at 201, 206 and 211.
  s.add(5, "give 2 8").add(200, "state");
  for (int t = 201; t <= 211; t += 5) s.add(t, "key Enter");
  // Gives item 24, the money, to row 7, the guard, at 240. The state at 400 shows his answer, and
  // Enter closes it.
  s.add(240, "give 24 7").add(400, "state").add(401, "key Enter");
  s.add(420, "word 7152");  // the grid's word
  return s.text();
}

TEST(TownGateReplay, TheBribedGridLeadsToTheInnerWatchAndThePunishment) {
  testsupport::TempDir dir;
  Script s;
  bribeAndWalkIn(s);
  // After checking the grid word at 500, Esc, F7 and a click at (176,110) walk the hero into the
  // gateway; F7 and a click make a walk in the golden test's script too.
  s.add(500, "word 7152").add(520, "key Esc").add(560, "key F7").add(620, "click 176 110");
  // States every four ticks, with Enter every twenty from 642, close the watchman's and the yard's
  // pages whenever they come.
  for (int t = 640; t <= 1100; t += 4) s.add(t, "state");
  for (int t = 642; t <= 1100; t += 20) s.add(t, "key Enter");  // the pages, whenever they come
  const auto r = runReplay(dir, s.text(), kTownGate);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  ASSERT_NE(out.state(200), nullptr);
  EXPECT_EQ((*out.state(200))["text"][2], "\"Here is a watch from a land");
  ASSERT_NE(out.state(400), nullptr);
  EXPECT_EQ((*out.state(400))["text"][2], "\"That's better.  Pass and be");
  EXPECT_EQ(out.word(500, 7152), 1) << "the guard has pulled up the grid";
  // The first page whose second line is the watchman's.
  const int seized = out.firstTick([](const nlohmann::json& j) {
    return j["text"].is_array() && j["text"][1] == " WATCHMAN:";
  });
  ASSERT_GT(seized, 0) << "the inner watch never spoke";
  EXPECT_EQ((*out.state(seized))["hero"]["area"], 1) << "on the bridge, in the gateway";
  const int whipped = out.firstTickIn("SZ16A.SZN");
  EXPECT_GT(whipped, seized);
}

// Saved while the guard pulls the chain, restored after the grid is up: he is back
// in the middle of his pulling, the grid down, and he pulls it up again.
TEST(TownGateReplay, ARestoredGameLetsTheGuardFinishPullingUpTheGrid) {
  testsupport::TempDir dir;
  Script s;
  bribeAndWalkIn(s);
  // The save at 410 falls after the bribe at 240 and its page, but before the grid word is checked
  // at 500.
  testsupport::saveGame(s, 410, "gate");
  s.add(500, "word 7152");
  testsupport::restoreGame(s, 520);
  // At 540, words 2012 and 2016 must read 9, the pulling sprite set the fixture test checks, and a
  // frame from 2 to 5.
  s.add(540, "word 7152").add(540, "word 2012").add(540, "word 2016").add(700, "word 7152");
  const auto r = runReplay(dir, s.text(), kTownGate);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  EXPECT_EQ(out.word(500, 7152), 1) << "up before the restore";
  EXPECT_EQ(out.word(540, 7152), 0) << "the save was made before the grid came up";
  EXPECT_EQ(out.word(540, 2012), 9) << "restored in the middle of his pulling";
  // value_or(-1) makes a missing word fail the range check.
  const int frame = out.word(540, 2016).value_or(-1);
  EXPECT_TRUE(frame >= 2 && frame <= 5) << "a pulling frame, not " << frame;
  EXPECT_EQ(out.word(700, 7152), 1) << "and he pulls it up again";
}

TEST(TownGateReplay, TheTownGateLooksAsReviewed) {
  const std::filesystem::path golden = std::filesystem::path(__FILE__).parent_path() / "golden" / "town_gate.tga";
  const testsupport::Screenshot expected = testsupport::Screenshot::read(golden.string());
  ASSERT_TRUE(expected.ok()) << golden;
  testsupport::TempDir dir;
  // The shot at 430 follows the walk and a mouse move to (310,150).
  const auto r = runReplay(dir,
                           "1 key Esc\n40 key F3\n120 click 300 20\n"       // the palette shown again
                           "130 key Esc\n170 key F7\n240 click 120 200\n"   // the walk verb, and a walk
                           "420 move 310 150\n430 shot gate.tga\n",
                           kTownGate);
  ASSERT_EQ(r.exitCode, 0);
  const testsupport::Screenshot shot = testsupport::Screenshot::read(dir.file("gate.tga"));
  ASSERT_TRUE(shot.ok());
  const bool samePalette = shot.samePalette(expected);
  const size_t differing = shot.differingPixels(expected);
  // Any difference copies the fresh shot under a relative name into the directory the test runs
  // in, replacing an older copy.
  if (!samePalette || differing)
    std::filesystem::copy_file(dir.file("gate.tga"), "town_gate_fresh.tga",
                               std::filesystem::copy_options::overwrite_existing);
  EXPECT_TRUE(samePalette) << "the palette changed; the fresh shot is town_gate_fresh.tga in the test's directory";
  EXPECT_EQ(differing, 0u) << "pixels differ; the fresh shot is town_gate_fresh.tga in the test's directory";
}

}  // namespace
