// The other wing, the arcade round the court: what its rows answer, its own three
// doors and six locked ones, its entries and edges; the guards it shares with the
// left wing (their countdown is tested there) calmed by wine given in either wing,
// and its ways to be seized; then the real program: from the calmed left wing
// through the arcade to the bear's door, and the arcade's reviewed picture.
#include "story/sz17_18_wings.h"
#include "sz_palace_inner_support.h"

using namespace palaceinner;
using testsupport::RunnerLines;
using testsupport::runReplay;
using testsupport::Script;

namespace {

enum Row { kHero, kArcade, kDoor1, kStairs = kDoor1 + 9, kPatrol, kSergeant, kArches };
enum Word { kSuspicion, kCalled, kCalmTalk, kDoorOpening, kPatrolLeg, kSeizing };
constexpr int32_t kWine = 17, kHeavyKey = 18;

int doorRow(int n) { return kDoor1 + n - 1; }

class RightWingTest : public PalaceFixture {
 protected:
  void enter(int32_t previous = 10, int32_t restored = 0, bool timed = false) {
    enterScene(story::kSz18, previous, restored, timed);
  }
  int32_t doorFrame(int n) {
    int32_t f = -1;
    act([&] { f = story::kit::frameOf(story::wings::kFirstDoorLayer + n - 1); });
    return f;
  }
  std::string endsIn() {
    return scene::sceneControl().requestFlags[0] ? scene::sceneControl().names.sceneFile : "here";
  }
};

TEST_F(RightWingTest, EveryRowAnswers) {
  checkRows(story::kSz18, 10,
            {
                {kHero, "say: This is Ned Crumbel, 21.", "can't", "can't", "can't"},
                {kArcade, "say: An arcade round the inner", "can't", "can't", "can't"},
                {kArches, "say: White arches, and the sun of", "can't", "can't", "can't"},
                {kStairs, "say: Stairs down to the square.", "can't", "can't", "can't"},
                {doorRow(1), "say: A carved door.", "can't", "say: This door is locked.", "can't"},
                {kSergeant, "say: A guard with a halberd.  His", "threat", "say: GUARD: \"I warned you!  Seize him!\"",
                 "say: GUARD: \"What's this?!  Bribing!\""},
            });
}

// This wing's doors: 3 to the bear's chamber, 5 to the suitors' hall, 8 to the
// empty room, by hand or by a key; the others are locked.
TEST_F(RightWingTest, ItsOwnThreeDoorsOpen) {
  const char* const target[10] = {nullptr, nullptr, nullptr, "SZ23.SZN", nullptr, "SZ26.SZN",
                                  nullptr, nullptr, "SZ24.SZN", nullptr};
  for (int n = 1; n <= 9; ++n) {
    for (int32_t item : {0, kHeavyKey}) {
      SCOPED_TRACE("door " + std::to_string(n) + " item " + std::to_string(item));
      enter();
      if (item) {
        giveItems({item});
        use(item, doorRow(n));
      } else {
        hand(doorRow(n));
      }
      ASSERT_TRUE(lastWalkUp().has_value());
      EXPECT_EQ(*lastWalkUp(), (WalkUp{8 + 32 * (n - 1), 108, 0, n - 1}));
      EXPECT_EQ(said(), target[n] ? "nothing" : item ? "wrong key" : "say: This door is locked.");
      EXPECT_EQ(doorFrame(n), target[n] ? 1 : 0);
      EXPECT_EQ(playOn(10), std::vector<std::string>{});
      EXPECT_EQ(endsIn(), target[n] ? target[n] : "here");
      scene::sceneControl().requestFlags[0] = 0;
      leave();
    }
  }
}

TEST_F(RightWingTest, TheHeroArrivesWhereHeCameFrom) {
  struct Case {
    int32_t from, x, y, facing, openDoor;
  };
  const Case cases[] = {{10, 152, 156, 0, 0}, {16, 288, 140, 6, 0}, {17, 0, 140, 2, 0}, {23, 72, 112, 4, 3},
                        {24, 232, 112, 4, 8}, {26, 136, 112, 4, 5}, {3, 152, 156, 0, 0}};
  setFlag(1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    enter(c.from, 0, true);
    EXPECT_EQ(hero().x(), c.x);
    EXPECT_EQ(hero().y(), c.y);
    EXPECT_EQ(hero().facing(), c.facing);
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(doorFrame(n), n == c.openDoor ? 1 : 0) << "door " << n;
    leave();
  }
}

TEST_F(RightWingTest, TheArchesAndTheStairsLeadOn) {
  enter();
  const std::vector<std::string> expected = {"go: SZ17.SZN", "wall", "go: SZ16.SZN", "wall", "go: SZ10.SZN", "wall"};
  EXPECT_EQ(edges(), expected);
}

// The flag is shared: wine given in the left wing calms this one, and wine given
// here calms the left one.
TEST_F(RightWingTest, WineGivenInEitherWingCalmsBoth) {
  setFlag(1, 1);
  enter(17, 0, true);
  EXPECT_EQ(playOn(300), std::vector<std::string>{}) << "no call, no countdown";
  EXPECT_EQ(endsIn(), "here");
  talk(kPatrol);
  EXPECT_EQ(said(), "say: GUARD: \"Thanks for the wine, friend!");
  leave();

  setFlag(1, 0);
  enter(10, 0, true);
  ticks(9);
  EXPECT_EQ(page(), "GUARD: \"Hey, you!  What are you doing in the Tsar's palace?\"");
  giveItems({kWine});
  use(kWine, kSergeant);
  EXPECT_EQ(said(), "say: GUARD: \"Wine from the Tsar's own");
  EXPECT_FALSE(has(kWine));
  EXPECT_EQ(flag(1), 1);
  leave();
  enterScene(story::kSz17, 18, 0, true);
  EXPECT_EQ(playOn(300), std::vector<std::string>{}) << "the left wing is calm too";
  EXPECT_EQ(endsIn(), "here");
}

TEST_F(RightWingTest, TheWaysToBeSeized) {
  struct Loss {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> pages;
  };
  const Loss losses[] = {
      {"a hand on the patrol", [this] { hand(kPatrol); }, {"GUARD: \"I warned you!  Seize him!\""}},
      {"a pot of gold for the patrol", [this] { use(4, kPatrol); },
       {"GUARD: \"What's this?!  Bribing!\"", "GUARD: \"I warned you!  Seize him!\""}},
      {"the patrol walks into him", [] { story::wings::patrolMeets(actors::heroActor()); },
       {"GUARD: \"I warned you!  Seize him!\""}},
      {"the countdown runs out", [this] { setWord(kSuspicion, 0); }, {"GUARD: \"I warned you!  Seize him!\""}},
  };
  for (const Loss& l : losses) {
    SCOPED_TRACE(l.what);
    setFlag(1, 0);
    enter(10, 0, true);
    ticks(9);
    page();
    giveItems({4});
    act(l.act);
    EXPECT_EQ(playOn(), l.pages);
    EXPECT_EQ(endsIn(), "SZ16A.SZN");
    EXPECT_EQ(items(), (std::vector<int32_t>{4})) << "nothing is taken from him";
    scene::takeItem(4);
    scene::sceneControl().requestFlags[0] = 0;
    leave();
  }
}

TEST_F(RightWingTest, RussianPagesFitTheBox) {
  scene::languageFlag() = 0;
  checkRows(story::kSz18, 10,
            {
                {kArcade, "say: Крытая галерея вокруг", "can't", "can't", "can't"},
                {kArches, "say: Белые арки, а меж ними", "can't", "can't", "can't"},
                {kStairs, "say: Лестница вниз, на площадь.", "can't", "can't", "can't"},
            });
}

}  // namespace

// ---- The real program ------------------------------------------------------------

namespace {

constexpr const char* kArcadeStart = "--seed 5 --start-scene RES02.VOL/SZ18.SZN";

// Seized in the arcade for laying a hand on the sergeant: the punishment yard.
TEST(RightWingReplay, AHandOnTheSergeantEndsInThePunishmentYard) {
  testsupport::TempDir dir;
  Script s;
  s.add(30, "key Enter");                       // the call, read
  s.add(40, "act hand 13").add(200, "state").add(201, "key Enter");
  s.add(260, "state");
  const auto r = runReplay(dir, s.text(), kArcadeStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  EXPECT_EQ(textOf(stateAt(out, 200)), "GUARD: \"I warned you!  Seize him!\"");
  const nlohmann::json& end = stateAt(out, 260);
  EXPECT_EQ(end.value("scene", ""), "SZ16A.SZN");
  EXPECT_EQ(inventoryOf(end), (std::vector<int>{1, 2, 3}));
}

// Walkthrough steps 25, 26 and the walk of 29, as a player plays them: a cask from
// the cellar, up into the left wing, the wine for the sergeant, along the gallery
// into the arcade, whose guards are calm too, through door 8 to the empty room and
// on to the dining room.
TEST(RightWingReplay, FromTheCellarThroughBothWingsToTheDiningRoom) {
  testsupport::TempDir dir;
  Script s;
  s.add(5, "act hand 3").add(160, "key Enter");   // the cask
  walkMode(s, 170);
  s.add(250, "click 270 0").add(400, "state").add(401, "key Enter");   // the stairs; the call
  s.add(410, "give 17 13").add(490, "state").add(491, "key Enter");     // the wine
  walkMode(s, 500);
  s.add(580, "click 318 190").add(800, "state");                        // into the arcade
  s.add(810, "act hand 9").add(1005, "state");                          // door 8
  walkMode(s, 1010);
  s.add(1090, "click 318 190").add(1400, "state");                      // the double door
  const auto r = runReplay(dir, s.text(), "--seed 5 --start-scene RES02.VOL/SZ20.SZN");
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  struct Step {
    int tick;
    const char* scene;
    std::vector<int> items;
    int calm;
    const char* text;
  };
  const Step steps[] = {
      {400, "SZ17.SZN", {1, 2, 3, kWine}, 0, "GUARD: \"Hey, you!  What are you doing in the Tsar's palace?\""},
      {490, "SZ17.SZN", {1, 2, 3}, 1, "GUARD: \"Wine from the Tsar's own cellar!  Friend, we never saw you.\""},
      {800, "SZ18.SZN", {1, 2, 3}, 1, ""},
      {1005, "SZ24.SZN", {1, 2, 3}, 1, ""},
      {1400, "SZ25.SZN", {1, 2, 3}, 1, ""},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.tick);
    const nlohmann::json& state = stateAt(out, st.tick);
    EXPECT_EQ(state.value("scene", ""), st.scene);
    EXPECT_EQ(inventoryOf(state), st.items);
    EXPECT_EQ(state["flags"][1], st.calm);
    EXPECT_EQ(textOf(state), st.text);
  }
  const nlohmann::json& arrived = stateAt(out, 1005)["hero"];
  EXPECT_EQ(arrived.value("x", -1), 0) << "in at the empty room's left door";
  EXPECT_EQ(arrived.value("y", -1), 140);
}

// The reviewed picture of the arcade: the guards at their posts, Ned come up the
// stairs and the sergeant's call read.
TEST(RightWingLook, TheArcadeLooksAsReviewed) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "1 key Esc\n40 key F3\n120 click 300 20\n200 key Enter\n240 shot sz18.tga\n",
                           kArcadeStart);
  ASSERT_EQ(r.exitCode, 0);
  expectLooksAsReviewed(dir, "sz18.tga", __FILE__);
}

}  // namespace
