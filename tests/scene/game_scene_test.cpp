/*
 * Runs GameScene through the fixture's stack and checks many behaviours. Routines are put in timer
 * slots with schedule() and run by later ticks. Text and scene requests pause or switch the scene,
 * and the Cut, Hook and Answer variants change that handling. Other tests cover what entering a
 * scene does to the hero and actors, hit tests, the dispatch of clicks and keys to handlers or
 * hero commands, drawing, and the save image. Tests set shared singletons such as sceneControl(),
 * engineLinks(), layerList() and sceneEngineTable() before entering a scene, then read results
 * from calls(), given(), ran() and global variables.
 */
#include <cstring>

#include "scene/scene_switch.h"
#include "support/scene_fixture.h"
#include "screens/entry_points.h"

using namespace scene;
using namespace scenetest;
using platform::kMsgKeyDown;

namespace {

// A log of script routine calls, by name, in call order.
std::vector<std::string>& calls() {
  // Static, so it outlives each test; the fixture's constructor clears it.
  static std::vector<std::string> list;
  return list;
}

int32_t routineA() { calls().push_back("A"); return 0; }
int32_t routineB() { calls().push_back("B"); return 0; }
int32_t leaveOld() { calls().push_back("leave"); return 0; }

const char* const kPage1[] = {" first ", nullptr};
const char* const kPage2[] = {" second ", nullptr};

int32_t showAndLeave() {
  screens::ShowText("a.wav", kPage1);
  scene::requestScene("BEGIN.VOL", "SZ04.SZN");
  return 0;
}
int32_t showTwice() {
  screens::ShowText("a.wav", kPage1);
  screens::ShowText("b.wav", kPage2);
  return 0;
}

int32_t g_restoredSeen = -1;
// Logs the start and keeps the restored flag it saw, for later checks. Both start routines zero
// the two request flags.
void startRecording(ScriptContext& c) {
  calls().push_back("start");
  g_restoredSeen = c.restored;
  c.control->requestFlags[0] = c.control->requestFlags[1] = 0;
}
void startNothing(ScriptContext& c) { c.control->requestFlags[0] = c.control->requestFlags[1] = 0; }

int32_t g_answer = -1;
int32_t answerRoutine(int32_t index) {
  g_answer = index;
  return 0;
}

class GameSceneTest : public SceneFixture {
 protected:
  GameSceneTest() { calls().clear(); }

  // Pushes a scene and runs `ticks` updates on it.
  void enter(GameScene& s) { stack_->push(&s); }
  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) stack_->tick();
  }
  // A routine's call count after each of the first `ticks` updates.
  GameScene play{"BEGIN.VOL", "SZ03.SZN", startNothing};
};

TEST_F(GameSceneTest, TimedRoutinesRunAfterTheirDelay) {
  struct Case {
    int32_t delay;
    int runsInUpdate;  // 0: never
  };
  // Delay 1 runs in update 1 and delay 3 in update 3. Delay 0 never runs but still frees its slot,
  // and a negative delay runs at the first update.
  for (const Case c : {Case{1, 1}, Case{3, 3}, Case{0, 0}, Case{-5, 1}}) {
    SCOPED_TRACE(c.delay);
    calls().clear();
    enter(play);
    play.schedule(routineA, c.delay);
    int ranIn = 0;
    for (int u = 1; u <= 5; ++u) {
      tick();
      if (!calls().empty() && ranIn == 0) ranIn = u;
    }
    EXPECT_EQ(ranIn, c.runsInUpdate);
    EXPECT_LE(calls().size(), 1u);
    EXPECT_EQ(play.timer(0).routine, nullptr);  // the slot is free again (delay 0 included)
    // Popping lets the next case enter play afresh.
    stack_->pop();
  }
}

TEST_F(GameSceneTest, TheFortyFirstScheduleIsDroppedAndTheTwentyFirstDueRoutineLost) {
  enter(play);
  // Forty-one schedules go into kTimerSlots slots; the check below sees every slot taken.
  for (int i = 0; i < 41; ++i) play.schedule(i < 20 ? routineA : routineB, 1);
  for (int i = 0; i < kTimerSlots; ++i) ASSERT_NE(play.timer(i).routine, nullptr);
  tick();
  // Twenty A's from the lowest slots run; of the twenty B's none fits the due list.
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "A"), 20);
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "B"), 0);
  // Three more updates add nothing, so the B's are lost rather than put off.
  tick(3);
  EXPECT_EQ(calls().size(), 20u);
}

TEST_F(GameSceneTest, ATextRequestPausesTheSceneAndASceneRequestWaitsForTheBoxToClose) {
  GameScene next{"BEGIN.VOL", "SZ04.SZN", startRecording};
  const scene::SceneRow rows[] = {{"BEGIN.VOL", "SZ03.SZN", &play}, {"BEGIN.VOL", "SZ04.SZN", &next}};
  // The table maps names to scene objects, so the request for SZ04 switches to next.
  scene::installSceneTable(rows, 2);
  enter(play);
  play.schedule(showAndLeave, 1);
  play.schedule(routineA, 2);
  tick();  // showAndLeave runs: text and scene requested
  ASSERT_TRUE(play.textRequested());
  tick();  // the box is created; nothing else happens
  ASSERT_NE(play.textBox(), nullptr);
  EXPECT_EQ(play.textBox()->pageCount(), 1);
  tick(10);
  EXPECT_TRUE(calls().empty());  // routine A's delay has long passed, but the scene is paused
  EXPECT_EQ(stack_->top(), &play);
  leftClick(*stack_);  // closes the only page
  EXPECT_FALSE(play.textRequested());
  EXPECT_EQ(play.textBox(), nullptr);
  tick();  // the switch
  EXPECT_EQ(stack_->top(), &next);
  // Only the new scene's start ran: routine A, scheduled in play, never got its turn before the
  // switch.
  EXPECT_EQ(calls(), std::vector<std::string>{"start"});
}

TEST_F(GameSceneTest, OnlyTheFirstOfTwoTextRequestsIsShown) {
  enter(play);
  play.schedule(showTwice, 1);
  tick(2);
  ASSERT_NE(play.textBox(), nullptr);
  // The second request is dropped, so the box keeps the first sound and its one page.
  EXPECT_EQ(play.textBox()->sound(), "a.wav");
  EXPECT_EQ(play.textBox()->pageCount(), 1);
}

TEST_F(GameSceneTest, TheCutSceneIgnoresTextAndSkipsOnlyAfterItsNextRoutine) {
  GameScene title{"BEGIN.VOL", "MAIN.SZN", startNothing, SceneVariant::Cut};
  GameScene market{"BEGIN.VOL", "SZ03.SZN", startRecording};
  const scene::SceneRow rows[] = {{"BEGIN.VOL", "MAIN.SZN", &title}, {"BEGIN.VOL", "SZ03.SZN", &market}};
  scene::installSceneTable(rows, 2);
  enter(title);
  EXPECT_FALSE(pointer_->visible());
  // The Cut variant hides the pointer and drops text requests.
  title.requestText("x.wav", kPage1, nullptr, nullptr, nullptr, nullptr);
  EXPECT_FALSE(title.textRequested());
  title.schedule(routineA, 3);
  // Escape asks to skip. The switch waits until routine A runs at the third update, as the call
  // order A, start shows.
  press(*stack_, platform::kVkEscape);
  tick(2);
  EXPECT_EQ(stack_->top(), &title);  // the request waits for the next timed routine
  tick();
  EXPECT_EQ(stack_->top(), &market);
  EXPECT_EQ(calls(), (std::vector<std::string>{"A", "start"}));
}

TEST_F(GameSceneTest, EnteringRunsTheOldLeaveRoutineClearsTimersAndEmptiesTheHerosCommands) {
  // Static, because the lambda given to heroActor captures nothing and can only name objects with
  // static storage.
  static uint8_t heroState[1000];
  static actors::Actor hero;
  hero.state = heroState;
  // After entering, depth and argument top become 0, and flags 0x7F lose bit 0x20, leaving 0x5F.
  common::writeLe32(heroState, 3);        // depth
  common::writeLe32(heroState + 4, 12);   // argument top
  common::writeLe32(heroState + 8, 0x7F); // flags, commands running among them
  // Any non-null pointer serves as a marker: animations 8 and 19 get cleared and 7 is kept.
  hero.animations[8] = hero.animations[19] = reinterpret_cast<const actors::AnimationRecord*>(&hero);
  hero.animations[7] = reinterpret_cast<const actors::AnimationRecord*>(&hero);
  engineLinks().heroActor = [] { return &hero; };
  sceneControl().leaveRoutine = leaveOld;
  sceneControl().pendingRoutines[5] = routineB;
  GameScene s{"BEGIN.VOL", "SZ05.SZN", startRecording};
  enter(s);
  // The old leave routine runs before the new start routine and is then cleared, as is pending
  // routine 5.
  EXPECT_EQ(calls(), (std::vector<std::string>{"leave", "start"}));
  EXPECT_EQ(sceneControl().leaveRoutine, nullptr);
  EXPECT_EQ(sceneControl().pendingRoutines[5], nullptr);
  EXPECT_EQ(sceneEngineTable().hero, &hero);
  EXPECT_EQ(hero.animations[8], nullptr);
  EXPECT_EQ(hero.animations[19], nullptr);
  EXPECT_NE(hero.animations[7], nullptr);
  EXPECT_EQ(common::readLe32(heroState), 0u);
  EXPECT_EQ(common::readLe32(heroState + 4), 0u);
  EXPECT_EQ(common::readLe32(heroState + 8), 0x5Fu);
  EXPECT_EQ(g_restoredSeen, 0);
  EXPECT_TRUE(pointer_->visible());
}

TEST_F(GameSceneTest, ARestoredSceneKeepsTheHerosCommandsAndRestartsEveryActorWithAState) {
  static uint8_t states[2][1000];
  static actors::Actor hero, layer, other;
  hero.state = states[0];
  other.state = states[1];
  // An actor without a state is not restarted, so the count is 2 of the three entries.
  layer.state = nullptr;
  common::writeLe32(states[0], 2);
  engineLinks().heroActor = [] { return &hero; };
  actors::LayerList& list = actors::layerList();
  list.entries[0] = &layer;
  list.entries[1] = &hero;
  list.entries[2] = &other;
  list.setCount(3);
  sceneControl().restored = 1;
  GameScene s{"BEGIN.VOL", "SZ05.SZN", startRecording};
  enter(s);
  EXPECT_EQ(g_restoredSeen, 1);
  EXPECT_EQ(sceneControl().restored, 0);
  // A restored scene keeps the hero's depth of 2.
  EXPECT_EQ(common::readLe32(states[0]), 2u);
  EXPECT_EQ(s.restoredActorCount(), 2);
  tick();
  // The restarts happen in the first update, in list order, and a second update adds none to
  // ran().
  EXPECT_EQ(ran(), (std::vector<actors::Actor*>{&hero, &other}));
  tick();
  EXPECT_EQ(ran().size(), 2u);
}

// ---- Clicks and keys --------------------------------------------------------

// Two overlapping 4 x 4 actors: `back` opaque everywhere at (10, 10), `front` at
// (12, 12) with a transparent left column.
struct HitScene {
  // Rects are x, y, width and height: back covers 10..13 and front covers 12..15 on both axes.
  common::ScreenRect backRect{10, 10, 4, 4}, frontRect{12, 12, 4, 4};
  uint8_t backPixels[16], frontPixels[16];
  actors::Actor hero, back, front;
  HitScene() {
    std::memset(backPixels, 7, sizeof backPixels);
    std::memset(frontPixels, 9, sizeof frontPixels);
    // The first pixel of each front row is 0, which is taken as transparent.
    for (int r = 0; r < 4; ++r) frontPixels[r * 4] = 0;
    back.rect = &backRect;
    back.picture = backPixels;
    front.rect = &frontRect;
    front.picture = frontPixels;
    actors::LayerList& list = actors::layerList();
    list.entries[0] = &back;
    list.entries[1] = &front;
    list.entries[2] = &hero;
    list.setCount(3);
    list.heroIndexWord.set(2);
  }
};

TEST_F(GameSceneTest, HitTestFindsTheTopmostOpaquePixel) {
  HitScene h;
  struct Case {
    int x, y, expected;
  };
  // (13, 13) lies in both and hits the front, index 1. (12, 13) falls on the front's transparent
  // column, so it reaches the back, index 0. (14, 11) is right of back and above front, so it
  // gives -1.
  for (const Case c : {Case{13, 13, 1}, Case{12, 13, 0}, Case{10, 10, 0}, Case{15, 15, 1}, Case{16, 16, -1},
                       Case{9, 10, -1}, Case{14, 11, -1}}) {
    EXPECT_EQ(GameScene::hitTest(c.x, c.y), c.expected) << c.x << "," << c.y;
  }
  // An empty layer list hits nothing.
  actors::layerList().setCount(0);
  EXPECT_EQ(GameScene::hitTest(13, 13), -1);
}

int32_t g_row = -1;
int32_t lookHero() { g_row = 0; return 0; }
int32_t lookBack() { g_row = 1; return 0; }
int32_t g_itemArgs[3];
int32_t useOnBack(int32_t x, int32_t y, int32_t item) {
  g_itemArgs[0] = x, g_itemArgs[1] = y, g_itemArgs[2] = item;
  return 0;
}

TEST_F(GameSceneTest, VerbAndItemClicksCallTheHandlerOfTheActorsRow) {
  HitScene h;
  // The hotspot rows end at nullptr: row 0 is the hero and row 1 the back actor. Look and item
  // handlers are indexed by row.
  actors::Actor* const hotspots[] = {&h.hero, &h.back, nullptr};
  static const VerbHandler look[] = {lookHero, lookBack};
  static const ItemHandler items[] = {nullptr, useOnBack};
  sceneEngineTable().hotspots = hotspots;
  scriptServices().look = look;
  scriptServices().items[4] = items;
  enter(play);

  pointer_->set(kModeLook, 0);
  g_row = -1;
  pointAt(12, 12);  // the front actor's transparent pixel: the click reaches the back actor
  leftClick(*stack_);
  EXPECT_EQ(g_row, 1);
  g_row = -1;
  pointAt(14, 14);  // the front actor is in no row
  leftClick(*stack_);
  pointAt(100, 100);  // nothing there
  leftClick(*stack_);
  EXPECT_EQ(g_row, -1);

  // Slot 4 with a flag of 1: the handler gets the item as 5, along with the click's coordinates.
  pointer_->set(4, 1);  // item 5 on the pointer: every left click is an item click
  pointAt(10, 11);
  leftClick(*stack_);
  EXPECT_EQ(g_itemArgs[0], 10);
  EXPECT_EQ(g_itemArgs[1], 11);
  EXPECT_EQ(g_itemArgs[2], 5);
  // items is set only for slot 4, so slot 5 reaches no handler.
  pointer_->set(5, 1);  // item 6 has no column
  g_itemArgs[2] = 0;
  leftClick(*stack_);
  EXPECT_EQ(g_itemArgs[2], 0);
}

TEST_F(GameSceneTest, AWalkClickAtTheEdgesSendsTheHeroBeyondThePicture) {
  HitScene h;
  // A 21 x 50 hero gives the offsets 10 and 50 used in the goal.
  common::ScreenRect heroRect{0, 0, 21, 50};
  h.hero.rect = &heroRect;
  enter(play);
  pointer_->set(kModeWalk, 0);
  struct Case {
    int x, y, goalX, goalY;
  };
  // The goal is the hero's top-left: x - 10, y - 50, then x to a multiple of 4, y of 2.
  for (const Case c : {Case{0, 100, -88, 50}, Case{319, 100, 408, 50}, Case{100, 0, 88, -130},
                       Case{100, 239, 88, 270}, Case{1, 1, -8, -48}, Case{103, 151, 92, 100}}) {
    given().clear();
    pointAt(c.x, c.y);
    leftClick(*stack_);
    ASSERT_EQ(given().size(), 1u);
    const GivenCommand& g = given()[0];
    EXPECT_EQ(g.actor, &h.hero);
    EXPECT_EQ(g.level, 7);
    EXPECT_EQ(g.opcode, kCmdStepToward);  // no walk graph
    EXPECT_EQ(g.block, (std::vector<int32_t>{7, 0, 2, c.goalX, c.goalY})) << c.x << "," << c.y;
  }
  // With a walk graph, the same click gives kCmdWalkTo instead.
  engineLinks().hasWalkGraph = [](const actors::Actor*) { return true; };
  given().clear();
  leftClick(*stack_);
  ASSERT_EQ(given().size(), 1u);
  EXPECT_EQ(given()[0].opcode, kCmdWalkTo);
}

TEST_F(GameSceneTest, KeysWalkTheHeroOpenScreensAndPlainClicksDoNothing) {
  HitScene h;
  enter(play);
  struct Case {
    uint32_t key;
    int32_t direction;
  };
  // Each key gives exactly one kCmdWalkDirection command, whose block ends with the direction.
  for (const Case c : {Case{platform::kVkUp, 0}, Case{0x68, 0}, Case{0x69, 1}, Case{platform::kVkRight, 2},
                       Case{0x63, 3}, Case{0x62, 4}, Case{0x61, 5}, Case{platform::kVkLeft, 6}, Case{0x67, 7},
                       Case{0x65, 8}}) {
    given().clear();
    press(*stack_, c.key);
    ASSERT_EQ(given().size(), 1u) << c.key;
    EXPECT_EQ(given()[0].opcode, kCmdWalkDirection);
    EXPECT_EQ(given()[0].block, (std::vector<int32_t>{7, 0, 1, c.direction}));
  }
  given().clear();
  // In plain mode a left click and F3 give no command and open nothing.
  pointer_->set(kModePlain, 0);
  leftClick(*stack_);
  press(*stack_, platform::kVkF1 + 2);  // F3: nothing
  EXPECT_TRUE(given().empty());
  EXPECT_EQ(stack_->top(), &play);

  // F1 opens key help, F4 the save menu and F5 the same menu in restore mode. A right click and
  // Escape open the panel.
  press(*stack_, platform::kVkF1);
  EXPECT_EQ(stack_->top(), keyHelp_.get());
  stack_->pop();
  press(*stack_, platform::kVkF1 + 3);
  EXPECT_EQ(stack_->top(), saveMenu_.get());
  EXPECT_EQ(saveMenu_->mode(), kSaveMode);
  stack_->pop();
  press(*stack_, platform::kVkF1 + 4);
  EXPECT_EQ(saveMenu_->mode(), kRestoreMode);
  stack_->pop();
  rightClick(*stack_);
  EXPECT_EQ(stack_->top(), panel_.get());
  stack_->pop();
  press(*stack_, platform::kVkEscape);
  EXPECT_EQ(stack_->top(), panel_.get());
}

int g_hookCalls = 0;
int32_t hook() {
  ++g_hookCalls;
  return 0;
}

TEST_F(GameSceneTest, TheInputHookTakesTheNextClickOnce) {
  GameScene hooked{"RES01.VOL", "SZ15.SZN", startNothing, SceneVariant::Hook};
  enter(hooked);
  sceneControl().inputHook = hook;
  g_hookCalls = 0;
  // A mouse move does not trigger the hook, and the pointer stays hidden while the hook waits.
  stack_->route(platform::kMsgMouseMove, 0, 0);
  EXPECT_EQ(g_hookCalls, 0);
  EXPECT_FALSE(pointer_->visible());
  press(*stack_, platform::kVkEscape);  // taken by the hook, not the panel
  EXPECT_EQ(g_hookCalls, 1);
  // The hook is cleared after one call and the pointer shows again, so the next Escape reaches the
  // panel.
  EXPECT_EQ(sceneControl().inputHook, nullptr);
  EXPECT_TRUE(pointer_->visible());
  EXPECT_EQ(stack_->top(), &hooked);
  press(*stack_, platform::kVkEscape);
  EXPECT_EQ(stack_->top(), panel_.get());
}

TEST_F(GameSceneTest, TheAnswerSceneHandsTheChosenIndexToItsScriptOnce) {
  GameScene riddle{"RES04.VOL", "SZ29.SZN", startNothing, SceneVariant::Answer, answerRoutine};
  EXPECT_EQ(riddle.pendingAnswer(), -1);
  enter(riddle);
  riddle.schedule(routineA, 1);
  g_answer = -1;
  // The answer is pending. The next update hands it to the answer routine and skips the due
  // routine A, which runs one update later.
  riddle.deliverAnswer(4);
  tick();
  EXPECT_EQ(g_answer, 4);
  EXPECT_TRUE(calls().empty());  // the answer update does nothing else
  g_answer = -1;
  tick();
  EXPECT_EQ(g_answer, -1);
  EXPECT_EQ(calls().size(), 1u);
}

TEST_F(GameSceneTest, DrawCopiesTheSceneBufferThenTheTextBox) {
  // Filling the scene buffer with 3 shows the copy in the frame's first and last bytes.
  std::memset(stack_->sceneBuffer(), 3, size_t(common::kImageSize));
  enter(play);
  stack_->tick();
  EXPECT_EQ(frame()[0], 3);
  EXPECT_EQ(frame()[common::kImageSize - 1], 3);
  static const char* const page[] = {"\xDB", nullptr};  // a full block glyph
  play.requestText("", page, nullptr, nullptr, nullptr, nullptr);
  stack_->tick();  // creates the box
  stack_->tick();
  const common::ScreenRect t = play.textBox()->shownPage()->textRect();
  // The box is drawn over the copy: the top-left pixel of its text is in kTextColour, while pixel
  // 0 stays 3.
  EXPECT_EQ(frame()[t.y * 320 + t.x], kTextColour);
  EXPECT_EQ(frame()[0], 3);
}

// ---- Save image ---------------------------------------------------------------

TEST_F(GameSceneTest, TheSaveImageRoundTripsAndRequestsTheSavedScene) {
  // The save image layout seen here is scene names at 0 and 14, area at 28, global flags at 128
  // and story state at 428.
  const scene::SceneRow rows[] = {{"RES01.VOL", "SZ16A.SZN", &play}};
  scene::installSceneTable(rows, 1);
  scene::requestScene("RES01.VOL", "SZ16A.SZN");
  sceneControl().requestFlags[0] = 0;
  SaveRecord& record = saveRecord();
  record.area[3] = 0x11;
  record.globalFlags[299] = 0x22;
  record.storyState[7999] = 0x33;
  common::writeLe32(record.storyState + 7000, 5);
  // Filled with 0xEE first, so the name checks show that saveState writes terminated strings.
  std::vector<uint8_t> image(kSceneStateSize, 0xEE);
  play.saveState(image.data());
  EXPECT_STREQ(reinterpret_cast<const char*>(image.data()), "RES01.VOL");
  EXPECT_STREQ(reinterpret_cast<const char*>(image.data() + 14), "SZ16A.SZN");
  EXPECT_EQ(image[28 + 3], 0x11);
  EXPECT_EQ(image[128 + 299], 0x22);
  EXPECT_EQ(image[428 + 7999], 0x33);
  EXPECT_TRUE(GameScene::validState(image.data()));

  std::memset(record.area, 0, sizeof record.area);
  std::memset(record.storyState, 0, 8000);
  scene::requestScene("BEGIN.VOL", "MAIN.SZN");
  sceneControl().requestFlags[0] = 0;
  uint8_t* const storyBefore = record.storyState;
  play.restoreState(image.data());
  // Restoring copies into the existing story buffer instead of replacing the pointer. It also
  // marks the scene restored and requests the saved scene by name.
  EXPECT_EQ(record.storyState, storyBefore);
  EXPECT_EQ(record.area[3], 0x11);
  EXPECT_EQ(record.storyState[7999], 0x33);
  EXPECT_EQ(sceneControl().restored, 1);
  EXPECT_EQ(sceneControl().requestFlags[0], 1);
  EXPECT_STREQ(sceneControl().names.sceneFile, "SZ16A.SZN");
}

TEST_F(GameSceneTest, ASaveImageWithUnknownNamesOrABadActorListIsInvalid) {
  const scene::SceneRow rows[] = {{"BEGIN.VOL", "SZ03.SZN", &play}};
  scene::installSceneTable(rows, 1);
  std::vector<uint8_t> good(kSceneStateSize, 0);
  std::memcpy(good.data(), "BEGIN.VOL", 10);
  std::memcpy(good.data() + 14, "SZ03.SZN", 9);
  ASSERT_TRUE(GameScene::validState(good.data()));
  auto withWord = [&](size_t at, int32_t v) {
    std::vector<uint8_t> b = good;
    common::writeLe32(b.data() + at, uint32_t(v));
    return b;
  };
  std::vector<uint8_t> unterminated = good;
  std::memset(unterminated.data(), 'A', 14);
  std::vector<uint8_t> wrongCase = good;
  wrongCase[14] = 's';
  // The word at story offset 7000 may be 0 to 20 but not 21 or -1, and the word at 7004 is refused
  // at 20 and at -3. An unterminated 14-byte name field and a scene name in the wrong case are
  // refused too.
  for (const auto& bad : {withWord(428 + 7000, 21), withWord(428 + 7000, -1), withWord(428 + 7004, 20),
                          withWord(428 + 7004, -3), unterminated, wrongCase})
    EXPECT_FALSE(GameScene::validState(bad.data()));
  EXPECT_TRUE(GameScene::validState(withWord(428 + 7000, 20).data()));
}

}  // namespace
