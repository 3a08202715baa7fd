// The market place: its script entered through the real game scene with the
// built data (unit tests), and the real program played headless (replays). What
// each hotspot row answers is in content_test.cpp.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "actors/barrier.h"
#include "actors/commands.h"
#include "actors/hero.h"
#include "support/replay.h"
#include "support/runner_lines.h"
#include "support/screenshot.h"
#include "support/script.h"
#include "support/story_fixture.h"

using namespace scenetest;
using testsupport::RunnerLines;
using testsupport::runReplay;
using testsupport::Screenshot;
using testsupport::Script;

namespace {

constexpr int kMarketArea = 7036;
constexpr int kKatherineRow = 6;
constexpr int kKatherineSlot = 1;
constexpr int32_t kLetter = 25, kApple = 10, kReply = 26;

class MarketTest : public StoryFixture {
 protected:
  // Enters the market as if the hero came from scene `previous`.
  void enter(int32_t previous, int32_t restored = 0) { StoryFixture::enter(story::kSz03, previous, restored); }
  int32_t word(int offset) const { return storyWord(offset); }
  void setWord(int offset, int32_t v) { setStoryWord(offset, v); }
  int32_t area(int i) const { return word(kMarketArea + 4 * i); }
  actors::ActorStateView katherine() const { return slot(kKatherineSlot); }
  bool has(int32_t item) { return scene::hasItem(item) != 0; }
  // How many places hold the item: the inventory's cells, the panel's quick item
  // and the pointer.
  int copies(int32_t item) {
    int n = (panel_->quickItem() == item) + (pointer_->heldItem() == item);
    for (int c = 0; c < scene::kInventoryColumns; ++c)
      for (int r = 0; r < scene::kInventoryRows; ++r) n += inventory_->cell(c, r).item == item;
    return n;
  }
};

TEST_F(MarketTest, AFreshEntryPlacesKatherineOffScreenAndStartsTheCountdown) {
  setWord(kMarketArea + 8, 1);                  // the letter was given on an earlier visit
  katherine().setX(40);
  enter(2);
  EXPECT_EQ(area(2), 0);
  EXPECT_EQ(katherine().x(), 360);
  EXPECT_EQ(katherine().y(), 260);
  EXPECT_EQ(katherine().scratch(), 0x9F00);
  EXPECT_EQ(katherine().defaultResult(), 6);
  // Set to 1 + random(100), then counted down once at once by the appearance routine.
  EXPECT_GE(area(1), 0);
  EXPECT_LE(area(1), 100);
  // The hero and Katherine stand behind the square and the gate, before the stall.
  const actors::LayerList& list = actors::layerList();
  ASSERT_EQ(list.count(), 7);
  const int heroAt = list.indexOf(actors::heroActor());
  EXPECT_TRUE(heroAt == 2 || heroAt == 3) << heroAt;
  for (int i = 0; i < 7; ++i) {
    if (i == 2 || i == 3) EXPECT_NE(list.entries[i]->state, nullptr) << "entry " << i << " is a character";
    else EXPECT_EQ(list.entries[i]->state, nullptr) << "entry " << i << " is a layer";
  }
}

TEST_F(MarketTest, ARestoredEntryLeavesTheHeroKatherineAndTheCountdownAlone) {
  enter(2);
  stack_->pop();
  hero().setX(212);
  hero().setY(120);
  katherine().setX(100);
  setWord(kMarketArea + 4, 17);
  setWord(kMarketArea + 8, 1);
  enter(5, 1);
  EXPECT_EQ(hero().x(), 212);
  EXPECT_EQ(hero().y(), 120);
  EXPECT_EQ(katherine().x(), 100);
  EXPECT_EQ(area(2), 1);
  EXPECT_EQ(area(1), 17);  // the letter stops the countdown
}

TEST_F(MarketTest, KatherineSetsOffOnceOnOneOfHerTwoRoutesWhenTheCountdownRunsOut) {
  enter(2);
  setWord(kMarketArea + 4, 2);
  given().clear();
  for (int i = 0; i < 40; ++i) stack_->tick();
  ASSERT_EQ(given().size(), 1u);
  const GivenCommand& g = given()[0];
  EXPECT_EQ(g.opcode, actors::CmdRoute);
  EXPECT_EQ(g.level, 7);
  ASSERT_GE(g.block.size(), 6u);
  const bool rightToLeft = g.block[3] == 0 && g.block[5] == 6 && g.block[6] == 352 && g.block[7] == 120;
  const bool leftToRight = g.block[3] == 1 && g.block[5] == 8 && g.block[6] == -32 && g.block[7] == 128;
  EXPECT_TRUE(rightToLeft || leftToRight);
  EXPECT_EQ(g.block[4], 2);  // parked at the end
  EXPECT_EQ(area(1), -1);
  for (int i = 0; i < 40; ++i) stack_->tick();
  EXPECT_EQ(given().size(), 1u) << "she crosses at most once a visit";
}

TEST_F(MarketTest, TheLetterStopsTheCountdown) {
  enter(2);
  setWord(kMarketArea + 4, 2);
  setWord(kMarketArea + 8, 1);
  given().clear();
  for (int i = 0; i < 40; ++i) stack_->tick();
  EXPECT_TRUE(given().empty());
  EXPECT_EQ(area(1), 2);
}

TEST_F(MarketTest, KatherinesSceneRoutinesPlaceAndParkHer) {
  enter(2);
  const scene::SceneEngineTable& engine = scene::sceneEngineTable();
  ASSERT_EQ(engine.routineCount, 3);
  actors::Actor* girl = actors::layerList().entries[3] == actors::heroActor() ? actors::layerList().entries[2]
                                                                                : actors::layerList().entries[3];
  uint8_t record[16] = {};
  struct Case {
    int index;
    int32_t x, y;
  } cases[] = {{0, 352, 120}, {1, -32, 128}, {2, 360, 260}};
  for (const Case& c : cases) {
    katherine().setScratch(0x4000 | 0x0100);
    EXPECT_EQ(engine.routines[c.index](girl, 0, 0, record), actors::kResultDone);
    EXPECT_EQ(katherine().x(), c.x) << "routine " << c.index;
    EXPECT_EQ(katherine().y(), c.y) << "routine " << c.index;
    EXPECT_EQ(katherine().scratch(), c.index == 2 ? 0x0100 : 0x4100) << "routine " << c.index;
  }
}

TEST_F(MarketTest, TalkingTwiceGivesTheIntroductionThenTheShortDialogue) {
  enter(2);
  current().dropTimers();
  talk(kKatherineRow);
  EXPECT_EQ(outcome(), "say: NED: \"Hi, lovely child!\"");
  EXPECT_EQ(area(0), 1);
  talk(kKatherineRow);
  EXPECT_EQ(outcome(), "say: NED: \"In this country everybody");
  // The introduction is heard once per game, even after leaving and coming back.
  leave();
  enter(4);
  current().dropTimers();
  talk(kKatherineRow);
  EXPECT_EQ(outcome(), "say: NED: \"In this country everybody");
}

TEST_F(MarketTest, GivingTheLetterTakesItAndGivesTheAppleAndTheReplyOnce) {
  enter(2);
  current().dropTimers();
  scene::giveItem(kLetter);
  ASSERT_TRUE(has(kLetter));
  use(kLetter, kKatherineRow);
  EXPECT_EQ(outcome(), "say: NED: \"Greetings, strange girl with");
  EXPECT_FALSE(has(kLetter));
  EXPECT_EQ(copies(kLetter), 0);
  EXPECT_EQ(copies(kApple), 1);
  EXPECT_EQ(copies(kReply), 1);
  EXPECT_EQ(area(2), 1);
  // The talk afterwards is still the introduction: the two are independent.
  talk(kKatherineRow);
  EXPECT_EQ(outcome(), "say: NED: \"Hi, lovely child!\"");
}

TEST_F(MarketTest, AnyOtherItemIsRefusedAndChangesNothing) {
  enter(2);
  current().dropTimers();
  for (int32_t item : {1, 2, 3, kApple, kReply}) {
    scene::giveItem(item);
    use(item, kKatherineRow);
    EXPECT_EQ(outcome(), "say: KATHERINE: \"I don't need it.\"") << "item " << item;
    EXPECT_TRUE(has(item)) << "item " << item;
    EXPECT_EQ(area(2), 0);
  }
  EXPECT_FALSE(has(kLetter));
}

TEST_F(MarketTest, TheThreeSidesLeadOnAndTheFrontEdgesOnlyBlock) {
  enter(2);
  const actors::BarrierList edges = actors::heroControl().barriers[0];
  ASSERT_NE(edges, nullptr);
  struct Case {
    const char* volume;
    const char* sceneFile;
  } cases[] = {{"BEGIN.VOL", "SZ05.SZN"}, {"RES00.VOL", "SZ07.SZN"}, {"BEGIN.VOL", "SZ04.SZN"},
               {"BEGIN.VOL", "SZ03.SZN"}, {"BEGIN.VOL", "SZ03.SZN"}};
  for (int i = 0; i < 5; ++i) {
    scene::sceneControl().names = {"BEGIN.VOL", "SZ03.SZN"};
    scene::sceneControl().requestFlags[0] = 0;
    ASSERT_NE(edges[i], nullptr);
    EXPECT_EQ(edges[i]->routine(), 1) << "edge " << i;
    EXPECT_STREQ(scene::sceneControl().names.volume, cases[i].volume) << "edge " << i;
    EXPECT_STREQ(scene::sceneControl().names.sceneFile, cases[i].sceneFile) << "edge " << i;
    EXPECT_EQ(scene::sceneControl().requestFlags[0] != 0, i < 3) << "edge " << i;
    EXPECT_EQ(edges[i]->solid != 0, i >= 3) << "edge " << i;
  }
  EXPECT_EQ(edges[5], nullptr);
}

}  // namespace

// ---- The real program ------------------------------------------------------------

namespace {

constexpr const char* kMarketStart = "--start-scene BEGIN.VOL/SZ03.SZN";

TEST(MarketReplay, EachSideLeadsToItsSceneAndTheSideStreetLeadsBackToTheRightEdge) {
  struct Case {
    const char* key;
    const char* volume;
    const char* scene;
  } cases[] = {{"Right", "BEGIN.VOL", "SZ04.SZN"}, {"Left", "BEGIN.VOL", "SZ05.SZN"}, {"Up", "RES00.VOL", "SZ07.SZN"}};
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    const auto r = runReplay(dir, std::string("1 key ") + c.key + "\n300 state\n", std::string("--seed 3 ") + kMarketStart);
    ASSERT_EQ(r.exitCode, 0);
    const RunnerLines out(r.lines);
    ASSERT_NE(out.state(300), nullptr) << c.key;
    EXPECT_EQ((*out.state(300))["volume"], c.volume) << c.key;
    EXPECT_EQ((*out.state(300))["scene"], c.scene) << c.key;
  }
  // Out through the right side and back: he comes in at the right edge, facing left.
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "1 key Right\n300 key Left\n600 state\n", std::string("--seed 3 ") + kMarketStart);
  ASSERT_EQ(r.exitCode, 0);
  const RunnerLines out(r.lines);
  ASSERT_NE(out.state(600), nullptr);
  EXPECT_EQ((*out.state(600))["scene"], "SZ03.SZN");
  EXPECT_EQ((*out.state(600))["hero"], (nlohmann::json{{"x", 300}, {"y", 138}, {"area", 0}, {"facing", 6}}));
}

TEST(MarketReplay, ARestoredGamePutsKatherineBackOnHerRoute) {
  // With this seed she sets off at once from the left. The game is saved while she
  // crosses, she walks on and is parked off the screen, and the save is restored:
  // she is back where she was and walks on to the right.
  testsupport::TempDir dir;
  Script s;
  testsupport::saveGame(s, 270, "market");
  s.add(300, "word 1024").add(300, "word 1028").add(300, "word 7040");
  s.add(800, "word 1024").add(800, "word 1028");
  testsupport::restoreGame(s, 825);
  s.add(845, "state").add(845, "word 1024").add(845, "word 1028").add(845, "word 7040");
  s.add(950, "word 1024").add(1400, "word 1024").add(1400, "word 1028");
  const auto r = runReplay(dir, s.text(), std::string("--seed 7 ") + kMarketStart);
  ASSERT_EQ(r.exitCode, 0);
  const RunnerLines out(r.lines);
  const auto w = [&out](int tick, int offset) { return out.word(tick, offset).value_or(-9999); };
  const int savedX = w(300, 1024);
  ASSERT_GT(savedX, 0) << "she should be crossing the square when the game is saved";
  ASSERT_LT(savedX, 300);
  EXPECT_EQ(w(300, 7040), -1);
  EXPECT_EQ(w(800, 1024), 360) << "parked after her route";
  EXPECT_EQ(w(800, 1028), 260);
  ASSERT_NE(out.state(845), nullptr);
  EXPECT_EQ((*out.state(845))["scene"], "SZ03.SZN");
  EXPECT_LE(std::abs(w(845, 1024) - savedX), 8) << "restored near " << savedX;
  EXPECT_EQ(w(845, 1028), w(300, 1028));
  EXPECT_EQ(w(845, 7040), -1) << "the countdown is not started again";
  EXPECT_GT(w(950, 1024), w(845, 1024) + 16) << "she walks on";
  EXPECT_EQ(w(1400, 1024), 360) << "and is parked at the end of her route";
  EXPECT_EQ(w(1400, 1028), 260);
}

// The verbs chosen on the control panel and used on the square and on Katherine,
// as a player does: what the text box shows, and the introduction heard once.
TEST(MarketReplay, LookingAndTalkingThroughThePanel) {
  testsupport::TempDir dir;
  Script s;
  s.add(5, "act look 1").add(80, "state").add(81, "key Enter");
  // With seed 7 she comes from the left at once and is on the square by now.
  s.add(120, "act talk 6").add(200, "state").add(201, "key Enter").add(206, "key Enter");
  s.add(210, "word 7036").add(230, "act talk 6").add(260, "state");
  const auto r = runReplay(dir, s.text(), std::string("--seed 7 ") + kMarketStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  ASSERT_NE(out.state(80), nullptr);
  ASSERT_TRUE((*out.state(80))["text"].is_array()) << "no page after look";
  EXPECT_EQ((*out.state(80))["text"][1], "This is where you'll");
  EXPECT_EQ((*out.state(80))["pointerMode"], 5) << "the box waits for the player";
  ASSERT_NE(out.state(200), nullptr);
  EXPECT_EQ((*out.state(200))["text"][1], " NED:");
  EXPECT_EQ((*out.state(200))["text"][2], "\"Hi, lovely child!\"");
  EXPECT_EQ(out.word(210, 7036), 1) << "the introduction is remembered";
  ASSERT_NE(out.state(260), nullptr);
  EXPECT_EQ((*out.state(260))["text"][2], "\"In this country everybody");
}

// Items taken from the panel's quick item and from the inventory, as a player
// does, and used on Katherine: she refuses both, and they stay with the hero.
TEST(MarketReplay, GivingThroughTheInventory) {
  testsupport::TempDir dir;
  Script s;
  s.add(60, "give 3 6").add(200, "state").add(201, "key Enter");  // the quick item
  s.add(220, "give 1 6").add(400, "state").add(401, "key Enter").add(420, "state");  // from its cell
  const auto r = runReplay(dir, s.text(), std::string("--seed 7 ") + kMarketStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  for (int tick : {200, 400}) {
    ASSERT_NE(out.state(tick), nullptr) << tick;
    EXPECT_EQ((*out.state(tick))["text"][1], " KATHERINE:") << tick;
    EXPECT_EQ((*out.state(tick))["text"][2], "\"I don't need it.\"") << tick;
  }
  ASSERT_NE(out.state(420), nullptr);
  const auto& last = *out.state(420);
  EXPECT_EQ(last["itemFlag"], 1) << "item 1 is on the pointer";
  EXPECT_EQ(last["pointerMode"], 0) << "item 1 is on the pointer";
  EXPECT_EQ(last["inventory"][0], 3) << "item 3 took its cell";
  EXPECT_EQ(last["inventory"][1], 2);
}

// The reviewed picture of the market place: Katherine crossing, Ned at his
// starting place. (The first palette of a run shows black until it is applied
// again, so the replay opens and closes the picture screen first.)
TEST(MarketReplay, TheMarketPlaceLooksAsReviewed) {
  const std::filesystem::path golden = std::filesystem::path(__FILE__).parent_path() / "golden" / "market.tga";
  const Screenshot expected = Screenshot::read(golden.string());
  ASSERT_TRUE(expected.ok()) << golden;
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "1 key Esc\n40 key F3\n120 click 300 20\n400 shot market.tga\n",
                           std::string("--seed 7 ") + kMarketStart);
  ASSERT_EQ(r.exitCode, 0);
  const Screenshot shot = Screenshot::read(dir.file("market.tga"));
  ASSERT_TRUE(shot.ok());
  const bool samePalette = shot.samePalette(expected);
  const size_t differing = shot.differingPixels(expected);
  if (!samePalette || differing) std::filesystem::copy_file(dir.file("market.tga"), "market_fresh.tga",
                                                            std::filesystem::copy_options::overwrite_existing);
  EXPECT_TRUE(samePalette) << "the palette changed; the fresh shot is market_fresh.tga in the test's directory";
  EXPECT_EQ(differing, 0u) << "pixels differ; the fresh shot is market_fresh.tga in the test's directory";
}

}  // namespace
