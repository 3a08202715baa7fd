// The left wing: what each row answers, the nine doors (three open by hand or any
// key, six locked), entries and edges, the guards' call and the countdown the
// player sees, the wine that calms both wings, the bribes that are insults and the
// ways to be seized; then the real program: the cellar's wine given to the guard,
// a save taken while the patrol walks, and the wing's reviewed picture.
#include "story/sz17_18_wings.h"
#include "sz_palace_inner_support.h"

using namespace palaceinner;
using testsupport::RunnerLines;
using testsupport::runReplay;
using testsupport::Script;

namespace {

enum Row { kHero, kGallery, kDoor1, kStairs = kDoor1 + 9, kPatrol, kSergeant, kArch };
enum Word { kSuspicion, kCalled, kCalmTalk, kDoorOpening, kPatrolLeg, kSeizing };
constexpr int32_t kWine = 17, kHeavyKey = 18, kSilverKey = 19;
constexpr const char* kSeized = "say: GUARD: \"I warned you!  Seize him!\"";
constexpr const char* kBribing = "say: GUARD: \"What's this?!  Bribing!\"";

int doorRow(int n) { return kDoor1 + n - 1; }

class LeftWingTest : public PalaceFixture {
 protected:
  void enter(int32_t previous = 10, int32_t restored = 0, bool timed = false) {
    enterScene(story::kSz17, previous, restored, timed);
  }
  actors::ActorStateView patrolState() { return slot(1); }
  actors::ActorStateView sergeantState() { return slot(2); }
  int32_t doorFrame(int n) {
    int32_t f = -1;
    act([&] { f = story::kit::frameOf(story::wings::kFirstDoorLayer + n - 1); });
    return f;
  }
  // Plays on until the scene asks for another: the pages read and where it went.
  std::string endsIn() {
    return scene::sceneControl().requestFlags[0] ? scene::sceneControl().names.sceneFile : "here";
  }
};

TEST_F(LeftWingTest, EveryRowAnswers) {
  checkRows(story::kSz17, 10,
            {
                {kHero, "say: This is Ned Crumbel, 21.", "can't", "can't", "can't"},
                {kGallery, "say: A gallery with nine doors,", "can't", "can't", "can't"},
                {kStairs, "say: Stairs down to the square.", "can't", "can't", "can't"},
                {kArch, "say: A gallery with nine doors,", "can't", "can't", "can't"},
                {kPatrol, "say: A guard with a halberd.  His", "threat", kSeized, kBribing},
            });
}

// Door by door: where the hero steps up, and what the hand, a key and another item do.
TEST_F(LeftWingTest, ThreeDoorsOpenByHandOrAnyKeyAndSixAreLocked) {
  const char* const target[10] = {nullptr, nullptr, "SZ20.SZN", nullptr, nullptr, "SZ26.SZN",
                                  nullptr, "SZ28.SZN", nullptr, nullptr};
  for (int n = 1; n <= 9; ++n) {
    for (int32_t item : {0, kHeavyKey, kSilverKey, 20, 21, 22}) {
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
      if (target[n]) {
        EXPECT_EQ(said(), "nothing");
        EXPECT_EQ(doorFrame(n), 1) << "the door stands open";
        EXPECT_EQ(word(kDoorOpening), n);
        EXPECT_EQ(playOn(10), std::vector<std::string>{});
        EXPECT_EQ(endsIn(), target[n]);
        if (item) {
          EXPECT_TRUE(has(item)) << "a key that opens a door is kept";
        }
      } else {
        EXPECT_EQ(said(), item ? "wrong key" : "say: This door is locked.");
        EXPECT_EQ(doorFrame(n), 0);
        EXPECT_EQ(playOn(10), std::vector<std::string>{});
        EXPECT_EQ(endsIn(), "here");
      }
      scene::sceneControl().requestFlags[0] = 0;
      leave();
    }
  }
  // Anything that is not a key is refused where he stands, at any door.
  enter();
  for (int n : {1, 2, 5, 9}) {
    SCOPED_TRACE(n);
    use(3, doorRow(n));
    EXPECT_EQ(said(), "can't");
    EXPECT_FALSE(lastWalkUp().has_value());
  }
  look(doorRow(4));
  EXPECT_EQ(said(), "say: A carved door.");
}

TEST_F(LeftWingTest, TheHeroArrivesWhereHeCameFrom) {
  struct Case {
    int32_t from, x, y, facing, openDoor;
  };
  const Case cases[] = {{10, 152, 156, 0, 0}, {18, 288, 140, 6, 0}, {19, 0, 140, 2, 0}, {20, 40, 112, 4, 2},
                        {26, 136, 112, 4, 5}, {28, 200, 112, 4, 7}, {3, 152, 156, 0, 0}};
  setFlag(1, 1);  // calm guards: no call to read
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    enter(c.from, 0, true);
    EXPECT_EQ(hero().x(), c.x);
    EXPECT_EQ(hero().y(), c.y);
    EXPECT_EQ(hero().facing(), c.facing);
    // The door he came out of stands open behind him, then shuts.
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(doorFrame(n), n == c.openDoor ? 1 : 0) << "door " << n;
    ticks(14);
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(doorFrame(n), 0) << "door " << n << " later";
    leave();
  }
}

TEST_F(LeftWingTest, TheArchesAndTheStairsLeadOn) {
  enter();
  const std::vector<std::string> expected = {"go: SZ19.SZN", "wall", "go: SZ18.SZN", "wall", "go: SZ10.SZN", "wall"};
  EXPECT_EQ(edges(), expected);
}

// The sergeant calls out, then the countdown runs; at each threshold his picture
// and words change, and when it runs out the hero is seized.
TEST_F(LeftWingTest, TheCallThenTheCountdownThePlayerCanSee) {
  enter(10, 0, true);
  EXPECT_EQ(word(kCalled), 0);
  EXPECT_EQ(word(kSuspicion), -1);
  ticks(9);
  EXPECT_EQ(page(), "GUARD: \"Hey, you!  What are you doing in the Tsar's palace?\"");
  EXPECT_EQ(word(kCalled), 1);
  EXPECT_GE(word(kSuspicion), 24);
  EXPECT_LE(word(kSuspicion), 35);
  ticks(2);
  EXPECT_EQ(sergeantState().frame(), story::wings::kWary) << "his picture after the call";
  EXPECT_EQ(patrolState().defaultResult(), 4) << "the patrol's pace";
  look(kSergeant);
  EXPECT_EQ(page(), "A guard with a halberd.  He is watching you, and licking his dry lips.");

  struct Threshold {
    int32_t from;        // steps left when the next step is taken
    const char* words;   // said as the step is taken ("" none)
    int32_t frame;       // the sergeant's picture after it
    int32_t pace;        // the patrol's step delay after it
    const char* look;
  };
  const Threshold steps[] = {
      {18, "", story::wings::kWary, 4, "A guard with a halberd.  He is watching you, and licking his dry lips."},
      {17, "GUARD: \"Still hanging about?  Clear off, or you'll be sorry!\"", story::wings::kWary, 3,
       "A guard with a halberd.  He frowns and grips it harder."},
      {10, "", story::wings::kWary, 3, "A guard with a halberd.  He frowns and grips it harder."},
      {9, "GUARD: \"Last warning, stranger!  One more step and it's the whip!\"", story::wings::kAngry, 2,
       "A guard with a halberd, red in the face.  It is levelled at you!"},
      {5, "", story::wings::kAngry, 2, "A guard with a halberd, red in the face.  It is levelled at you!"},
  };
  for (const Threshold& t : steps) {
    SCOPED_TRACE(t.from);
    setWord(kSuspicion, t.from);
    ticks(8);
    EXPECT_EQ(word(kSuspicion), t.from - 1);
    EXPECT_EQ(current().textRequested() ? page() : "", t.words);
    EXPECT_EQ(sergeantState().frame(), t.frame);
    EXPECT_EQ(patrolState().defaultResult(), t.pace);
    look(kPatrol);
    EXPECT_EQ(page(), t.look);
  }

  setWord(kSuspicion, 1);
  giveItems({kWine});
  EXPECT_EQ(playOn(), (std::vector<std::string>{"GUARD: \"I warned you!  Seize him!\""}));
  EXPECT_EQ(endsIn(), "SZ16A.SZN");
  EXPECT_TRUE(has(kWine)) << "he keeps what he holds";
}

TEST_F(LeftWingTest, TheWineCalmsTheGuardsForGood) {
  for (int row : {kPatrol, kSergeant}) {
    SCOPED_TRACE(row);
    setFlag(1, 0);
    enter(10, 0, true);
    ticks(9);
    page();
    giveItems({kWine, 3});
    use(kWine, row);
    EXPECT_EQ(page(), "GUARD: \"Wine from the Tsar's own cellar!  Friend, we never saw you.\"");
    EXPECT_FALSE(lastWalkUp().has_value()) << "given at once";
    EXPECT_FALSE(has(kWine));
    EXPECT_EQ(flag(1), 1);
    EXPECT_EQ(word(kSuspicion), -1);
    EXPECT_EQ(sergeantState().frame(), story::wings::kAtEase);
    look(row);
    EXPECT_EQ(page(), "A guard with a halberd, and a smile since the wine.");
    // They thank him in turn, warn off a hand, and take no offence at other gifts.
    setWord(kCalmTalk, 0);
    for (const char* thanks : {"GUARD: \"Thanks for the wine, friend! Go where you like.\"",
                               "GUARD: \"Ah, the Tsar's wine!  We drink your health, friend.\"",
                               "GUARD: \"Shh!  We never saw you, and you never saw us.\"",
                               "GUARD: \"Thanks for the wine, friend! Go where you like.\""}) {
      talk(row);
      EXPECT_EQ(page(), thanks);
    }
    hand(row);
    EXPECT_EQ(said(), "threat");
    use(3, row);
    EXPECT_EQ(said(), kBribing);
    EXPECT_TRUE(has(3)) << "a bribe is not taken";
    act([] { story::wings::patrolMeets(actors::heroActor()); });
    EXPECT_EQ(playOn(400), std::vector<std::string>{}) << "no countdown and no seizure once calm";
    EXPECT_EQ(endsIn(), "here");
    leave();
  }
  // Entered again with the flag set (in this wing or the other), nobody calls.
  enter(18, 0, true);
  EXPECT_EQ(playOn(300), std::vector<std::string>{});
  EXPECT_EQ(word(kCalled), 0);
}

// Every way to be seized while the guards are not calm: where it ends and what he keeps.
TEST_F(LeftWingTest, TheWaysToBeSeized) {
  struct Loss {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> pages;
  };
  const Loss losses[] = {
      {"a hand on the patrol", [this] { hand(kPatrol); }, {"GUARD: \"I warned you!  Seize him!\""}},
      {"a hand on the sergeant", [this] { hand(kSergeant); }, {"GUARD: \"I warned you!  Seize him!\""}},
      {"money for the sergeant", [this] { use(1, kSergeant); },
       {"GUARD: \"What's this?!  Bribing!\"", "GUARD: \"I warned you!  Seize him!\""}},
      {"a key for the patrol", [this] { use(kHeavyKey, kPatrol); },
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
    giveItems({1, 3, kHeavyKey});
    act(l.act);
    EXPECT_EQ(playOn(), l.pages);
    EXPECT_EQ(endsIn(), "SZ16A.SZN");
    EXPECT_EQ(items(), (std::vector<int32_t>{1, 3, kHeavyKey})) << "nothing is taken from him";
    for (int32_t i : {1, 3, kHeavyKey}) scene::takeItem(i);
    scene::sceneControl().requestFlags[0] = 0;
    leave();
  }
}

TEST_F(LeftWingTest, ThePatrolWalksFromEndToEnd) {
  setFlag(1, 1);
  enter(10, 0, true);
  const auto lastWalk = [this] {
    const std::vector<GivenCommand> g = givenTo(story::kit::characterActor(story::wings::kPatrol));
    if (g.empty() || g.back().opcode != actors::CmdWalkTo || g.back().block.size() < 2) return std::vector<int32_t>{};
    return std::vector<int32_t>(g.back().block.end() - 2, g.back().block.end());
  };
  given().clear();
  ticks(2);
  EXPECT_EQ(lastWalk(), (std::vector<int32_t>{272, 122})) << "from the left end to the right";
  EXPECT_EQ(word(kPatrolLeg), 0);
  patrolState().setX(272);
  given().clear();
  ticks(8);
  EXPECT_EQ(lastWalk(), (std::vector<int32_t>{24, 122})) << "and back";
  EXPECT_EQ(word(kPatrolLeg), 1);
  // Stopped on his way (by the hero in his path), he is sent on to the same end.
  patrolState().setX(150);
  given().clear();
  ticks(8);
  EXPECT_EQ(lastWalk(), (std::vector<int32_t>{24, 122}));
  EXPECT_EQ(word(kPatrolLeg), 1);
}

TEST_F(LeftWingTest, RussianPagesFitTheBox) {
  scene::languageFlag() = 0;
  checkRows(story::kSz17, 10,
            {
                {kGallery, "say: Галерея с девятью дверями.", "can't", "can't", "can't"},
                {kDoor1, "say: Резная дверь.", "can't", "say: Эта дверь заперта.", "can't"},
                {kSergeant, "say: Стражник с бердышом. Нос", "threat", "say: СТРАЖНИК: \"Я тебя предупреждал!",
                 "say: СТРАЖНИК: \"Это что ещё?! Подкуп!\""},
            });
  setFlag(1, 1);
  checkRows(story::kSz17, 10,
            {
                {kPatrol, "say: Стражник с бердышом", "say: СТРАЖНИК: \"Спасибо за вино, друг!", "threat",
                 "say: СТРАЖНИК: \"Это что ещё?! Подкуп!\""},
            });
  giveItems({kWine});
  setFlag(1, 0);
  use(kWine, kPatrol);
  EXPECT_EQ(said(), "say: СТРАЖНИК: \"Вино из царского погреба!");
}

}  // namespace

// ---- The real program ------------------------------------------------------------

namespace {

constexpr const char* kCellarStart = "--seed 5 --start-scene RES02.VOL/SZ20.SZN";
constexpr const char* kWingStart = "--seed 5 --start-scene RES02.VOL/SZ17.SZN";

// As a player does: a cask from the cellar, up the stairs into the wing, the wine
// given to the sergeant when he calls out, and through door 5 to the suitors' hall.
TEST(LeftWingReplay, TheCellarsWineCalmsTheWingThenDoorFive) {
  testsupport::TempDir dir;
  Script s;
  s.add(5, "act hand 3").add(160, "key Enter");
  walkMode(s, 170);
  s.add(250, "click 270 0").add(400, "state").add(401, "key Enter");
  s.add(410, "give 17 13").add(490, "state").add(491, "key Enter");
  s.add(700, "state");
  s.add(710, "act hand 6").add(900, "state");
  const auto r = runReplay(dir, s.text(), kCellarStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  const nlohmann::json& up = stateAt(out, 400);
  EXPECT_EQ(up.value("scene", ""), "SZ17.SZN");
  EXPECT_EQ(inventoryOf(up), (std::vector<int>{1, 2, 3, 17}));
  EXPECT_EQ(textOf(up), "GUARD: \"Hey, you!  What are you doing in the Tsar's palace?\"");
  const nlohmann::json& given = stateAt(out, 490);
  EXPECT_EQ(textOf(given), "GUARD: \"Wine from the Tsar's own cellar!  Friend, we never saw you.\"");
  EXPECT_EQ(inventoryOf(given), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(given["flags"][1], 1);
  const nlohmann::json& later = stateAt(out, 700);
  EXPECT_EQ(later.value("scene", ""), "SZ17.SZN") << "calm: nobody seizes him";
  EXPECT_EQ(textOf(later), "");
  const nlohmann::json& through = stateAt(out, 900);
  EXPECT_EQ(through.value("scene", ""), "SZ26.SZN");
  EXPECT_EQ(through["flags"][1], 1);
}

// The game is saved while the patrol walks and the countdown runs, and restored
// later: the patrol is back where he was and walks on, the countdown goes on from
// where it stood, and it still ends in the punishment yard.
TEST(LeftWingReplay, APatrolSavedMidWalkWalksOnAfterTheRestore) {
  testsupport::TempDir dir;
  Script s;
  s.add(30, "key Enter");                     // the call, read
  testsupport::saveGame(s, 60, "patrol");     // saved at 80
  s.add(82, "word 1024").add(82, "word 7304").add(82, "word 7320");
  testsupport::restoreGame(s, 150);
  s.add(166, "word 1024").add(166, "word 7304").add(166, "word 7308");
  s.add(200, "word 1024");
  s.add(400, "state").add(401, "key Enter");   // wary
  s.add(519, "state").add(520, "key Enter");   // angry
  s.add(649, "state").add(650, "key Enter");   // seized
  s.add(700, "state");
  const auto r = runReplay(dir, s.text(), kWingStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  const auto w = [&out](int tick, int offset) { return out.word(tick, offset).value_or(-9999); };
  const int savedX = w(82, 1024);
  ASSERT_GT(savedX, 24) << "he has left the left end";
  ASSERT_LT(savedX, 272) << "and not reached the right one";
  EXPECT_EQ(w(82, 7320), 0) << "walking to the right";
  EXPECT_LE(std::abs(w(166, 1024) - savedX), 8) << "restored near " << savedX;
  EXPECT_LE(std::abs(w(166, 7304) - w(82, 7304)), 1) << "the countdown where it stood";
  EXPECT_EQ(w(166, 7308), 1) << "the call is not made again";
  EXPECT_GT(w(200, 1024), w(166, 1024)) << "he walks on";
  EXPECT_EQ(textOf(stateAt(out, 400)), "GUARD: \"Still hanging about?  Clear off, or you'll be sorry!\"");
  EXPECT_EQ(textOf(stateAt(out, 519)), "GUARD: \"Last warning, stranger!  One more step and it's the whip!\"");
  EXPECT_EQ(textOf(stateAt(out, 649)), "GUARD: \"I warned you!  Seize him!\"");
  const nlohmann::json& end = stateAt(out, 700);
  EXPECT_EQ(end.value("scene", ""), "SZ16A.SZN") << "the countdown ran out";
}

// The reviewed picture of the wing: the guards at their posts, Ned come up the
// stairs and the sergeant's call read. (The first palette of a run shows black
// until applied again, so the replay opens and closes the picture screen first.)
TEST(LeftWingLook, TheWingLooksAsReviewed) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "1 key Esc\n40 key F3\n120 click 300 20\n200 key Enter\n240 shot sz17.tga\n",
                           kWingStart);
  ASSERT_EQ(r.exitCode, 0);
  expectLooksAsReviewed(dir, "sz17.tga", __FILE__);
}

}  // namespace
