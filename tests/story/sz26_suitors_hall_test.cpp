// The suitors' hall: what each row answers (also to keys and in Russian), the
// guests' gum once and their later lines, each of the deacon's answers to an
// item, the lead through the inner door that ends in the office (also when a save
// caught it half-way), the inner door's gate and the entries; then the real
// program: the gum from the wing, the deacon paid from the other wing, and the
// hall's reviewed picture.
#include "sz_palace_inner_support.h"

using namespace palaceinner;
using testsupport::RunnerLines;
using testsupport::runReplay;
using testsupport::Script;

namespace suitorshall {

// Rows are the hall's object rows in order, as the tests pass them to talk, hand and use; frameOf
// takes the row less one, so frameOf(kDoor - 1) reads the door's frame at index 1.
enum Row { kHero, kHall, kDoor, kBench, kGuests, kDeacon };
// Positions of the hall's area words, read with word() and written with setAreaWord(story::kSz26,
// ...); the answers test clears positions 0 to 8 before each case, which covers all six.
enum Word { kGumGiven, kDeaconPaid, kDeaconTalked, kKerchiefShown, kLeading, kGuestLine };
// Item numbers; kHeavyKey and kSilverKey fall inside the 18 to 22 range that the wrong-key test
// walks.
constexpr int32_t kKerchief = 1, kGold = 4, kGum = 14, kHeavyKey = 18, kSilverKey = 19, kMoney = 24;

class SuitorsHallTest : public PalaceFixture {
 protected:
  // By default the hero comes from scene 17 on a fresh visit; only the two lead tests pass timed
  // as true, and those are the ones that then play on or check the deacon's walk.
  void enter(int32_t previous = 17, int32_t restored = 0, bool timed = false) {
    enterScene(story::kSz26, previous, restored, timed);
  }
  // Character actor 1 is the deacon; the lookup runs inside act(), the same way deaconX reads his
  // position.
  actors::Actor* deacon() {
    actors::Actor* a = nullptr;
    act([&] { a = story::kit::characterActor(1); });
    return a;
  }
  // The tests take an x of 320 or more to mean the deacon is through the inner door and out of the
  // hall.
  int32_t deaconX() {
    int32_t x = 0;
    act([&] { x = story::kit::characterActor(1)->view().x(); });
    return x;
  }
};

TEST_F(SuitorsHallTest, EveryRowAnswers) {
  checkRows(story::kSz26, 17,
            {
                {kHero, "say: This is Ned Crumbel, 21.", "can't", "can't", "can't"},
                {kHall, "say: A long hall with painted", "can't", "can't", "can't"},
                {kDoor, "say: The door to the Tsar's office.", "can't", "say: DEACON: \"Wait your turn like",
                 "can't"},
                {kBench, "say: A carved bench.  Nobody sits", "can't", "can't", "can't"},
                {kGuests, "say: Suitors from every land, all", "say: DANDY: \"Vait in ze line, mister.", "can't",
                 "say: No, thank you."},
                {kDeacon, "say: A deacon in a black cassock,", "say: DEACON: \"The Tsar's office is busy.",
                 "can't", "say: DEACON: \"You are not going to give me"},
            });
}

TEST_F(SuitorsHallTest, EveryKeyOnEveryRowIsTheWrongKey) {
  enter();
  // Each key 18 to 22 is tried on every row except the hero's, so this covers 25 pairs.
  for (int32_t key = 18; key <= 22; ++key) {
    for (int row : {kHall, kDoor, kBench, kGuests, kDeacon}) {
      SCOPED_TRACE("key " + std::to_string(key) + " row " + std::to_string(row));
      giveItems({key});
      use(key, row);
      EXPECT_EQ(said(), "wrong key");
      EXPECT_TRUE(has(key)) << "nobody takes a key";
      // The key is removed after each try, so the next giveItems starts again from a single copy.
      scene::takeItem(key);
    }
  }
  // No key, on any row, counts as paying the deacon.
  EXPECT_EQ(word(kDeaconPaid), 0);
}

// The three spots differ. The guests are at (56,124) facing 6, the deacon at (212,116) facing 6
// and the door at (148,112) facing 0. The door spot is the point where a hero coming back from
// scene 27 arrives, though he then faces 4.
TEST_F(SuitorsHallTest, TalkersWalkTheHeroUpToTheGuestsTheDeaconAndTheDoor) {
  enter();
  talk(kGuests);
  ASSERT_TRUE(lastWalkUp().has_value());
  EXPECT_EQ(lastWalkUp()->x, 56);
  EXPECT_EQ(lastWalkUp()->y, 124);
  EXPECT_EQ(lastWalkUp()->facing, 6);
  closeText();
  talk(kDeacon);
  ASSERT_TRUE(lastWalkUp().has_value());
  EXPECT_EQ((std::vector<int32_t>{lastWalkUp()->x, lastWalkUp()->y, lastWalkUp()->facing}),
            (std::vector<int32_t>{212, 116, 6}));
  closeText();
  hand(kDoor);
  ASSERT_TRUE(lastWalkUp().has_value());
  EXPECT_EQ((std::vector<int32_t>{lastWalkUp()->x, lastWalkUp()->y, lastWalkUp()->facing}),
            (std::vector<int32_t>{148, 112, 0}));
}

// The dandy gives his gum at the first talk only; later the three take turns.
TEST_F(SuitorsHallTest, TheGumOnceThenTheGuestsTakeTurns) {
  enter();
  talk(kGuests);
  EXPECT_EQ(said(), "say: DANDY: \"Vait in ze line, mister.");
  EXPECT_EQ(copies(kGum), 1);
  EXPECT_EQ(word(kGumGiven), 1);
  // After the gum the three speak in turn, sultan, knight, dandy, so the fourth later line is the
  // sultan again. The re-entry below expects the knight, which shows that the turn carries over
  // between visits.
  const char* const later[] = {"say: SULTAN: \"Three moons I sit on this", "say: KNIGHT: \"I have waited so long that",
                               "say: DANDY: \"Chew, mister, chew.  Ze time", "say: SULTAN: \"Three moons I sit on this"};
  for (const char* line : later) {
    talk(kGuests);
    EXPECT_EQ(said(), line);
  }
  EXPECT_EQ(copies(kGum), 1) << "one piece of gum";
  leave();
  // With the gum gone and kGumGiven still 1, the next visit must not hand over a second piece.
  scene::takeItem(kGum);  // chewed meanwhile
  enter(18);
  talk(kGuests);
  EXPECT_EQ(said(), "say: KNIGHT: \"I have waited so long that");
  EXPECT_FALSE(has(kGum));
}

// What the deacon answers to each item offered, what he takes and what he remembers.
TEST_F(SuitorsHallTest, TheDeaconsAnswers) {
  struct Case {
    int32_t item;
    const char* first;
    // The second line is only checked when taken is false, so the empty strings for the paid items
    // are never compared.
    const char* second;  // offered again, or "" once he has gone
    bool taken;
  };
  const Case cases[] = {
      {kMoney, "say: DEACON: \"Now that is", "", true},
      {kGold, "say: DEACON: \"Now that is", "", true},
      {kKerchief, "say: The deacon looks at the", "say: DEACON: \"I have told you all I may.\"", false},
      {kGum, "say: DEACON: \"You are not going to give me", "say: DEACON: \"You are not going to give me", false},
      {7, "say: DEACON: \"You are not going to give me", "say: DEACON: \"You are not going to give me", false},
      {23, "say: DEACON: \"You are not going to give me", "say: DEACON: \"You are not going to give me", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.item));
    // Clearing the words before each enter() gives every case an unpaid deacon with no kerchief
    // seen. Without it, the money case would leave the deacon already paid for the gold case.
    for (int w = 0; w < 9; ++w) setAreaWord(story::kSz26, w, 0);
    enter();
    giveItems({c.item});
    use(c.item, kDeacon);
    ASSERT_TRUE(lastWalkUp().has_value());
    EXPECT_EQ((std::vector<int32_t>{lastWalkUp()->x, lastWalkUp()->y}), (std::vector<int32_t>{212, 116}));
    EXPECT_EQ(said(), c.first);
    EXPECT_EQ(has(c.item), !c.taken);
    EXPECT_EQ(word(kDeaconPaid), c.taken ? 1 : 0);
    // Only the kerchief sets kKerchiefShown; offered again, it gets the deacon's "told you all"
    // line rather than his first look.
    EXPECT_EQ(word(kKerchiefShown), c.item == kKerchief ? 1 : 0);
    if (!c.taken) {
      use(c.item, kDeacon);
      EXPECT_EQ(said(), c.second);
      EXPECT_TRUE(has(c.item));
    }
    leave();
  }
}

// The full page of the fee: the two lines of the deacon's price stand as they are.
TEST_F(SuitorsHallTest, TheFeeLeadsThroughTheInnerDoorToTheOffice) {
  // The timed entry allows play to go on. The two copies of money show that only one is taken, and
  // the kerchief shows that other items stay.
  enter(17, 0, true);
  giveItems({kMoney, kMoney, kKerchief});
  use(kMoney, kDeacon);
  EXPECT_EQ(copies(kMoney), 1) << "one of the two copies";
  EXPECT_EQ(word(kLeading), 1);
  // Frame index 1 is the door, by the row-less-one rule used for kDoor.
  EXPECT_EQ(story::kit::frameOf(kDoor - 1), 1) << "the door opens";
  const std::vector<GivenCommand> held = givenTo(actors::heroActor());
  ASSERT_FALSE(held.empty());
  // The hero's last command is idle, so he is held in place while the deacon leads.
  EXPECT_EQ(held.back().opcode, actors::CmdIdle) << "the player cannot walk away";
  const std::vector<std::string> pages = playOn(400);
  ASSERT_FALSE(pages.empty());
  EXPECT_EQ(pages.front(), "DEACON: \"Now that is a very convincing reason. Follow me, young man.\"");
  // The fixture records walks rather than walking them: the deacon's is given,
  // and its end (he is through) sends the hero after him.
  const std::vector<GivenCommand> route = givenTo(deacon());
  ASSERT_FALSE(route.empty()) << "the deacon sets off";
  EXPECT_FALSE(scene::sceneControl().requestFlags[0]) << "not before the hero has followed";
  // Running routine 4 on the deacon completes his recorded walk. After it his x is at least 320
  // and the hero's latest command is CmdProgram, and routine 5 on the hero then sets the scene
  // file to SZ27.
  runRoutine(4, deacon());
  EXPECT_GE(deaconX(), 320);
  const std::vector<GivenCommand> follow = givenTo(actors::heroActor());
  ASSERT_FALSE(follow.empty());
  EXPECT_EQ(follow.back().opcode, actors::CmdProgram);
  runRoutine(5, actors::heroActor());
  EXPECT_STREQ(scene::sceneControl().names.sceneFile, "SZ27.SZN");
  // Worked check: the hero held money twice plus the kerchief, the fee takes one money, and {1,
  // 24} is left.
  EXPECT_EQ(items(), (std::vector<int32_t>{kKerchief, kMoney}));
}

// This sets up a game saved in the middle of a lead: paid and leading are both 1, and the entry is
// restored. The hall must resume the lead straight from the words, without the payment running
// again.
TEST_F(SuitorsHallTest, ALeadCaughtByASaveGoesOnAfterTheRestore) {
  setAreaWord(story::kSz26, kDeaconPaid, 1);
  setAreaWord(story::kSz26, kLeading, 1);
  enter(17, 1, true);
  const std::vector<GivenCommand> follow = givenTo(actors::heroActor());
  ASSERT_FALSE(follow.empty());
  EXPECT_EQ(follow.back().opcode, actors::CmdProgram) << "the hero follows the deacon";
  EXPECT_GE(deaconX(), 320) << "the deacon is through the door";
}

// The inner door in the far side: the deacon's line until he is paid, then the office.
TEST_F(SuitorsHallTest, TheInnerDoorIsShutUntilTheDeaconIsPaid) {
  enter();
  // Of the eight edges, index 0 leads to SZ17 and index 6 to SZ18. Index 4, the inner door, stops
  // the hero with the deacon's line while he is unpaid.
  EXPECT_EQ(edges(), (std::vector<std::string>{"go: SZ17.SZN", "wall", "wall", "wall",
                                               "stop: DEACON: \"Wait your turn like everybody else!\"", "wall",
                                               "go: SZ18.SZN", "wall"}));
  leave();
  setAreaWord(story::kSz26, kDeaconPaid, 1);
  enter();
  // Once kDeaconPaid is 1, the same edge leads to SZ27, and a hand on the door gives the same
  // result.
  EXPECT_EQ(edges()[4], "go: SZ27.SZN");
  hand(kDoor);
  EXPECT_EQ(said(), "go: SZ27.SZN");
  EXPECT_GE(deaconX(), 320) << "paid, he is in the office, not here";
}

TEST_F(SuitorsHallTest, TheHeroArrivesByTheDoorHeCameThrough) {
  struct Case {
    int32_t from, x, y, facing;
  };
  // Arrivals from 17 and from 3 both land at the left edge (0,140) facing 2. Scene 18 puts the
  // hero at the right edge (288,140) facing 6, and scene 27 puts him at the inner door (148,112)
  // facing 4.
  for (const Case& c : {Case{17, 0, 140, 2}, Case{18, 288, 140, 6}, Case{27, 148, 112, 4}, Case{3, 0, 140, 2}}) {
    SCOPED_TRACE(c.from);
    enter(c.from);
    EXPECT_EQ(hero().x(), c.x);
    EXPECT_EQ(hero().y(), c.y);
    EXPECT_EQ(hero().facing(), c.facing);
    leave();
  }
}

TEST_F(SuitorsHallTest, RussianPagesFitTheBox) {
  // Setting languageFlag to 0 selects the Russian pages; the hero's row is left out of this table.
  scene::languageFlag() = 0;
  checkRows(story::kSz26, 17,
            {
                {kHall, "say: Длинный зал с расписными", "can't", "can't", "can't"},
                {kDoor, "say: Дверь в царскую приказную.", "can't", "say: ДЬЯКОН: \"Жди своей очереди,", "can't"},
                {kBench, "say: Резная скамья. На ней никто", "can't", "can't", "can't"},
                {kGuests, "say: Женихи со всех концов света,", "say: ЩЁГОЛЬ: \"Стафайте в отшередь, мистер.",
                 "can't", "say: Нет, спасибо."},
                {kDeacon, "say: Дьякон в чёрной рясе,", "say: ДЬЯКОН: \"В приказной недосуг. Туда", "can't",
                 "say: ДЬЯКОН: \"Видно, не дождаться мне"},
            });
  for (int32_t item : {kKerchief, kMoney}) {
    giveItems({item});
    use(item, kDeacon);
    // The kerchief and the money each get an answer from the deacon; this checks only that a page
    // is shown, not its words.
    EXPECT_NE(said(), "") << item;
  }
}

}  // namespace suitorshall

// ---- The real program ------------------------------------------------------------

namespace suitorshall {

// Only the look test starts straight in the hall; the replays build their own start through
// options().
constexpr const char* kHallStart = "--seed 5 --start-scene RES03.VOL/SZ26.SZN";

class SuitorsHallReplay : public SuitorsHallTest {
 protected:
  // A saved game in a wing (come from `from`), the wings' guards calmed, holding `held`.
  void saveInWing(story::SceneId wing, int32_t from, std::initializer_list<int32_t> held) {
    // Flag 1 is set before entering the wing, so the saved game already holds it. The items are
    // given after entry, and saveFor writes the game into dir_, which runReplay later reads.
    setFlag(1, 1);
    enterScene(wing, from);
    for (int32_t i : held) scene::giveItem(i);
    saveFor(dir_);
    leave();
  }
  static std::string options(const char* volumeAndScene) {
    return std::string("--seed 5 --start-scene ") + volumeAndScene;
  }
  // The one directory is shared between saveInWing and runReplay, and it lasts as long as the test
  // does.
  testsupport::TempDir dir_;
};

// Walkthrough step 28: from the left wing through door 5, and the guests' gum.
TEST_F(SuitorsHallReplay, FromTheLeftWingTheGuestsGiveTheGum) {
  saveInWing(story::kSz17, 10, {1, 19, 7});
  Script s;
  testsupport::restoreGame(s, 1);
  // "act hand 6" at tick 40 is the wing's door 5. Wing row numbers run one past door numbers, as
  // the chest room's "row 8: door 7" shows.
  s.add(40, "act hand 6").add(240, "state");
  // Row 4 is kGuests. The Enter at 451 closes the dandy's page, so the state at 470 shows no text.
  s.add(250, "act talk 4").add(450, "state").add(451, "key Enter").add(470, "state");
  const auto r = runReplay(dir_, s.text(), options("RES02.VOL/SZ17.SZN"));
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  EXPECT_EQ(stateAt(out, 240).value("scene", ""), "SZ26.SZN");
  const nlohmann::json& gum = stateAt(out, 450);
  EXPECT_EQ(textOf(gum), "DANDY: \"Vait in ze line, mister. Here, chewing gum: it helps ze waiting.\"");
  // The inventory comes out sorted: 1, 7 and 19 from the save plus kGum.
  EXPECT_EQ(inventoryOf(gum), (std::vector<int>{1, 7, kGum, 19}));
  EXPECT_EQ(textOf(stateAt(out, 470)), "");
}

// Walkthrough step 37: from the other wing through door 5, the money to the
// deacon, and he leads Ned into the office.
TEST_F(SuitorsHallReplay, FromTheRightWingTheDeaconIsPaidAndLeadsTheWay) {
  saveInWing(story::kSz18, 23, {1, 19, 7, 18, 20, 4, 23, 13, 21, 22, 24});
  Script s;
  testsupport::restoreGame(s, 1);
  s.add(40, "act hand 6").add(240, "state");
  // "give 24 5" hands kMoney to row 5, the deacon. The Enter at 501 closes his page, and by tick
  // 1100 the lead has reached SZ27.
  s.add(250, "give 24 5").add(500, "state").add(501, "key Enter").add(1100, "state");
  const auto r = runReplay(dir_, s.text(), options("RES02.VOL/SZ18.SZN"));
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  EXPECT_EQ(stateAt(out, 240).value("scene", ""), "SZ26.SZN");
  const nlohmann::json& paid = stateAt(out, 500);
  EXPECT_EQ(textOf(paid), "DEACON: \"Now that is a very convincing reason. Follow me, young man.\"");
  // Worked check: of the eleven saved items only 24 is gone, and the office inventory at 1100 is
  // the same ten.
  EXPECT_EQ(inventoryOf(paid), (std::vector<int>{1, 4, 7, 13, 18, 19, 20, 21, 22, 23}));
  const nlohmann::json& office = stateAt(out, 1100);
  EXPECT_EQ(office.value("scene", ""), "SZ27.SZN");
  EXPECT_EQ(inventoryOf(office), (std::vector<int>{1, 4, 7, 13, 18, 19, 20, 21, 22, 23}));
}

// Saved while the deacon leads him, restored: he still follows into the office.
TEST_F(SuitorsHallReplay, ALeadSavedHalfWayEndsInTheOfficeAfterTheRestore) {
  saveInWing(story::kSz18, 23, {24});
  Script s;
  testsupport::restoreGame(s, 1);
  // The game is saved at 504, after the page is closed at 500 but while the state at 503 still
  // shows SZ26.
  s.add(40, "act hand 6").add(250, "give 24 5").add(500, "key Enter").add(503, "state");
  testsupport::saveGame(s, 504, "lead");
  s.add(1100, "state");
  // The restore at 1110 reloads the "lead" save made at 504, so the state at 1130 is back in SZ26
  // before the lead ends a second time.
  testsupport::restoreGame(s, 1110);
  s.add(1130, "state").add(1700, "state");
  const auto r = runReplay(dir_, s.text(), options("RES02.VOL/SZ18.SZN"));
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  EXPECT_EQ(stateAt(out, 503).value("scene", ""), "SZ26.SZN") << "saved before the office";
  EXPECT_EQ(stateAt(out, 1100).value("scene", ""), "SZ27.SZN");
  EXPECT_EQ(stateAt(out, 1130).value("scene", ""), "SZ26.SZN") << "restored half-way";
  const nlohmann::json& office = stateAt(out, 1700);
  EXPECT_EQ(office.value("scene", ""), "SZ27.SZN");
  // Only money was saved, and the fee was taken before the save, so the bag stays empty through
  // the restore.
  EXPECT_EQ(inventoryOf(office), std::vector<int>{}) << "the money stays paid";
}

TEST(SuitorsHallLook, TheHallLooksAsReviewed) {
  testsupport::TempDir dir;
  // The script presses Esc at tick 1, F3 at 40 and a click at 120, then takes a screenshot at 300.
  // That shot is compared with the reviewed picture kept beside this file, located through
  // __FILE__.
  const auto r = runReplay(dir, "1 key Esc\n40 key F3\n120 click 300 20\n300 shot sz26.tga\n", kHallStart);
  ASSERT_EQ(r.exitCode, 0);
  expectLooksAsReviewed(dir, "sz26.tga", __FILE__);
}

}  // namespace suitorshall
