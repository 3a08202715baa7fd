// The barn: what its rows answer, where the hero arrives, the door and the shaft
// that is a wall until the dark corner has been looked into, the rope and a board
// taken once each and shown gone on a later visit; then the real program: the
// barn's puzzle played through the panel, a save and restore between the rope
// and the board, and the reviewed picture.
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

enum : int { kTaken, kShaftFound };
enum : int { kBarnRow = 1, kRopeRow, kBoardsRow, kCornerRow, kHayRow };
enum : int { kRopeLayer = 1, kBoardsLayer, kCornerLayer };
constexpr int32_t kBoard = 11, kRope = 12;

class BarnTest : public TownFixture {
 protected:
  BarnTest() : TownFixture(story::kSz08) {}
};

TEST_F(BarnTest, AnswersEveryRow) {
  checkRows({
      {0, kHeroLook, "can't", "can't", "can't"},
      {kBarnRow, "say: A dim barn, smelling of hay", "can't", "can't", "can't"},
      {kRopeRow, "say: A long, strong rope.", "can't", "nothing", "can't"},            // the hand walks up
      {kBoardsRow, "say: A stack of boards, long and", "can't", "nothing", "can't"},  // the hand walks up
      // The first look finds the shaft, so the hand then walks him to it.
      {kCornerRow, "say: Looking closely, Ned sees the", "can't", "nothing", "can't"},
      {kHayRow, "say: Hay bales, prickly and warm.", "can't", "can't", "can't"},
  });
}

TEST_F(BarnTest, TheHeroArrivesAtTheDoorOrAtTheTopOfTheShaft) {
  checkArrivals({
      {4, 256, 140, 6},   // in from the side street
      {11, 40, 116, 4},   // up the rungs from the underground river
      {32, 256, 140, 6},  // after the punishment, and any other way
  });
}

TEST_F(BarnTest, TheShaftIsAWallUntilTheCornerHasBeenLookedInto) {
  enterFrom(4);
  current().dropTimers();
  ASSERT_EQ(edgeCount(0), 8);
  const char* before[] = {"", "", "", "", "", "SZ04.SZN", "", ""};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(cross(0, i).scene, before[i]) << "edge " << i;
  EXPECT_FALSE(cross(0, 5).solid) << "the door is open";
  EXPECT_EQ(cross(0, 2).scene, "") << "the shaft is not there yet";
  look(kCornerRow);
  EXPECT_EQ(outcome(), "say: Looking closely, Ned sees the");
  EXPECT_EQ(area(kShaftFound), 1);
  EXPECT_EQ(story::kit::frameOf(kCornerLayer), 1) << "the corner's picture shows the shaft";
  EXPECT_EQ(cross(0, 2).scene, "SZ11.SZN");
  look(kCornerRow);
  EXPECT_EQ(outcome(), "say: An old shaft going down.");
}

TEST_F(BarnTest, TheHandFindsNothingInTheDarkAndLaterClimbsDown) {
  enterFrom(4);
  current().dropTimers();
  hand(kCornerRow);
  EXPECT_EQ(outcome(), "say: Too dark to see anything.");
  EXPECT_EQ(area(kShaftFound), 0) << "only a look finds the shaft";
  look(kCornerRow);
  outcome();
  hand(kCornerRow);
  outcome();
  const WalkUp w = lastWalkUp();
  EXPECT_EQ(w.x, 40);
  EXPECT_EQ(w.y, 112);
  EXPECT_EQ(w.facing, 0);
  EXPECT_EQ(afterWalkUp(), "go: SZ11.SZN");
}

TEST_F(BarnTest, TheRopeAndABoardAreTakenOnceEach) {
  struct Case {
    int row, layer;
    int32_t item, bit;
    int32_t x, y;
    const char* emptyLook;
  };
  const Case cases[] = {{kRopeRow, kRopeLayer, kRope, 1, 120, 112, "say: An empty peg."},
                        {kBoardsRow, kBoardsLayer, kBoard, 2, 200, 112, "say: The stack of boards, one board"}};
  enterFrom(4);
  current().dropTimers();
  int32_t bits = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.item));
    hand(c.row);
    outcome();
    const WalkUp w = lastWalkUp();
    EXPECT_EQ(w.x, c.x);
    EXPECT_EQ(w.y, c.y);
    EXPECT_EQ(w.facing, 0);
    EXPECT_FALSE(has(c.item)) << "not before he stands there";
    EXPECT_EQ(afterWalkUp(), "ok");
    EXPECT_TRUE(has(c.item));
    bits |= c.bit;
    EXPECT_EQ(area(kTaken), bits) << "each has its own bit of the word";
    EXPECT_EQ(story::kit::frameOf(c.layer), 1);
    hand(c.row);
    outcome();
    EXPECT_EQ(afterWalkUp(), "nothing") << "taken once";
    scene::takeItem(c.item);
    hand(c.row);
    outcome();
    EXPECT_EQ(afterWalkUp(), "nothing") << "gone for good, even once the hero has used it";
    EXPECT_FALSE(has(c.item));
    look(c.row);
    EXPECT_EQ(outcome(), c.emptyLook);
  }
}

TEST_F(BarnTest, ALaterVisitShowsWhatWasTakenAndFound) {
  struct Case {
    int32_t taken, found;
    int rope, boards, corner;
  };
  const Case cases[] = {{0, 0, 0, 0, 0}, {1, 0, 1, 0, 0}, {2, 1, 0, 1, 1}, {3, 1, 1, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("taken " + std::to_string(c.taken) + ", found " + std::to_string(c.found));
    setArea(kTaken, c.taken);
    setArea(kShaftFound, c.found);
    enterFrom(4);
    EXPECT_EQ(story::kit::frameOf(kRopeLayer), c.rope);
    EXPECT_EQ(story::kit::frameOf(kBoardsLayer), c.boards);
    EXPECT_EQ(story::kit::frameOf(kCornerLayer), c.corner);
    EXPECT_EQ(cross(0, 2).scene, c.found ? "SZ11.SZN" : "");
    leave();
  }
}

}  // namespace

// ---- The real program ------------------------------------------------------------

namespace {

constexpr const char* kBarn = "--seed 7 --start-scene RES00.VOL/SZ08.SZN";
constexpr int kBarnWords = 7192;

// Whether the hero holds the item: in the inventory or as the panel's quick item.
bool holds(const nlohmann::json& state, int item) {
  if (state["quickItem"] == item) return true;
  for (const auto& cell : state["inventory"])
    if (cell == item) return true;
  return false;
}

// The rope, a board, a look into the corner and down the shaft, all through the panel.
TEST(BarnReplay, TheRopeABoardAndTheWayDown) {
  testsupport::TempDir dir;
  Script s;
  s.add(5, "act hand 2").add(200, "state").add(201, "key Enter");
  s.add(210, "act hand 3").add(400, "state").add(401, "key Enter");
  s.add(410, "act look 4").add(480, "state").add(481, "key Enter");
  s.add(490, "act hand 4").add(700, "state");
  const auto r = runReplay(dir, s.text(), kBarn);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  ASSERT_NE(out.state(200), nullptr);
  EXPECT_TRUE(holds(*out.state(200), kRope));
  EXPECT_FALSE(holds(*out.state(200), kBoard));
  EXPECT_TRUE(holds(*out.state(400), kBoard));
  EXPECT_TRUE(holds(*out.state(400), kRope));
  EXPECT_EQ((*out.state(480))["text"][1], "Looking closely, Ned sees the");
  EXPECT_EQ((*out.state(700))["scene"], "SZ11.SZN");
  EXPECT_TRUE(holds(*out.state(700), kBoard));
}

// Saved with the rope taken, restored after the board was taken too: the board is
// back on the stack and can be taken again; the rope stays gone.
TEST(BarnReplay, ARestoreBetweenTheRopeAndTheBoardPutsTheBoardBack) {
  testsupport::TempDir dir;
  Script s;
  s.add(5, "act hand 2").add(200, "key Enter");
  testsupport::saveGame(s, 210, "barn");
  s.add(240, "act hand 3").add(420, "key Enter").add(425, "word 7192").add(425, "state");
  testsupport::restoreGame(s, 430);
  s.add(460, "word 7192").add(460, "state");
  s.add(470, "act hand 3").add(650, "state").add(650, "word 7192");
  const auto r = runReplay(dir, s.text(), kBarn);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  EXPECT_EQ(out.word(425, kBarnWords), 3) << "both taken before the restore";
  ASSERT_NE(out.state(460), nullptr);
  EXPECT_EQ(out.word(460, kBarnWords), 1) << "the rope alone, as saved";
  EXPECT_TRUE(holds(*out.state(460), kRope));
  EXPECT_FALSE(holds(*out.state(460), kBoard));
  EXPECT_EQ(out.word(650, kBarnWords), 3);
  EXPECT_TRUE(holds(*out.state(650), kBoard));
}

TEST(BarnReplay, TheBarnLooksAsReviewed) {
  const std::filesystem::path golden = std::filesystem::path(__FILE__).parent_path() / "golden" / "barn.tga";
  const testsupport::Screenshot expected = testsupport::Screenshot::read(golden.string());
  ASSERT_TRUE(expected.ok()) << golden;
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "1 move 40 230\n8 shot barn.tga\n", kBarn);
  ASSERT_EQ(r.exitCode, 0);
  const testsupport::Screenshot shot = testsupport::Screenshot::read(dir.file("barn.tga"));
  ASSERT_TRUE(shot.ok());
  const bool samePalette = shot.samePalette(expected);
  const size_t differing = shot.differingPixels(expected);
  if (!samePalette || differing)
    std::filesystem::copy_file(dir.file("barn.tga"), "barn_fresh.tga", std::filesystem::copy_options::overwrite_existing);
  EXPECT_TRUE(samePalette) << "the palette changed; the fresh shot is barn_fresh.tga in the test's directory";
  EXPECT_EQ(differing, 0u) << "pixels differ; the fresh shot is barn_fresh.tga in the test's directory";
}

}  // namespace
