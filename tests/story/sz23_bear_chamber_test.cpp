// The bear's chamber: what each row answers, the entries and edges, the honey that
// sends the bear away and the chest's gold, the tar pot, the grid and the hatch;
// then the real program: the bear interrupted by a save on his way out, and the
// chamber's reviewed picture.
#include "sz_palace_inner_support.h"

using namespace palaceinner;
using testsupport::RunnerLines;
using testsupport::runReplay;
using testsupport::Script;

namespace {

// Rows are numbered in declaration order, so kHero is row 0 and kBear is row 7. checkRows, hand,
// look, talk and use all take these values as row indices.
enum Row { kHero, kRoom, kChest, kTar, kHatch, kGrid, kSacks, kBear };
// Item numbers. In the replay below, "give 6 7" names kHoney (6) and kBear (7).
constexpr int32_t kGold = 4, kHoney = 6, kTarItem = 7;
// Indices of the scene's story words as word() and setWord() read them. kBearGone is 0 and
// kBearLeaving is 4. In the replay, raw word 7472 is asserted as the bear being gone. Word 7488
// lies 16 past it, four words on, and is asserted as still leaving.
enum Word { kBearGone, kGoldTaken, kTarTaken, kGridOpen, kBearLeaving, kGrowl };
// said() returns only the opening of a page after "say: ", so both constants are prefixes. For
// example, "The bear grabs the honey pot" is the start of the full honey page asserted in the
// replay.
constexpr const char* kBlocked = "say: It's impossible to open the";
constexpr const char* kSniff = "say: The bear sniffs it and turns";

class BearChamberTest : public PalaceFixture {
 protected:
  // previous is the scene the hero comes from. With the default 16 he arrives at 0,140 facing 2,
  // per the arrivals table.
  void enter(int32_t previous = 16) { enterScene(story::kSz23, previous); }
  // The bear is character actor 0, and his state view is slot 1. Routines and command lists are
  // checked against the first, positions and sprite sets against the second.
  actors::Actor* bear() { return story::kit::characterActor(0); }
  actors::ActorStateView bearState() { return slot(1); }
};

// The columns after each row are its look, talk, hand and item answers. While the bear sits on the
// chest, both looking at it and handling it give kBlocked.
TEST_F(BearChamberTest, EveryRowAnswers) {
  checkRows(story::kSz23, 16,
            {
                {kHero, "say: This is Ned Crumbel, 21.", "can't", "can't", "can't"},
                {kRoom, "say: A low vaulted storeroom under", "can't", "can't", "can't"},
                {kChest, kBlocked, "can't", kBlocked, "can't"},
                {kTar, "say: A pot of wood tar.", "can't", "ok", "can't"},
                {kHatch, "say: A ladder leads down through", "can't", "go: SZ13.SZN", "can't"},
                {kGrid, "say: A low iron grid.  A draught", "can't", "say: The grid gives with a rusty", "can't"},
                {kSacks, "say: Sacks of grain.  The bear", "can't", "can't", "can't"},
                {kBear, "say: A big brown bear.  'The one", "say: BEAR: \"Grrr...\"", "say: BEAR: \"GRRRR!\"", kSniff},
            });
}

TEST_F(BearChamberTest, HandlersWalkTheHeroUpToTheirSpots) {
  enter();
  // WalkUp is compared whole, so a change in any of its four fields fails the case.
  struct Case {
    int row;
    const char* verb;
    WalkUp spot;
  };
  const Case cases[] = {
      {kChest, "hand", {148, 112, 0, 0}}, {kTar, "hand", {256, 112, 0, 1}}, {kHatch, "hand", {88, 148, 4, 2}},
      {kGrid, "hand", {52, 106, 0, 3}},   {kBear, "item", {148, 112, 0, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // Every verb other than "hand" uses item 3 on the row. For the bear that gives the sniff page,
    // but the walk-up is still recorded.
    if (std::string(c.verb) == "hand") hand(c.row);
    else use(3, c.row);
    // The page is closed so that the next action can run. The walk-up is then read from the action
    // that has just finished.
    closeText();
    ASSERT_TRUE(lastWalkUp().has_value());
    EXPECT_EQ(*lastWalkUp(), c.spot);
  }
  // Looking and talking happen where he stands.
  look(kBear);
  closeText();
  // After looking, no walk-up is recorded, so lastWalkUp reports only the latest action.
  EXPECT_FALSE(lastWalkUp().has_value());
  talk(kBear);
  closeText();
  EXPECT_FALSE(lastWalkUp().has_value());
}

TEST_F(BearChamberTest, TheHeroArrivesByTheWayHeCame) {
  struct Case {
    int32_t from, x, y, facing;
  };
  // Each entry point lands near its own door or spot. From 13 he lands at 88,144, beside the hatch
  // spot 88,148. From 31 he lands at 54,110, beside the grid spot 52,106. From 18 he lands on the
  // right at 288, facing 6. Entries from 3 and 32 match the one from 16.
  const Case cases[] = {{13, 88, 144, 0}, {16, 0, 140, 2}, {18, 288, 140, 6}, {31, 54, 110, 4}, {3, 0, 140, 2},
                        {32, 0, 140, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    enter(c.from);
    EXPECT_EQ(hero().x(), c.x);
    EXPECT_EQ(hero().y(), c.y);
    EXPECT_EQ(hero().facing(), c.facing);
    EXPECT_EQ(scene::sceneControl().sceneNumber, 23);
    // leave() runs between cases, so each enter() starts the scene afresh.
    leave();
  }
}

TEST_F(BearChamberTest, TheSidesLeadToTheBackyardAndTheCourtAndTheGridOnceOpen) {
  enter();
  std::vector<std::string> shut = edges();
  // There are twenty edge slots. Slots 0 and 1 lead to SZ16, slots 13 and 14 to SZ18, and all the
  // rest are walls.
  ASSERT_EQ(shut.size(), 20u);
  const std::vector<std::string> expected = {
      "go: SZ16.SZN", "go: SZ16.SZN", "wall", "wall", "wall", "wall", "wall", "wall", "wall", "wall",
      "wall",         "wall",         "wall", "go: SZ18.SZN", "go: SZ18.SZN", "wall", "wall", "wall", "wall", "wall"};
  EXPECT_EQ(shut, expected);
  setWord(kGridOpen, 1);
  // Once the grid is open, slot 4 leads to SZ31, the scene whose arrival lands beside the grid.
  EXPECT_EQ(edges()[4], "go: SZ31.SZN");
}

TEST_F(BearChamberTest, TheHoneySendsTheBearAwayAndTheChestThenGivesItsGoldOnce) {
  enter();
  giveItems({kHoney});
  use(kHoney, kBear);
  EXPECT_EQ(said(), "say: The bear grabs the honey pot");
  EXPECT_FALSE(has(kHoney));
  EXPECT_EQ(word(kBearGone), 1);
  EXPECT_EQ(word(kBearLeaving), 1);
  // He climbs off the chest (a sequence the player cannot cut short), then walks out.
  const std::vector<GivenCommand> orders = givenTo(bear());
  // Exactly two orders go to the bear. The first is an animation at level 77 whose block ends in
  // 0. The second is a route at level 7.
  ASSERT_EQ(orders.size(), 2u);
  EXPECT_EQ(orders[0].opcode, actors::CmdAnimate);
  EXPECT_EQ(orders[0].level, 77);
  EXPECT_EQ(orders[0].block.back(), 0);
  EXPECT_EQ(orders[1].opcode, actors::CmdRoute);
  EXPECT_EQ(orders[1].level, 7);
  // The route block from index 3 on is compared whole, so any change to the way out fails here.
  const std::vector<int32_t> way(orders[1].block.begin() + 3, orders[1].block.end());
  EXPECT_EQ(way, (std::vector<int32_t>{5, 6, 3, 196, 132, 236, 146, 340, 146}));
  // The chest is free now.
  look(kChest);
  EXPECT_EQ(said(), "say: A big chest bound with iron,");
  hand(kChest);
  EXPECT_EQ(said(), "say: A pot of gold!");
  EXPECT_EQ(copies(kGold), 1);
  EXPECT_EQ(word(kGoldTaken), 1);
  // The second hand finds the chest empty, and copies(kGold) stays at 1, so the gold is given once
  // only.
  hand(kChest);
  EXPECT_EQ(said(), "say: Empty.");
  EXPECT_EQ(copies(kGold), 1);
}

TEST_F(BearChamberTest, HisWayOutStartsTurnedToWalkAndEndsWithHimParked) {
  enter();
  setWord(kBearLeaving, 1);
  // Routine 5 runs with kBearLeaving already set and turns the bear to sprite set 2.
  EXPECT_EQ(runRoutine(5, bear()), actors::kResultDone);
  EXPECT_EQ(bearState().spriteSet(), 2);
  // Routine 6 parks him at 360,260 and clears kBearLeaving. The replay later expects these same
  // coordinates.
  EXPECT_EQ(runRoutine(6, bear()), actors::kResultDone);
  EXPECT_EQ(bearState().x(), 360);
  EXPECT_EQ(bearState().y(), 260);
  EXPECT_EQ(word(kBearLeaving), 0);
  // On a later visit he is not there at all.
  setWord(kBearGone, 1);
  leave();
  // With kBearGone set, entering from 18 places him at the parked spot straight away.
  enter(18);
  EXPECT_EQ(bearState().x(), 360);
  EXPECT_EQ(bearState().y(), 260);
}

TEST_F(BearChamberTest, AnythingButHoneyIsSniffedAtAndKept) {
  enter();
  for (int32_t item : {1, 2, 3, kGold, kTarItem, 17, 18, 20, 24}) {
    SCOPED_TRACE(item);
    // The loop gives kGold here, so the count of 1 asserted at the end comes from this gift and
    // not from the chest.
    giveItems({item});
    const int before = copies(item);
    use(item, kBear);
    EXPECT_EQ(said(), kSniff);
    EXPECT_EQ(copies(item), before);
    EXPECT_EQ(word(kBearGone), 0);
  }
  // No refused item sends any order to the bear.
  EXPECT_TRUE(givenTo(bear()).empty());
  hand(kChest);
  EXPECT_EQ(said(), kBlocked);
  EXPECT_EQ(copies(kGold), 1) << "only the one given here";
}

TEST_F(BearChamberTest, TheTarIsTakenOnce) {
  enter();
  hand(kTar);
  EXPECT_EQ(said(), "ok");
  // The first hand gives the tar and sets kTarTaken. The second hand answers "nothing", and the
  // count stays at one.
  EXPECT_EQ(word(kTarTaken), 1);
  hand(kTar);
  EXPECT_EQ(said(), "nothing");
  EXPECT_EQ(copies(kTarItem), 1);
  look(kTar);
  EXPECT_EQ(said(), "say: A black ring on the floor,");
}

TEST_F(BearChamberTest, TheGridOpensThenTheHeroWalksThroughIt) {
  enter();
  look(kGrid);
  EXPECT_EQ(said(), "say: A low iron grid.  A draught");
  hand(kGrid);
  EXPECT_EQ(said(), "say: The grid gives with a rusty");
  // After the grid opens, looking at it gives a different page, and handling it again only walks
  // the hero.
  EXPECT_EQ(word(kGridOpen), 1);
  look(kGrid);
  EXPECT_EQ(said(), "say: The grid stands open.  A cold");
  hand(kGrid);
  EXPECT_EQ(said(), "nothing");
  const std::vector<GivenCommand> walk = givenTo(actors::heroActor());
  ASSERT_FALSE(walk.empty());
  // The check looks at the last order to the hero. Its block entries 3 and 4 must be 56 and 96.
  EXPECT_EQ(walk.back().opcode, actors::CmdStepToward);
  EXPECT_EQ(walk.back().block[3], 56);
  EXPECT_EQ(walk.back().block[4], 96);
}

TEST_F(BearChamberTest, TheBearGrowlsInTurn) {
  enter();
  const char* growls[] = {"say: BEAR: \"Grrr...\"", "say: BEAR: \"Grrrrr!\"", "say: BEAR: \"Grrr... sniff-sniff... grrr.\"",
                          "say: BEAR: \"Grrr...\""};
  // The talk answers cycle through three growls: the fourth talk repeats the first.
  for (const char* g : growls) {
    talk(kBear);
    EXPECT_EQ(said(), g);
  }
}

TEST_F(BearChamberTest, RussianPagesFitTheBox) {
  // Setting languageFlag to 0 selects the Russian pages, and the rows are checked against their
  // opening words.
  scene::languageFlag() = 0;
  checkRows(story::kSz23, 16,
            {
                {kRoom, "say: Низкая сводчатая кладовая", "can't", "can't", "can't"},
                {kChest, "say: Сундук никак не открыть.", "can't", "say: Сундук никак не открыть.", "can't"},
                {kGrid, "say: Низкая железная решётка.", "can't", "say: Решётка со ржавым скрипом", "can't"},
                {kBear, "say: Большой бурый медведь.", "say: МЕДВЕДЬ: \"Р-р-р...\"", "say: МЕДВЕДЬ: \"Р-Р-Р-Р!\"",
                 "say: Медведь обнюхивает это"},
            });
}

}  // namespace

// ---- The real program ------------------------------------------------------------

namespace {

// Seed 5 and this start scene are shared by both replays below.
constexpr const char* kChamberStart = "--seed 5 --start-scene RES03.VOL/SZ23.SZN";

class BearChamberReplay : public PalaceFixture {};

// The game is saved while the bear walks out with the honey, and restored after he
// has gone: he is back where he was and walks on out of the door.
TEST_F(BearChamberReplay, ABearSavedOnHisWayOutWalksOnAfterTheRestore) {
  // The fixture's scene state is saved into dir as "honey". The script restores it at tick 5, so
  // the program starts holding items 1, 2, 3 and the honey.
  enterScene(story::kSz23, 16);
  giveItems({1, 2, 3, kHoney});
  testsupport::TempDir dir;
  saveFor(dir, "honey");
  Script s;
  testsupport::restoreGame(s, 5);
  s.add(30, "give 6 7");
  s.add(220, "state").add(221, "key Enter");   // the honey page, closed
  testsupport::saveGame(s, 330, "way out");     // mid-way out (saved at 350)
  // Words 1024 and 1028 are read as the bear's x and y. They are asserted at 360 and 260 once he
  // is parked.
  s.add(352, "word 1024").add(352, "word 1028").add(352, "word 7472");
  // At tick 700, before the restore, he is already parked past the door.
  s.add(700, "word 1024").add(700, "word 1028");
  testsupport::restoreGame(s, 710);
  // The reads 16 ticks after the restore must show him within 8 of the saved x, with kBearLeaving
  // still set.
  s.add(726, "word 1024").add(726, "word 1028").add(726, "word 7488");
  s.add(760, "word 1024");
  s.add(1100, "word 1024").add(1100, "word 1028").add(1100, "state");
  const auto r = runReplay(dir, s.text(), kChamberStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  // A read missing at that tick becomes -9999, which fails the comparisons instead of throwing.
  const auto w = [&out](int tick, int offset) { return out.word(tick, offset).value_or(-9999); };
  EXPECT_EQ(textOf(stateAt(out, 220)), "The bear grabs the honey pot and lumbers off, licking his paws.");
  const int savedX = w(352, 1024);
  ASSERT_GE(w(352, 1028), 120) << "he should be down on the floor when the game is saved";
  ASSERT_LT(savedX, 340) << "and not yet out of the door";
  EXPECT_EQ(w(352, 7472), 1) << "the bear is gone from the chest";
  EXPECT_EQ(w(700, 1024), 360) << "parked beyond the door";
  EXPECT_LE(std::abs(w(726, 1024) - savedX), 8) << "restored near " << savedX;
  EXPECT_EQ(w(726, 7488), 1) << "still leaving";
  EXPECT_GT(w(760, 1024), w(726, 1024)) << "he walks on";
  EXPECT_EQ(w(1100, 1024), 360);
  EXPECT_EQ(w(1100, 1028), 260);
  // The honey has gone to the bear, so only the three starting items remain.
  EXPECT_EQ(inventoryOf(stateAt(out, 1100)), (std::vector<int>{1, 2, 3}));
}

// The reviewed picture of the chamber: the bear on his chest, Ned come in from the
// backyard. (The first palette of a run shows black until applied again, so the
// replay opens and closes the picture screen first.)
TEST(BearChamberLook, TheChamberLooksAsReviewed) {
  testsupport::TempDir dir;
  // Esc, then F3 and the click open and close the picture screen before the shot at tick 300.
  const auto r = runReplay(dir, "1 key Esc\n40 key F3\n120 click 300 20\n300 shot sz23.tga\n", kChamberStart);
  ASSERT_EQ(r.exitCode, 0);
  // The shot is compared with the reviewed picture kept for this source file.
  expectLooksAsReviewed(dir, "sz23.tga", __FILE__);
}

}  // namespace
