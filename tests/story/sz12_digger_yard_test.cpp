// The digger's yard: what its rows answer, where the hero arrives, its two ways
// out, the voice from the pit (a cry for help once, then a plea), the ladder that
// frees the digger (he climbs out, pays and gives his hint) and the things he will
// not have, in the pit or out of it; then the real program: the voice and a
// refusal through the panel, and the reviewed picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "story/kit/characters.h"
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

enum : int { kFreed, kCalled };
enum : int { kYardRow = 1, kPitRow, kHeapRow, kDiggerRow };
constexpr int kPitLayer = 1;
constexpr int32_t kLadder = 8, kMoney = 24;
constexpr const char* kNoThanksPit = "say: VOICE FROM THE PIT: \"Oh, no, thanks.  I don't";
constexpr const char* kNoThanks = "say: DIGGER: \"Oh, no, thanks.  I don't";

class DiggerYardTest : public TownFixture {
 protected:
  DiggerYardTest() : TownFixture(story::kSz12) {}
  void enterQuietly() {
    enterFrom(5);
    current().dropTimers();
  }
  actors::Actor* digger() const { return story::kit::characterActor(0); }
  // Holds the item down into the pit: the walk-up to its edge, then the answer.
  std::string holdIntoPit(int32_t item) {
    scene::giveItem(item);
    use(item, kPitRow);
    outcome();
    const WalkUp w = lastWalkUp();
    EXPECT_EQ(w.x, 148);
    EXPECT_EQ(w.y, 108);
    EXPECT_EQ(w.facing, 0);
    return afterWalkUp();
  }
};

TEST_F(DiggerYardTest, AnswersEveryRow) {
  checkRows({
      {0, kHeroLook, "can't", "can't", "can't"},
      {kYardRow, "say: A small yard behind the fences.", "can't", "can't", "can't"},
      {kPitRow, "say: A deep pit.  Somebody is down", "nothing", "can't", "nothing"},  // walked up to
      {kHeapRow, "say: A heap of fresh clay and a", "can't", "can't", "can't"},
      {kDiggerRow, "say: A digger covered in clay from",
       "say: DIGGER: \"Mind what I told you: not every well can provide", "can't", kNoThanks},
  });
}

TEST_F(DiggerYardTest, TheHeroArrivesAtTheWayHeCameIn) {
  checkArrivals({
      {5, 148, 156, 0},   // up the lane from the street
      {9, 0, 136, 2},     // through the gap from the boy's yard
      {32, 148, 156, 0},  // after the punishment, and any other way
  });
}

TEST_F(DiggerYardTest, TheGapAndTheLaneLeadOnAndTheRestIsWall) {
  enterQuietly();
  ASSERT_EQ(edgeCount(0), 6);
  const char* expected[] = {"SZ09.SZN", "", "", "", "SZ05.SZN", ""};
  for (int i = 0; i < 6; ++i) {
    const Crossing c = cross(0, i);
    EXPECT_EQ(c.scene, expected[i]) << "edge " << i;
    EXPECT_EQ(c.solid, expected[i][0] == 0) << "edge " << i;
  }
}

TEST_F(DiggerYardTest, TheVoiceCriesForHelpOnceThenPleads) {
  enterQuietly();
  const char* answers[] = {"say: VOICE FROM THE PIT: \"Help!  I dug my well so deep",
                           "say: VOICE FROM THE PIT: \"Get me out of here!\"",
                           "say: VOICE FROM THE PIT: \"Get me out of here!\""};
  for (const char* expected : answers) {
    talk(kPitRow);
    outcome();
    const WalkUp w = lastWalkUp();
    EXPECT_EQ(w.x, 148);
    EXPECT_EQ(w.y, 108);
    EXPECT_EQ(w.facing, 0);
    EXPECT_EQ(afterWalkUp(), expected);
    EXPECT_EQ(area(kCalled), 1);
  }
}

TEST_F(DiggerYardTest, TheLadderFreesTheDiggerWhoPaysAndGivesHisHint) {
  enterQuietly();
  const actors::Actor* man = digger();
  ASSERT_NE(man, nullptr);
  EXPECT_GE(man->view().x(), 320) << "down in the pit, out of sight";
  given().clear();
  EXPECT_EQ(holdIntoPit(kLadder), "nothing") << "he climbs out before he speaks";
  EXPECT_FALSE(has(kLadder));
  EXPECT_TRUE(has(kMoney));
  EXPECT_EQ(area(kFreed), 1);
  EXPECT_EQ(story::kit::frameOf(kPitLayer), 1) << "the ladder stands in the pit";
  EXPECT_EQ(man->view().x(), 188);
  EXPECT_EQ(man->view().y(), 52);
  const GivenCommand* g = lastGiven(man);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->opcode, actors::CmdAnimate);
  EXPECT_EQ(g->block.back(), 0) << "action 0: climbing out";
  // The climb shows his head, his chest, then him standing, and he speaks last.
  const actors::AnimationRecord* climb = man->animations[actors::kActionAnimationBase];
  ASSERT_NE(climb, nullptr);
  ASSERT_EQ(climb->stepCount, 3);
  EXPECT_EQ(climb->frames[0], 2);
  EXPECT_EQ(climb->frames[2], 0);
  const common::Routine speak = climb->callbacks[2];
  ASSERT_NE(speak, nullptr);
  act([speak] { speak(); });
  EXPECT_EQ(outcome(), "say: DIGGER: \"Saved!  God bless you,");
  // Out of the pit there is no one to talk to or to hand things down to.
  look(kPitRow);
  EXPECT_EQ(outcome(), "say: A pit with a ladder in it.");
  talk(kPitRow);
  EXPECT_EQ(outcome(), "can't");
  scene::giveItem(kLadder);
  use(kLadder, kPitRow);
  EXPECT_EQ(outcome(), "can't");
  EXPECT_EQ(area(kFreed), 1);
}

TEST_F(DiggerYardTest, HeWantsNothingElseInThePitOrOutOfIt) {
  enterQuietly();
  for (int32_t item : {1, 5, 12, 21, kMoney}) {
    SCOPED_TRACE("item " + std::to_string(item));
    EXPECT_EQ(holdIntoPit(item), kNoThanksPit);
    EXPECT_TRUE(has(item)) << "the hero keeps it";
    given().clear();
    use(item, kDiggerRow);
    EXPECT_EQ(outcome(), kNoThanks);
    EXPECT_TRUE(has(item));
  }
  EXPECT_EQ(area(kFreed), 0);
}

TEST_F(DiggerYardTest, ALaterVisitFindsHimByThePit) {
  for (int32_t freed : {0, 1}) {
    SCOPED_TRACE("freed " + std::to_string(freed));
    setArea(kFreed, freed);
    enterFrom(9);
    EXPECT_EQ(digger()->view().x(), freed ? 188 : 360);
    EXPECT_EQ(digger()->view().y(), freed ? 52 : 260);
    EXPECT_EQ(story::kit::frameOf(kPitLayer), freed);
    leave();
  }
}

}  // namespace

// ---- The real program ------------------------------------------------------------

namespace {

constexpr const char* kDiggerYard = "--seed 7 --start-scene RES00.VOL/SZ12.SZN";

// Through the panel: talking down into the pit, then holding the first item down.
TEST(DiggerYardReplay, TheVoiceCallsAndRefusesWhatIsNotALadder) {
  testsupport::TempDir dir;
  Script s;
  s.add(5, "act talk 2");
  for (int t = 80; t <= 200; t += 4) s.add(t, "state");
  s.add(201, "key Enter").add(210, "give 1 2");
  for (int t = 280; t <= 400; t += 4) s.add(t, "state");
  const auto r = runReplay(dir, s.text(), kDiggerYard);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  const int called = out.firstTick([](const nlohmann::json& j) { return j["text"].is_array(); });
  ASSERT_GT(called, 0) << "nobody called";
  EXPECT_EQ((*out.state(called))["text"][2], "\"Help!  I dug my well so deep");
  EXPECT_EQ((*out.state(called))["hero"], (nlohmann::json{{"x", 148}, {"y", 108}, {"area", 0}, {"facing", 0}}));
  const int refused = out.firstTick([](const nlohmann::json& j) {
    return j["tick"].get<int>() > 210 && j["text"].is_array();
  });
  ASSERT_GT(refused, 0) << "no answer to the item";
  EXPECT_EQ((*out.state(refused))["text"][2], "\"Oh, no, thanks.  I don't");
}

TEST(DiggerYardReplay, TheYardLooksAsReviewed) {
  const std::filesystem::path golden = std::filesystem::path(__FILE__).parent_path() / "golden" / "digger_yard.tga";
  const testsupport::Screenshot expected = testsupport::Screenshot::read(golden.string());
  ASSERT_TRUE(expected.ok()) << golden;
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "1 move 40 230\n8 shot yard.tga\n", kDiggerYard);
  ASSERT_EQ(r.exitCode, 0);
  const testsupport::Screenshot shot = testsupport::Screenshot::read(dir.file("yard.tga"));
  ASSERT_TRUE(shot.ok());
  const bool samePalette = shot.samePalette(expected);
  const size_t differing = shot.differingPixels(expected);
  if (!samePalette || differing)
    std::filesystem::copy_file(dir.file("yard.tga"), "digger_yard_fresh.tga",
                               std::filesystem::copy_options::overwrite_existing);
  EXPECT_TRUE(samePalette) << "the palette changed; the fresh shot is digger_yard_fresh.tga in the test's directory";
  EXPECT_EQ(differing, 0u) << "pixels differ; the fresh shot is digger_yard_fresh.tga in the test's directory";
}

}  // namespace
