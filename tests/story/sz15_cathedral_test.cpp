// The cathedral: what each row answers (the priest and the Scripture after the
// walk up to them), the priest's words as the visits go on, and the Scripture's
// page: shown over the scene, taken away by the next click, Enter or Esc and by
// nothing else. Then the real program reading the page, closing it each of the
// ways a player may, and the reviewed pictures of the nave and of the page.
#include <gtest/gtest.h>

#include <string>

#include "palace_scenes.h"
#include "platform/messages.h"
#include "support/runner_lines.h"

using namespace palacetest;
using testsupport::RunnerLines;
using testsupport::runReplay;
using testsupport::Script;

namespace {

constexpr int kArea = 7264;               // the cathedral's SceneArea
constexpr int kPagesViewedWord = kArea + 4, kPageShownWord = kArea + 12;
constexpr int kBookRow = 2, kPriestRow = 4;
constexpr int kPageLayer = 4;
constexpr int kReadRoutine = 0;

class CathedralTest : public PalaceFixture {
 protected:
  // Enters, silences the idle loops, and reads the Scripture as the walk up ends.
  void readTheScripture() {
    scenetest::given().clear();
    hand(kBookRow);
    const scenetest::GivenCommand* walk = walkUpGiven();
    ASSERT_NE(walk, nullptr) << "the hand walks Ned to the lectern first";
    EXPECT_EQ(walk->block[5], 232);
    EXPECT_EQ(walk->block[6], 120);
    EXPECT_EQ(walk->block[8], 2) << "facing the lectern";
    arrive(walk->block[10]);
  }
  bool pageShown() const { return story::kit::frameOf(kPageLayer) == 1; }
  std::string talkToThePriest() {
    scenetest::given().clear();
    talk(kPriestRow);
    return answer();
  }
};

TEST_F(CathedralTest, EveryRowAnswers) {
  constexpr const char* kNave = "say: The cathedral.  Candles glow";
  checkRows(story::kSz15,
            {
                {0, "say: This is Ned Crumbel, 21.", "can't", "can't", "can't"},
                {1, kNave, "can't", "can't", "can't"},
                {kBookRow, "say: The Scripture, open on the", "can't", "walk-up 232,120: nothing", "can't"},
                {3, "say: Thin wax candles burn before", "can't", "can't", "can't"},
                {kPriestRow, "say: A grey-bearded priest in a black",
                 "walk-up 96,128: say: NED: \"Good day, Father!  I am looking",
                 "say: PRIEST: \"Do not touch a man of God.\"",
                 "walk-up 96,128: say: PRIEST: \"God's house takes no gifts,"},
                {5, kNave, "can't", "can't", "can't"},
            });
}

TEST_F(CathedralTest, TheHeroComesInFromTheSquareAtTheDoor) {
  checkArrivals(story::kSz15, {{10, 152, 156, 0}, {3, 152, 156, 0}});
}

TEST_F(CathedralTest, OnlyTheDoorBetweenThePillarsLeadsOut) {
  checkEdges(story::kSz15, {"", "", "", "", "", "", "SZ10.SZN", ""});
}

TEST_F(CathedralTest, ThePriestAdvisesTheScriptureThenAsksThenBlessesInTurn) {
  enter(story::kSz15, 10);
  current().dropTimers();
  EXPECT_EQ(talkToThePriest(), "walk-up 96,128: say: NED: \"Good day, Father!  I am looking");
  EXPECT_EQ(talkToThePriest(), "walk-up 96,128: say: PRIEST: \"Have you read the Scripture,");
  readTheScripture();
  closeText();
  scenetest::press(*stack_, platform::kVkReturn);
  const char* const blessings[] = {"walk-up 96,128: say: PRIEST: \"God bless you, my son.\"",
                                   "walk-up 96,128: say: PRIEST: \"Go in peace, my son, and",
                                   "walk-up 96,128: say: PRIEST: \"God bless you, my son.\""};
  for (const char* b : blessings) EXPECT_EQ(talkToThePriest(), b);
  // The words last: a later visit goes on where this one stopped.
  leave();
  enter(story::kSz15, 10);
  current().dropTimers();
  EXPECT_EQ(talkToThePriest(), blessings[1]);
}

TEST_F(CathedralTest, ReadingCoversTheSceneWithThePageAndArmsTheHook) {
  enter(story::kSz15, 10);
  current().dropTimers();
  EXPECT_FALSE(pageShown());
  readTheScripture();
  EXPECT_TRUE(pageShown());
  EXPECT_EQ(storyWord(kPageShownWord), 1);
  EXPECT_EQ(storyWord(kPagesViewedWord), 1);
  EXPECT_NE(scene::sceneControl().inputHook, nullptr);
  // The page is the topmost actor and covers the whole screen.
  const actors::LayerList& list = actors::layerList();
  EXPECT_EQ(list.entries[list.count() - 1], story::kit::layerActor(kPageLayer));
  EXPECT_EQ(story::kit::layerActor(kPageLayer)->rect->width, 320);
  EXPECT_EQ(story::kit::layerActor(kPageLayer)->rect->height, 240);
}

TEST_F(CathedralTest, TheNextClickEnterOrEscTakesThePageAwayAndNothingElseDoes) {
  struct Way {
    const char* name;
    void (*input)(screens::ScreenStack&);
  };
  const Way ways[] = {
      {"left click", [](screens::ScreenStack& s) { scenetest::leftClick(s); }},
      {"right click", [](screens::ScreenStack& s) { scenetest::rightClick(s); }},
      {"Enter", [](screens::ScreenStack& s) { scenetest::press(s, platform::kVkReturn); }},
      {"Esc", [](screens::ScreenStack& s) { scenetest::press(s, platform::kVkEscape); }},
  };
  enter(story::kSz15, 10);
  current().dropTimers();
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    readTheScripture();
    ASSERT_TRUE(pageShown());
    // Keys that walk or open menus are swallowed while the page is up.
    scenetest::given().clear();
    scenetest::press(*stack_, platform::kVkUp);
    scenetest::press(*stack_, platform::kVkF1 + 4);
    stack_->tick();
    EXPECT_TRUE(pageShown());
    EXPECT_TRUE(scenetest::given().empty()) << "Ned does not walk";
    EXPECT_EQ(stack_->count(), 1) << "no menu opens";
    w.input(*stack_);
    stack_->tick();
    EXPECT_FALSE(pageShown());
    EXPECT_EQ(storyWord(kPageShownWord), 0);
    EXPECT_EQ(scene::sceneControl().inputHook, nullptr);
    EXPECT_EQ(stack_->count(), 1) << "the closing input opens nothing";
  }
  EXPECT_EQ(storyWord(kPagesViewedWord), 4);
}

TEST_F(CathedralTest, AFreshVisitNeverStartsWithThePageUp) {
  enter(story::kSz15, 10);
  current().dropTimers();
  readTheScripture();
  ASSERT_TRUE(pageShown());
  leave();
  enter(story::kSz15, 10);
  EXPECT_EQ(scene::sceneControl().inputHook, nullptr) << "leaving disarmed the hook";
  EXPECT_FALSE(pageShown());
  EXPECT_EQ(storyWord(kPageShownWord), 0);
  EXPECT_EQ(storyWord(kPagesViewedWord), 1);
}

TEST_F(CathedralTest, ThePriestSwingsHisCenserAndCrossesHimselfNowAndThen) {
  enter(story::kSz15, 10);
  scenetest::given().clear();
  for (int i = 0; i < 400; ++i) stack_->tick();
  int swings = 0, crosses = 0;
  for (const scenetest::GivenCommand& g : scenetest::given()) {
    if (g.opcode != actors::CmdAnimate || g.actor == actors::heroActor()) continue;
    swings += g.block[3] == 0;
    crosses += g.block[3] == 1;
  }
  EXPECT_GE(swings + crosses, 4) << "every 30 to 90 ticks";
  EXPECT_LE(swings + crosses, 14);
  EXPECT_GT(swings, 0);
}

}  // namespace

// ---- The real program ------------------------------------------------------------

namespace {

constexpr const char* kCathedralStart = "--seed 4 --start-scene RES01.VOL/SZ15.SZN";
constexpr int kRead = 10;         // `act hand 2`
constexpr int kPageUp = 200;      // Ned has walked to the lectern by then

// Reads the page, then closes it with `closing` at kPageUp + 20: the page is up
// and the hook armed before, gone after, and the closing input opened nothing.
TEST(CathedralReplay, ThePageIsShownAndClosedByAClickAKeyOrARightClick) {
  const char* const closings[] = {"click 100 100", "key Enter", "key Esc", "rclick 100 100"};
  for (const char* closing : closings) {
    SCOPED_TRACE(closing);
    testsupport::TempDir dir;
    Script s;
    s.add(kRead, "act hand 2");
    s.add(kPageUp, "word " + std::to_string(kPageShownWord)).add(kPageUp, "state");
    s.add(kPageUp + 20, closing);
    s.add(kPageUp + 40, "word " + std::to_string(kPageShownWord)).add(kPageUp + 40, "state");
    s.add(kPageUp + 40, "word " + std::to_string(kPagesViewedWord));
    const auto r = runReplay(dir, s.text(), kCathedralStart);
    ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
    const RunnerLines out(r.lines);
    EXPECT_EQ(out.word(kPageUp, kPageShownWord), 1);
    ASSERT_NE(out.state(kPageUp), nullptr);
    EXPECT_EQ((*out.state(kPageUp))["hero"], (nlohmann::json{{"x", 232}, {"y", 120}, {"area", 0}, {"facing", 2}}));
    EXPECT_EQ(out.word(kPageUp + 40, kPageShownWord), 0);
    EXPECT_EQ(out.word(kPageUp + 40, kPagesViewedWord), 1);
    ASSERT_NE(out.state(kPageUp + 40), nullptr);
    EXPECT_EQ((*out.state(kPageUp + 40))["stack"], 1) << "no control panel";
    EXPECT_EQ((*out.state(kPageUp + 40))["scene"], "SZ15.SZN");
  }
}

// The page as the player sees it (the pointer hides at the first move), with the
// name written large; and the nave with the priest and Ned at the door.
TEST(CathedralReplay, ThePageAndTheNaveLookAsReviewed) {
  testsupport::TempDir dir;
  Script s;
  s.add(1, "key Esc").add(40, "key F3").add(120, "click 300 20");
  s.add(160, "shot nave.tga");
  s.add(170, "act hand 2");
  s.add(380, "move 160 120").add(382, "shot page.tga");
  const auto r = runReplay(dir, s.text(), kCathedralStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  expectLooksAsReviewed(dir, "nave.tga", "cathedral");
  expectLooksAsReviewed(dir, "page.tga", "scripture_page");
}

}  // namespace
