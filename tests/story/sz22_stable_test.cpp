// The stable: what each row answers, the arrivals and edges, the stableman's
// errand (two talks for his letter, Kate's reply for his medal), what he refuses,
// the horses and the trapdoor down to Harry's passage. Then the real program: the
// letter asked for through the panel, a game saved between the two talks and
// restored, and the reviewed picture.
#include <gtest/gtest.h>

#include <string>

#include "palace_scenes.h"
#include "support/runner_lines.h"

using namespace palacetest;
using testsupport::RunnerLines;
using testsupport::runReplay;
using testsupport::Script;

namespace {

constexpr int kArea = 7448;  // the stable's SceneArea
constexpr int kTalksWord = kArea, kLetterWord = kArea + 4, kReplyWord = kArea + 8;
constexpr int kHorsesRow = 2, kTrapdoorRow = 3, kStablemanRow = 5;
constexpr int32_t kMedal = 16, kLetter = 25, kReply = 26;
const std::string kAtHim = "walk-up 196,128: ";

class StableTest : public PalaceFixture {
 protected:
  bool has(int32_t item) { return scene::hasItem(item) != 0; }
  std::string talkToHim() {
    scenetest::given().clear();
    talk(kStablemanRow);
    return answer();
  }
};

TEST_F(StableTest, EveryRowAnswers) {
  checkRows(story::kSz22,
            {
                {0, "say: This is Ned Crumbel, 21.", "can't", "can't", "can't"},
                {1, "say: The Tsar's stable.  It smells of", "can't", "can't", "can't"},
                {kHorsesRow, "say: The Tsar's horses.  Better fed", "can't", "can't", "can't"},
                {kTrapdoorRow, "say: A trapdoor.  A ladder leads down", "can't", "walk-up 40,148: go: SZ30.SZN",
                 "can't"},
                {4, "say: A manger full of oats.  Ned's", "can't", "can't", "can't"},
                {kStablemanRow, "say: An old stableman with a grey",
                 "walk-up 196,128: say: NED: \"Good day, grandad!  Hard work?\"", "can't",
                 "walk-up 196,128: say: STABLEMAN: What good is it to me?"},
            });
}

TEST_F(StableTest, TheHeroArrivesAtTheWayHeCameIn) {
  checkArrivals(story::kSz22, {{19, 0, 140, 2}, {30, 44, 140, 0}, {32, 0, 140, 2}});
}

TEST_F(StableTest, OnlyTheWideDoorLeadsOut) {
  checkEdges(story::kSz22, {"SZ19.SZN", "", "", "", "", ""});
}

// The errand as the card tells it: a grumble, the letter, then a question until
// Kate's reply comes, which he swaps for his medal, and a warm word after.
TEST_F(StableTest, TheStablemanGivesHisLetterAtTheSecondTalkAndHisMedalForTheReply) {
  enter(story::kSz22, 19);
  current().dropTimers();
  EXPECT_EQ(talkToHim(), kAtHim + "say: NED: \"Good day, grandad!  Hard work?\"");
  EXPECT_EQ(storyWord(kTalksWord), 1);
  EXPECT_FALSE(has(kLetter));

  EXPECT_EQ(talkToHim(), kAtHim + "say: STABLEMAN: \"Will you do an old man a");
  EXPECT_TRUE(has(kLetter));
  EXPECT_EQ(storyWord(kTalksWord), 2);
  EXPECT_EQ(storyWord(kLetterWord), 1);

  EXPECT_EQ(talkToHim(), kAtHim + "say: STABLEMAN: \"Have you seen my Kate?\"");
  EXPECT_EQ(storyWord(kTalksWord), 2) << "one letter only";

  scene::takeItem(kLetter);  // Kate has it, and her reply is in Ned's hands
  scene::giveItem(kReply);
  scenetest::given().clear();
  use(kReply, kStablemanRow);
  EXPECT_EQ(answer(), kAtHim + "say: NED: \"A letter for you, grandad,");
  EXPECT_FALSE(has(kReply));
  EXPECT_TRUE(has(kMedal));
  EXPECT_EQ(storyWord(kReplyWord), 1);

  EXPECT_EQ(talkToHim(), kAtHim + "say: STABLEMAN: \"Kate's letter warmed my old");
  EXPECT_FALSE(has(kLetter)) << "no second letter";
}

// Everything but Kate's reply is refused and kept, his own letter included.
TEST_F(StableTest, HeRefusesEveryOtherItemAndNedKeepsIt) {
  enter(story::kSz22, 19);
  current().dropTimers();
  for (int32_t item : {1, 3, 10, 14, kLetter, 24}) {
    SCOPED_TRACE("item " + std::to_string(item));
    scene::giveItem(item);
    scenetest::given().clear();
    use(item, kStablemanRow);
    EXPECT_EQ(answer(), kAtHim + "say: STABLEMAN: What good is it to me?");
    EXPECT_TRUE(has(item));
    EXPECT_FALSE(has(kMedal));
  }
  EXPECT_EQ(storyWord(kReplyWord), 0);
}

// A touch makes a horse toss its head; the heads change now and then by themselves.
TEST_F(StableTest, TheHorsesTossTheirHeads) {
  enter(story::kSz22, 19);
  const int before = story::kit::frameOf(1);
  EXPECT_EQ(before, 0);
  bool changed = false;
  for (int i = 0; i < 400 && !changed; ++i) {
    if (current().textRequested()) closeText();
    stack_->tick();
    changed = story::kit::frameOf(1) != before;
  }
  EXPECT_TRUE(changed) << "the horses move within 400 ticks";
  current().dropTimers();
  hand(kHorsesRow);
  EXPECT_EQ(outcome(), "can't");
  EXPECT_EQ(story::kit::frameOf(1), 2) << "the tossed head";
}

// He forks hay now and then: the forkful is his action 0, given by the scene.
TEST_F(StableTest, TheStablemanForksHay) {
  enter(story::kSz22, 19);
  scenetest::given().clear();
  run(100);
  bool forked = false;
  for (const scenetest::GivenCommand& g : scenetest::given())
    forked = forked || g.actor == story::kit::characterActor(0);
  EXPECT_TRUE(forked) << "a forkful within 100 ticks";
  EXPECT_EQ(slot(1).spriteSet(), 8);
}

}  // namespace

// ---- The real program ------------------------------------------------------------

namespace {

constexpr const char* kStableStart = "--start-scene RES03.VOL/SZ22.SZN";

// Whether the state line shows `item` on the pointer or in a cell of the inventory.
bool holds(const nlohmann::json& state, int item) {
  if (state["quickItem"] == item) return true;
  for (const nlohmann::json& cell : state["inventory"])
    if (cell == item) return true;
  return false;
}

// Ned asks twice through the panel and gets the letter; a game saved between the
// two talks and restored has him grumble and no letter yet, and the talk after
// the restore gives it.
TEST(StableReplay, TheLetterAtTheSecondTalkAndAGameSavedBetweenTheTalks) {
  testsupport::TempDir dir;
  Script s;
  s.add(5, "act talk 5");
  for (int t = 120; t < 240; t += 4) s.add(t, "key Enter");  // the grumble's two turns
  s.add(250, "word " + std::to_string(kTalksWord));
  testsupport::saveGame(s, 260);
  s.add(300, "act talk 5").add(420, "state");
  s.add(421, "key Enter");
  testsupport::restoreGame(s, 440);
  const int back = 440 + testsupport::kRestoreTicks + 5;
  s.add(back, "word " + std::to_string(kTalksWord)).add(back, "state");
  s.add(back + 10, "act talk 5").add(back + 130, "state").add(back + 130, "word " + std::to_string(kLetterWord));
  const auto r = runReplay(dir, s.text(), std::string("--seed 4 ") + kStableStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  EXPECT_EQ(out.word(250, kTalksWord), 1) << "he has grumbled";
  ASSERT_NE(out.state(420), nullptr);
  EXPECT_EQ((*out.state(420))["text"][1], " STABLEMAN:");
  EXPECT_TRUE(holds(*out.state(420), kLetter)) << (*out.state(420))["inventory"];
  ASSERT_NE(out.state(back), nullptr);
  EXPECT_EQ((*out.state(back))["scene"], "SZ22.SZN");
  EXPECT_EQ(out.word(back, kTalksWord), 1) << "the saved game is between the talks";
  EXPECT_FALSE(holds(*out.state(back), kLetter));
  ASSERT_NE(out.state(back + 130), nullptr);
  EXPECT_TRUE(holds(*out.state(back + 130), kLetter));
  EXPECT_EQ(out.word(back + 130, kLetterWord), 1);
}

TEST(StableReplay, TheTrapdoorLeadsDownToHarrysPassage) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "5 act hand 3\n300 state\n", std::string("--seed 4 ") + kStableStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  EXPECT_EQ(RunnerLines(r.lines).last()["scene"], "SZ30.SZN");
}

TEST(StableReplay, TheStableLooksAsReviewed) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "1 key Esc\n40 key F3\n120 click 300 20\n200 shot stable.tga\n",
                           std::string("--seed 5 ") + kStableStart);
  ASSERT_EQ(r.exitCode, 0);
  expectLooksAsReviewed(dir, "stable.tga", "stable");
}

}  // namespace
