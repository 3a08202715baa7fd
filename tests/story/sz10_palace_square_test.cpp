// The palace square: what each row answers, where the hero arrives from each
// neighbour, where each edge leads, Ned's first remark and the pigeons; then the
// real program walking through the square's ways out and its reviewed picture.
#include <gtest/gtest.h>

#include <string>

#include "palace_scenes.h"
#include "support/runner_lines.h"

using namespace palacetest;
using testsupport::RunnerLines;
using testsupport::runReplay;
using testsupport::Script;

namespace {

constexpr int kRemarkedWord = 7216;  // the square's word 0
constexpr int kPigeonsRow = 3;
constexpr int kPigeonsLayer = 2;

class PalaceSquareTest : public PalaceFixture {};

TEST_F(PalaceSquareTest, EveryRowAnswers) {
  constexpr const char* kPalace = "say: The Tsar's palace: white stone,";
  constexpr const char* kPigeons = "say: Pigeons.  They have it easy: nobody asks them for a";
  checkRows(story::kSz10,
            {
                {0, "say: This is Ned Crumbel, 21.", "can't", "can't", "can't"},
                {1, kPalace, "can't", "can't", "can't"},
                // The middle layer answers by where the pointer is.
                {2, "say: A gate tower.  Through its arch", "can't", "can't", "can't", 40, 120},
                {2, "say: The cathedral door stands open.", "can't", "can't", "can't", 96, 130},
                {2, "say: The left wing of the palace.", "can't", "can't", "can't", 150, 120},
                {2, "say: The right wing of the palace.", "can't", "can't", "can't", 214, 120},
                {2, "say: An archway round the back of", "can't", "can't", "can't", 310, 120},
                {kPigeonsRow, kPigeons, "can't", "can't", "can't"},
                {4, "say: A lamp post with a gilded", "can't", "can't", "can't"},
            });
}

TEST_F(PalaceSquareTest, TheHeroArrivesAtTheWayHeCameIn) {
  checkArrivals(story::kSz10, {
                                  {15, 80, 108, 4},   // out of the cathedral
                                  {16, 288, 140, 6},  // from the backyard
                                  {17, 136, 108, 4},  // down the left porch
                                  {18, 200, 108, 4},  // down the right porch
                                  {19, 24, 108, 4},   // through the gate tower
                                  {3, 148, 156, 0},   // any other way (a start here)
                                  {32, 148, 156, 0},
                              });
}

TEST_F(PalaceSquareTest, SixWaysLeadOnAndTheRestOfTheOutlineOnlyStops) {
  checkEdges(story::kSz10, {"", "", "SZ19.SZN", "", "SZ15.SZN", "", "SZ17.SZN", "", "SZ18.SZN", "", "SZ16.SZN",
                            "SZ07.SZN"});
}

TEST_F(PalaceSquareTest, NedRemarksOnThePalaceOnceAMomentAfterHisFirstArrival) {
  enter(story::kSz10, 19);
  for (int i = 0; i < 9; ++i) stack_->tick();
  EXPECT_FALSE(current().textRequested()) << "not at once";
  stack_->tick();
  EXPECT_EQ(shownText().rfind("NED: \"So this is the Tsar's palace!", 0), 0u) << shownText();
  EXPECT_EQ(storyWord(kRemarkedWord), 1);
  closeText();
  leave();
  enter(story::kSz10, 15);
  run(100);
  EXPECT_FALSE(current().textRequested()) << "only the first time";
}

TEST_F(PalaceSquareTest, ThePigeonsFlutterUpWhenTouchedAndSettleAgain) {
  enter(story::kSz10, 3);
  current().dropTimers();
  hand(kPigeonsRow);
  EXPECT_EQ(story::kit::frameOf(kPigeonsLayer), 2) << "wings up";
  EXPECT_EQ(outcome(), "can't");
  for (int i = 0; i < 12; ++i) stack_->tick();
  EXPECT_EQ(story::kit::frameOf(kPigeonsLayer), 0) << "back on the cobbles";
}

}  // namespace

// ---- The real program ------------------------------------------------------------

namespace {

constexpr const char* kSquareStart = "--seed 5 --start-scene RES00.VOL/SZ10.SZN";

// A click with the walk verb on each way out, from where a start puts the hero:
// he walks there and the next scene is on screen.
TEST(PalaceSquareReplay, EachWayOutIsWalkedThrough) {
  struct Case {
    int x, y;
    const char* volume;
    const char* scene;
  } cases[] = {
      {40, 130, "RES02.VOL", "SZ19.SZN"},   // the gate tower's arch
      {96, 140, "RES01.VOL", "SZ15.SZN"},   // the cathedral door
      {150, 140, "RES02.VOL", "SZ17.SZN"},  // the left porch
      {214, 140, "RES02.VOL", "SZ18.SZN"},  // the right porch
      {319, 200, "RES01.VOL", "SZ16.SZN"},  // off the right side
      {160, 239, "RES00.VOL", "SZ07.SZN"},  // off the bottom, toward the town gate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    testsupport::TempDir dir;
    Script s;
    chooseWalk(s);
    s.add(100, "key Enter");  // Ned's remark, made once the panel has gone
    s.add(110, "click " + std::to_string(c.x) + " " + std::to_string(c.y));
    s.add(450, "state");
    const auto r = runReplay(dir, s.text(), kSquareStart);
    ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
    const RunnerLines out(r.lines);
    ASSERT_NE(out.state(450), nullptr);
    EXPECT_EQ((*out.state(450))["volume"], c.volume);
    EXPECT_EQ((*out.state(450))["scene"], c.scene);
  }
}

// The reviewed picture of the square: Ned where a start puts him, the pigeons
// pecking. (The first palette of a run shows black until it is applied again, so
// the replay opens and closes the picture screen first.)
TEST(PalaceSquareReplay, TheSquareLooksAsReviewed) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "1 key Esc\n40 key F3\n120 click 300 20\n200 key Enter\n230 shot square.tga\n",
                           kSquareStart);
  ASSERT_EQ(r.exitCode, 0);
  expectLooksAsReviewed(dir, "square.tga", "palace_square");
}

}  // namespace
