// The drinking house: what its rows answer, the way in and out, the guard's
// passport check on a new visit (passed for good, or the whipping), the knife and
// the milk taken once each, the people who talk in turn and refuse every gift;
// then the real program: the check without a passport, a save while the guard
// walks up, and the reviewed picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "actors/walk_areas.h"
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

// Indices of the scene's area words, read with area() and written with setArea(). The replay below
// reads the first three as words 7084, 7088 and 7092, four bytes apart, for the knife, the milk
// and the passport.
enum : int {
  kKnifeTaken, kMilkTaken, kPassportSeen, kTalkedGuard, kTalkedTalker, kTalkedPriest, kBalladVerse, kMumble,
  kCheckUnderWay
};
// Row numbers as the verbs take them. Row 0 is the hero himself, so the scene's rows count from 1
// and kSingerRow is 10.
enum : int {
  kRoomRow = 1, kLeftRow, kRightRow, kKnifeRow, kMilkRow, kDrunksRow, kGuardRow, kTalkerRow, kPriestRow, kSingerRow
};
// Item numbers handed to giveItem, takeItem, has and use. The replay's sorted inventory lists them
// in numeric order: kMilk 5, kPassport 9, kKnife 15.
constexpr int32_t kPassport = 9, kKnife = 15, kMilk = 5;

class TaproomTest : public TownFixture {
 protected:
  TaproomTest() : TownFixture(story::kSz06) {}
  // Scans the layer list for the first actor whose state is the story state plus 1000, skipping
  // empty entries. Null comes back when no actor matches.
  actors::Actor* guard() const {
    const actors::LayerList& list = actors::layerList();
    for (int i = 0; i < list.count(); ++i)
      if (list.entries[i] && list.entries[i]->state == stack_->storyState() + 1000) return list.entries[i];
    return nullptr;
  }
  // Ticks until the guard has been sent to the hero; his command, or null.
  const GivenCommand* waitForTheGuard(int ticks = 20) {
    // Checks before each tick, so a command already given costs no tick. One more check follows
    // the last tick, so there are up to ticks + 1 looks in all.
    for (int i = 0; i < ticks; ++i) {
      if (const GivenCommand* g = lastGiven(guard())) return g;
      stack_->tick();
    }
    return lastGiven(guard());
  }
  // Closes any shown page each tick so text never stalls the scene. Returns the scene file as soon
  // as the first request flag is set, before the tick that would switch to it. An empty string
  // means no request came within the given ticks, which the passport test reads as no whipping.
  std::string runUntilAsked(int ticks = 60) {
    for (int i = 0; i < ticks; ++i) {
      closeText();
      if (scene::sceneControl().requestFlags[0]) return scene::sceneControl().names.sceneFile;
      stack_->tick();
    }
    return "";
  }
};

TEST_F(TaproomTest, AnswersEveryRow) {
  // Each row gives the row number and the expected answer for four verbs. Where "nothing" stands,
  // no text comes at once: the knife, the milk and the people are reached by a walk-up and read
  // later through afterWalkUp(), and talking to the guard starts his check instead.
  checkRows({
      {0, kHeroLook, "can't", "can't", "can't"},
      {kRoomRow, "say: A low smoky taproom.  Casks,", "can't", "can't", "can't"},
      {kLeftRow, "say: A heavy oak table, cut all", "can't", "can't", "can't"},
      {kRightRow, "say: A table with a pot of milk on", "can't", "can't", "can't"},
      {kKnifeRow, "say: A knife stuck in the table.", "can't", "nothing", "can't"},  // the hand walks him up
      {kMilkRow, "say: A pot of milk.", "can't", "nothing", "can't"},
      {kDrunksRow, "say: Two drunks asleep under the", "say: DRUNK: \"Mm... one more... for the", "can't", "can't"},
      {kGuardRow, "say: The guard of the drinking", "nothing", "threat",  // talking starts the check
       "say: GUARD: \"Keep it!  Bribing the Tsar's"},
      {kTalkerRow, "say: A man who never stops talking,", "nothing", "can't", "say: CHATTERBOX: \"I don't need it.\""},
      {kPriestRow, "say: An unfrocked priest, asleep", "nothing", "can't", "say: PRIEST: \"I don't need it.\""},
      {kSingerRow, "say: A singer with a gusli.  He", "nothing", "can't", "say: SINGER: \"I don't need it.\""},
  });
}

TEST_F(TaproomTest, TheHeroComesInAndGoesOutByTheStreetDoor) {
  // Every listed arrival, 0 and 32 included, puts the hero at the street door, (264,150) facing 6.
  // The replay without a passport finds him waiting on the same spot.
  checkArrivals({{5, 264, 150, 6}, {32, 264, 150, 6}, {0, 264, 150, 6}});
  enterFrom(5);
  // Twelve edges bound the floor. The loop requires edge 3 alone to be open and lead back to
  // SZ05.SZN, and every other edge to be solid with no scene.
  ASSERT_EQ(edgeCount(0), 12);
  for (int i = 0; i < 12; ++i) {
    const Crossing c = cross(0, i);
    EXPECT_EQ(c.scene, i == 3 ? "SZ05.SZN" : "") << "edge " << i;
    EXPECT_EQ(c.solid, i != 3) << "edge " << i;
  }
}

TEST_F(TaproomTest, OnANewVisitTheGuardWalksUpAndTheHeroWaits) {
  enterFrom(5);
  // The guard must be given his walk within twenty ticks of entering; waitForTheGuard returns that
  // command.
  const GivenCommand* g = waitForTheGuard();
  ASSERT_NE(g, nullptr) << "the guard never came";
  EXPECT_EQ(g->level, 77);
  // His block walks him to (228,148), turns him to 2 and ends in a custom command, all at level
  // 77.
  EXPECT_EQ(g->block, (std::vector<int32_t>{77, 0, 8, 3, actors::CmdWalkTo, 228, 148, actors::CmdTurn, 2,
                                             actors::CmdCustom, 0}));
  // Meanwhile the hero is held by an idle command at the same level 77, and the check flag records
  // that the check is running.
  const GivenCommand* held = lastGiven(actors::heroActor());
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->opcode, actors::CmdIdle);
  EXPECT_EQ(held->level, 77);
  EXPECT_EQ(area(kCheckUnderWay), 1);
}

TEST_F(TaproomTest, ThePassportShownOnceIsRememberedForGood) {
  enterFrom(5);
  scene::giveItem(kPassport);
  ASSERT_NE(waitForTheGuard(), nullptr);
  // Cleared so the guard's next command can only come from the routine run below.
  given().clear();
  // Runs the guard's routine 0 directly, without ticking his walk to its end.
  runRoutine(0, guard());
  EXPECT_EQ(outcome(), "say: GUARD: \"Stop right there, stranger!");
  EXPECT_TRUE(has(kPassport)) << "shown, not taken";
  EXPECT_EQ(area(kPassportSeen), 1);
  // Once the passport is seen, he gets a program command back to his post. Its sixth value must be
  // 256.
  const GivenCommand* back = lastGiven(guard());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->opcode, actors::CmdProgram) << "back to his post";
  EXPECT_EQ(back->block[5], 256);
  // Thirty ticks with pages closed bring no scene request.
  EXPECT_EQ(runUntilAsked(30), "") << "no whipping";
  // Later visits, even without the passport, pass unchecked; talking gets his rule.
  leave();
  // The passport is taken away before the second visit. This shows that the remembered flag, not
  // the item, lets him through.
  scene::takeItem(kPassport);
  enterFrom(5);
  given().clear();
  for (int i = 0; i < 30; ++i) stack_->tick();
  // With kPassportSeen still 1, the guard is given nothing in thirty ticks.
  EXPECT_EQ(lastGiven(guard()), nullptr);
  current().dropTimers();
  talk(kGuardRow);
  // Talking now answers at once with his rule instead of starting a check.
  EXPECT_EQ(outcome(), "say: GUARD: \"Drink, but keep the peace!\"");
}

TEST_F(TaproomTest, WithoutAPassportTheHeroIsWhipped) {
  enterFrom(5);
  ASSERT_NE(waitForTheGuard(), nullptr);
  // No passport is given, so the routine shows the guard's demand and leaves kPassportSeen at 0.
  // The default sixty ticks then end in a request for SZ16A.SZN.
  runRoutine(0, guard());
  const std::string said = shownText();
  // rfind with position 0 tests that the shown text starts with the guard's line, whatever
  // follows.
  EXPECT_EQ(said.rfind("GUARD: \"Stop right there, stranger!", 0), 0u) << said;
  EXPECT_EQ(area(kPassportSeen), 0);
  EXPECT_EQ(runUntilAsked(), "SZ16A.SZN");
}

TEST_F(TaproomTest, ARestoredVisitIsNotCheckedAgainButTalkingStartsTheCheck) {
  // The second argument 1 enters as a restored game, the same form the gate's test uses to show
  // that a restored game keeps the grid. No check starts in the thirty ticks that follow.
  enterFrom(6, 1);
  given().clear();
  for (int i = 0; i < 30; ++i) stack_->tick();
  EXPECT_EQ(lastGiven(guard()), nullptr);
  current().dropTimers();
  // Talking does start the check here: the guard's next command is a program and kTalkedGuard
  // becomes 1.
  talk(kGuardRow);
  outcome();
  ASSERT_NE(lastGiven(guard()), nullptr);
  EXPECT_EQ(lastGiven(guard())->opcode, actors::CmdProgram);
  EXPECT_EQ(area(kTalkedGuard), 1);
}

TEST_F(TaproomTest, TheKnifeAndTheMilkAreTakenOnceEach) {
  // Each case names the row, the item it yields, the area word set when it is taken, the spot and
  // facing the hero is walked to, and the look once the item is gone.
  struct Case {
    int row;
    int32_t item;
    int word;
    int32_t x, y, facing;
    const char* emptyLook;
  };
  const Case cases[] = {{kKnifeRow, kKnife, kKnifeTaken, 96, 150, 6, "say: A slit in the table where the"},
                        {kMilkRow, kMilk, kMilkTaken, 172, 128, 4, "say: A wet ring where the pot"}};
  // The passport is marked seen before entering, so the guard's check does not start and hold the
  // hero during the walk-ups.
  setArea(kPassportSeen, 1);
  enterFrom(5);
  current().dropTimers();
  for (const Case& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.item));
    // The hand walks the hero up first. Only afterWalkUp() yields the "ok", the item and the flag.
    hand(c.row);
    outcome();
    const WalkUp w = lastWalkUp();
    EXPECT_EQ(w.x, c.x);
    EXPECT_EQ(w.y, c.y);
    EXPECT_EQ(w.facing, c.facing);
    EXPECT_EQ(afterWalkUp(), "ok");
    EXPECT_TRUE(has(c.item));
    EXPECT_EQ(area(c.word), 1);
    // A second hand finds nothing, since the flag is already set.
    hand(c.row);
    outcome();
    EXPECT_EQ(afterWalkUp(), "nothing") << "taken once";
    scene::takeItem(c.item);
    EXPECT_FALSE(has(c.item)) << "one copy only";
    // With the item gone, the row describes the empty place instead.
    look(c.row);
    EXPECT_EQ(outcome(), c.emptyLook);
  }
  // Once the milk is gone, the right table's look changes too.
  look(kRightRow);
  EXPECT_EQ(outcome(), "say: A table with a crust of bread");
}

// Every place the hero is walked to stands inside his area, and the path search
// finds a way to it from the street door and from every other place: the tables
// stand between most of them.
TEST_F(TaproomTest, EverySpotIsInsideTheRoomAndReachableFromEveryOther) {
  struct Spot {
    const char* name;
    int32_t x, y;
  };
  // The door spot is the arrival point, and the knife and milk spots are the walk-ups checked
  // above; the three people's spots are checked only here.
  const Spot spots[] = {{"the door", 264, 150}, {"the knife", 96, 150}, {"the milk", 172, 128},
                        {"the talkative man", 60, 120}, {"the priest", 132, 112}, {"the singer", 214, 114}};
  setArea(kPassportSeen, 1);
  enterFrom(5);
  current().dropTimers();
  actors::ActorControl& control = actors::heroControl();
  // Only the barriers of area 0; insideArea tests each spot against them and must return 1.
  const actors::BarrierList edges = actors::areaBarriers(control.barriers, 0);
  for (const Spot& from : spots) {
    EXPECT_EQ(actors::insideArea(edges, from.x, from.y), 1) << from.name;
    for (const Spot& to : spots) {
      // Identical spots are skipped by address, so each ordered pair of distinct spots is searched
      // once: 6 times 5, thirty searches.
      if (&from == &to) continue;
      actors::GatePath path;
      // A negative result from searchPath means no way was found. The path it fills is not
      // inspected.
      EXPECT_GE(actors::searchPath(control.barriers, control.walkGraph, 0, from.x, from.y, 0, to.x, to.y, &path), 0)
          << "from " << from.name << " to " << to.name;
    }
  }
}

TEST_F(TaproomTest, ThePeopleTalkInTurn) {
  // Marked seen so no check interrupts the talk.
  setArea(kPassportSeen, 1);
  enterFrom(5);
  current().dropTimers();
  struct Case {
    int row;
    std::vector<const char*> answers;
  };
  // Each list holds the answers in order. The singer's fourth talk repeats his first, so his lines
  // cycle through three.
  const Case cases[] = {
      {kTalkerRow, {"say: CHATTERBOX: \"Sit down, stranger, sit down!", "say: CHATTERBOX: \"Secret doors, I tell you, and"}},
      {kPriestRow, {"say: PRIEST: \"Brethren... and sistren...", "say: PRIEST: \"Leave an old sinner in peace.\""}},
      {kSingerRow, {"say: SINGER: \"In a kingdom far away", "say: SINGER: \"Came the suitors, rich and bold,",
                    "say: SINGER: \"None could name her, none could", "say: SINGER: \"In a kingdom far away"}},
  };
  for (const Case& c : cases) {
    for (const char* expected : c.answers) {
      talk(c.row);
      outcome();
      EXPECT_EQ(afterWalkUp(), expected) << "row " << c.row;
    }
  }
  // The drunks answer straight from outcome(), without a walk-up. Their fourth talk also comes
  // round to the first line.
  const char* mumbles[] = {"say: DRUNK: \"Mm... one more... for the", "say: DRUNK: \"Who's there?  The Tsar?",
                           "say: DRUNK: \"Zzz... the cucumbers...", "say: DRUNK: \"Mm... one more... for the"};
  for (const char* expected : mumbles) {
    talk(kDrunksRow);
    EXPECT_EQ(outcome(), expected);
  }
}

TEST_F(TaproomTest, NobodyTakesAGift) {
  setArea(kPassportSeen, 1);
  enterFrom(5);
  current().dropTimers();
  // Every person but the drunks is offered items 1, 9 and 24. Each answer must contain a quotation
  // mark, so someone speaks, and the item stays with the hero.
  for (int row : {kGuardRow, kTalkerRow, kPriestRow, kSingerRow}) {
    for (int32_t item : {1, 9, 24}) {
      scene::giveItem(item);
      use(item, row);
      EXPECT_NE(outcome().find("\""), std::string::npos) << "row " << row << " item " << item;
      EXPECT_TRUE(has(item)) << "row " << row << " item " << item;
    }
  }
}

// The real program from a game saved in the street with the passport: in at the
// door, the guard satisfied, then the knife and the milk, which lie round the
// corners of the tables from the door and from each other.
TEST_F(TaproomTest, ReplayFromTheStreetWithThePassportTheKnifeAndTheMilkAreReached) {
  // The street is entered from 3, the passport given and the game saved before leaving, so the
  // script's restore at tick 1 starts in the street with the passport.
  enter(story::kSz05, 3);
  scene::giveItem(kPassport);
  ASSERT_TRUE(scene::saveGame(13, "taproom"));  // the slot the save menu highlights
  leave();
  Script s;
  testsupport::restoreGame(s, 1);
  s.add(30, "act hand 2");
  // States every two ticks from 150 to 300 cover the guard's check. The Enter keys at 241, 261 and
  // 281 close its pages.
  for (int t = 150; t <= 300; t += 2) s.add(t, "state");
  for (int t : {241, 261, 281}) s.add(t, "key Enter");
  // Rows 4 and 5 are the knife and milk rows. A state is taken after each walk-up, and an Enter
  // follows it.
  s.add(320, "act hand 4").add(420, "state").add(421, "key Enter");
  s.add(440, "act hand 5").add(510, "state").add(511, "key Enter");
  // The three area words for the knife, the milk and the passport are all read at tick 520.
  s.add(520, "word 7084").add(520, "word 7088").add(520, "word 7092");
  const auto r = testsupport::runReplay(dir_, s.text(), "--seed 7 --start-scene BEGIN.VOL/SZ05.SZN");
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  const int inside = out.firstTickIn("SZ06.SZN");
  ASSERT_GT(inside, 0) << "in at the door";
  // A state whose text is an array means a page is shown; the first one after entering must be the
  // guard's.
  const int asked = out.firstTick([](const nlohmann::json& j) { return j["text"].is_array(); });
  ASSERT_GT(asked, inside);
  EXPECT_EQ((*out.state(asked))["text"][1], " GUARD:");
  EXPECT_LE(asked, 240) << "the check is over before the knife is asked for";
  // Collects the nonzero inventory slots and the quick item, sorted, or nothing when no state was
  // recorded at that tick. So at 510 the milk, passport and knife read 5, 9, 15 whichever slots
  // hold them.
  const auto held = [&out](int tick) {
    std::vector<int> items;
    const nlohmann::json* state = out.state(tick);
    if (!state) return items;
    for (const auto& v : (*state)["inventory"])
      if (v.get<int>()) items.push_back(v.get<int>());
    if ((*state)["quickItem"].get<int>()) items.push_back((*state)["quickItem"].get<int>());
    std::sort(items.begin(), items.end());
    return items;
  };
  ASSERT_NE(out.state(420), nullptr);
  // The same spot and facing as the knife's walk-up in the fixture test.
  EXPECT_EQ((*out.state(420))["hero"], (nlohmann::json{{"x", 96}, {"y", 150}, {"area", 0}, {"facing", 6}}))
      << "at the left table's end";
  EXPECT_EQ(held(420), (std::vector<int>{kPassport, kKnife})) << "the passport shown, not taken";
  ASSERT_NE(out.state(510), nullptr);
  // The milk's walk-up spot and facing, as in the fixture test.
  EXPECT_EQ((*out.state(510))["hero"], (nlohmann::json{{"x", 172}, {"y", 128}, {"area", 0}, {"facing", 4}}))
      << "behind the right table";
  EXPECT_EQ(held(510), (std::vector<int>{kMilk, kPassport, kKnife}));
  EXPECT_EQ(out.word(520, 7084), 1) << "the knife taken";
  EXPECT_EQ(out.word(520, 7088), 1) << "the milk taken";
  EXPECT_EQ(out.word(520, 7092), 1) << "the passport seen";
}

}  // namespace

// ---- The real program ------------------------------------------------------------

namespace {

// Starts straight in the taproom with seed 7 and no restored save.
constexpr const char* kTaproom = "--seed 7 --start-scene RES00.VOL/SZ06.SZN";

// Without a passport: the guard walks up, asks, and the hero ends in the
// punishment yard, where the scribe names his offence.
TEST(TaproomReplay, WithoutAPassportTheGuardSendsTheHeroToTheWhippingPost) {
  testsupport::TempDir dir;
  Script s;
  // States every four ticks from 20 and Enter every ten from 22 never fall on the same tick. The
  // keys close each page whenever it comes.
  for (int t = 20; t <= 400; t += 4) s.add(t, "state");
  for (int t = 22; t <= 400; t += 10) s.add(t, "key Enter");
  const auto r = runReplay(dir, s.text(), kTaproom);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  const int asked = out.firstTick([](const nlohmann::json& j) { return j["text"].is_array(); });
  ASSERT_GT(asked, 0);
  EXPECT_EQ((*out.state(asked))["text"][1], " GUARD:");
  // The hero is still on the door spot when the guard asks.
  EXPECT_EQ((*out.state(asked))["hero"], (nlohmann::json{{"x", 264}, {"y", 150}, {"area", 0}, {"facing", 6}}))
      << "he waited for the guard";
  const int whipped = out.firstTickIn("SZ16A.SZN");
  ASSERT_GT(whipped, asked);
  // The first page shown inside SZ16A.SZN; its fourth line names the offence.
  const int edict = out.firstTick([whipped](const nlohmann::json& j) {
    return j["scene"] == "SZ16A.SZN" && j["text"].is_array();
  });
  ASSERT_GT(edict, 0);
  EXPECT_EQ((*out.state(edict))["text"][3], "roaming the town without a");
}

// Saved as the guard sets off, restored after he has walked on: he is back near his
// post, walks up again and asks for the papers.
TEST(TaproomReplay, ARestoredGameLetsTheGuardFinishHisWalkToTheHero) {
  testsupport::TempDir dir;
  Script s;
  // Saved at tick 14 as the guard sets off. Word 1024 is read at 44, the game is restored at 50,
  // and the word is read again at 66.
  testsupport::saveGame(s, 14, "taproom");
  s.add(44, "word 1024");
  testsupport::restoreGame(s, 50);
  s.add(66, "word 1024").add(66, "state");
  for (int t = 68; t <= 200; t += 2) s.add(t, "state");
  const auto r = runReplay(dir, s.text(), kTaproom);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  ASSERT_NE(out.state(66), nullptr);
  EXPECT_EQ((*out.state(66))["scene"], "SZ06.SZN");
  EXPECT_EQ((*out.state(66))["text"], nullptr) << "restored before he asked";
  // A word that was not recorded counts as 0, which makes the comparisons below fail rather than
  // crash.
  const int before = out.word(44, 1024).value_or(0), after = out.word(66, 1024).value_or(0);
  EXPECT_LT(before, 256) << "he had set off before the restore";
  EXPECT_GT(after, before) << "restored nearer his post than he had got";
  const int asked = out.firstTick([](const nlohmann::json& j) { return j["text"].is_array(); });
  // The page comes after the restore, so he asks from the restored position.
  ASSERT_GT(asked, 66) << "he walks on and asks";
  EXPECT_EQ((*out.state(asked))["text"][1], " GUARD:");
}

TEST(TaproomReplay, TheTaproomLooksAsReviewed) {
  // The expected picture lives beside this source file, under golden/.
  const std::filesystem::path golden = std::filesystem::path(__FILE__).parent_path() / "golden" / "taproom.tga";
  const testsupport::Screenshot expected = testsupport::Screenshot::read(golden.string());
  ASSERT_TRUE(expected.ok()) << golden;
  testsupport::TempDir dir;
  // At the eighth tick, before the guard sets off.
  const auto r = runReplay(dir, "1 move 40 230\n8 shot taproom.tga\n", kTaproom);
  ASSERT_EQ(r.exitCode, 0);
  const testsupport::Screenshot shot = testsupport::Screenshot::read(dir.file("taproom.tga"));
  ASSERT_TRUE(shot.ok());
  const bool samePalette = shot.samePalette(expected);
  const size_t differing = shot.differingPixels(expected);
  // On any difference, the fresh shot is copied under a relative name into the directory the test
  // runs in, replacing an older copy.
  if (!samePalette || differing)
    std::filesystem::copy_file(dir.file("taproom.tga"), "taproom_fresh.tga",
                               std::filesystem::copy_options::overwrite_existing);
  EXPECT_TRUE(samePalette) << "the palette changed; the fresh shot is taproom_fresh.tga in the test's directory";
  EXPECT_EQ(differing, 0u) << "pixels differ; the fresh shot is taproom_fresh.tga in the test's directory";
}

}  // namespace
