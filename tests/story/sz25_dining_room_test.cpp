// The dining room: what each row answers, the honey pot taken once, the dinner
// that ends in the dungeon (also when a save caught it half-way), the entry from
// the empty room and the way back; then the real program: the honey taken as a
// player takes it, and the room's reviewed picture.
#include "sz_palace_inner_support.h"

using namespace palaceinner;
using testsupport::RunnerLines;
using testsupport::runReplay;
using testsupport::Script;

namespace {

// kTable is row 2 and kHoney is row 3. The replay's "act hand 3" therefore takes the honey.
enum Row { kHero, kRoom, kTable, kHoney, kCandles, kSideboard };
enum Word { kHoneyTaken, kEating };
constexpr int32_t kHoneyItem = 6;

class DiningRoomTest : public PalaceFixture {
 protected:
  // restored and timed are passed on to enterScene. Here they are set only for the capture caught
  // by a save and for the candle test, which ticks the stack.
  void enter(int32_t previous = 24, int32_t restored = 0, bool timed = false) {
    enterScene(story::kSz25, previous, restored, timed);
  }
};

TEST_F(DiningRoomTest, EveryRowAnswers) {
  checkRows(story::kSz25, 24,
            {
                {kHero, "say: This is Ned Crumbel, 21.", "can't", "can't", "can't"},
                {kRoom, "say: The Tsar's dining room, laid", "can't", "can't", "can't"},
                {kHoney, "say: A pot of honey.", "can't", "ok", "can't"},
                {kCandles, "say: Three wax candles in a brass", "can't", "can't", "can't"},
                {kSideboard, "say: A carved sideboard full of", "can't", "can't", "can't"},
                {kTable, "say: The Tsar's dinner.  Don't even", "can't",
                 "say: Ned can't resist and bites", "can't"},
            });
}

TEST_F(DiningRoomTest, HandlersWalkTheHeroUpToTheTableAndTheHoney) {
  enter();
  hand(kHoney);
  ASSERT_TRUE(lastWalkUp().has_value());
  // The honey is taken from the table's end at 212,112. The table's own spot is at 132,112.
  EXPECT_EQ(*lastWalkUp(), (WalkUp{212, 112, 0, 1}));
  closeText();
  hand(kTable);
  ASSERT_TRUE(lastWalkUp().has_value());
  EXPECT_EQ(*lastWalkUp(), (WalkUp{132, 112, 0, 0}));
}

// The pot is taken once: the picture shows the ring it left, and it stays gone.
TEST_F(DiningRoomTest, TheHoneyIsTakenOnce) {
  enter();
  hand(kHoney);
  EXPECT_EQ(said(), "ok");
  EXPECT_EQ(copies(kHoneyItem), 1);
  EXPECT_EQ(word(kHoneyTaken), 1);
  int32_t frame = -1;
  // frameOf is read inside act(). Frame 1 of sprite 2 is the ring the pot leaves.
  act([&] { frame = story::kit::frameOf(2); });
  EXPECT_EQ(frame, 1);
  look(kHoney);
  EXPECT_EQ(said(), "say: A sticky ring where the honey");
  hand(kHoney);
  EXPECT_EQ(said(), "can't");
  EXPECT_EQ(copies(kHoneyItem), 1);
  leave();
  // The item is removed before the next visit. The pot staying gone therefore rests on kHoneyTaken
  // and not on what Ned holds.
  scene::takeItem(kHoneyItem);  // given to the bear meanwhile
  enter();
  act([&] { frame = story::kit::frameOf(2); });
  EXPECT_EQ(frame, 1) << "the pot is still gone";
  hand(kHoney);
  EXPECT_EQ(said(), "can't");
  EXPECT_FALSE(has(kHoneyItem));
}

TEST_F(DiningRoomTest, TheDinnerEndsInTheDungeon) {
  enter();
  giveItems({kHoneyItem, 1});
  hand(kTable);
  const std::vector<GivenCommand> held = givenTo(actors::heroActor());
  ASSERT_FALSE(held.empty());
  // The last order to the hero is an idle, and kEating is set. playOn then shows the single
  // capture page and ends in SZ21.
  EXPECT_EQ(held.back().opcode, actors::CmdIdle) << "the player cannot walk away";
  EXPECT_EQ(word(kEating), 1);
  EXPECT_EQ(playOn(), (std::vector<std::string>{
                          "Ned can't resist and bites into a pie... SERVANTS: \"A thief at the Tsar's table! "
                          "To the dungeon with him!\""}));
  EXPECT_STREQ(scene::sceneControl().names.sceneFile, "SZ21.SZN");
  // The items were given as {kHoneyItem, 1} and are expected back as {1, kHoneyItem}, with none
  // removed.
  EXPECT_EQ(items(), (std::vector<int32_t>{1, kHoneyItem})) << "nothing is taken from him";
}

TEST_F(DiningRoomTest, ACaptureCaughtByASaveGoesOnAfterTheRestore) {
  // kEating is set before entering as a restored, timed scene. No page is shown, yet the scene
  // still moves to SZ21.
  setAreaWord(story::kSz25, kEating, 1);
  enter(24, 1, true);
  EXPECT_EQ(playOn(), std::vector<std::string>{});
  EXPECT_STREQ(scene::sceneControl().names.sceneFile, "SZ21.SZN");
}

TEST_F(DiningRoomTest, TheHeroComesInFromTheEmptyRoomAndGoesBack) {
  for (int32_t from : {24, 3}) {
    SCOPED_TRACE(from);
    enter(from);
    EXPECT_EQ(hero().x(), 0);
    EXPECT_EQ(hero().y(), 140);
    EXPECT_EQ(hero().facing(), 2);
    // The only way out is slot 0, back to SZ24, whichever entry the hero used.
    EXPECT_EQ(edges(), (std::vector<std::string>{"go: SZ24.SZN", "wall", "wall", "wall"}));
    leave();
  }
}

TEST_F(DiningRoomTest, TheCandlesFlicker) {
  enter(24, 0, true);
  std::set<int32_t> frames;
  // Two hundred ticks are run, and the candle sprite 3 must show exactly frames 0, 1 and 2.
  for (int t = 0; t < 200; ++t) {
    stack_->tick();
    act([&] { frames.insert(story::kit::frameOf(3)); });
  }
  EXPECT_EQ(frames, (std::set<int32_t>{0, 1, 2}));
}

TEST_F(DiningRoomTest, RussianPagesFitTheBox) {
  scene::languageFlag() = 0;
  checkRows(story::kSz25, 24,
            {
                {kRoom, "say: Царская трапезная, стол", "can't", "can't", "can't"},
                {kHoney, "say: Горшок мёда.", "can't", "ok", "can't"},
                {kCandles, "say: Три восковые свечи", "can't", "can't", "can't"},
                {kSideboard, "say: Резной поставец, полный", "can't", "can't", "can't"},
                {kTable, "say: Царский обед. Даже", "can't", "say: Нед не удержался и откусил", "can't"},
            });
}

}  // namespace

// ---- The real program ------------------------------------------------------------

namespace {

constexpr const char* kDiningStart = "--seed 5 --start-scene RES03.VOL/SZ25.SZN";

// As a player does (walkthrough step 29): the honey from the table's end, the
// dinner left alone, and back out to the empty room.
TEST(DiningRoomReplay, TheHoneyThenBackToTheEmptyRoom) {
  testsupport::TempDir dir;
  Script s;
  // State at tick 200 reads the honey page, and Enter at 201 closes it.
  s.add(5, "act hand 3").add(200, "state").add(201, "key Enter");
  walkMode(s, 210);
  // After walkMode, a click at the left edge walks him out. By tick 800 he is in SZ24 and the
  // honey is kept.
  s.add(290, "click 0 190").add(800, "state");
  const auto r = runReplay(dir, s.text(), kDiningStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  EXPECT_EQ(inventoryOf(stateAt(out, 200)), (std::vector<int>{1, 2, 3, kHoneyItem}));
  const nlohmann::json& back = stateAt(out, 800);
  EXPECT_EQ(back.value("scene", ""), "SZ24.SZN");
  EXPECT_EQ(inventoryOf(back), (std::vector<int>{1, 2, 3, kHoneyItem}));
}

TEST(DiningRoomLook, TheRoomLooksAsReviewed) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "1 key Esc\n40 key F3\n120 click 300 20\n300 shot sz25.tga\n", kDiningStart);
  ASSERT_EQ(r.exitCode, 0);
  // The shot is compared with the reviewed picture kept for this source file.
  expectLooksAsReviewed(dir, "sz25.tga", __FILE__);
}

}  // namespace
