// The side street: what its rows answer, where the hero arrives, its edges, the old
// woman's passport for the silver key, the knife on the barn door, the man with the
// bag who takes anything and lets the cat out; then the real program played
// headless: the trade through the inventory, a save in the middle of his walk, and
// the reviewed picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "story/kit/layers.h"
#include "story/town_pages.h"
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

// Its words, rows and items.
enum : int { kTalked, kPassportGiven, kCountdown, kBagTraded, kDoorForced, kBrushOff };
enum : int { kLaneRow = 1, kBarnRow, kDoorRow, kFenceRow, kWomanRow, kManRow, kCatRow };
constexpr int32_t kPassport = 9, kKnife = 15, kSilverKey = 19;
constexpr int kManSlot = 1, kCatSlot = 3;

class SideStreetTest : public TownFixture {
 protected:
  SideStreetTest() : TownFixture(story::kSz04) {}
  actors::ActorStateView man() const { return slot(kManSlot); }
  actors::ActorStateView cat() const { return slot(kCatSlot); }
  actors::Actor* manActor() const { return actors::layerList().entries[indexOfSlot(kManSlot)]; }
  int indexOfSlot(int n) const {
    const actors::LayerList& list = actors::layerList();
    for (int i = 0; i < list.count(); ++i)
      if (list.entries[i] && list.entries[i]->state == stack_->storyState() + 1000 * n) return i;
    return -1;
  }
  // The man stands in the lane at (x, y), as on his route.
  void putManAt(int32_t x, int32_t y) {
    man().setX(x);
    man().setY(y);
  }
};

TEST_F(SideStreetTest, AnswersEveryRow) {
  checkRows({
      {0, kHeroLook, "can't", "can't", "can't"},
      {kLaneRow, "say: A dead end.  A grey hut, a big", "can't", "can't", "can't"},
      {kBarnRow, "say: A barn as big as a church,", "can't", "can't", "can't"},
      {kDoorRow, "say: A plank door with a padlock", "can't", "say: It's locked.  The padlock won't", "say: You can't use it with"},
      {kFenceRow, "say: Sunflowers lean over the", "can't", "can't", "can't"},
      {kWomanRow, "say: A poor old woman in a red", "nothing", "can't", "nothing"},  // she is walked up to
      {kCatRow, "say: A cat that walks by itself.", "say: I'm walking by myself", "say: The cat hisses.", "can't"},
  });
  // The man with the bag talks at once; an item he takes at once (below).
  look(kManRow);
  EXPECT_EQ(outcome(), "say: A man with a bulging bag over");
  talk(kManRow);
  EXPECT_EQ(outcome(), "say: MAN WITH A BAG: \"Fancy what's in my bag,");
  hand(kManRow);
  EXPECT_EQ(outcome(), "can't");
}

TEST_F(SideStreetTest, TheHeroArrivesAtTheEdgeHeCameThrough) {
  checkArrivals({
      {3, 0, 136, 2},     // from the market, through the lane's mouth
      {7, 72, 110, 4},    // dropped from the rampart: the path from the town gate
      {8, 236, 140, 6},   // out of the barn
      {32, 120, 136, 4},  // after the punishment, and any other way
      {0, 120, 136, 4},
  });
}

TEST_F(SideStreetTest, TheLaneLeadsToTheMarketAndTheBarnOnceItsDoorIsForced) {
  enterFrom(3);
  ASSERT_EQ(edgeCount(0), 7);
  EXPECT_EQ(cross(0, 0).scene, "SZ03.SZN");
  for (int wall : {1, 2, 3, 5, 6}) {
    const Crossing c = cross(0, wall);
    EXPECT_EQ(c.scene, "") << "edge " << wall;
    EXPECT_TRUE(c.solid) << "edge " << wall;
  }
  EXPECT_EQ(cross(0, 4).scene, "") << "the padlocked door";
  setArea(kDoorForced, 1);
  EXPECT_EQ(cross(0, 4).scene, "SZ08.SZN") << "the forced door";
}

TEST_F(SideStreetTest, TheOldWomanAsksForAPassportThenBrushesHimOff) {
  enterFrom(3);
  current().dropTimers();
  const char* answers[] = {
      "say: NED: \"Good day, granny!  What are",
      "say: OLD WOMAN: \"Don't stand there like a",
      "say: OLD WOMAN: \"No passport, no secrets,",
      "say: OLD WOMAN: \"My eyes are old, but I can",
      "say: OLD WOMAN: \"Don't stand there like a",
  };
  for (const char* expected : answers) {
    talk(kWomanRow);
    EXPECT_EQ(outcome(), "nothing") << "he walks up first";
    const WalkUp w = lastWalkUp();
    EXPECT_EQ(w.x, 164);
    EXPECT_EQ(w.y, 116);
    EXPECT_EQ(w.facing, 6);
    EXPECT_EQ(afterWalkUp(), expected);
  }
  EXPECT_EQ(area(kTalked), 1);
}

TEST_F(SideStreetTest, ThePassportBuysTheSilverKeyAndTheWayUnderground) {
  enterFrom(3);
  current().dropTimers();
  scene::giveItem(kPassport);
  use(kPassport, kWomanRow);
  EXPECT_EQ(outcome(), "nothing");
  EXPECT_TRUE(has(kPassport)) << "not before he stands at her bench";
  const std::string said = afterWalkUp();
  EXPECT_EQ(said, "say: NED: \"Here is a passport for you,");
  EXPECT_FALSE(has(kPassport));
  EXPECT_TRUE(has(kSilverKey));
  EXPECT_EQ(area(kPassportGiven), 1);
  // Her later answers put him on the way instead of asking again.
  talk(kWomanRow);
  outcome();
  EXPECT_EQ(afterWalkUp(), "say: OLD WOMAN: \"Go on, go on!  The old shaft");
  talk(kWomanRow);
  outcome();
  EXPECT_EQ(afterWalkUp(), "say: OLD WOMAN: \"The silver key opens the oak");
}

TEST_F(SideStreetTest, SheRefusesEverythingButAPassportAndItStaysWithTheHero) {
  enterFrom(3);
  current().dropTimers();
  for (int32_t item : {1, 2, 3, 15, 24, 21}) {
    SCOPED_TRACE("item " + std::to_string(item));
    scene::giveItem(item);
    use(item, kWomanRow);
    outcome();
    EXPECT_EQ(afterWalkUp(), "say: OLD WOMAN: \"And what would an old woman");
    EXPECT_TRUE(has(item));
  }
  EXPECT_EQ(area(kPassportGiven), 0);
  EXPECT_FALSE(has(kSilverKey));
}

TEST_F(SideStreetTest, TheKnifeForcesTheBarnDoorAndBreaks) {
  enterFrom(3);
  current().dropTimers();
  scene::giveItem(kKnife);
  use(kKnife, kDoorRow);
  EXPECT_EQ(outcome(), "nothing");
  const WalkUp w = lastWalkUp();
  EXPECT_EQ(w.x, 240);
  EXPECT_EQ(w.y, 140);
  EXPECT_EQ(w.facing, 2);
  EXPECT_EQ(afterWalkUp(), "say: Now you have what you");
  EXPECT_FALSE(has(kKnife));
  EXPECT_EQ(area(kDoorForced), 1);
  EXPECT_EQ(story::kit::frameOf(2), 1) << "the door's picture shows it forced";
  look(kDoorRow);
  EXPECT_EQ(outcome(), "say: The door hangs ajar.  The");
  // The hand now walks him to the door and through it.
  hand(kDoorRow);
  EXPECT_EQ(outcome(), "nothing");
  EXPECT_EQ(afterWalkUp(), "go: SZ08.SZN");
}

TEST_F(SideStreetTest, NothingElseOpensTheDoorNotEvenAKey) {
  enterFrom(3);
  current().dropTimers();
  for (int32_t item : {1, 2, 3, 18, 19, 20, 21, 22, 24}) {
    SCOPED_TRACE("item " + std::to_string(item));
    scene::giveItem(item);
    given().clear();
    use(item, kDoorRow);
    EXPECT_EQ(outcome(), "say: You can't use it with");
    EXPECT_TRUE(has(item));
    EXPECT_EQ(lastWalkUp().routine, -1) << "no walk-up for a refusal";
  }
  EXPECT_EQ(area(kDoorForced), 0);
}

TEST_F(SideStreetTest, TheManWithTheBagTakesAnythingAtOnceAndHandsOverTheBagOnTheHerosSide) {
  struct Case {
    int32_t heroX;
    int32_t turn, action;
  };
  for (const Case& c : {Case{40, 6, 0}, Case{200, 2, 1}}) {
    SCOPED_TRACE("hero at x " + std::to_string(c.heroX));
    enterFrom(3);
    current().dropTimers();
    putManAt(120, 126);
    hero().setX(c.heroX);
    scene::giveItem(3);
    given().clear();
    use(3, kManRow);
    EXPECT_EQ(outcome(), "nothing") << "the page comes once he has handed it over";
    EXPECT_FALSE(has(3)) << "he keeps what he is given";
    EXPECT_EQ(area(kBagTraded), 1);
    EXPECT_EQ(flag(2), 1) << "the shared flag: the cat is out";
    const GivenCommand* g = lastGiven(manActor());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->opcode, actors::CmdProgram);
    EXPECT_EQ(g->level, 100) << "nothing stops him";
    EXPECT_EQ(g->block, (std::vector<int32_t>{100, 0, 7, 3, actors::CmdTurn, c.turn, actors::CmdAnimate, c.action,
                                               actors::CmdCustom, 2}));
    leave();
    setArea(kBagTraded, 0);
  }
}

TEST_F(SideStreetTest, AfterTheHandOverTheCatJumpsOutAndTheManWalksOff) {
  enterFrom(3);
  current().dropTimers();
  putManAt(120, 126);
  man().setFlags(man().flags() & ~7u);  // faces up: the hero is on his right
  scene::giveItem(2);
  use(2, kManRow);
  outcome();
  given().clear();
  runRoutine(2, manActor());
  EXPECT_EQ(outcome(), "say: MAN WITH A BAG: \"A bargain!  Here's the bag,");
  EXPECT_EQ(cat().x(), 142) << "the cat comes out of the bag on his right";
  EXPECT_EQ(cat().y(), 146);
  EXPECT_EQ(cat().frame(), 2) << "crouched in the open bag";
  const GivenCommand* route = lastGiven(manActor());
  ASSERT_NE(route, nullptr);
  EXPECT_EQ(route->opcode, actors::CmdRoute);
  EXPECT_EQ(route->block, (std::vector<int32_t>{7, 0, 7, 0, 1, 2, 120, 126, -48, 126})) << "off to the market side";
  // Once the page is closed the cat jumps (its action, which the player cannot stop).
  for (int i = 0; i < 3; ++i) stack_->tick();
  bool jumped = false;
  for (const GivenCommand& g : given())
    jumped |= g.opcode == actors::CmdAnimate && g.level == 77 && g.block.back() == 0 && g.actor != manActor();
  EXPECT_TRUE(jumped);
  // A second offer: one bag, one bargain.
  scene::giveItem(1);
  use(1, kManRow);
  EXPECT_EQ(outcome(), "say: MAN WITH A BAG: \"One bag, one bargain!\"");
  EXPECT_TRUE(has(1));
}

TEST_F(SideStreetTest, TheManComesByOnOneOfTwoRoutesUntilTheBagIsTraded) {
  for (const int32_t traded : {0, 1}) {
    SCOPED_TRACE("traded " + std::to_string(traded));
    setArea(kBagTraded, traded);
    enterFrom(3);
    if (traded == 0) {
      EXPECT_GE(area(kCountdown), 0);
      EXPECT_LE(area(kCountdown), 100);
    }
    setArea(kCountdown, 2);
    given().clear();
    for (int i = 0; i < 40; ++i) stack_->tick();
    int routes = 0;
    for (const GivenCommand& g : given())
      if (g.opcode == actors::CmdRoute) {
        ++routes;
        const bool a = g.block[5] == 6 && g.block[6] == -32 && g.block[7] == 128;
        const bool b = g.block[5] == 5 && g.block[6] == -32 && g.block[7] == 120;
        EXPECT_TRUE(a || b);
        EXPECT_EQ(g.block[4], 1) << "parked at the end";
      }
    EXPECT_EQ(routes, traded ? 0 : 1);
    leave();
  }
}

TEST_F(SideStreetTest, AFreshEntryAfterTheTradePutsTheCatOnTheRampart) {
  setArea(kBagTraded, 1);
  enterFrom(3);
  EXPECT_EQ(cat().x(), 16);
  EXPECT_EQ(cat().y(), 45);
  EXPECT_EQ(man().x(), 360) << "he comes no more";
  leave();
  setArea(kBagTraded, 0);
  enterFrom(3);
  EXPECT_EQ(cat().x(), 360) << "still in the bag";
}

// The pages' checks, on pages made to fail them.
TEST(TownPages, TheChecksCatchALongLineAHangingWordAndADash) {
  static_assert(story::town::fitsBox(" \n12345678901234567890123456789012345678\n "));
  static_assert(!story::town::fitsBox(" \n123456789012345678901234567890123456789\n "));
  static_assert(story::town::fitsBox(" \nДвадцать пять русских букв, и\nещё девять.\n "));
  static_assert(!story::town::fitsBox("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n21\n22\n23\n24\n25\n26"));
  static_assert(story::town::readsWell(" \nПодсолнухи свесились\nчерез плетень.\n "));
  static_assert(!story::town::readsWell(" \nПодсолнухи свесились через\nплетень.\n "));
  static_assert(!story::town::readsWell(" \nСпустись в колодец и\nступай.\n "));
  static_assert(!story::town::readsWell(" \nЗнаю\n- тропу.\n "));
  static_assert(story::town::readsWell(" \nНет пачпорта - нет и тайн.\n "));
  static_assert(story::town::readsWell(" \nДа по-твоему ли\nвышло?\n "));
  SUCCEED() << "checked when compiled";
}

}  // namespace

// ---- The real program ------------------------------------------------------------

namespace {

constexpr const char* kSideStreet = "--seed 7 --start-scene BEGIN.VOL/SZ04.SZN";

// With seed 7 the man comes in from the market side at once. The floppy disk goes
// to him through the panel; he hands the bag over, the page is read, and the cat
// runs to the rampart and sits on its walkway; he walks off and is parked.
TEST(SideStreetReplay, TheBagForTheFloppyDiskLetsTheCatOut) {
  testsupport::TempDir dir;
  Script s;
  s.add(60, "give 3 6").add(200, "state");
  for (int t = 201; t <= 216; t += 5) s.add(t, "key Enter");
  s.add(400, "state").add(400, "word 1024").add(400, "word 3024").add(400, "word 3028").add(400, "word 7060");
  const auto r = runReplay(dir, s.text(), kSideStreet);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  ASSERT_NE(out.state(200), nullptr);
  EXPECT_EQ((*out.state(200))["text"][1], " MAN WITH A BAG:");
  ASSERT_NE(out.state(400), nullptr);
  const auto& last = *out.state(400);
  EXPECT_EQ(last["text"], nullptr);
  EXPECT_EQ(last["flags"][2], 1);
  EXPECT_EQ(last["quickItem"], 0) << "the floppy disk is gone";
  EXPECT_EQ(out.word(400, 3024), 16) << "the cat sits on the rampart";
  EXPECT_EQ(out.word(400, 3028), 45);
  EXPECT_EQ(out.word(400, 1024), 360) << "the man has gone";
  EXPECT_EQ(out.word(400, 7060), 1);
}

// Talking to the old woman through the panel walks Ned to her bench first.
TEST(SideStreetReplay, TalkingToTheOldWomanWalksNedToHerBench) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "5 act talk 5\n300 state\n301 key Enter\n320 state\n", "--seed 3 --start-scene BEGIN.VOL/SZ04.SZN");
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  ASSERT_NE(out.state(300), nullptr);
  EXPECT_EQ((*out.state(300))["hero"], (nlohmann::json{{"x", 164}, {"y", 116}, {"area", 0}, {"facing", 6}}));
  EXPECT_EQ((*out.state(300))["text"][1], " NED:");
  ASSERT_NE(out.state(320), nullptr);
  EXPECT_EQ((*out.state(320))["text"][1], " OLD WOMAN:");
  EXPECT_EQ((*out.state(320))["text"][15], "show уou the secret ways.\"") << "with the Cyrillic letter, as stored";
}

// The game is saved while the man crosses the lane and restored after he has left:
// he is back where he was, walks on, and is parked at the end of his route.
TEST(SideStreetReplay, ARestoredGamePutsTheManBackOnHisRoute) {
  testsupport::TempDir dir;
  Script s;
  testsupport::saveGame(s, 120, "lane");
  s.add(150, "word 1024").add(150, "word 1028").add(150, "word 7056");
  s.add(900, "word 1024");
  testsupport::restoreGame(s, 920);
  s.add(940, "state").add(940, "word 1024").add(940, "word 1028").add(940, "word 7056");
  s.add(1040, "word 1024").add(1800, "word 1024").add(1800, "word 1028");
  const auto r = runReplay(dir, s.text(), kSideStreet);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  const auto w = [&out](int tick, int offset) { return out.word(tick, offset).value_or(-9999); };
  const int savedX = w(150, 1024);
  ASSERT_GT(savedX, 0) << "he should be in the lane when the game is saved";
  ASSERT_LT(savedX, 320);
  EXPECT_EQ(w(150, 7056), -1) << "his countdown has run out";
  EXPECT_EQ(w(900, 1024), 360) << "parked after his route";
  ASSERT_NE(out.state(940), nullptr);
  EXPECT_EQ((*out.state(940))["scene"], "SZ04.SZN");
  EXPECT_LE(std::abs(w(940, 1024) - savedX), 8) << "restored near " << savedX;
  EXPECT_EQ(w(940, 7056), -1) << "the countdown is not started again";
  EXPECT_NE(w(1040, 1024), w(940, 1024)) << "he walks on";
  EXPECT_EQ(w(1800, 1024), 360) << "and is parked at the end of his route";
  EXPECT_EQ(w(1800, 1028), 260);
}

// The reviewed picture of the side street: the old woman knitting, the man with
// the bag crossing the lane, Ned walked into the middle of it.
TEST(SideStreetReplay, TheSideStreetLooksAsReviewed) {
  const std::filesystem::path golden = std::filesystem::path(__FILE__).parent_path() / "golden" / "side_street.tga";
  const testsupport::Screenshot expected = testsupport::Screenshot::read(golden.string());
  ASSERT_TRUE(expected.ok()) << golden;
  testsupport::TempDir dir;
  const auto r = runReplay(dir,
                           "1 key Esc\n40 key F3\n120 click 300 20\n"  // the palette shown again
                           "130 key Esc\n170 key F7\n240 click 236 214\n"  // the walk verb, and a walk
                           "420 move 310 120\n430 shot street.tga\n",
                           kSideStreet);
  ASSERT_EQ(r.exitCode, 0);
  const testsupport::Screenshot shot = testsupport::Screenshot::read(dir.file("street.tga"));
  ASSERT_TRUE(shot.ok());
  const bool samePalette = shot.samePalette(expected);
  const size_t differing = shot.differingPixels(expected);
  if (!samePalette || differing)
    std::filesystem::copy_file(dir.file("street.tga"), "side_street_fresh.tga",
                               std::filesystem::copy_options::overwrite_existing);
  EXPECT_TRUE(samePalette) << "the palette changed; the fresh shot is side_street_fresh.tga in the test's directory";
  EXPECT_EQ(differing, 0u) << "pixels differ; the fresh shot is side_street_fresh.tga in the test's directory";
}

}  // namespace
