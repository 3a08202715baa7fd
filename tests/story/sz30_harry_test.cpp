// Harry's passage: Harry's three talks and his ring for the apple, the oak door
// that the silver key opens and shuts from before it only, the landing and the
// ladder up to the stable. The script through the real game scene with the built
// data, and the real program from saved games holding the keys and the apple.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actors/layer_list.h"
#include "story/kit/scene_kit.h"
#include "underground_fixture.h"

using namespace scenetest;
using testsupport::RunnerLines;
using testsupport::Script;

namespace {

// The rows that checkRows, talk, use and hand take. Row 0 is the hero himself, who answers every
// look with kHero.
constexpr int kPassageRow = 1, kDoorRow = 2, kLadderRow = 3, kDripRow = 4, kFrontRow = 5, kHarryRow = 6;
// The door's layer. Its frame is 1 while the door stands open and 0 while it is shut, always
// matching word 2.
constexpr int kDoorLayer = 3;
// Routine 0 is Harry's talk and routine 1 is the shut door's "won't move". The routines given to
// use start at 2.
constexpr int32_t kTalkRoutine = 0, kWontMoveRoutine = 1;
// One routine per item for Harry, from 2 upward. The apple (10) runs 2 + 10 - 1 = 11.
constexpr int32_t harryRoutine(int32_t item) { return 2 + item - 1; }
// The door's routines follow 26 of Harry's. The silver key (19) runs 2 + 26 + 19 - 1 = 46, so a
// walk-up's routine shows which item travels with it.
constexpr int32_t doorRoutine(int32_t item) { return 2 + 26 + item - 1; }
constexpr int32_t kKerchief = 1, kApple = 10, kHeavyKey = 18, kSilverKey = 19, kChestKey = 20, kRing = 23,
                  kMoney = 24;
// What a look at row 0 says.
constexpr const char* kHero = "say: This is Ned Crumbel, 21.";

class HarryTest : public UndergroundTest {
 protected:
  // Enters the passage from scene `previous`. A nonzero `restored` enters as a restored game.
  // Clearing given() afterwards leaves lastWalkUp and lastWalk to see only commands issued after
  // entry.
  void enterFrom(int32_t previous, int32_t restored = 0) {
    enter(story::kSz30, previous, restored);
    current().dropTimers();
    given().clear();
  }
  // The passage's area words as these tests use them: 0 counts Harry's talks up to 3, 1 is set
  // once the apple is given, and 2 is 1 while the door stands open.
  int32_t word(int i) const { return areaWord(story::kSz30, i); }
  // Puts the hero straight onto a fixed spot of area 0 to 5 without a walk. Areas 0 to 3 lie
  // before the door, 4 is the landing beyond it, and 5 is the foot of the ladder.
  void standIn(int32_t area) {
    static const int32_t spots[6][2] = {{40, 150}, {240, 150}, {72, 100}, {76, 66}, {120, 36}, {204, 36}};
    hero().setX(spots[area][0]);
    hero().setY(spots[area][1]);
    hero().setArea(area);
  }
  // The last plain walk (a program of walks without a routine) given to the hero.
  static std::vector<int32_t> lastWalk() {
    // Searches the record newest first, so the latest plain walk wins. An empty vector means none
    // was given.
    for (auto g = given().rbegin(); g != given().rend(); ++g)
      if (g->actor == actors::heroActor() && g->opcode == actors::CmdProgram) return g->block;
    return {};
  }
  // The layers (actors without a state) drawn before the hero.
  static int heroBehind() {
    const actors::LayerList& list = actors::layerList();
    int layers = 0;
    // Counts only the stateless entries that come before the hero in drawing order. The count
    // therefore rises as he moves behind more of the scenery.
    for (int i = 0; i < list.indexOf(actors::heroActor()); ++i) layers += list.entries[i]->state == nullptr;
    return layers;
  }
};

TEST_F(HarryTest, AnswersEveryRow) {
  enterFrom(14);
  checkRows({
      {0, kHero, "can't", "can't", "can't"},
      {kPassageRow, "say: A dark passage.  Water drips from", "can't", "can't", "can't"},
      {kDoorRow, "say: It's a strong oak door.", "can't", "nothing", "can't"},   // hand walks up
      {kLadderRow, "say: A ladder up to a trapdoor.", "can't", "nothing", "can't"},
      {kDripRow, "say: Water drips from a crack in the", "can't", "can't", "can't"},
      {kFrontRow, "say: Damp rocks.", "can't", "can't", "can't"},
      {kHarryRow, "say: A ragged suitor with a beard", "nothing", "can't", "nothing"},  // walks up
  });
}

TEST_F(HarryTest, EveryPageKeepsTheFormOfTheGamesPagesInBothLanguages) { checkEveryPage(story::kSz30, 14, 7); }

// Each talk walks up to (220, 140) facing 2 and runs the talk routine. Word 0 counts the talks but
// stops at 3, so on the fourth talk min(4, 3) = 3 repeats the third line.
TEST_F(HarryTest, HarryTellsHisStoryThenOfTheNameThenUrgesHaste) {
  enterFrom(14);
  const char* said[] = {"say: HARRY: \"A living soul, at last!  Long ago", "say: HARRY: \"When you stand before the Tsar,",
                        "say: HARRY: \"Hurry, or you'll end up like me!\"", "say: HARRY: \"Hurry, or you'll end up like me!\""};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("talk " + std::to_string(i + 1));
    given().clear();
    talk(kHarryRow);
    const WalkUp w = lastWalkUp();
    EXPECT_EQ(w.x, 220);
    EXPECT_EQ(w.y, 140);
    EXPECT_EQ(w.facing, 2);
    EXPECT_EQ(w.routine, kTalkRoutine);
    EXPECT_EQ(arrive(), said[i]);
    EXPECT_EQ(word(0), std::min(i + 1, 3));
  }
}

TEST_F(HarryTest, HarryGivesHisRingForTheAppleAndWantsNothingElse) {
  struct Case {
    int32_t item;
    const char* said;
    std::vector<int32_t> after;
  } const cases[] = {
      {kApple, "say: NED: \"Here, Harry, have an apple.  It", {kKerchief, kRing}},
      {kKerchief, "say: HARRY: \"What would I do with that", {kKerchief, kApple}},
      {kSilverKey, "say: HARRY: \"What would I do with that", {kKerchief, kApple, kSilverKey}},
      {kMoney, "say: HARRY: \"What would I do with that", {kKerchief, kApple, kMoney}},
  };
  // Word 1 is reset before each case so that an earlier apple does not carry over. Only the apple
  // is taken, and it is traded for the ring. Every other item comes back with Harry's refusal, and
  // word 1 stays 0.
  for (const Case& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.item));
    setAreaWord(story::kSz30, 1, 0);
    enterFrom(14);
    holdExactly({kKerchief, kApple, c.item});
    use(c.item, kHarryRow);
    EXPECT_EQ(outcome(), "nothing");
    EXPECT_EQ(lastWalkUp().routine, harryRoutine(c.item)) << "the item travels with the walk-up";
    EXPECT_EQ(arrive(), c.said);
    EXPECT_EQ(heldItems(), c.after);
    EXPECT_EQ(word(1), c.item == kApple ? 1 : 0);
    leave();
  }
}

TEST_F(HarryTest, TheRingCloseIsTheCataloguesLine) {
  enterFrom(14);
  holdExactly({kApple});
  use(kApple, kHarryRow);
  // Runs the apple routine directly rather than waiting for the walk-up to arrive.
  act([] { runRoutine(harryRoutine(kApple)); });
  ASSERT_TRUE(current().textRequested());
  // The exchange is three pages; the last is the ring's.
  std::vector<std::string> pages;
  // Return is pressed and the scene ticked until the text closes, with at most 30 presses so that
  // text which never closes cannot hang the test. A page shown over several ticks is recorded
  // once.
  for (int i = 0; i < 30 && current().textRequested(); ++i) {
    if (pages.empty() || pages.back() != shownText()) pages.push_back(shownText());
    press(*stack_, platform::kVkReturn);
    stack_->tick();
  }
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[2], "It's a gold wedding ring.  A truly necessary item for a young man seeking in marriage.");
}

// Keys on the door: walked up to it by the side he stands on; only the silver key
// turns, and only from before it.
TEST_F(HarryTest, TheSilverKeyOpensAndShutsTheDoorFromBeforeIt) {
  struct Case {
    int32_t area, item;
    bool openBefore;
    int32_t spotX, spotY, facing;
    const char* said;
    bool openAfter;
  } const cases[] = {
      {0, kSilverKey, false, 76, 56, 0, "ok", true},
      {3, kSilverKey, true, 76, 56, 0, "ok", false},
      {2, kChestKey, false, 76, 56, 0, "wrong key", false},
      {1, kHeavyKey, true, 76, 56, 0, "wrong key", true},
      {4, kSilverKey, true, 104, 30, 5, "say: You can't open the door", true},
      {5, kHeavyKey, true, 104, 30, 5, "say: You can't open the door", true},
  };
  // From areas 0 to 3 he walks to (76, 56) facing 0. From 4 and 5 he walks to (104, 30) facing 5
  // and is told he can't open it. Only the silver key, used from before the door, flips word 2 and
  // the layer's frame: shut to open or open to shut. Every key is kept.
  for (const Case& c : cases) {
    SCOPED_TRACE("area " + std::to_string(c.area) + " key " + std::to_string(c.item));
    // Set before entry, so the scene opens with the door already in the wanted state.
    setAreaWord(story::kSz30, 2, c.openBefore ? 1 : 0);
    enterFrom(14);
    holdExactly({c.item});
    standIn(c.area);
    use(c.item, kDoorRow);
    EXPECT_EQ(outcome(), "nothing");
    const WalkUp w = lastWalkUp();
    EXPECT_EQ(w.x, c.spotX);
    EXPECT_EQ(w.y, c.spotY);
    EXPECT_EQ(w.facing, c.facing);
    EXPECT_EQ(w.routine, doorRoutine(c.item));
    EXPECT_EQ(arrive(), c.said);
    EXPECT_EQ(word(2), c.openAfter ? 1 : 0);
    EXPECT_EQ(story::kit::frameOf(kDoorLayer), c.openAfter ? 1 : 0);
    EXPECT_EQ(heldItems(), (std::vector<int32_t>{c.item})) << "the key is kept";
    leave();
  }
}

TEST_F(HarryTest, AnythingButAKeyOnTheDoorIsRefusedAtOnce) {
  enterFrom(14);
  holdExactly({kKerchief, kApple, kMoney});
  // Each non-key item is refused without a walk-up, so no walk-up may be on record afterwards.
  for (int32_t item : {kKerchief, kApple, kMoney}) {
    use(item, kDoorRow);
    EXPECT_EQ(outcome(), "can't") << "item " << item;
  }
  EXPECT_FALSE(lastWalkUp().ok);
}

TEST_F(HarryTest, TheShutDoorWontMoveAndTheOpenOneIsWalkedThrough) {
  // Shut, from before it: he walks up and it won't move; from the landing: at once.
  enterFrom(14);
  // From before the shut door he walks up and the won't-move routine runs. From the landing (area
  // 4) the same answer comes at once.
  hand(kDoorRow);
  EXPECT_EQ(lastWalkUp().routine, kWontMoveRoutine);
  EXPECT_EQ(arrive(), "say: It won't move.");
  standIn(4);
  hand(kDoorRow);
  EXPECT_EQ(outcome(), "say: It won't move.");
  leave();
  // Open: through it, whichever side he is on.
  setAreaWord(story::kSz30, 2, 1);
  enterFrom(14);
  hand(kDoorRow);
  // With the door open, the walk ends on the far side: at (88, 36) from before it and at (76, 64)
  // from the landing.
  EXPECT_EQ(lastWalk(), (std::vector<int32_t>{7, 0, 4, 1, actors::CmdWalkTo, 88, 36}));
  standIn(4);
  hand(kDoorRow);
  EXPECT_EQ(lastWalk(), (std::vector<int32_t>{7, 0, 4, 1, actors::CmdWalkTo, 76, 64}));
}

TEST_F(HarryTest, TheLadderIsClimbedFromBeyondTheDoor) {
  // The climb walks to (204, 24) at the ladder's foot, then steps toward (204, 0).
  const std::vector<int32_t> climb = {7, 0, 7, 2, actors::CmdWalkTo, 204, 24, actors::CmdStepToward, 204, 0};
  enterFrom(14);
  hand(kLadderRow);
  EXPECT_EQ(lastWalkUp().routine, kWontMoveRoutine) << "the shut door is in the way";
  // Cleared so that lastWalk cannot find a plain walk recorded before the second hand.
  given().clear();
  standIn(5);
  // From area 5, beyond the door, he climbs whether the door is open or shut. With the door open
  // the same climb also starts from area 0.
  hand(kLadderRow);
  EXPECT_EQ(lastWalk(), climb);
  leave();
  setAreaWord(story::kSz30, 2, 1);
  enterFrom(14);
  hand(kLadderRow);
  EXPECT_EQ(lastWalk(), climb) << "through the open door";
}

TEST_F(HarryTest, TheEdgesWithTheDoorShutAndOpen) {
  struct Case {
    int area;
    int32_t x, y;
    bool open;
    const char* to;
    int areaAfter;
  } const cases[] = {
      {0, -16, 176, false, "SZ14.SZN", 0},  {0, 40, 120, false, "", 2},  {0, 200, 120, false, "", 1},
      {1, 200, 176, false, "", 0},          {2, 48, 80, false, "", 3},   {2, 96, 120, false, "", 0},
      {3, 56, 50, false, "", 3},            {3, 56, 50, true, "", 4},    {3, 104, 80, false, "", 2},
      {4, 100, 50, true, "", 3},            {4, 100, 50, false, "", 4},  {4, 180, 20, true, "", 5},
      {5, 180, 50, true, "", 4},            {5, 180, 20, true, "SZ22.SZN", 5},
  };
  // Each edge is crossed with the door in the case's state. The edge between area 3 and the
  // landing lets him through only while the door is open; shut, he stays where he was. The two
  // ends lead out to SZ14.SZN and SZ22.SZN.
  for (const Case& c : cases) {
    SCOPED_TRACE("area " + std::to_string(c.area) + " edge " + std::to_string(c.x) + "," + std::to_string(c.y) +
                 (c.open ? ", open" : ", shut"));
    setAreaWord(story::kSz30, 2, c.open ? 1 : 0);
    enterFrom(14);
    standIn(c.area);
    const actors::Barrier* edge = edgeAt(c.area, c.x, c.y);
    ASSERT_NE(edge, nullptr);
    const auto [answer, to] = cross(edge);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(to, c.to);
    EXPECT_EQ(hero().area(), c.areaAfter);
    // Checked only when he actually changed area. Beyond the door (areas 4 and 5) three layers are
    // drawn before him; back in area 3 there are four.
    if (c.areaAfter != c.area && c.areaAfter >= 4) {
      EXPECT_EQ(heroBehind(), 3) << "behind the wall round the door";
    }
    if (c.areaAfter != c.area && c.areaAfter == 3) {
      EXPECT_EQ(heroBehind(), 4) << "before it";
    }
    leave();
  }
}

TEST_F(HarryTest, TheHeroArrivesFromTheLabyrinthOrDownTheLadderAndTheGateHearsOfIt) {
  struct Case {
    int32_t from;
    int32_t x, y, facing, area, behind;
  } const cases[] = {{14, 0, 148, 2, 0, 4}, {22, 204, 28, 5, 5, 3}, {3, 0, 148, 2, 0, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.from));
    // Shared flag 3 lives 3 × 4 = 12 bytes into the global flags. It is cleared here so that only
    // this entry can set it.
    common::writeLe32(saveRecord().globalFlags + 12, 0);
    // From 14 or 3 he starts at (0, 148) in area 0. From 22 he starts at the ladder's foot in area
    // 5, beyond the door. Every fresh entry sets flag 3.
    enterFrom(c.from);
    EXPECT_EQ(hero().x(), c.x);
    EXPECT_EQ(hero().y(), c.y);
    EXPECT_EQ(hero().facing(), c.facing);
    EXPECT_EQ(hero().area(), c.area);
    EXPECT_EQ(heroBehind(), c.behind);
    EXPECT_EQ(common::readLe32s(saveRecord().globalFlags + 12), 1) << "shared flag 3";
    leave();
  }
  common::writeLe32(saveRecord().globalFlags + 12, 0);
  // Entering with restored = 1 leaves flag 3 at 0.
  enterFrom(30, 1);
  EXPECT_EQ(common::readLe32s(saveRecord().globalFlags + 12), 0) << "a restore is no fresh entry";
}

// ---- The real program ------------------------------------------------------------------------

constexpr const char* kPassageStart = "RES04.VOL/SZ30.SZN";

class HarryReplay : public HarryTest {
 protected:
  // Sets the door's word, enters from 14, holds exactly `items` and saves as "passage". Each
  // replay then starts by restoring that save.
  void saveInThePassage(const std::vector<int32_t>& items, bool doorOpen = false) {
    setAreaWord(story::kSz30, 2, doorOpen ? 1 : 0);
    enter(story::kSz30, 14);
    holdExactly(items);
    saveForReplay("passage");
    leave();
  }
};

TEST_F(HarryReplay, TheSilverKeyOpensTheDoorAndTheLadderLeadsUpToTheStable) {
  saveInThePassage({kKerchief, kSilverKey, kMoney});
  Script s;
  testsupport::restoreGame(s, 1);
  s.add(30, "give 19 2");
  // Word 7684 is the door's word, the one word(2) reads. Enter is pressed at tick 305 to close the
  // text, and at 320 the hero uses the hand on the ladder row.
  s.add(300, "state").add(300, "word 7684").add(305, "key Enter");
  s.add(320, "act hand 3");
  s.add(800, "state");
  const auto r = replay(s, kPassageStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  EXPECT_EQ(out.word(300, 7684), 1) << "the door stands open";
  ASSERT_NE(out.state(800), nullptr);
  // By tick 800 he has climbed into SZ22.SZN, and shared flag 3 has been set on arrival there.
  EXPECT_EQ((*out.state(800))["scene"], "SZ22.SZN");
  EXPECT_EQ((*out.state(800))["flags"][3], 1);
}

TEST_F(HarryReplay, WithTheDoorShutTheWalkToTheLadderEndsBeforeIt) {
  saveInThePassage({kKerchief});
  Script s;
  testsupport::restoreGame(s, 1);
  s.add(30, "act hand 3");
  // With the door shut, the hand on the ladder stops him in area 3 with the won't-move line, and
  // he stays in SZ30.SZN.
  s.statesEveryTick(300, 310);
  const auto r = replay(s, kPassageStart);
  ASSERT_EQ(r.exitCode, 0);
  const RunnerLines out(r.lines);
  const nlohmann::json& last = out.last();
  EXPECT_EQ(last["scene"], "SZ30.SZN");
  EXPECT_EQ(last["hero"]["area"], 3);
  EXPECT_EQ(last["text"][1], "It won't move.");
}

// The apple handed over as a player does: three pages, the ring's last; then the
// ring is held and the apple gone.
TEST_F(HarryReplay, TheAppleBuysHarrysRing) {
  saveInThePassage({kKerchief, kApple}, true);
  Script s;
  testsupport::restoreGame(s, 1);
  s.add(30, "give 10 6");
  s.statesEveryTick(60, 600);
  // Pages are read at ticks 620, 640 and 660, each with Enter a tick later. The third page, at
  // 660, is the ring's.
  for (int t = 0; t < 3; ++t) s.add(620 + 20 * t, "state").add(621 + 20 * t, "key Enter");
  s.add(700, "state").add(700, "word 7680");
  const auto r = replay(s, kPassageStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  // The first tick with text shows when he has walked up. Its first line is Ned's, so the exchange
  // starts with him speaking.
  const int page = out.firstTick([](const nlohmann::json& j) { return j["text"].is_array(); });
  ASSERT_GT(page, 0) << "he walks up and gives it";
  EXPECT_EQ((*out.state(page))["text"][1], " NED:");
  ASSERT_NE(out.state(660), nullptr);
  EXPECT_EQ((*out.state(660))["text"][1], "It's a gold wedding ring.  A truly");
  const nlohmann::json& after = *out.state(700);
  EXPECT_EQ(after["text"], nullptr);
  std::vector<int32_t> held;  // the inventory's cells and the panel's quick item
  // The quick item and the inventory cells together hold his items. Zeros are empty and are
  // skipped, and the list is sorted so the order of cells does not matter.
  if (after["quickItem"].get<int32_t>() != 0) held.push_back(after["quickItem"].get<int32_t>());
  for (const auto& cell : after["inventory"])
    if (cell.get<int32_t>() != 0) held.push_back(cell.get<int32_t>());
  std::sort(held.begin(), held.end());
  EXPECT_EQ(held, (std::vector<int32_t>{kKerchief, kRing}));
  // Word 7680, four bytes before the door's word, is the word that word(1) reads.
  EXPECT_EQ(out.word(700, 7680), 1) << "the apple given";
}

// Saved while he climbs the rise with the silver key, restored: he goes on up and
// the key turns.
TEST_F(HarryReplay, ARestoredGameLetsTheHeroFinishHisWalkUpToTheDoor) {
  saveInThePassage({kKerchief, kSilverKey});
  Script s;
  testsupport::restoreGame(s, 1);
  s.add(30, "give 19 2");
  s.statesEveryTick(60, 250);
  const auto first = replay(s, kPassageStart);
  ASSERT_EQ(first.exitCode, 0);
  const RunnerLines walk(first.lines);
  // The first replay only finds the first tick on which he stands in area 2. The second replay
  // saves a tick after that, restores 40 ticks later, and checks that he is back on the rise and
  // still goes on to open the door.
  const int onTheRise = walk.firstTick([](const nlohmann::json& j) { return j["hero"]["area"] == 2; });
  ASSERT_GT(onTheRise, 0);
  Script t;
  testsupport::restoreGame(t, 1);
  t.add(30, "give 19 2");
  testsupport::saveGame(t, onTheRise + 1, "rise");
  testsupport::restoreGame(t, onTheRise + 40);
  t.add(onTheRise + 40 + testsupport::kRestoreTicks + 1, "state");
  t.add(onTheRise + 300, "word 7684");
  const auto second = replay(t, kPassageStart);
  ASSERT_EQ(second.exitCode, 0) << (second.lines.empty() ? "" : second.lines.back());
  const RunnerLines out(second.lines);
  const nlohmann::json* restored = out.state(onTheRise + 40 + testsupport::kRestoreTicks + 1);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ((*restored)["hero"]["area"], 2) << "back on the rise";
  EXPECT_EQ(out.word(onTheRise + 300, 7684), 1) << "he went on up and opened the door";
}

TEST_F(HarryReplay, ThePassageLooksAsReviewed) {
  saveInThePassage({kKerchief}, true);
  Script s;
  testsupport::restoreGame(s, 1);
  s.add(100, "shot harry.tga");
  // The screenshot taken at tick 100 is compared with the reviewed image named "harry".
  const auto r = replay(s, kPassageStart, 7);
  ASSERT_EQ(r.exitCode, 0);
  expectLooksAsReviewed("harry");
}

}  // namespace
