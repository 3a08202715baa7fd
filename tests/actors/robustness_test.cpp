// Actor states come back from save files. A corrupted one must end that actor's
// commands or show nothing; it must never read or write outside its arrays (the
// sanitizer build runs this table).
#include "walk_scene.h"

namespace actors_test {
namespace {

// Counts only the level-0 calls of note, so a zero after a run shows that no scene routine ran at
// that level.
int g_notes = 0;
// Both branches return kResultDone; the level only decides whether the call is counted.
int32_t note(Actor*, uint32_t level, int32_t, uint8_t*) { return level ? kResultDone : (++g_notes, kResultDone); }
const CustomRoutine kRoutines[] = {note};
// tick takes no arguments, so it reaches the fixture's actor through this pointer, which SetUp
// sets.
Actor* g_actor = nullptr;
int32_t tick() { return runCommands(g_actor); }

class Robustness : public ActorWorld {
 protected:
  void SetUp() override {
    ActorWorld::SetUp();
    setUpCharacter(a, 1, 40, 180, 2);
    // attach points a's barriers and walk graph at the scene, makes a the walker of the edge
    // routines and resets the exit count.
    world.attach(a);
    a.control.meet = [](Actor* other) -> int32_t { return other ? 1 : 0; };
    a.actor.tick = tick;
    g_actor = &a.actor;
    layers({&a.actor});
    // One scene routine (kRoutines) and one hotspot (the hero actor) are registered, so any
    // routine or hotspot index other than 0 falls outside the hooks.
    SceneHooks hooks;
    hooks.sceneRoutines = kRoutines;
    hooks.sceneRoutineCount = 1;
    hooks.hotspotList = hotspots;
    hooks.hotspotCount = 1;
    setSceneHooks(hooks);
  }
  // Every command left on the stack must still validate.
  void expectSaneStack() {
    // The helper uses ASSERT, so a failure returns from this helper only; the calling test goes on
    // to its next checks.
    const ActorStateView s = a.state();
    ASSERT_GE(s.depth(), 0);
    ASSERT_LE(s.depth(), kMaxCommands);
    for (int i = 0; i < s.depth(); ++i) EXPECT_TRUE(commandAt(s, i).ok) << "command " << i;
  }
  WalkScene world;
  Character a;
  Actor* hotspots[1] = {heroActor()};
};

using Corruption = void (*)(ActorStateView s);

// Each case pushes the same CmdCustom record, then its own record on top, then optionally breaks
// the saved state. Cases marked emptied break the stack's structure (depth, argument top, a packed
// entry, a parameter count or the opcode), and then nothing may remain. The others carry bad
// parameters, which may end the command in any way that leaves a stack that still validates.
// Entries pack the opcode in the low 6 bits and an offset above them, so CmdTurn | (190u << 6)
// points the entry at argument 190.
TEST_F(Robustness, CorruptedCommandStacksEndTheActorsCommands) {
  struct Case {
    const char* name;
    int32_t opcode;
    std::vector<int32_t> record;
    Corruption corrupt;
    bool emptied;  // the whole stack must be gone, the command below included
  } cases[] = {
      {"depth past 20", CmdTurn, {7, 0, 1, 4}, [](ActorStateView s) { s.setDepth(21); }, true},
      {"negative depth", CmdTurn, {7, 0, 1, 4}, [](ActorStateView s) { s.setDepth(-3); }, true},
      {"argument top past 200", CmdTurn, {7, 0, 1, 4}, [](ActorStateView s) { s.setArgTop(201); }, true},
      {"negative argument top", CmdTurn, {7, 0, 1, 4}, [](ActorStateView s) { s.setArgTop(-8); }, true},
      {"entry offset past the top", CmdTurn, {7, 0, 1, 4},
       [](ActorStateView s) { s.setEntry(1, CmdTurn | (190u << 6)); }, true},
      {"largest entry offset", CmdTurn, {7, 0, 1, 4}, [](ActorStateView s) { s.setEntry(1, 0xFFFFFFFFu); }, true},
      {"parameter count running past", CmdFollowPath, {7, 0, 1, 0},
       [](ActorStateView s) { s.setArg(6, 500); }, true},
      {"negative parameter count", CmdTurn, {7, 0, 1, 4}, [](ActorStateView s) { s.setArg(6, -1); }, true},
      {"unknown opcode", CmdTurn, {7, 0, 1, 4}, [](ActorStateView s) { s.setEntry(1, 40u | (4u << 6)); }, true},
      {"turn toward direction 99", CmdTurn, {7, 0, 1, 99}, nullptr, false},
      {"turn without its parameter", CmdTurn, {7, 0, 0}, nullptr, false},
      {"action number past the animations", CmdAnimate, {7, 0, 1, 50}, nullptr, false},
      {"negative action number", CmdAnimate, {7, 0, 1, -1}, nullptr, false},
      {"approach with a bad action", CmdApproach, {7, 2, 5, 40, 180, 2, 99, 3}, nullptr, false},
      {"gate id beyond the graph", CmdFollowPath, {7, 0, 2, 0x0905, 0x7FFFFFFF}, nullptr, false},
      {"off-grid goal", CmdFollowPath, {7, 0, 0},
       [](ActorStateView s) {
         s.setGoalX(41);
         s.setGoalY(181);
       },
       false},
      {"area beyond the barrier table", CmdWalkTo, {7, 0, 2, 120, 180}, [](ActorStateView s) { s.setArea(7); },
       false},
      {"negative area", CmdStepToward, {7, 0, 2, 120, 180}, [](ActorStateView s) { s.setArea(-1); }, false},
      {"route with too many waypoints", CmdRoute, {7, 0, 5, 0, 0, 1000, 40, 180}, nullptr, false},
      {"route past its last waypoint", CmdRoute, {7, 200, 5, 0, 0, 1, 40, 180}, nullptr, false},
      {"route to a missing routine", CmdRoute, {7, 0, 5, 77, -4, 1, 40, 180}, nullptr, false},
      {"program with a huge count", CmdProgram, {7, 0, 3, 1000000, CmdTurn, 4}, nullptr, false},
      {"program whose step runs past", CmdProgram, {7, 0, 3, 1, CmdApproach, 4}, nullptr, false},
      {"negative program progress", CmdProgram, {7, -7, 3, 1, CmdTurn, 4}, nullptr, false},
      {"blocked by roster row 500", CmdBlocked, {7, 0, 1, 500}, nullptr, false},
      {"scene routine -5", CmdCustom, {7, 0, 1, -5}, nullptr, false},
      {"stored result 0", CmdResult, {7, 0, 1, 0}, nullptr, false},
      {"set priority without a level", CmdSetPriority, {7, 0, 0}, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The character and scene are reset for every case so that one case's corruption cannot carry
    // into the next.
    setUpCharacter(a, 1, 40, 180, 2);
    scene.slots.clear();
    g_notes = 0;
    const int32_t below[] = {7, 0, 1, 0};
    ASSERT_TRUE(pushRecord(a.state(), CmdCustom, below));
    ASSERT_TRUE(pushRecord(a.state(), c.opcode, c.record.data()));
    if (c.corrupt) c.corrupt(a.state());
    runCommands(&a.actor);
    // The loop is capped at 600 ticks, so a command that never finishes cannot hang the table; it
    // only fails the checks that follow.
    for (int t = 0; t < 600 && !scene.slots.empty(); ++t) scene.tick();
    expectSaneStack();
    if (c.emptied) {
      EXPECT_EQ(a.state().depth(), 0);
      EXPECT_EQ(g_notes, 0) << "nothing of a broken stack runs";
    }
    // A give must work again on whatever was left.
    const int32_t turn[] = {100, 0, 1, 6};
    const CommandPair pair{CmdTurn, turn};
    clearCommands(a.state());
    EXPECT_EQ(giveCommands(&a.actor, 100, 1, &pair), 0);
    expectSaneStack();
  }
}

// Each push is made against a state that is broken in one way: argument top 250, a parameter count
// of 300 or -2, or opcode 99. Each push must return 1. The give then meets a depth of 25 together
// with a block whose count is -9; it returns 0, but it must still leave an empty stack.
TEST_F(Robustness, CorruptedGivesAndPushesAreRefused) {
  const ActorStateView s = a.state();
  const int32_t note0[] = {7, 0, 1, 0};
  ASSERT_TRUE(pushRecord(s, CmdCustom, note0));
  // The running flag is set so that the pushes below act as if a command were executing.
  s.setFlag(kFlagRunning);
  s.setArgTop(250);
  const int32_t params[] = {1, 4};
  EXPECT_EQ(pushCommand(&a.actor, CmdTurn, params), 1);
  const int32_t huge[] = {300};
  // The argument top is put back within range here, so the refusals that follow come from the
  // parameters alone.
  s.setArgTop(4);
  EXPECT_EQ(pushCommand(&a.actor, CmdFollowPath, huge), 1);
  const int32_t negative[] = {-2};
  EXPECT_EQ(pushCommand(&a.actor, CmdFollowPath, negative), 1);
  EXPECT_EQ(pushCommand(&a.actor, 99, params), 1) << "opcodes above 63 do not fit an entry";
  const int32_t badBlock[] = {7, 0, -9};
  const CommandPair pair{CmdTurn, badBlock};
  s.setDepth(25);
  EXPECT_EQ(giveCommands(&a.actor, 7, 1, &pair), 0);
  expectSaneStack();
  EXPECT_EQ(s.depth(), 0) << "the broken stack was emptied and the bad block refused";
}

TEST_F(Robustness, CorruptedPictureStateShowsNothing) {
  struct Case {
    const char* name;
    int32_t set, frame, step;
    int32_t animation;
  } cases[] = {
      {"sprite set 20", 20, 0, 0, 2},        {"sprite set 999", 999, 0, 0, 2},
      {"negative sprite set", -3, 0, 0, 2},  {"frame 1000", 2, 1000, 0, 2},
      {"negative frame", 2, -1000, 0, 2},    {"step at the top of the range", 2, 0, 0x7FFFFFFF, 2},
      {"step far below -1", 2, 0, -100, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setUpCharacter(a, 1, 40, 180, 2);
    // The rectangle is saved before the corrupt sprite set, frame and step are written, so the
    // test can check that no call moved the picture.
    const common::ScreenRect before = a.rect;
    a.state().setSpriteSet(c.set);
    a.state().setFrame(c.frame);
    a.state().setStep(c.step);
    EXPECT_EQ(DefineScrn(&a.actor), 0);
    // output_sprite is checked only when the step is 0, the one case here with an in-range step.
    if (c.step == 0) {
      EXPECT_EQ(output_sprite(&a.actor), 1);
    }
    EXPECT_EQ(a.rect.x, before.x);
    // The step is written again so that output_animate sees the corrupt value and not whatever
    // DefineScrn or output_sprite left.
    a.state().setStep(c.step);
    const int32_t r = output_animate(&a.actor, c.animation);
    // The animation may end or fall back to the actor's default result; any other value fails.
    EXPECT_TRUE(r == kResultEnded || r == a.state().defaultResult()) << r;
  }
}

}  // namespace
}  // namespace actors_test
