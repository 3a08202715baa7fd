// The backyard: what each row answers, the arrivals and edges, the maid who keeps
// whatever she is given and tells about the bear, her stroll along the washing
// line, and the climb up the trellis that ends in the dungeon. Then the real
// program: the climb played through, a game saved while the maid walks and
// restored (she walks on), and the reviewed picture.
#include <gtest/gtest.h>

#include <string>

#include "palace_scenes.h"
#include "support/runner_lines.h"

using namespace palacetest;
using testsupport::RunnerLines;
using testsupport::runReplay;
using testsupport::Script;

namespace {

// Words are 4 apart from the area base, and storyWord reads them by these addresses: the talked
// flag at +0, the count of presents at +4 and the climbing flag at +8.
constexpr int kArea = 7288;  // the backyard's SceneArea
constexpr int kTalkedWord = kArea, kPresentsWord = kArea + 4, kClimbingWord = kArea + 8;
constexpr int kTrellisRow = 2, kDoorRow = 4, kMaidRow = 6;
// The maid is the character in slot 1, and maid() views that slot.
constexpr int kMaidSlot = 1;

class BackyardTest : public PalaceFixture {
 protected:
  actors::ActorStateView maid() const { return slot(kMaidSlot); }
  bool has(int32_t item) { return scene::hasItem(item) != 0; }
};

// Using the hand on the trellis walks Ned to 40,108 and says nothing at once, because the climb
// follows on arrival as the climb test shows. Using the hand on the door walks him to 232,112 and
// goes to SZ23.
TEST_F(BackyardTest, EveryRowAnswers) {
  checkRows(story::kSz16,
            {
                {0, "say: This is Ned Crumbel, 21.", "can't", "can't", "can't"},
                {1, "say: The back of the palace.  A high", "can't", "can't", "can't"},
                {kTrellisRow, "say: A carved balcony high up on the", "can't", "walk-up 40,108: nothing", "can't"},
                {3, "say: Sheets, shirts and embroidered", "can't", "can't", "can't"},
                {kDoorRow, "say: A low door into a storeroom.", "can't", "walk-up 232,112: go: SZ23.SZN", "can't"},
                {5, "say: A rain barrel, full to the brim.", "can't", "can't", "can't"},
                {kMaidRow, "say: A pretty girl.  Very pretty.",
                 "walk-up 144,106: say: NED: \"Good day, beauty!  Do you work", "rebuff",
                 "walk-up 144,106: say: GIRL: \"Oh, a present for me?  How"},
            });
}

// Each arrival gives from, x, y and facing. From 10 and from 32 Ned arrives at the left edge
// facing 2, from 18 at the right edge facing 6, and from 23 at the low door.
TEST_F(BackyardTest, TheHeroArrivesAtTheWayHeCameIn) {
  checkArrivals(story::kSz16, {{10, 0, 140, 2}, {18, 288, 140, 6}, {23, 232, 112, 4}, {32, 0, 140, 2}});
}

// Of the eight edge entries, 0, 4 and 6 lead to scenes, and entry 2, marked "-", is the trellis
// barrier whose routine the climb test checks.
TEST_F(BackyardTest, TheSidesAndTheLowDoorLeadOnAndTheTrellisStopsAWalker) {
  checkEdges(story::kSz16, {"SZ10.SZN", "", "-", "", "SZ23.SZN", "", "SZ18.SZN", ""});
}

// The first talk sets the talked word to 1, and the next talk on the same row gets the giggle
// instead.
TEST_F(BackyardTest, TheMaidTellsAboutTheBearOnceThenGiggles) {
  enter(story::kSz16, 10);
  current().dropTimers();
  talk(kMaidRow);
  EXPECT_EQ(answer(), "walk-up 144,106: say: NED: \"Good day, beauty!  Do you work");
  EXPECT_EQ(storyWord(kTalkedWord), 1);
  scenetest::given().clear();
  talk(kMaidRow);
  EXPECT_EQ(answer(), "walk-up 144,106: say: GIRL: \"Hee-hee!  Go on with you!\"");
}

// Each item is given to Ned first and then used on her. She answers the same line every time, the
// item is gone, and the presents word counts 1, 2, 3, 4.
TEST_F(BackyardTest, TheMaidKeepsWhateverSheIsGiven) {
  enter(story::kSz16, 10);
  current().dropTimers();
  int given = 0;
  for (int32_t item : {3, 25, 14, 1}) {
    SCOPED_TRACE("item " + std::to_string(item));
    scene::giveItem(item);
    scenetest::given().clear();
    use(item, kMaidRow);
    EXPECT_EQ(answer(), "walk-up 144,106: say: GIRL: \"Oh, a present for me?  How");
    EXPECT_FALSE(has(item));
    EXPECT_EQ(storyWord(kPresentsWord), ++given);
  }
}

// Ned's walk-up stops 28 to the left of her. She stands at 172 by default, giving the 144 in the
// row table; moved to 112, she gives 84.
TEST_F(BackyardTest, NedWalksUpToTheMaidWhereverSheStands) {
  enter(story::kSz16, 10);
  current().dropTimers();
  maid().setX(112);
  scenetest::given().clear();
  talk(kMaidRow);
  const scenetest::GivenCommand* walk = walkUpGiven();
  ASSERT_NE(walk, nullptr);
  EXPECT_EQ(walk->block[5], 84) << "beside her, to her left";
  EXPECT_EQ(walk->block[8], 2) << "facing her";
}

// Arriving at the trellis sets the climbing flag. The next tick gives the hero exactly one command
// at level 77: a step toward a point with y below 100. Arriving there shows the climb text, and
// once it is closed, up to three ticks pass before the scene change to SZ21 is requested.
TEST_F(BackyardTest, ClimbingTheTrellisBringsTheGuardsAndTheDungeon) {
  enter(story::kSz16, 10);
  current().dropTimers();
  scenetest::given().clear();
  hand(kTrellisRow);
  const scenetest::GivenCommand* walk = walkUpGiven();
  ASSERT_NE(walk, nullptr);
  arrive(walk->block[10]);
  EXPECT_EQ(storyWord(kClimbingWord), 1);
  // The climb, a tick later: up through the far side at level 77, then the
  // guards' routine.
  scenetest::given().clear();
  stack_->tick();
  ASSERT_EQ(scenetest::given().size(), 1u);
  const scenetest::GivenCommand& up = scenetest::given()[0];
  EXPECT_EQ(up.actor, actors::heroActor());
  EXPECT_EQ(up.level, 77) << "the player cannot stop it";
  ASSERT_EQ(up.block.size(), 9u);
  EXPECT_EQ(up.block[4], actors::CmdStepToward);
  EXPECT_LT(up.block[6], 100) << "above the far side";
  // The trellis edge lets the climber by, and only him.
  const actors::BarrierList edges = actors::heroControl().barriers[0];
  EXPECT_EQ(edges[2]->routine(), 0);
  arrive(up.block[8]);
  EXPECT_EQ(shownText(), "Ned climbs the trellis...");
  closeText();
  for (int i = 0; i < 3 && !scene::sceneControl().requestFlags[0]; ++i) stack_->tick();
  EXPECT_TRUE(scene::sceneControl().requestFlags[0]) << "the guards take him to the dungeon";
  EXPECT_STREQ(scene::sceneControl().names.sceneFile, "SZ21.SZN");
  // A new visit starts on the ground.
  leave();
  enter(story::kSz16, 21);
  EXPECT_EQ(storyWord(kClimbingWord), 0);
  EXPECT_EQ(actors::heroControl().barriers[0][2]->routine(), 1);
}

// She starts at 172,98 with sprite set 8. Over 620 ticks at least one CmdRoute must appear, and
// every one seen must run from 172 to 112. Routine 6 of the scene engine table is then called
// directly on characterActor(0) with a zeroed 16-word record.
TEST_F(BackyardTest, TheMaidStrollsToTheOtherEndOfTheLineNowAndThen) {
  enter(story::kSz16, 10);
  EXPECT_EQ(maid().x(), 172);
  EXPECT_EQ(maid().y(), 98);
  EXPECT_EQ(maid().spriteSet(), 8) << "hanging linen";
  scenetest::given().clear();
  for (int i = 0; i < 620; ++i) stack_->tick();
  int routes = 0;
  for (const scenetest::GivenCommand& g : scenetest::given()) {
    if (g.opcode != actors::CmdRoute) continue;
    ++routes;
    ASSERT_EQ(g.block.size(), 10u);
    EXPECT_EQ(g.block[5], 2) << "two waypoints";
    EXPECT_EQ(g.block[6], 172) << "from where she stands";
    EXPECT_EQ(g.block[8], 112) << "to the other end";
  }
  EXPECT_GE(routes, 1) << "within 600 ticks";
  // Her route's end puts her at that end, hanging linen again.
  const scene::SceneEngineTable& engine = scene::sceneEngineTable();
  int32_t record[16] = {};
  engine.routines[6](story::kit::characterActor(0), 0, 0, reinterpret_cast<uint8_t*>(record));
  EXPECT_EQ(maid().x(), 112);
  EXPECT_EQ(maid().y(), 98);
  EXPECT_EQ(maid().spriteSet(), 8);
}

}  // namespace

// ---- The real program ------------------------------------------------------------

namespace {

constexpr const char* kBackyardStart = "--start-scene RES01.VOL/SZ16.SZN";

TEST(BackyardReplay, TheTrellisLeadsUpToTheGuardsAndDownToTheDungeon) {
  testsupport::TempDir dir;
  Script s;
  s.add(5, "act hand 2");
  s.statesEveryTick(100, 400);
  for (int t = 120; t < 400; t += 10) s.add(t, "key Enter");
  const auto r = runReplay(dir, s.text(), std::string("--seed 2 ") + kBackyardStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  const int guards = out.firstTick([](const nlohmann::json& j) {
    return j["text"].is_array() && j["text"].size() > 2 && j["text"][1] == " GUARDS:";
  });
  ASSERT_GT(guards, 0) << "the guards call out";
  const nlohmann::json& up = *out.state(guards);
  EXPECT_LT(up["hero"]["y"].get<int>(), 60) << "Ned is up the trellis: " << up["hero"];
  EXPECT_EQ(up["hero"]["x"], 40);
  const int dungeon = out.firstTickIn("SZ21.SZN");
  EXPECT_GT(dungeon, guards);
  EXPECT_EQ(out.last()["volume"], "RES02.VOL");
}

// A game saved while the maid walks along the line and restored after she has
// arrived: she is back where she was and walks on to the end of the line.
TEST(BackyardReplay, ARestoredGameSendsTheMaidOnAlongTheLine) {
  // kMaidSet comes to word 1012.
  constexpr int kMaidX = 1024;  // her slot's x and sprite set
  constexpr int kMaidSet = 1000 + 4 * 3;
  // Find a tick where she walks (the seed decides when she sets off).
  testsupport::TempDir probe;
  // A probe run with the same seed reads her x every 2 ticks from 300 to 698. She counts as
  // walking at the first x strictly between 124 and 160, more than 12 from either end of the line
  // (112 and 172).
  Script p;
  for (int t = 300; t < 700; t += 2) p.add(t, "word " + std::to_string(kMaidX));
  const auto first = runReplay(probe, p.text(), std::string("--seed 6 ") + kBackyardStart);
  ASSERT_EQ(first.exitCode, 0);
  const RunnerLines probed(first.lines);
  int walking = -1;
  for (int t = 300; t < 700; t += 2) {
    const int x = probed.word(t, kMaidX).value_or(-1);
    if (x > 124 && x < 160) {
      walking = t;
      break;
    }
  }
  ASSERT_GT(walking, 0) << "she should set off within 600 ticks";
  testsupport::TempDir dir;
  Script s;
  // The main run saves at the walking tick, reads her x then and again 150 ticks later, when she
  // has reached an end, and restores at walking+200. After the restore her x must be within 8 of
  // the saved x, and 150 ticks later she must be at the same end with sprite set 8.
  testsupport::saveGame(s, walking);
  s.add(walking, "word " + std::to_string(kMaidX));
  s.add(walking + 150, "word " + std::to_string(kMaidX));
  testsupport::restoreGame(s, walking + 200);
  const int back = walking + 200 + testsupport::kRestoreTicks + 1;
  s.add(back, "word " + std::to_string(kMaidX)).add(back, "state");
  s.add(back + 150, "word " + std::to_string(kMaidX)).add(back + 150, "word " + std::to_string(kMaidSet));
  const auto r = runReplay(dir, s.text(), std::string("--seed 6 ") + kBackyardStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  const int savedX = out.word(walking, kMaidX).value_or(-1);
  const int arrivedX = out.word(walking + 150, kMaidX).value_or(-1);
  ASSERT_TRUE(arrivedX == 112 || arrivedX == 172) << arrivedX;
  ASSERT_NE(out.state(back), nullptr);
  EXPECT_EQ((*out.state(back))["scene"], "SZ16.SZN");
  EXPECT_LE(std::abs(out.word(back, kMaidX).value_or(-1) - savedX), 8) << "back where she was";
  EXPECT_EQ(out.word(back + 150, kMaidX), arrivedX) << "she walks on to the same end";
  EXPECT_EQ(out.word(back + 150, kMaidSet), 8) << "and hangs linen again";
}

// Escape, F3 and a click at 300,20 come before the shot at tick 200, which is compared with the
// reviewed backyard picture.
TEST(BackyardReplay, TheBackyardLooksAsReviewed) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "1 key Esc\n40 key F3\n120 click 300 20\n200 shot backyard.tga\n",
                           std::string("--seed 5 ") + kBackyardStart);
  ASSERT_EQ(r.exitCode, 0);
  expectLooksAsReviewed(dir, "backyard.tga", "backyard");
}

}  // namespace
