// The courtyard: what each row answers, the arrivals and edges, the matrons who
// complain of nothing to chew and swap their honey cake for the gum, what they
// refuse, the girls who only giggle and keep nothing, the swing that never
// rests. Then the real program: the matrons asked through the panel and the
// steps walked up to the left wing, and the reviewed picture.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "palace_scenes.h"
#include "support/runner_lines.h"

using namespace palacetest;
using testsupport::RunnerLines;
using testsupport::runReplay;
using testsupport::Script;

namespace {

constexpr int kArea = 7360;  // the courtyard's SceneArea
constexpr int kTalkedWord = kArea, kGumWord = kArea + 4;
constexpr int kMatronsRow = 3, kGirlsRow = 4;
constexpr int kGirlsSlot = 2;
constexpr int32_t kHoneyCake = 13, kGum = 14;

class CourtyardTest : public PalaceFixture {
 protected:
  bool has(int32_t item) { return scene::hasItem(item) != 0; }
  std::string talkToMatrons() {
    scenetest::given().clear();
    talk(kMatronsRow);
    return answer();
  }
};

TEST_F(CourtyardTest, EveryRowAnswers) {
  checkRows(story::kSz19,
            {
                {0, "say: This is Ned Crumbel, 21.", "can't", "can't", "can't"},
                {1, "say: The courtyard behind the palace.", "can't", "can't", "can't"},
                {2, "say: Tall swing posts of round timber,", "can't", "can't", "can't"},
                {kMatronsRow, "say: Two stout matrons on a bench.",
                 "walk-up 56,128: say: NED: \"Good day, ladies!  What's the", "can't",
                 "walk-up 56,128: say: MATRON: \"What would we do with that?\""},
                {kGirlsRow, "say: Two girls on a swing, to and", "say: GIRLS: \"Hee-hee-hee!  Hee-hee!\"", "rebuff",
                 "say: GIRLS: \"Hee-hee!\""},
                {5, "say: A cart loaded with hay for the", "can't", "can't", "can't"},
            });
}

TEST_F(CourtyardTest, TheHeroArrivesAtTheWayHeCameIn) {
  checkArrivals(story::kSz19, {{10, 148, 156, 0}, {17, 120, 112, 4}, {22, 288, 140, 6}, {32, 148, 156, 0}});
}

TEST_F(CourtyardTest, TheStepsTheStableAndTheArchLeadOn) {
  checkEdges(story::kSz19, {"", "", "SZ17.SZN", "", "SZ22.SZN", "", "SZ10.SZN", ""});
}

TEST_F(CourtyardTest, TheMatronsComplainThenSighThenChewTheGum) {
  enter(story::kSz19, 10);
  current().dropTimers();
  EXPECT_EQ(talkToMatrons(), "walk-up 56,128: say: NED: \"Good day, ladies!  What's the");
  EXPECT_EQ(storyWord(kTalkedWord), 1);
  EXPECT_EQ(talkToMatrons(), "walk-up 56,128: say: MATRON: \"Nothing to chew, nothing at");

  scene::giveItem(kGum);
  scenetest::given().clear();
  use(kGum, kMatronsRow);
  EXPECT_EQ(answer(), "walk-up 56,128: say: NED: \"Here you are, ladies: chewing");
  EXPECT_FALSE(has(kGum));
  EXPECT_TRUE(has(kHoneyCake));
  EXPECT_EQ(storyWord(kGumWord), 1);
  EXPECT_EQ(talkToMatrons(), "walk-up 56,128: say: MATRON: \"Chew, chew, chew...  Bless you,");
}

// The gum works without a talk first; every other item is refused and kept.
TEST_F(CourtyardTest, TheMatronsTakeOnlyTheGum) {
  enter(story::kSz19, 22);
  current().dropTimers();
  for (int32_t item : {1, 6, 16, 25, 26, 24}) {
    SCOPED_TRACE("item " + std::to_string(item));
    scene::giveItem(item);
    scenetest::given().clear();
    use(item, kMatronsRow);
    EXPECT_EQ(answer(), "walk-up 56,128: say: MATRON: \"What would we do with that?\"");
    EXPECT_TRUE(has(item));
  }
  EXPECT_FALSE(has(kHoneyCake));
  EXPECT_EQ(storyWord(kGumWord), 0);
  scene::giveItem(kGum);
  scenetest::given().clear();
  use(kGum, kMatronsRow);
  EXPECT_EQ(answer(), "walk-up 56,128: say: NED: \"Here you are, ladies: chewing");
  EXPECT_TRUE(has(kHoneyCake));
  EXPECT_EQ(storyWord(kTalkedWord), 0) << "no talk was needed";
}

TEST_F(CourtyardTest, TheGirlsGiggleAndKeepNothing) {
  enter(story::kSz19, 10);
  current().dropTimers();
  for (int32_t item : {kGum, 3, 13}) {
    SCOPED_TRACE("item " + std::to_string(item));
    scene::giveItem(item);
    use(item, kGirlsRow);
    EXPECT_EQ(outcome(), "say: GIRLS: \"Hee-hee!\"");
    EXPECT_TRUE(has(item));
  }
}

// The girls show every frame of their swing in turn, a frame every 5 ticks.
TEST_F(CourtyardTest, TheSwingNeverRests) {
  enter(story::kSz19, 10);
  std::set<int> frames;
  for (int i = 0; i < 60; ++i) {
    run(1);
    frames.insert(slot(kGirlsSlot).frame());
  }
  EXPECT_EQ(frames.size(), 8u) << "all eight frames within 60 ticks";
  EXPECT_EQ(slot(kGirlsSlot).spriteSet(), 8);
}

}  // namespace

// ---- The real program ------------------------------------------------------------

namespace {

constexpr const char* kCourtyardStart = "--start-scene RES02.VOL/SZ19.SZN";

TEST(CourtyardReplay, TheMatronsTalkThroughThePanelAndTheStepsLeadUp) {
  testsupport::TempDir dir;
  Script s;
  s.add(5, "act talk 3");
  for (int t = 140; t < 260; t += 4) s.add(t, "key Enter");
  s.add(262, "word " + std::to_string(kTalkedWord));
  chooseWalk(s, 270);
  s.add(370, "click 134 175").add(480, "key Up").add(600, "state");  // below the steps, then up them
  const auto r = runReplay(dir, s.text(), std::string("--seed 3 ") + kCourtyardStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  EXPECT_EQ(out.word(262, kTalkedWord), 1);
  EXPECT_EQ(out.last()["scene"], "SZ17.SZN") << out.last();
}

TEST(CourtyardReplay, TheCourtyardLooksAsReviewed) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "1 key Esc\n40 key F3\n120 click 300 20\n200 shot courtyard.tga\n",
                           std::string("--seed 5 ") + kCourtyardStart);
  ASSERT_EQ(r.exitCode, 0);
  expectLooksAsReviewed(dir, "courtyard.tga", "courtyard");
}

}  // namespace
