// The boy's yard: what its rows answer, where the hero arrives, its ways out, the
// boy who tells of the treasure passage, trades his ladder for the rope and keeps
// anything else with his thanks in turn, the well that only the rusty key opens
// and that then leads down; then the real program: talking and giving to the boy
// through the panel, a save and restore between two gifts, and the reviewed picture.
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

enum : int { kTalked, kRopeTraded, kUnlocked, kThanks };
enum : int { kYardRow = 1, kWellRow, kLidRow, kCartRow, kBoyRow };
constexpr int kLidLayer = 2;
constexpr int32_t kLadder = 8, kRope = 12, kRustyKey = 21;

class BoysYardTest : public TownFixture {
 protected:
  BoysYardTest() : TownFixture(story::kSz09) {}
  void enterQuietly() {
    enterFrom(5);
    current().dropTimers();
  }
  // Gives the item to the boy: the walk-up to him, then what he says.
  std::string giveToBoy(int32_t item) {
    scene::giveItem(item);
    use(item, kBoyRow);
    outcome();
    const WalkUp w = lastWalkUp();
    EXPECT_EQ(w.x, 60);
    EXPECT_EQ(w.y, 128);
    EXPECT_EQ(w.facing, 6);
    return afterWalkUp();
  }
};

TEST_F(BoysYardTest, AnswersEveryRow) {
  checkRows({
      {0, kHeroLook, "can't", "can't", "can't"},
      {kYardRow, "say: A yard gone to weeds.  Nobody", "can't", "can't", "can't"},
      {kWellRow, "say: An old well.  The lid is", "can't", "say: The lid is locked.  The padlock", "can't"},
      {kLidRow, "say: An old well.  The lid is", "can't", "say: The lid is locked.  The padlock", "can't"},
      {kCartRow, "say: A cart with a broken axle.  It", "can't", "can't", "can't"},
      {kBoyRow, "say: A freckled boy swinging his", "nothing", "can't", "nothing"},  // walked up to
  });
}

TEST_F(BoysYardTest, TheHeroArrivesAtTheWayHeCameIn) {
  checkArrivals({
      {5, 292, 140, 6},   // through the gate from the drinking-house street
      {12, 268, 104, 4},  // through the gap in the back fence
      {13, 184, 88, 4},   // up out of the well
      {32, 292, 140, 6},  // after the punishment, and any other way
  });
}

TEST_F(BoysYardTest, OutOfTheWellHeStandsInTheBay) {
  enterFrom(13);
  EXPECT_EQ(hero().area(), 1);
  leave();
  enterFrom(5);
  EXPECT_EQ(hero().area(), 0);
}

// The yard's mouth of the bay and the bay's mouth are the passage between them;
// the gap and the gate lead on; the rest is wall.
TEST_F(BoysYardTest, TheGapAndTheGateLeadOnTheBayIsAPassageAndTheRestIsWall) {
  enterQuietly();
  struct Edge {
    int area, edge;
    const char* scene;
    bool solid;
    int32_t areaAfter;  // the hero's area once the edge is crossed
  };
  const Edge edges[] = {
      {0, 0, "", true, 0},           {0, 1, "", true, 0}, {0, 2, "", false, 1},  // into the bay
      {0, 3, "", true, 0},           {0, 4, "SZ12.SZN", false, 0},  {0, 5, "", true, 0},
      {0, 6, "SZ05.SZN", false, 0},  {0, 7, "", true, 0},
      {1, 0, "", true, 1},           {1, 1, "", true, 1}, {1, 2, "", true, 1},
      {1, 3, "", false, 0},          // back into the yard
  };
  EXPECT_EQ(edgeCount(0), 8);
  EXPECT_EQ(edgeCount(1), 4);
  for (const Edge& e : edges) {
    SCOPED_TRACE("area " + std::to_string(e.area) + " edge " + std::to_string(e.edge));
    hero().setArea(e.area);
    const Crossing c = cross(e.area, e.edge);
    EXPECT_EQ(c.scene, e.scene);
    EXPECT_EQ(c.solid, e.solid);
    EXPECT_EQ(hero().area(), e.areaAfter);
  }
}

TEST_F(BoysYardTest, TheBoyTellsOfTheTreasureOnceThenAsksForARope) {
  enterQuietly();
  talk(kBoyRow);
  outcome();
  const WalkUp w = lastWalkUp();
  EXPECT_EQ(w.x, 60);
  EXPECT_EQ(w.y, 128);
  EXPECT_EQ(w.facing, 6);
  EXPECT_EQ(afterWalkUp(), "say: NED: \"Hello there.  Whose yard is");
  EXPECT_EQ(area(kTalked), 1);
  talk(kBoyRow);
  outcome();
  EXPECT_EQ(afterWalkUp(), "say: BOY: \"Got a rope, mister?  A long");
  setArea(kRopeTraded, 1);
  talk(kBoyRow);
  outcome();
  EXPECT_EQ(afterWalkUp(), "say: BOY: \"Now all I need is the key to");
}

TEST_F(BoysYardTest, TheRopeBuysTheLadder) {
  enterQuietly();
  EXPECT_EQ(giveToBoy(kRope), "say: NED: \"Here: a good long rope.\"");
  EXPECT_FALSE(has(kRope));
  EXPECT_TRUE(has(kLadder));
  EXPECT_EQ(area(kRopeTraded), 1);
  EXPECT_EQ(area(kThanks), 0) << "the trade is no gift";
}

TEST_F(BoysYardTest, HeKeepsAnythingElseWithHisThanksInTurn) {
  enterQuietly();
  const struct {
    int32_t item;
    const char* answer;
  } cases[] = {
      {1, "say: BOY: \"Thanks, mister!\""},
      {24, "say: BOY: \"Thanks, mister!  I'll put it"},
      {kRustyKey, "say: BOY: \"Thanks, mister!  Got any more?\""},  // keys too
      {5, "say: BOY: \"Thanks, mister!\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.item));
    EXPECT_EQ(giveToBoy(c.item), c.answer);
    EXPECT_FALSE(has(c.item)) << "he keeps it";
  }
  EXPECT_FALSE(has(kLadder));
  EXPECT_EQ(area(kRopeTraded), 0);
}

TEST_F(BoysYardTest, OnlyTheRustyKeyOpensTheWell) {
  enterQuietly();
  const struct {
    int32_t item;
    const char* answer;
  } refusals[] = {{18, "wrong key"}, {19, "wrong key"}, {20, "wrong key"}, {22, "wrong key"},
                  {1, "can't"},      {kRope, "can't"},  {24, "can't"}};
  for (const auto& r : refusals) {
    for (int row : {kWellRow, kLidRow}) {
      SCOPED_TRACE("item " + std::to_string(r.item) + " on row " + std::to_string(row));
      scene::giveItem(r.item);
      given().clear();
      use(r.item, row);
      EXPECT_EQ(outcome(), r.answer);
      EXPECT_EQ(lastWalkUp().routine, -1) << "refused at once";
      EXPECT_TRUE(has(r.item));
    }
  }
  EXPECT_EQ(area(kUnlocked), 0);
  scene::giveItem(kRustyKey);
  use(kRustyKey, kLidRow);
  outcome();
  const WalkUp w = lastWalkUp();
  EXPECT_EQ(w.x, 184);
  EXPECT_EQ(w.y, 84);
  EXPECT_EQ(w.facing, 0);
  EXPECT_EQ(area(kUnlocked), 0) << "not before he stands at the rim";
  EXPECT_EQ(afterWalkUp(), "ok");
  EXPECT_EQ(area(kUnlocked), 1);
  EXPECT_EQ(story::kit::frameOf(kLidLayer), 1) << "the lid's picture shows it open";
  EXPECT_TRUE(has(kRustyKey)) << "the key stays with the hero";
  look(kWellRow);
  EXPECT_EQ(outcome(), "say: The well is open.  Rungs lead");
}

TEST_F(BoysYardTest, TheOpenWellLeadsDownFromEitherRow) {
  setArea(kUnlocked, 1);
  enterQuietly();
  EXPECT_EQ(story::kit::frameOf(kLidLayer), 1) << "still open on a later visit";
  for (int row : {kWellRow, kLidRow}) {
    SCOPED_TRACE("row " + std::to_string(row));
    hand(row);
    outcome();
    const WalkUp w = lastWalkUp();
    EXPECT_EQ(w.x, 184);
    EXPECT_EQ(w.y, 84);
    EXPECT_EQ(w.facing, 0);
    EXPECT_EQ(afterWalkUp(), "go: SZ13.SZN");
  }
}

}  // namespace

// ---- The real program ------------------------------------------------------------

namespace {

constexpr const char* kBoysYard = "--seed 7 --start-scene RES00.VOL/SZ09.SZN";
constexpr int kThanksWord = 7200 + 4 * kThanks;

bool holds(const nlohmann::json& state, int item) {
  if (state["quickItem"] == item) return true;
  for (const auto& cell : state["inventory"])
    if (cell == item) return true;
  return false;
}

// Talking to the boy through the panel: Ned walks up below the woodpile, says hello
// and hears of the treasure passage.
TEST(BoysYardReplay, TheBoyTellsOfTheTreasurePassage) {
  testsupport::TempDir dir;
  Script s;
  s.add(5, "act talk 5");
  for (int t = 80; t <= 300; t += 4) s.add(t, "state");
  const auto r = runReplay(dir, s.text(), kBoysYard);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  const int said = out.firstTick([](const nlohmann::json& j) { return j["text"].is_array(); });
  ASSERT_GT(said, 0) << "nobody said anything";
  const nlohmann::json& page = *out.state(said);
  EXPECT_EQ(page["text"][1], " NED:");
  EXPECT_EQ(page["hero"], (nlohmann::json{{"x", 60}, {"y", 128}, {"area", 0}, {"facing", 6}}));
}

// Saved after one gift, restored after a second: the second item is back with the
// hero and the boy's next thanks are the ones that followed the first gift.
TEST(BoysYardReplay, ARestoreBetweenTwoGiftsTakesTheSecondBack) {
  testsupport::TempDir dir;
  Script s;
  s.add(5, "give 1 5").add(260, "key Enter");
  testsupport::saveGame(s, 270, "yard");
  s.add(300, "give 2 5").add(560, "key Enter").add(565, "word " + std::to_string(kThanksWord)).add(565, "state");
  testsupport::restoreGame(s, 570);
  s.add(600, "word " + std::to_string(kThanksWord)).add(600, "state");
  const auto r = runReplay(dir, s.text(), kBoysYard);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  ASSERT_NE(out.state(565), nullptr);
  EXPECT_EQ(out.word(565, kThanksWord), 2) << "two gifts before the restore";
  EXPECT_FALSE(holds(*out.state(565), 1));
  EXPECT_FALSE(holds(*out.state(565), 2));
  ASSERT_NE(out.state(600), nullptr);
  EXPECT_EQ(out.word(600, kThanksWord), 1) << "one gift, as saved";
  EXPECT_FALSE(holds(*out.state(600), 1));
  EXPECT_TRUE(holds(*out.state(600), 2));
}

// Walks into the bay before the well, from the gate and from the gap in the fence:
// Ned gets there and stays in the yard. Walking diagonally from either, he would
// come up against the weeds right of the bay, and from the gap he would be led
// straight back out through it.
class BoysYardWalkReplay : public BoysYardTest {
 protected:
  // A game saved in the yard just entered from `from`, holding the rusty key.
  void saveArrivedFrom(int32_t from) {
    enterFrom(from);
    scene::giveItem(kRustyKey);
    ASSERT_TRUE(scene::saveGame(13, "yard"));  // the slot the save menu highlights
    leave();
  }
  static constexpr const char* kYardStart = "--seed 7 --start-scene RES00.VOL/SZ09.SZN";
  static constexpr int kUnlockedWord = 7200 + 4 * kUnlocked;
};

TEST_F(BoysYardWalkReplay, AClickInTheBayTakesHimThereFromTheGateAndFromTheGap) {
  const struct {
    int32_t from;
    const char* way;
  } starts[] = {{5, "the gate"}, {12, "the gap"}};
  for (const auto& start : starts) {
    SCOPED_TRACE(start.way);
    saveArrivedFrom(start.from);
    Script s;
    testsupport::restoreGame(s, 1);
    s.add(40, "key Esc").add(80, "key F7").add(120, "click 200 125").add(400, "state");
    const auto r = testsupport::runReplay(dir_, s.text(), kYardStart);
    ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
    const RunnerLines out(r.lines);
    const nlohmann::json* end = out.state(400);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ((*end)["scene"], "SZ09.SZN") << "not out through the gap";
    EXPECT_EQ((*end)["hero"]["area"], 1) << "in the bay";
    EXPECT_LT((*end)["hero"]["y"].get<int>(), 96) << "in the bay, before the well";
  }
}

// The rusty key on the lid: Ned walks up to the well's rim and the lid opens, from
// the gate and from the gap.
TEST_F(BoysYardWalkReplay, TheRustyKeyOpensTheLidFromTheGateAndFromTheGap) {
  for (int32_t from : {5, 12}) {
    SCOPED_TRACE("in from scene " + std::to_string(from));
    saveArrivedFrom(from);
    Script s;
    testsupport::restoreGame(s, 1);
    s.add(30, "give 21 3").add(400, "state").add(400, "word " + std::to_string(kUnlockedWord));
    const auto r = testsupport::runReplay(dir_, s.text(), kYardStart);
    ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
    const RunnerLines out(r.lines);
    ASSERT_NE(out.state(400), nullptr);
    EXPECT_EQ((*out.state(400))["scene"], "SZ09.SZN");
    EXPECT_EQ((*out.state(400))["hero"], (nlohmann::json{{"x", 184}, {"y", 84}, {"area", 1}, {"facing", 0}}))
        << "at the well's rim";
    EXPECT_EQ(out.word(400, kUnlockedWord), 1) << "the lid open";
  }
}

TEST(BoysYardReplay, TheYardLooksAsReviewed) {
  const std::filesystem::path golden = std::filesystem::path(__FILE__).parent_path() / "golden" / "boys_yard.tga";
  const testsupport::Screenshot expected = testsupport::Screenshot::read(golden.string());
  ASSERT_TRUE(expected.ok()) << golden;
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "1 move 40 230\n8 shot yard.tga\n", kBoysYard);
  ASSERT_EQ(r.exitCode, 0);
  const testsupport::Screenshot shot = testsupport::Screenshot::read(dir.file("yard.tga"));
  ASSERT_TRUE(shot.ok());
  const bool samePalette = shot.samePalette(expected);
  const size_t differing = shot.differingPixels(expected);
  if (!samePalette || differing)
    std::filesystem::copy_file(dir.file("yard.tga"), "boys_yard_fresh.tga",
                               std::filesystem::copy_options::overwrite_existing);
  EXPECT_TRUE(samePalette) << "the palette changed; the fresh shot is boys_yard_fresh.tga in the test's directory";
  EXPECT_EQ(differing, 0u) << "pixels differ; the fresh shot is boys_yard_fresh.tga in the test's directory";
}

}  // namespace
