// The actor primitives: showing frames, animating, turning, stepping, choosing a
// direction and finding who is in the way.
#include "actor_fixture.h"
#include "actors/scene_picture.h"
#include "gfx/draw.h"

namespace actors_test {
namespace {

// Character a, with id 1, stands at (40, 100) showing sprite set 2 as the only layer entry, and
// the whole scene is redrawn so pixel checks start with its frame 0 drawn there.
class OutputTest : public ActorWorld {
 protected:
  void SetUp() override {
    ActorWorld::SetUp();
    setUpCharacter(a, 1, 40, 100, 2);
    layers({&a.actor});
    actors::redrawSceneRect(0, 0, 319, 239);
  }
  Character a;
};

TEST_F(OutputTest, SpriteShowsTheFrameAndRedrawsOldAndNewRectangles) {
  EXPECT_EQ(scenePixel(41, 101), pixelOf(2, 0));
  a.state().setX(60);
  a.state().setFrame(3);
  // output_sprite takes the position and frame from the state, moves the rectangle there and
  // redraws both the old and the new rectangle, so the pixel at (41, 101) returns to the empty
  // scene.
  EXPECT_EQ(output_sprite(&a.actor), 0);
  EXPECT_EQ(a.rect.x, 60);
  EXPECT_EQ(a.rect.y, 100);
  EXPECT_EQ(a.rect.width, kFrameW);
  EXPECT_EQ(a.rect.height, kFrameH);
  EXPECT_EQ(scenePixel(41, 101), 0) << "the old place is cleared";
  EXPECT_EQ(scenePixel(61, 101), pixelOf(2, 3));
  EXPECT_TRUE(errors().empty());
}

TEST_F(OutputTest, FrameOffsetsMoveTheRectangle) {
  // Set 9 is built with 8 by 4 frames and offsets -3 and 5; the rectangle becomes 40 - 3 = 37 and
  // 100 + 5 = 105, with the frame's own size.
  uint8_t* offsetSet = makeSpriteSet(9, 2, 8, 4, -3, 5);
  a.actor.spriteSets[9] = offsetSet;
  a.state().setSpriteSet(9);
  a.state().setFrame(1);
  EXPECT_EQ(output_sprite(&a.actor), 0);
  EXPECT_EQ(a.rect.x, 37);
  EXPECT_EQ(a.rect.y, 105);
  EXPECT_EQ(a.rect.width, 8);
  EXPECT_EQ(a.rect.height, 4);
  EXPECT_EQ(a.actor.picture[0], pixelOf(9, 1));
  resources::freeItem(offsetSet);
}

// Each case runs both functions on the same bad input: output_sprite returns 1 and DefineScrn 0,
// both log the same message (code 1 for a missing state, 2 for an empty or out-of-range set slot,
// a Zagr_sprt_volume report for a frame past the set), and a negative frame fails with no message.
TEST_F(OutputTest, SpriteAndDefineScrnRefuseWhatTheyCannotShow) {
  struct Case {
    const char* name;
    bool noState;
    int32_t set, frame;
    int32_t spriteResult, defineResult;
    const char* spriteError;
    const char* defineError;
  } cases[] = {
      {"no state", true, 2, 0, 1, 0, " output_sprite 1 ", " DefineScrn 1 "},
      {"empty set slot", false, 12, 0, 1, 0, " output_sprite 2 ", " DefineScrn 2 "},
      {"set number past the slots", false, 20, 0, 1, 0, " output_sprite 2 ", " DefineScrn 2 "},
      {"negative set number", false, -1, 0, 1, 0, " output_sprite 2 ", " DefineScrn 2 "},
      {"frame past the set", false, 2, kFramesPerSet, 1, 0, " Zagr_sprt_volume 2 ", " Zagr_sprt_volume 2 "},
      {"negative frame", false, 2, -4, 1, 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int define = 0; define < 2; ++define) {
      // Rebuilt on each pass, because the previous pass changed the state and may have nulled it.
      setUpCharacter(a, 1, 40, 100, 2);
      const common::ScreenRect before = a.rect;
      const uint8_t* picture = a.actor.picture;
      a.state().setSpriteSet(c.set);
      a.state().setFrame(c.frame);
      a.state().setX(80);
      if (c.noState) a.actor.state = nullptr;
      errors().clear();
      const int32_t r = define ? DefineScrn(&a.actor) : output_sprite(&a.actor);
      EXPECT_EQ(r, define ? c.defineResult : c.spriteResult);
      const char* expected = define ? c.defineError : c.spriteError;
      if (expected) {
        ASSERT_EQ(errors().size(), 1u);
        EXPECT_EQ(errors()[0], expected);
      } else {
        EXPECT_TRUE(errors().empty());
      }
      // A refused call moves neither the rectangle nor the picture, even though x was set to 80.
      EXPECT_EQ(a.rect.x, before.x) << "the actor stays as it was";
      EXPECT_EQ(a.actor.picture, picture);
    }
  }
}

TEST_F(OutputTest, DefineScrnSetsThePictureWithoutDrawing) {
  a.state().setX(100);
  // DefineScrn updates the rectangle and picture from the state but draws nothing, so the scene
  // still shows the old frame at x 40 and nothing at x 100.
  EXPECT_EQ(DefineScrn(&a.actor), 0);
  EXPECT_EQ(a.rect.x, 100);
  EXPECT_EQ(scenePixel(41, 101), pixelOf(2, 0)) << "the SceneBuffer is untouched";
  EXPECT_EQ(scenePixel(101, 101), 0);
}

TEST_F(OutputTest, AnimationOfSevenStepsShowsSevenFramesThenEnds) {
  // Set 5 with 7 steps and no tables: the frame equals the step number, and each call returns the
  // state's default result.
  AnimationRecord wave{5, 7, nullptr, nullptr, nullptr};
  a.actor.animations[8] = &wave;
  // Starting at step -1 makes the first call advance to step 0 and show frame 0.
  a.state().setStep(-1);
  a.state().setDefaultResult(3);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(output_animate(&a.actor, 8), 3);
    EXPECT_EQ(a.state().frame(), i);
    EXPECT_EQ(a.actor.picture[0], pixelOf(5, i));
  }
  const uint8_t* last = a.actor.picture;
  // The eighth call finds step 7 past the last step and returns kResultEnded; since the counter
  // stays at 7, every later call ends too.
  EXPECT_EQ(output_animate(&a.actor, 8), kResultEnded);
  EXPECT_EQ(a.actor.picture, last) << "nothing drawn once the animation has run out";
  EXPECT_EQ(a.state().step(), 7) << "the step counter is not reset";
  EXPECT_EQ(output_animate(&a.actor, 8), kResultEnded);
}

int g_callbacks = 0;
int32_t countCallback() { return ++g_callbacks; }

TEST_F(OutputTest, AnimationTablesChooseFramesResultsAndCallbacks) {
  static const int32_t frames[] = {9, 4, 7};
  static const int32_t results[] = {5, 0, kResultDone};
  static const common::Routine callbacks[] = {nullptr, countCallback, countCallback};
  // With tables, step i takes its frame, result and callback from entry i; the null first callback
  // is skipped, so only two of the three calls run countCallback.
  AnimationRecord dance{6, 3, frames, results, callbacks};
  a.actor.animations[20] = &dance;
  a.state().setStep(-1);
  g_callbacks = 0;
  const int32_t expectedResult[] = {5, 0, kResultDone};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(output_animate(&a.actor, 20), expectedResult[i]);
    EXPECT_EQ(a.state().spriteSet(), 6);
    EXPECT_EQ(a.state().frame(), frames[i]);
  }
  EXPECT_EQ(g_callbacks, 2);
}

TEST_F(OutputTest, AnimateOnABrokenActorReportsAndFails) {
  // Slots 9 and 21 hold no animation and log code 2, a null state logs code 1, and every case
  // returns kResultFailed.
  EXPECT_EQ(output_animate(&a.actor, 9), kResultFailed);
  EXPECT_EQ(output_animate(&a.actor, 21), kResultFailed);
  a.actor.state = nullptr;
  EXPECT_EQ(output_animate(&a.actor, 2), kResultFailed);
  EXPECT_EQ(errors(), (std::vector<std::string>{" output_animate 2 ", " output_animate 2 ", " output_animate 1 "}));
}

// Each call turns one eighth, shows frame 0 of the set matching the new facing and returns 2; once
// the facing equals the target, the call returns kResultDone. At a distance of 4, the turn follows
// the sign of target minus current: 0 to 4 and 2 to 6 go up, 6 to 2 and 7 to 3 go down.
TEST_F(OutputTest, RotateTurnsOneEighthAtATimeTheShorterWay) {
  struct Case {
    int32_t from, to;
    std::vector<int32_t> shown;
  } cases[] = {
      {0, 4, {1, 2, 3, 4}}, {7, 3, {6, 5, 4, 3}}, {2, 6, {3, 4, 5, 6}},
      {6, 2, {5, 4, 3, 2}}, {1, 0, {0}},          {5, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    setUpCharacter(a, 1, 40, 100, c.from, 0, 2);
    // High flag bits are set so that each turn can be seen clearing them.
    a.state().setFlags(a.state().flags() | 0xABCD0000u);
    for (int32_t expected : c.shown) {
      EXPECT_EQ(output_rotate(&a.actor, c.to), 2);
      EXPECT_EQ(a.state().facing(), expected);
      EXPECT_EQ(a.state().spriteSet(), expected);
      EXPECT_EQ(a.actor.picture[0], pixelOf(expected, 0));
      EXPECT_TRUE(a.state().has(kFlagStanding));
      EXPECT_EQ(a.state().flags() >> 16, 0u) << "turning clears the high bits";
    }
    EXPECT_EQ(output_rotate(&a.actor, c.to), kResultDone);
  }
}

TEST_F(OutputTest, RotateMidStepOnlyComesBackToTheStandingFrame) {
  for (int32_t d : {2, 5}) {
    setUpCharacter(a, 1, 40, 100, 2, 0, 3);
    a.state().setFrame(4);
    a.state().setStep(4);
    a.state().clearFlag(kFlagStanding);
    // The first call after a step only returns to the standing frame and step 0: with direction 2
    // the facing already matches, so it gives kResultDone, while 5 still needs turning and the
    // call returns 3.
    EXPECT_EQ(output_rotate(&a.actor, d), d == 2 ? kResultDone : 3);
    EXPECT_EQ(a.state().facing(), 2) << "no turn yet";
    EXPECT_EQ(a.state().spriteSet(), 2);
    EXPECT_EQ(a.state().frame(), 0);
    EXPECT_EQ(a.state().step(), 0);
    EXPECT_TRUE(a.state().has(kFlagStanding));
    EXPECT_EQ(a.actor.picture[0], pixelOf(2, 0));
  }
}

int32_t g_overrideDirection = -1;
int32_t rotateOverride(Actor*, int32_t d) {
  g_overrideDirection = d;
  return 77;
}

TEST_F(OutputTest, RotateOverrideAndMissingControl) {
  a.control.rotateOverride = rotateOverride;
  // A rotateOverride takes the whole call: it receives the direction, its 77 is returned and the
  // facing stays 2.
  EXPECT_EQ(output_rotate(&a.actor, 6), 77);
  EXPECT_EQ(g_overrideDirection, 6);
  EXPECT_EQ(a.state().facing(), 2);
  a.actor.control = nullptr;
  EXPECT_EQ(output_rotate(&a.actor, 6), kResultFailed);
  EXPECT_EQ(errors(), std::vector<std::string>{" output_rotate 1 "});
}

TEST_F(OutputTest, MoveStopOnAStandingActorDrawsNothing) {
  a.state().setFrame(5);  // would show if drawn
  const uint8_t* picture = a.actor.picture;
  // A standing actor told to stop returns kResultDone without a redraw, though frame 5 is set.
  EXPECT_EQ(output_move(&a.actor, kDirectionStop), kResultDone);
  EXPECT_EQ(a.actor.picture, picture);
  a.state().clearFlag(kFlagStanding);
  a.state().setStep(3);
  output_sprite(&a.actor);
  ASSERT_EQ(a.actor.picture[0], pixelOf(2, 5));
  // A walking actor is instead redrawn at frame 0, with its step reset and kFlagStanding set.
  EXPECT_EQ(output_move(&a.actor, kDirectionStop), kResultDone);
  EXPECT_EQ(a.actor.picture[0], pixelOf(2, 0)) << "a walking actor shows its standing frame";
  EXPECT_EQ(a.state().step(), 0);
  EXPECT_TRUE(a.state().has(kFlagStanding));
}

TEST_F(OutputTest, MoveTowardAnotherDirectionAsksForATurnFirst) {
  const int32_t block[] = {7, 0, 1, 6};
  ASSERT_TRUE(pushRecord(a.state(), CmdMove, block));
  // The Move command's direction 6 differs from the facing 2, so output_move pushes a Turn above
  // it instead of stepping and returns 0.
  EXPECT_EQ(output_move(&a.actor, 6), 0);
  EXPECT_EQ(a.state().x(), 40);
  ASSERT_EQ(a.state().depth(), 2);
  const CommandRef top = commandAt(a.state(), 1);
  EXPECT_EQ(top.opcode, CmdTurn);
  EXPECT_EQ(a.state().arg(top.offset), 7) << "the level of the command below";
  // The Turn's fourth argument carries the target direction 6.
  EXPECT_EQ(a.state().arg(top.offset + 3), 6);
}

// Direction 2 steps 4 pixels right per call; walk frames cycle 1 to 6 and wrap to 1, leaving frame
// 0 for standing, so after 8 steps x is 40 + 32 = 72 and the rectangle follows.
TEST_F(OutputTest, StepsWalkThroughTheCycleAndKeepFrameZeroForStanding) {
  a.state().setDefaultResult(2);
  const int32_t frames[] = {1, 2, 3, 4, 5, 6, 1, 2};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(output_move(&a.actor, 2), 2);
    EXPECT_EQ(a.state().x(), 40 + 4 * (i + 1));
    EXPECT_EQ(a.state().frame(), frames[i]) << "step " << i;
  }
  EXPECT_FALSE(a.state().has(kFlagStanding));
  EXPECT_EQ(a.rect.x, 72);
}

TEST_F(OutputTest, StepTableByDirection) {
  // Horizontal and diagonal steps move 4 pixels on each axis that changes, while straight up or
  // down moves only 2.
  const int32_t dx[] = {0, 4, 4, 4, 0, -4, -4, -4}, dy[] = {-2, -4, 0, 4, 2, 4, 0, -4};
  for (int32_t d = 0; d < 8; ++d) {
    setUpCharacter(a, 1, 100, 100, d);
    output_move(&a.actor, d);
    EXPECT_EQ(a.state().x() - 100, dx[d]) << d;
    EXPECT_EQ(a.state().y() - 100, dy[d]) << d;
  }
}

int g_wallCalls = 0;
int32_t g_triggerAnswer = 0;
int32_t g_triggerNewArea = -1;
Character* g_mover = nullptr;
// Installed by swappingWall, this routine turns any step into 2 pixels straight down.
void slideStep(int32_t, int32_t* dx, int32_t* dy) {
  *dx = 0;
  *dy = 2;
}
int32_t wallRoutine() {
  ++g_wallCalls;
  return 1;
}
int32_t swappingWall() {
  g_mover->control.stepDelta = slideStep;
  return 1;
}
int32_t triggerRoutine() {
  ++g_wallCalls;
  if (g_triggerNewArea >= 0) g_mover->state().setArea(g_triggerNewArea);
  return g_triggerAnswer;
}

// The mover at x 48 faces right, so a step of 4 would end at 52, across the vertical edge at x 50.
// A solid edge refuses the step and leaves the actor standing, ending the move unless its routine
// installed a new stepDelta, in which case the result is 0. A non-solid edge lets its routine
// decide: 1 ends the move unless the routine changed the area, and 0 lets the step finish.
TEST_F(OutputTest, BarriersStopStepsOrHandThemToTheirRoutines) {
  struct Case {
    const char* name;
    int32_t solid;
    common::Routine routine;
    int32_t answer, newArea;
    int32_t result, x;
    bool stands;
  } cases[] = {
      {"wall", 1, wallRoutine, 0, -1, kResultEnded, 48, true},
      {"wall that swaps the step routine", 1, swappingWall, 0, -1, 0, 48, true},
      {"exit that took over", 0, triggerRoutine, 1, -1, kResultEnded, 48, false},
      {"passage into another area", 0, triggerRoutine, 1, 1, 0, 48, false},
      {"trigger that lets the step go on", 0, triggerRoutine, 0, -1, 0, 52, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setUpCharacter(a, 1, 48, 100, 2);
    a.state().setFrame(3);
    a.state().setStep(3);
    // Cleared so that the slideStep left by the swapping case does not carry into the next case.
    a.control.stepDelta = nullptr;
    const Barrier wall = edge(50, 0, 50, 239, c.routine, c.solid);
    const Barrier* const area[] = {&wall, nullptr};
    // One barrier list per area, ended by nullptr; areas 0 and 1 share the same list.
    const BarrierList table[] = {area, area, nullptr};
    a.control.barriers = table;
    g_mover = &a;
    g_wallCalls = 0;
    g_triggerAnswer = c.answer;
    g_triggerNewArea = c.newArea;
    EXPECT_EQ(output_move(&a.actor, 2), c.result);
    EXPECT_EQ(a.state().x(), c.x);
    if (c.stands) {
      EXPECT_EQ(a.state().frame(), 0);
      EXPECT_EQ(a.actor.picture[0], pixelOf(2, 0));
    }
    if (c.routine != swappingWall) {
      EXPECT_EQ(g_wallCalls, 1);
    }
    a.control.barriers = nullptr;
  }
}

int32_t vetoAll(int32_t, int32_t) { return 1; }

TEST_F(OutputTest, VetoAnimatesInPlace) {
  // A veto keeps the actor in place but still advances the walk frame to 1 and returns the default
  // result 4.
  a.control.moveVeto = vetoAll;
  a.state().setDefaultResult(4);
  EXPECT_EQ(output_move(&a.actor, 2), 4);
  EXPECT_EQ(a.state().x(), 40);
  EXPECT_EQ(a.state().frame(), 1);
}

TEST_F(OutputTest, BlockedStepPushesBlockedThenTurn) {
  Character b;
  setUpCharacter(b, 2, 50, 100, 6);
  layers({&a.actor, &b.actor});
  // b is hotspot row 1, after the hero at row 0, and the Blocked record reports that row.
  Actor* const hotspots[] = {heroActor(), &b.actor, nullptr};
  SceneHooks hooks;
  hooks.hotspotList = hotspots;
  hooks.hotspotCount = 2;
  setSceneHooks(hooks);
  const int32_t block[] = {7, 0, 1, 2};
  ASSERT_TRUE(pushRecord(a.state(), CmdMove, block));
  // The step toward x 44 runs into b at x 50, so the move ends with Blocked and then Turn pushed
  // above the Move, giving depth 3.
  EXPECT_EQ(output_move(&a.actor, 2), kResultEnded);
  EXPECT_EQ(a.state().x(), 40);
  ASSERT_EQ(a.state().depth(), 3);
  const CommandRef blocked = commandAt(a.state(), 1), turn = commandAt(a.state(), 2);
  EXPECT_EQ(blocked.opcode, CmdBlocked);
  EXPECT_EQ(a.state().arg(blocked.offset + 3), 1) << "the blocker's hotspot row";
  EXPECT_EQ(turn.opcode, CmdTurn);
  EXPECT_EQ(a.state().arg(turn.offset + 3), 2) << "toward the blocker";
}

// From (100, 100), a target only 2 pixels above or below but 50 to the side still picks straight
// up (0) or down (4), as the last two cases show.
TEST_F(OutputTest, ChooseDirectionTowardTargets) {
  struct Case {
    int32_t tx, ty, expected;
  } cases[] = {
      {100, 50, 0},  {100, 150, 4}, {50, 100, 6},  {150, 100, 2}, {150, 50, 1},
      {150, 150, 3}, {50, 150, 5},  {50, 50, 7},   {150, 98, 0},  {50, 102, 4},
  };
  setUpCharacter(a, 1, 100, 100);
  for (const Case& c : cases) EXPECT_EQ(chooseDirection(&a.actor, c.tx, c.ty), c.expected) << c.tx << "," << c.ty;
}

// Toward (150, 60) the plain choice is 1. A long solid wall rejects every candidate and 1 is kept,
// while a non-solid trigger does not block. A short wall leaves the vertical step 0 free, and a
// wall along y 99 from x 96 to 104 blocks both 1 and 0, leaving 2.
TEST_F(OutputTest, ChooseDirectionAvoidsWallsButTakesTriggers) {
  struct Case {
    const char* name;
    Barrier wall;
    int32_t expected;
  } cases[] = {
      {"long wall: every candidate rejected, the first one stays", edge(102, 0, 102, 239), 1},
      {"trigger on the way is taken", edge(102, 0, 102, 239, nullptr, 0), 1},
      {"short wall: the vertical step passes it", edge(102, 99, 102, 110), 0},
      {"wall across the diagonal and the vertical", edge(96, 99, 104, 99), 2},
  };
  setUpCharacter(a, 1, 100, 100);
  for (const Case& c : cases) {
    const Barrier* const area[] = {&c.wall, nullptr};
    const BarrierList table[] = {area, nullptr};
    a.control.barriers = table;
    EXPECT_EQ(chooseDirection(&a.actor, 150, 60), c.expected) << c.name;
  }
  a.control.barriers = nullptr;
}

// findBlocker tests a at its new position against b's rectangle. It returns -1 when they are clear
// or their foot lines are 4 apart, otherwise a direction toward b, and it writes the blocker's
// hotspot row, which is 0 for an actor outside the hotspot list.
TEST_F(OutputTest, BlockingTestByFootLineAndOverlap) {
  struct Case {
    const char* name;
    int16_t ox, oy, ow;
    int32_t nx, ny, expected;
  } cases[] = {
      {"clear to the left of it", 50, 100, 16, 40, 100, -1},
      {"reaches 8 pixels into it", 50, 100, 16, 44, 100, 2},
      {"clear to the right of it", 28, 100, 16, 36, 100, -1},
      {"reaches into it from the right", 28, 100, 16, 34, 100, 6},
      {"straight on, same foot line", 36, 100, 16, 40, 100, 4},
      {"foot lines 4 apart never block", 36, 96, 16, 40, 100, -1},
      {"feet just above: blocked going up", 36, 98, 16, 40, 100, 0},
      {"wide blocker up and left", 10, 98, 40, 40, 100, 7},
      {"wide blocker up and right", 44, 98, 40, 40, 100, 1},
  };
  Character b;
  for (const Case& c : cases) {
    setUpCharacter(b, 2, c.ox, c.oy);
    b.rect = common::ScreenRect{c.ox, c.oy, c.ow, kFrameH};
    layers({&a.actor, &b.actor});
    int32_t roster = -1;
    EXPECT_EQ(findBlocker(&a.actor, c.nx, c.ny, &roster), c.expected) << c.name;
    if (c.expected >= 0) {
      EXPECT_EQ(roster, 0) << "not in the hotspot list";
    }
  }
}

TEST_F(OutputTest, BlockingTestStaysWithinTheBand) {
  Character b;
  setUpCharacter(b, 2, 36, 100);
  common::ScreenRect layerRect{0, 0, 320, 240};
  Actor layer;
  layer.rect = &layerRect;
  layers({&b.actor, &layer, &a.actor});
  // A layer actor between b and a ends a's band, so b is never checked.
  EXPECT_EQ(findBlocker(&a.actor, 40, 100, nullptr), -1);
  layers({&b.actor});
  EXPECT_EQ(findBlocker(&a.actor, 40, 100, nullptr), -1) << "the mover is not in the list";
}

TEST_F(OutputTest, MoveOnAnIncompleteActorReports) {
  a.actor.control = nullptr;
  // A missing control logs code 2, while a missing state or a null actor logs code 1; each call
  // returns kResultEnded.
  EXPECT_EQ(output_move(&a.actor, 2), kResultEnded);
  a.actor.state = nullptr;
  EXPECT_EQ(output_move(&a.actor, 2), kResultEnded);
  EXPECT_EQ(output_move(nullptr, 2), kResultEnded);
  EXPECT_EQ(errors(), (std::vector<std::string>{" output_move 2 ", " output_move 1 ", " output_move 1 "}));
}

// With false this is the step test, and with true the from-start test. Segments leaving the
// walkable side count, and so does one ending on the edge from inside, while inward, parallel and
// past-the-end segments do not. A segment beginning before the edge's start passes only the step
// test when it ends beside the span, and passes both when it slants across inside the span.
TEST(BarrierCrossing, SegmentsAgainstOneEdge) {
  // A top edge: walkable below, from (0, 100) to (100, 100).
  const Barrier top = edge(0, 100, 100, 100);
  struct Case {
    const char* name;
    int32_t x0, y0, x1, y1;
    bool step, fromStart;
  } cases[] = {
      {"from inside out", 50, 104, 50, 96, true, true},
      {"from the edge itself out", 50, 100, 50, 98, true, true},
      {"from outside in", 50, 96, 50, 104, false, false},
      {"along the walkable side", 10, 104, 90, 104, false, false},
      {"onto the edge from inside", 50, 104, 50, 100, true, true},
      {"past the end", 104, 104, 108, 96, false, false},
      {"before the start, ending beside it", -8, 104, 2, 90, true, false},
      {"before the start, crossing its line there", -6, 102, -2, 98, false, false},
      {"slanting out with its start before the edge", -20, 101, 40, 99, true, true},
      {"too flat to count", 50, 100, 90, 100, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(segmentCrosses(top, c.x0, c.y0, c.x1, c.y1, false), c.step) << c.name;
    EXPECT_EQ(segmentCrosses(top, c.x0, c.y0, c.x1, c.y1, true), c.fromStart) << c.name;
  }
}

TEST(BarrierCrossing, WhereTheLineMeetsTheEdgeBeforeItsStart) {
  // The step test has no lower bound on the meeting point: a segment that starts
  // beside the edge's span and crosses its line before the start still counts.
  const Barrier top = edge(0, 100, 100, 100);
  EXPECT_TRUE(segmentCrosses(top, 2, 101, -40, 90, false));
  EXPECT_FALSE(segmentCrosses(top, 2, 101, -40, 90, true));
}

}  // namespace
}  // namespace actors_test
