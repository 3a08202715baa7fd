// The drinking-house street: what its rows answer, where the hero arrives, its
// four ways out, the beggar who keeps whatever he is given and trades the rusty
// key for the medal, his call once a visit, the pig's thoughts in turn; then the
// real program played headless: the pig talking through the panel, and the
// reviewed picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

// Indices of the scene's area words, read and written through area() and setArea().
enum : int { kMedalTaken, kPigThought, kTalked };
// Row 0 is the hero himself, as the first entry of checkRows shows.
enum : int { kStreetRow = 1, kTavernRow, kPuddleRow, kBeggarRow, kPigRow };
// Item numbers as given with scene::giveItem and checked with has().
constexpr int32_t kMedal = 16, kRustyKey = 21;

class DrinkStreetTest : public TownFixture {
 protected:
  DrinkStreetTest() : TownFixture(story::kSz05) {}
  // Slot n's state lies 1000 * n past the story state, so slot 2 is matched by storyState() +
  // 2000. Returns nullptr if no actor on the layer list points there.
  actors::Actor* actorOfSlot(int n) const {
    const actors::LayerList& list = actors::layerList();
    for (int i = 0; i < list.count(); ++i)
      if (list.entries[i] && list.entries[i]->state == stack_->storyState() + 1000 * n) return list.entries[i];
    return nullptr;
  }
  actors::Actor* pig() const { return actorOfSlot(2); }
};

// The columns are look, talk, hand and use. "nothing" means a walk-up comes first and the answer
// follows it.
TEST_F(DrinkStreetTest, AnswersEveryRow) {
  checkRows({
      {0, kHeroLook, "can't", "can't", "can't"},
      {kStreetRow, "say: A muddy street of log houses.", "can't", "can't", "can't"},
      {kTavernRow, "say: A drinking house.  Songs,", "can't", "nothing", "can't"},  // the hand walks him in
      {kPuddleRow, "say: A puddle as wide as the Volga", "can't", "can't", "can't"},
      {kBeggarRow, "say: An old soldier: one leg, one", "nothing", "can't", "nothing"},  // walked up to
      {kPigRow, "say: A pig.  By the look of it,", "nothing", "say: PIG: \"Oink!\"", "can't"},
  });
}

// Each row gives the scene he came from, then where he stands and which way he faces.
TEST_F(DrinkStreetTest, TheHeroArrivesAtTheEdgeHeCameThrough) {
  checkArrivals({
      {3, 288, 138, 6},   // from the market place
      {6, 148, 112, 4},   // out of the drinking house
      {9, 0, 138, 2},     // from the boy's yard
      {12, 40, 112, 4},   // out of the lane from the digger's yard
      {32, 148, 138, 4},  // after the punishment, and any other way
  });
}

// Of the eight edges, the odd ones have no scene. An edge is solid exactly when it leads nowhere.
TEST_F(DrinkStreetTest, FourWaysLeadOnAndTheRestIsWall) {
  enterFrom(3);
  ASSERT_EQ(edgeCount(0), 8);
  const char* expected[] = {"SZ09.SZN", "", "SZ12.SZN", "", "SZ06.SZN", "", "SZ03.SZN", ""};
  for (int i = 0; i < 8; ++i) {
    const Crossing c = cross(0, i);
    EXPECT_EQ(c.scene, expected[i]) << "edge " << i;
    EXPECT_EQ(c.solid, expected[i][0] == 0) << "edge " << i;
  }
}

// The hand first walks him to (148, 106) facing 0, and the scene change follows only once he
// arrives.
TEST_F(DrinkStreetTest, TheDrinkingHouseIsEnteredByHandAsWellAsOnFoot) {
  enterFrom(3);
  current().dropTimers();
  hand(kTavernRow);
  outcome();
  const WalkUp w = lastWalkUp();
  EXPECT_EQ(w.x, 148);
  EXPECT_EQ(w.y, 106);
  EXPECT_EQ(w.facing, 0);
  EXPECT_EQ(afterWalkUp(), "go: SZ06.SZN");
}

// Only the first talk tells his story and sets kTalked. The loop shows the call for alms repeating
// after that.
TEST_F(DrinkStreetTest, TheBeggarTellsHisStoryOnceThenCallsForAlms) {
  enterFrom(3);
  current().dropTimers();
  talk(kBeggarRow);
  outcome();
  const WalkUp w = lastWalkUp();
  EXPECT_EQ(w.x, 124);
  EXPECT_EQ(w.y, 106);
  EXPECT_EQ(w.facing, 6);
  EXPECT_EQ(afterWalkUp(), "say: NED: \"Good day, grandad.\"");
  EXPECT_EQ(area(kTalked), 1);
  for (int i = 0; i < 2; ++i) {
    talk(kBeggarRow);
    outcome();
    EXPECT_EQ(afterWalkUp(), "say: BEGGAR: \"Kind sir, could you give");
  }
}

// The trade happens at the end of the walk-up, so the medal is still held right after use().
TEST_F(DrinkStreetTest, TheMedalBuysTheRustyKey) {
  enterFrom(3);
  current().dropTimers();
  scene::giveItem(kMedal);
  use(kMedal, kBeggarRow);
  EXPECT_EQ(outcome(), "nothing");
  EXPECT_TRUE(has(kMedal)) << "not before he stands by the beggar";
  EXPECT_EQ(afterWalkUp(), "say: NED: \"Here, grandad: a medal, for");
  EXPECT_FALSE(has(kMedal));
  EXPECT_TRUE(has(kRustyKey));
  EXPECT_EQ(area(kMedalTaken), 1);
  talk(kBeggarRow);
  outcome();
  EXPECT_EQ(afterWalkUp(), "say: BEGGAR: \"God keep you, son!  Have you");
}

// Every other item is taken and yields nothing, and the rusty key stays out of reach.
TEST_F(DrinkStreetTest, HeKeepsAnythingElseForADrunkenCount) {
  enterFrom(3);
  current().dropTimers();
  for (int32_t item : {1, 2, 3, 9, 24, 5}) {
    SCOPED_TRACE("item " + std::to_string(item));
    scene::giveItem(item);
    use(item, kBeggarRow);
    outcome();
    EXPECT_EQ(afterWalkUp(), "say: BEGGAR: \"One... two... er... many!");
    EXPECT_FALSE(has(item)) << "he keeps it";
  }
  EXPECT_EQ(area(kMedalTaken), 0);
  EXPECT_FALSE(has(kRustyKey));
}

// The loop closes each page as it appears and counts it, and rfind with position 0 tests the
// prefix. The second entry goes through the restore path (second argument 1) and must stay silent
// for the same number of ticks.
TEST_F(DrinkStreetTest, HeCallsOutOnceAVisitAndNotAfterARestore) {
  enterFrom(3);
  std::string first;
  int pages = 0;
  for (int tick = 0; tick < 1400; ++tick) {
    if (current().textRequested()) {
      ++pages;
      if (first.empty()) first = shownText();
      closeText();
    }
    stack_->tick();
  }
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(first.rfind("BEGGAR: \"Kind sir, could you give", 0), 0u) << first;
  leave();
  enterFrom(5, 1);
  for (int tick = 0; tick < 1400; ++tick) stack_->tick();
  EXPECT_FALSE(current().textRequested()) << "a restored visit is the same visit";
}

// The walk-up to the pig ends at (212, 150) facing 2. Running its routine gives the pig an animate
// command whose last block word is 0.
TEST_F(DrinkStreetTest, ThePigThinksItsThoughtsInTurn) {
  enterFrom(3);
  current().dropTimers();
  given().clear();
  talk(kPigRow);
  outcome();
  const WalkUp w = lastWalkUp();
  EXPECT_EQ(w.x, 212);
  EXPECT_EQ(w.y, 150);
  EXPECT_EQ(w.facing, 2);
  runRoutine(w.routine);
  const GivenCommand* g = lastGiven(pig());
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->opcode, actors::CmdAnimate) << "its mouth goes first";
  EXPECT_EQ(g->block.back(), 0);
  // The talking animation shows set 9 and says the thought on its last step.
  const actors::AnimationRecord* talking = pig()->animations[actors::kActionAnimationBase];
  ASSERT_NE(talking, nullptr);
  EXPECT_EQ(talking->spriteSet, 9);
  ASSERT_NE(talking->callbacks, nullptr);
  const common::Routine say = talking->callbacks[talking->stepCount - 1];
  ASSERT_NE(say, nullptr);
  // Three thoughts in turn; the fourth call wraps round to the first.
  const char* thoughts[] = {"say: PIG: \"Man thinks he walks the", "say: PIG: \"Everyone seeks something.",
                            "say: PIG: \"Princesses come and go.", "say: PIG: \"Man thinks he walks the"};
  for (const char* expected : thoughts) {
    // act runs the callback as the scene would, so outcome() can read what was said.
    act([say] { say(); });
    EXPECT_EQ(outcome(), expected);
  }
}

}  // namespace

// ---- The real program ------------------------------------------------------------

namespace {

// A fixed seed and starting scene make the headless run repeatable.
constexpr const char* kDrinkStreet = "--seed 7 --start-scene BEGIN.VOL/SZ05.SZN";

// Talking to the pig through the panel: Ned walks to the puddle, the pig's mouth
// goes, and its first thought is on the page.
TEST(DrinkStreetReplay, ThePigThinksAloudWhenSpokenTo) {
  testsupport::TempDir dir;
  Script s;
  // At tick 5 the panel talks to row 5, the pig; the state is sampled every 4 ticks from 80 to
  // 300.
  s.add(5, "act talk 5");
  for (int t = 80; t <= 300; t += 4) s.add(t, "state");
  const auto r = runReplay(dir, s.text(), kDrinkStreet);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  // The first sampled tick whose text is an array is the first tick with a page shown.
  const int said = out.firstTick([](const nlohmann::json& j) { return j["text"].is_array(); });
  ASSERT_GT(said, 0) << "the pig said nothing";
  const nlohmann::json& page = *out.state(said);
  EXPECT_EQ(page["text"][1], " PIG:");
  EXPECT_EQ(page["text"][2], "\"Man thinks he walks the");
  // Ned stands where the walk-up left him when the page appears.
  EXPECT_EQ(page["hero"], (nlohmann::json{{"x", 212}, {"y", 150}, {"area", 0}, {"facing", 2}}));
}

// The screenshot is compared with the reviewed picture kept beside the test.
TEST(DrinkStreetReplay, TheStreetLooksAsReviewed) {
  const std::filesystem::path golden = std::filesystem::path(__FILE__).parent_path() / "golden" / "drink_street.tga";
  const testsupport::Screenshot expected = testsupport::Screenshot::read(golden.string());
  ASSERT_TRUE(expected.ok()) << golden;
  testsupport::TempDir dir;
  // Esc, F3 and a click at the top bring the palette back; F7 picks the walk verb and a click
  // sends Ned walking; the pointer is moved aside before the shot at tick 430.
  const auto r = runReplay(dir,
                           "1 key Esc\n40 key F3\n120 click 300 20\n"        // the palette shown again
                           "130 key Esc\n170 key F7\n240 click 200 196\n"    // the walk verb, and a walk
                           "420 move 310 110\n430 shot street.tga\n",
                           kDrinkStreet);
  ASSERT_EQ(r.exitCode, 0);
  const testsupport::Screenshot shot = testsupport::Screenshot::read(dir.file("street.tga"));
  ASSERT_TRUE(shot.ok());
  const bool samePalette = shot.samePalette(expected);
  const size_t differing = shot.differingPixels(expected);
  // The fresh shot is copied out only on a mismatch, so it can be reviewed and taken as the new
  // picture.
  if (!samePalette || differing)
    std::filesystem::copy_file(dir.file("street.tga"), "drink_street_fresh.tga",
                               std::filesystem::copy_options::overwrite_existing);
  EXPECT_TRUE(samePalette) << "the palette changed; the fresh shot is drink_street_fresh.tga in the test's directory";
  EXPECT_EQ(differing, 0u) << "pixels differ; the fresh shot is drink_street_fresh.tga in the test's directory";
}

}  // namespace
