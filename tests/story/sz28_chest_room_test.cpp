// The chest room: what each row answers, the way in from the gallery and back, the
// empty left chest, the right chest's key taken once; then the real program: a
// game saved after the key and restored, the walk from the wing through door 7 for
// the key and back, and the room's reviewed picture.
#include "sz_palace_inner_support.h"

using namespace palaceinner;
using testsupport::RunnerLines;
using testsupport::runReplay;
using testsupport::Script;

namespace {

enum Row { kHero, kRoom, kLeftChest, kRightChest };
enum Word { kLeftOpen, kRightOpen, kKeyTaken };
constexpr int32_t kChestKey = 20;
constexpr int kArea = 7596;  // the room's words in the story state

class ChestRoomTest : public PalaceFixture {
 protected:
  void enter(int32_t previous = 17, int32_t restored = 0) { enterScene(story::kSz28, previous, restored); }
  int frame(Row row) { return story::kit::frameOf(row - 1); }
};

TEST_F(ChestRoomTest, EveryRowAnswers) {
  checkRows(story::kSz28, 17,
            {
                {kHero, "say: This is Ned Crumbel, 21.", "can't", "can't", "can't"},
                {kRoom, "say: A small storeroom under a", "can't", "can't", "can't"},
                {kLeftChest, "say: A heavy chest.", "can't", "say: The chest is empty.", "can't"},
                {kRightChest, "say: A heavy chest.", "can't", "say: There is a key in this", "can't"},
            });
}

TEST_F(ChestRoomTest, TheChestsAreOpenedFromInFrontOfThem) {
  enter();
  const struct {
    Row row;
    WalkUp spot;
  } cases[] = {{kLeftChest, {64, 116, 0, 0}}, {kRightChest, {228, 116, 0, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    hand(c.row);
    closeText();
    ASSERT_TRUE(lastWalkUp().has_value());
    EXPECT_EQ(*lastWalkUp(), c.spot);
  }
}

TEST_F(ChestRoomTest, TheHeroComesInFromTheGalleryAndGoesBackThroughTheDoor) {
  for (int32_t from : {17, 3}) {
    SCOPED_TRACE(from);
    hero().setX(77);
    enter(from);
    EXPECT_EQ(hero().x(), 148);
    EXPECT_EQ(hero().y(), 156);
    EXPECT_EQ(hero().facing(), 0);
    leave();
  }
  enter();
  EXPECT_EQ(edges(), (std::vector<std::string>{"wall", "wall", "wall", "wall", "go: SZ17.SZN", "wall"}));
}

TEST_F(ChestRoomTest, TheLeftChestIsEmptyEveryTime) {
  enter();
  for (int i = 0; i < 2; ++i) {
    hand(kLeftChest);
    EXPECT_EQ(said(), "say: The chest is empty.");
    EXPECT_EQ(word(kLeftOpen), 1);
    EXPECT_EQ(frame(kLeftChest), 1);
  }
  EXPECT_EQ(items(), std::vector<int32_t>{});
  EXPECT_EQ(word(kKeyTaken), 0) << "the other chest is untouched";
  leave();
  enter();
  EXPECT_EQ(frame(kLeftChest), 1) << "it stays open";
}

// The lid goes up on the key; once the page is closed the key is out of the chest.
// Later the chest is empty, and no second key is had, on this visit or the next.
TEST_F(ChestRoomTest, TheRightChestGivesItsKeyOnce) {
  enter();
  hand(kRightChest);
  EXPECT_EQ(frame(kRightChest), 1) << "the lid up on the key";
  EXPECT_EQ(page(), "There is a key in this chest.  You take it.");
  EXPECT_EQ(items(), std::vector<int32_t>{kChestKey});
  EXPECT_EQ(word(kKeyTaken), 1);
  ticks(3);
  EXPECT_EQ(frame(kRightChest), 2);
  EXPECT_EQ(word(kRightOpen), 2);
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    hand(kRightChest);
    EXPECT_EQ(said(), "say: Empty now.");
    EXPECT_EQ(copies(kChestKey), 1);
    leave();
    enter();
    EXPECT_EQ(frame(kRightChest), 2);
  }
  // Given away since, the key is still not in the chest again.
  scene::takeItem(kChestKey);
  hand(kRightChest);
  EXPECT_EQ(said(), "say: Empty now.");
  EXPECT_EQ(copies(kChestKey), 0);
}

// A game saved with the key taken but its page still on (the lid up on the key)
// shows the chest emptied when it is restored.
TEST_F(ChestRoomTest, ARestoreAfterTheKeyShowsTheChestEmptied) {
  setAreaWord(story::kSz28, kRightOpen, 1);
  setAreaWord(story::kSz28, kKeyTaken, 1);
  enterScene(story::kSz28, 17, 1, true);
  ticks(2);
  EXPECT_EQ(frame(kRightChest), 2);
  hand(kRightChest);
  EXPECT_EQ(said(), "say: Empty now.");
}

TEST_F(ChestRoomTest, RussianPagesFitTheBox) {
  scene::languageFlag() = 0;
  checkRows(story::kSz28, 17,
            {
                {kRoom, "say: Маленькая кладовая под узким", "can't", "can't", "can't"},
                {kLeftChest, "say: Тяжёлый сундук.", "can't", "say: Сундук пуст.", "can't"},
                {kRightChest, "say: Тяжёлый сундук.", "can't", "say: В этом сундуке лежит ключ.", "can't"},
            });
  hand(kRightChest);
  EXPECT_EQ(said(), "say: Теперь пусто.");
}

}  // namespace

// ---- The real program ------------------------------------------------------------

namespace {

constexpr const char* kRoomStart = "--seed 5 --start-scene RES04.VOL/SZ28.SZN";

// The key taken and the game saved; the left chest opened after the save is shut
// again by the restore, while the key stays in the bag and the right chest empty.
TEST(ChestRoomReplay, AGameSavedAfterTheKeyKeepsItAfterTheRestore) {
  testsupport::TempDir dir;
  Script s;
  s.add(5, "act hand 3").add(200, "state").add(201, "key Enter");
  s.add(230, "word " + std::to_string(kArea + 4)).add(230, "word " + std::to_string(kArea + 8));
  testsupport::saveGame(s, 240, "key");        // saved at 260
  s.add(280, "act hand 2").add(470, "state").add(471, "key Enter");
  s.add(480, "word " + std::to_string(kArea));
  testsupport::restoreGame(s, 490);
  s.add(520, "word " + std::to_string(kArea)).add(520, "word " + std::to_string(kArea + 4));
  s.add(520, "word " + std::to_string(kArea + 8));
  s.add(530, "act hand 3").add(700, "state");
  const auto r = runReplay(dir, s.text(), kRoomStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  const auto w = [&out](int tick, int offset) { return out.word(tick, offset).value_or(-9999); };
  const nlohmann::json& key = stateAt(out, 200);
  EXPECT_EQ(textOf(key), "There is a key in this chest.  You take it.");
  EXPECT_EQ(inventoryOf(key), (std::vector<int>{1, 2, 3, kChestKey}));
  EXPECT_EQ(w(230, kArea + 4), 2) << "the key out of the chest";
  EXPECT_EQ(w(230, kArea + 8), 1);
  EXPECT_EQ(textOf(stateAt(out, 470)), "The chest is empty.");
  EXPECT_EQ(w(480, kArea), 1);
  EXPECT_EQ(w(520, kArea), 0) << "the left chest shut again, as saved";
  EXPECT_EQ(w(520, kArea + 4), 2);
  EXPECT_EQ(w(520, kArea + 8), 1);
  const nlohmann::json& after = stateAt(out, 700);
  EXPECT_EQ(after.value("scene", ""), "SZ28.SZN");
  EXPECT_EQ(textOf(after), "Empty now.");
  EXPECT_EQ(inventoryOf(after), (std::vector<int>{1, 2, 3, kChestKey})) << "one key, not two";
}

class ChestRoomWalkthrough : public PalaceFixture {};

// The walkthrough's step to the chest room: the wings calmed by the wine, through
// door 7 of the left wing, the key from the right chest, and back out to the
// gallery with it.
TEST_F(ChestRoomWalkthrough, DoorSevenTheKeyAndBackToTheWing) {
  enterScene(story::kSz17, 10);
  setFlag(1, 1);
  giveItems({19, 24, 25, 7, 18});
  testsupport::TempDir dir;
  saveFor(dir, "wing");
  Script s;
  testsupport::restoreGame(s, 5);
  s.add(30, "state");
  s.add(40, "act hand 8")  // row 8: door 7
     .add(250, "state");
  s.add(260, "act hand 3").add(450, "state").add(451, "key Enter");
  walkMode(s, 460);
  s.add(560, "click 150 236").add(800, "state");
  s.add(800, "word " + std::to_string(kArea + 4)).add(800, "word " + std::to_string(kArea + 8));
  const auto r = runReplay(dir, s.text(), kRoomStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  const nlohmann::json& wing = stateAt(out, 30);
  EXPECT_EQ(wing.value("scene", ""), "SZ17.SZN");
  EXPECT_EQ(wing["flags"][1], 1);
  const nlohmann::json& room = stateAt(out, 250);
  EXPECT_EQ(room.value("scene", ""), "SZ28.SZN");
  EXPECT_EQ(room["hero"]["x"], 148);
  const nlohmann::json& key = stateAt(out, 450);
  EXPECT_EQ(textOf(key), "There is a key in this chest.  You take it.");
  EXPECT_EQ(inventoryOf(key), (std::vector<int>{7, 18, 19, 20, 24, 25}));
  const nlohmann::json& back = stateAt(out, 800);
  EXPECT_EQ(back.value("scene", ""), "SZ17.SZN");
  EXPECT_EQ(back["hero"]["x"], 200) << "out of door 7";
  EXPECT_EQ(back["hero"]["y"], 112);
  EXPECT_EQ(inventoryOf(back), (std::vector<int>{7, 18, 19, 20, 24, 25}));
  EXPECT_EQ(back["flags"][1], 1);
  EXPECT_EQ(textOf(back), "") << "the calmed guards leave him be";
  EXPECT_EQ(out.word(800, kArea + 4).value_or(-1), 2);
  EXPECT_EQ(out.word(800, kArea + 8).value_or(-1), 1);
}

// The reviewed picture of the room: both chests shut, Ned come in at the door.
TEST(ChestRoomLook, TheRoomLooksAsReviewed) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "1 key Esc\n40 key F3\n120 click 300 20\n300 shot sz28.tga\n", kRoomStart);
  ASSERT_EQ(r.exitCode, 0);
  expectLooksAsReviewed(dir, "sz28.tga", __FILE__);
}

}  // namespace
