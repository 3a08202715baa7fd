// The wine cellar: what each row answers, entries and edges, the cask taken and put
// back, the heavy key in two steps, the guard who must not be woken, the tasting
// that ends in the dungeon; then the real program and the reviewed picture.
#include "sz_palace_inner_support.h"

using namespace palaceinner;
using testsupport::RunnerLines;
using testsupport::runReplay;
using testsupport::Script;

namespace {

// Row numbers as hand(), talk(), look() and checkRows take them; kTaps is 2 by its place here,
// even though EveryRowAnswers lists it last.
enum Row { kHero, kVaults, kTaps, kCasks, kGrid, kLamp, kFront, kGuard };
// Indices into the cellar's area words for word() and setWord(); the replay reads kCaskTaken and
// kKeyStep as 7368 and 7372, four apart.
enum Word { kCaskTaken, kKeyStep, kWarned, kTasting, kWaking, kSnore };
constexpr int32_t kWine = 17, kHeavyKey = 18;

class WineCellarTest : public PalaceFixture {
 protected:
  // Defaults to coming down from scene 17, the stairs; timed is passed true where a test ticks the
  // clocks itself, restored 1 where it enters as a restored game.
  void enter(int32_t previous = 17, int32_t restored = 0, bool timed = false) {
    enterScene(story::kSz20, previous, restored, timed);
  }
  actors::Actor* guard() { return story::kit::characterActor(0); }
  // Slot 1 holds the guard's picture, whose sprite set and frame the key and snore tests check.
  actors::ActorStateView guardState() { return slot(1); }
};

TEST_F(WineCellarTest, EveryRowAnswers) {
  // Columns are row, look, talk, hand, then an item used on it; the casks' hand answers "ok"
  // because it puts a cask in the inventory.
  checkRows(story::kSz20, 17,
            {
                {kHero, "say: This is Ned Crumbel, 21.", "can't", "can't", "can't"},
                {kVaults, "say: The Tsar's wine cellar.  Cool", "can't", "can't", "can't"},
                {kCasks, "say: Small casks of wine, stacked", "can't", "ok", "can't"},
                {kGrid, "say: An iron-grid door.  A dark", "can't", "nothing", "can't"},
                {kLamp, "say: A lantern, smoking under", "can't", "can't", "can't"},
                {kFront, "say: Barrels and more barrels.  The", "can't", "can't", "can't"},
                {kGuard, "say: Sleeping like a log.  A heavy", "say: He is fast asleep.  Better",
                 "say: Ned loosens the key on the", "say: He's asleep."},
                {kTaps, "say: The Tsar's wine.  Casks and", "can't", "say: Ned turns a tap... Mmm!  And", "can't"},
            });
}

TEST_F(WineCellarTest, HandlersWalkTheHeroUpToTheirSpots) {
  enter();
  // The wine is given first so the 'i' case has something to use on the casks.
  giveItems({kWine});
  struct Case {
    int row;
    char verb;  // h hand, t talk, i the wine
    WalkUp spot;
  };
  // The fourth WalkUp value is the handler routine, so the casks take routines 1 and 2, the guard
  // 3 and 4, the taps 0.
  const Case cases[] = {
      {kCasks, 'h', {140, 132, 0, 1}},  {kCasks, 'i', {140, 132, 0, 2}}, {kGuard, 't', {236, 150, 2, 3}},
      {kGuard, 'h', {236, 150, 2, 4}},   {kTaps, 'h', {64, 108, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    if (c.verb == 'h') hand(c.row);
    else if (c.verb == 't') talk(c.row);
    else use(kWine, c.row);
    // The page is closed before reading the walk-up so every case starts with no text open.
    closeText();
    ASSERT_TRUE(lastWalkUp().has_value());
    EXPECT_EQ(*lastWalkUp(), c.spot);
  }
  // Other items on the casks are refused where he stands.
  use(3, kCasks);
  EXPECT_EQ(said(), "can't");
  EXPECT_FALSE(lastWalkUp().has_value());
}

TEST_F(WineCellarTest, TheHeroArrivesByTheStairsOrTheGrid) {
  struct Case {
    int32_t from, x, y, facing;
  };
  // Scene 17 and any other start such as 3 both land at the foot of the stairs facing 4; only 31,
  // the passage, puts him at the left edge facing 2.
  for (const Case& c : {Case{17, 256, 112, 4}, Case{31, 0, 150, 2}, Case{3, 256, 112, 4}}) {
    SCOPED_TRACE(c.from);
    enter(c.from);
    EXPECT_EQ(hero().x(), c.x);
    EXPECT_EQ(hero().y(), c.y);
    EXPECT_EQ(hero().facing(), c.facing);
    // Leaving between cases makes each entry a fresh one rather than a walk from the last spot.
    leave();
  }
}

TEST_F(WineCellarTest, TheGridLeadsToThePassageAndTheStairsToTheWing) {
  enter();
  // Fourteen edges: index 0 leads to the passage, index 7 to the wing, all the others are walls.
  const std::vector<std::string> expected = {"go: SZ31.SZN", "wall", "wall", "wall", "wall", "wall", "wall",
                                             "go: SZ17.SZN", "wall", "wall", "wall", "wall", "wall", "wall"};
  EXPECT_EQ(edges(), expected);
  // The grid door's hand walks him over the left edge.
  hand(kGrid);
  closeText();
  const std::vector<GivenCommand> walk = givenTo(actors::heroActor());
  ASSERT_EQ(walk.size(), 1u);
  EXPECT_EQ(walk[0].opcode, actors::CmdProgram);
  // Past the block's first three values: walk to x 0, then step to x -24, beyond the left edge,
  // which is what crosses into SZ31.
  EXPECT_EQ(std::vector<int32_t>(walk[0].block.begin() + 3, walk[0].block.end()),
            (std::vector<int32_t>{2, actors::CmdWalkTo, 0, 150, actors::CmdStepToward, -24, 150}));
}

// kCaskTaken tracks the stack, not the inventory: putting the wine back resets it to 0, but losing
// the wine elsewhere leaves it at 1, so the casks refuse a second one.
TEST_F(WineCellarTest, ACaskIsTakenAndPutBackAndOnlyOneCanBeHad) {
  enter();
  hand(kCasks);
  EXPECT_EQ(said(), "ok");
  EXPECT_EQ(copies(kWine), 1);
  EXPECT_EQ(word(kCaskTaken), 1);
  hand(kCasks);
  EXPECT_EQ(said(), "say: One is enough to carry.");
  EXPECT_EQ(copies(kWine), 1);
  use(kWine, kCasks);
  EXPECT_EQ(said(), "ok");
  EXPECT_FALSE(has(kWine));
  EXPECT_EQ(word(kCaskTaken), 0);
  hand(kCasks);
  EXPECT_EQ(said(), "ok");
  // Given away elsewhere, the cask is not made good: the stack stays one short.
  scene::takeItem(kWine);
  hand(kCasks);
  EXPECT_EQ(said(), "say: Better not.  One cask missing");
  EXPECT_FALSE(has(kWine));
  EXPECT_EQ(word(kCaskTaken), 1);
}

TEST_F(WineCellarTest, TheHeavyKeyComesOffInTwoGoes) {
  enter();
  struct Step {
    const char* said;
    int32_t keyStep;
    int32_t frame;  // his picture, in his first breath
    bool hasKey;
    const char* look;
  };
  // Each hand moves kKeyStep one step, 0 to 1 to 2, and it stops there; the frame goes 2 then 4,
  // and the key arrives only on the second go.
  const Step steps[] = {
      {"say: Ned loosens the key on the", 1, 2, false, "say: Sleeping like a log.  The key"},
      {"say: ...and slips it off.  The", 2, 4, true, "say: Sleeping like a log, and"},
      {"say: Let sleeping guards lie.", 2, 4, true, "say: Sleeping like a log, and"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.said);
    // Resetting kSnore before each hand makes the frame read afterwards the first breath's, as the
    // Step field says.
    setWord(kSnore, 0);
    hand(kGuard);
    EXPECT_EQ(said(), s.said);
    EXPECT_EQ(word(kKeyStep), s.keyStep);
    EXPECT_EQ(guardState().spriteSet(), 8);
    EXPECT_EQ(guardState().frame(), s.frame);
    EXPECT_EQ(has(kHeavyKey), s.hasKey);
    look(kGuard);
    EXPECT_EQ(said(), s.look);
  }
  // The third hand gives nothing, so exactly one key is held.
  EXPECT_EQ(copies(kHeavyKey), 1);
}

TEST_F(WineCellarTest, HeSnoresInTwoBreaths) {
  // With the key already loosened before entry, the 200 ticks should show only frames 2 and 3, the
  // loosened-key pair, never the untouched or key-off pictures.
  setAreaWord(story::kSz20, kKeyStep, 1);
  enter(17, 0, true);
  std::set<int32_t> frames;
  for (int t = 0; t < 200; ++t) {
    stack_->tick();
    frames.insert(guardState().frame());
  }
  EXPECT_EQ(frames, (std::set<int32_t>{2, 3})) << "the loosened key in both breaths";
}

TEST_F(WineCellarTest, AnyItemOnTheGuardOnlyFindsHimAsleep) {
  enter();
  // Every item, the cellar's own wine and key among them, gets the same answer with no walk-up, is
  // kept, and leaves kKeyStep at 0.
  for (int32_t item : {1, 3, 4, kWine, kHeavyKey, 19, 20, 24}) {
    SCOPED_TRACE(item);
    giveItems({item});
    use(item, kGuard);
    EXPECT_EQ(said(), "say: He's asleep.");
    EXPECT_FALSE(lastWalkUp().has_value());
    EXPECT_TRUE(has(item));
  }
  EXPECT_EQ(word(kKeyStep), 0);
}

// The cellar's losses: where each ends, and what the hero keeps.
TEST_F(WineCellarTest, TastingLeadsToTheDungeonAndWakingTheGuardToTheWhip) {
  struct Loss {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> pages;  // first lines
    const char* scene;
    int32_t word;  // the visit's word that marks it
  };
  // Tasting needs one hand on the taps and shows two pages before SZ21; waking needs two talks
  // with the page closed between, and ends in SZ16A.
  const Loss losses[] = {
      {"tasting", [this] { hand(kTaps); },
       {"Ned turns a tap... Mmm!  And another one... hic!",
        "CELLAR GUARD: \"Sentinels!!! A prisoner in the Tsar's cellar!!!\""},
       "SZ21.SZN", kTasting},
      {"waking", [this] { talk(kGuard); closeText(); talk(kGuard); },
       {"CELLAR GUARD: \"Who's there?  A thief in the Tsar's cellar!  Guards!\""}, "SZ16A.SZN", kWaking},
  };
  for (const Loss& l : losses) {
    SCOPED_TRACE(l.what);
    enter();
    giveItems({kWine});
    l.act();
    const std::vector<GivenCommand> held = givenTo(actors::heroActor());
    ASSERT_FALSE(held.empty());
    // The hero's last command is an idle at level 77, the level that keeps the player from walking
    // him off during the alarm.
    EXPECT_EQ(held.back().opcode, actors::CmdIdle);
    EXPECT_EQ(held.back().level, 77) << "the player cannot walk away";
    EXPECT_EQ(word(l.word), 1);
    EXPECT_EQ(playOn(), l.pages);
    EXPECT_STREQ(scene::sceneControl().names.sceneFile, l.scene);
    EXPECT_TRUE(has(kWine)) << "nothing is taken from him here";
    // Request flag 0 is put back to 0 before leaving, so the next case's entry begins with it
    // cleared.
    scene::sceneControl().requestFlags[0] = 0;
    leave();
  }
}

TEST_F(WineCellarTest, AnAlarmCaughtByASaveGoesOnAfterTheRestore) {
  // With kTasting already 1 and the entry marked as restored, only the guard's alarm page plays
  // again, not the tasting page, and the scene still goes on to SZ21.
  setAreaWord(story::kSz20, kTasting, 1);
  enter(17, 1, true);
  EXPECT_EQ(playOn(), (std::vector<std::string>{"CELLAR GUARD: \"Sentinels!!! A prisoner in the Tsar's cellar!!!\""}));
  EXPECT_STREQ(scene::sceneControl().names.sceneFile, "SZ21.SZN");
}

TEST_F(WineCellarTest, RussianPagesFitTheBox) {
  // A languageFlag of 0 gives the Russian texts checked below, still cut to the box's first line.
  scene::languageFlag() = 0;
  checkRows(story::kSz20, 17,
            {
                {kVaults, "say: Царский винный погреб.", "can't", "can't", "can't"},
                {kCasks, "say: Маленькие бочонки с вином,", "can't", "ok", "can't"},
                {kGuard, "say: Спит как убитый. На поясе", "say: Он крепко спит. Лучше",
                 "say: Нед потихоньку развязывает", "say: Он спит."},
                {kTaps, "say: Царское вино. Бочки,", "can't", "say: Нед открывает кран... М-м-м!", "can't"},
            });
}

}  // namespace

// ---- The real program ------------------------------------------------------------

namespace {

// Seed 5 keeps the replay repeatable from run to run.
constexpr const char* kCellarStart = "--seed 5 --start-scene RES02.VOL/SZ20.SZN";

// As a player does: a cask from the stack, the key off the guard's belt in two
// goes, and up the stairs to the wing.
TEST(WineCellarReplay, ACaskAndTheKeyThenUpTheStairs) {
  testsupport::TempDir dir;
  Script s;
  // Row 3 is the casks, so the state at 160 should list the wine, 17; row 7 is the guard, handed
  // twice with Enter closing each page.
  s.add(5, "act hand 3").add(160, "state").add(161, "key Enter");
  s.add(170, "act hand 7").add(330, "state").add(331, "key Enter");
  s.add(340, "act hand 7").add(480, "state").add(481, "key Enter");
  // 7368 is kCaskTaken and 7372 kKeyStep, read at the same tick once both steps are done.
  s.add(490, "word 7368").add(490, "word 7372");
  walkMode(s, 500);
  // Clicking at the top of the screen near x 270 walks him up the stairs, so by 800 he is in SZ17
  // with the key 18 added.
  s.add(580, "click 270 0").add(800, "state");
  const auto r = runReplay(dir, s.text(), kCellarStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  EXPECT_EQ(inventoryOf(stateAt(out, 160)), (std::vector<int>{1, 2, 3, 17}));
  EXPECT_EQ(textOf(stateAt(out, 330)), "Ned loosens the key on the guard's belt.  The guard mumbles in his sleep.");
  EXPECT_EQ(textOf(stateAt(out, 480)), "...and slips it off.  The guard snores on.");
  EXPECT_EQ(out.word(490, 7368), 1) << "a cask is out of the stack";
  EXPECT_EQ(out.word(490, 7372), 2) << "the key is off";
  const nlohmann::json& up = stateAt(out, 800);
  EXPECT_EQ(up.value("scene", ""), "SZ17.SZN");
  EXPECT_EQ(inventoryOf(up), (std::vector<int>{1, 2, 3, 17, 18}));
}

TEST(WineCellarLook, TheCellarLooksAsReviewed) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "1 key Esc\n40 key F3\n120 click 300 20\n300 shot sz20.tga\n", kCellarStart);
  ASSERT_EQ(r.exitCode, 0);
  expectLooksAsReviewed(dir, "sz20.tga", __FILE__);
}

}  // namespace
