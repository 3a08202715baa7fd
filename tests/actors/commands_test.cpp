// Command stacks: the primitives, runs and their scheduling, gives with the
// interruption rule, and the handlers that need more than one tick.
#include "screens/random.h"
#include "walk_scene.h"

namespace actors_test {
namespace {

// What the scene routines of these tests saw.
struct Trace {
  std::vector<std::string> events;
  void add(const std::string& e) { events.push_back(e); }
};
// Shared with the scene routines, which are plain function pointers with no context argument;
// SetUp resets it for each test.
Trace g_trace;
// tickA has no argument either, so the actor whose stack it runs is set here in SetUp.
Actor* g_actor = nullptr;

// The actor's tick routine: the fake scene schedules it while commands wait, and each call runs
// g_actor's command stack once more.
int32_t tickA() { return runCommands(g_actor); }

// The interruption rule of scene routines: stay while the request's level is
// below the record's level word.
int32_t answer(uint32_t level, const uint8_t* record) { return level < common::readLe32(record) ? 0 : kResultDone; }

// Scene routine 0: waits three ticks once, then is done.
int32_t waitOnce(Actor*, uint32_t level, int32_t status, uint8_t* record) {
  // A nonzero level is an interruption query from a give, not a run, so nothing is traced or
  // advanced.
  if (level) return answer(level, record);
  // Bytes 4..7 of the record keep a counter between runs of the same command.
  const int32_t progress = common::readLe32s(record + 4);
  g_trace.add("wait" + std::to_string(progress) + " status " + std::to_string(status));
  common::writeLe32(record + 4, uint32_t(progress + 1));
  // The first run asks to be called again after 3 ticks (the test below sees delay 3 in the slot);
  // the second finishes.
  return progress == 0 ? 3 : kResultDone;
}
// Scene routine 1: records the status it was given and is done.
int32_t noteStatus(Actor*, uint32_t level, int32_t status, uint8_t* record) {
  if (level) return answer(level, record);
  g_trace.add("note " + std::to_string(status));
  return kResultDone;
}
// Scene routine 2: pushes routine 1 as a sub-command on its first run.
int32_t pushNote(Actor* actor, uint32_t level, int32_t status, uint8_t* record) {
  if (level) return answer(level, record);
  const int32_t progress = common::readLe32s(record + 4);
  g_trace.add("push" + std::to_string(progress) + " status " + std::to_string(status));
  if (progress == 0) {
    common::writeLe32(record + 4, 1);
    const int32_t params[] = {1, 1};
    pushCommand(actor, CmdCustom, params);
    // Returning 0 leaves the pusher on the stack under its new sub-command, which runs at once;
    // the pusher then runs again with the finished sub-command's status 4096.
    return 0;
  }
  return kResultDone;
}
// Scene routine 3: stays against any interruption below level 50.
int32_t stubborn(Actor*, uint32_t level, int32_t, uint8_t*) {
  // Unlike answer(), this ignores its record's level word and compares with a fixed 50.
  if (level) return level < 50 ? 0 : kResultDone;
  g_trace.add("stubborn");
  return 1;
}
// The last word of a CmdCustom record picks the routine here: {7, 0, 1, 2} is level 7, one
// parameter, pushNote.
const CustomRoutine kRoutines[] = {waitOnce, noteStatus, pushNote, stubborn};

class CommandsTest : public ActorWorld {
 protected:
  void SetUp() override {
    ActorWorld::SetUp();
    g_trace = Trace{};
    // Actor slot 1, at (40, 180), facing 2; the tests below check x and facing against these
    // values.
    setUpCharacter(a, 1, 40, 180, 2);
    a.actor.tick = tickA;
    g_actor = &a.actor;
    layers({&a.actor});
    SceneHooks hooks;
    hooks.sceneRoutines = kRoutines;
    // Only four routines exist, so index 9 in AMissingSceneRoutineFailsTheCommandsBelow names
    // none.
    hooks.sceneRoutineCount = 4;
    hooks.hotspotList = hotspots;
    hooks.hotspotCount = 2;
    setSceneHooks(hooks);
  }

  std::vector<int32_t> opcodes() {
    std::vector<int32_t> out;
    for (int i = 0; i < a.state().depth(); ++i) out.push_back(commandAt(a.state(), i).opcode);
    return out;
  }
  // Ticks the scene until the actor rests or `limit` ticks have passed.
  int runUntilIdle(int limit = 2000) {
    int ticks = 0;
    while (!scene.slots.empty() && ticks < limit) {
      scene.tick();
      ++ticks;
    }
    return ticks;
  }

  Character a;
  // The second entry stays empty until the blocked-step test puts the blocker there; the count of
  // 2 in SetUp covers both.
  Actor* hotspots[3] = {heroActor(), nullptr, nullptr};
};

TEST_F(CommandsTest, StackPrimitivesRefuseAFullStackAndOverlongRecords) {
  const ActorStateView s = a.state();
  const int32_t record[] = {7, 0, 2, 11, 22};
  // Each record is 3 header words plus the 2 parameters 11 and 22, so every push takes 5 argument
  // words.
  for (int i = 0; i < kMaxCommands; ++i) ASSERT_TRUE(pushRecord(s, CmdTurn, record));
  EXPECT_EQ(s.argTop(), kMaxCommands * 5);
  EXPECT_FALSE(pushRecord(s, CmdTurn, record));
  EXPECT_EQ(errors(), std::vector<std::string>{" write_Beg 1 "});
  EXPECT_EQ(s.depth(), kMaxCommands);
  popCommand(s);
  EXPECT_EQ(s.depth(), kMaxCommands - 1);
  EXPECT_EQ(s.argTop(), (kMaxCommands - 1) * 5);

  clearCommands(s);
  // 3 header words plus 150 parameters make 153 words; a second such record would reach 306, past
  // the 200-word limit.
  int32_t big[3 + 150] = {7, 0, 150};
  ASSERT_TRUE(pushRecord(s, CmdFollowPath, big));
  EXPECT_FALSE(pushRecord(s, CmdFollowPath, big)) << "would run past the 200 argument words";
  EXPECT_EQ(s.depth(), 1);
  EXPECT_EQ(s.argTop(), 153);
  const CommandRef ref = commandAt(s, 0);
  EXPECT_TRUE(ref.ok);
  EXPECT_EQ(ref.opcode, CmdFollowPath);
  EXPECT_EQ(ref.params, 150);
}

TEST_F(CommandsTest, GiveAndPushReportBadRequests) {
  const int32_t block[] = {7, 0, 1, 2};
  const CommandPair pair{CmdTurn, block};
  const int32_t params[] = {1, 2};
  // A CmdTurn is refused with 1 each time: with a count of 0 pairs, with an empty stack for
  // pushCommand, with no state and with no actor.
  EXPECT_EQ(giveCommands(&a.actor, 7, 0, &pair), 1);
  EXPECT_EQ(pushCommand(&a.actor, CmdTurn, params), 1) << "the stack is empty";
  a.actor.state = nullptr;
  EXPECT_EQ(giveCommands(&a.actor, 7, 1, &pair), 1);
  EXPECT_EQ(giveCommands(nullptr, 7, 1, &pair), 1);
}

TEST_F(CommandsTest, ASubCommandPushedByAHandlerRunsInTheSameRun) {
  const int32_t noteBelow[] = {7, 0, 1, 1};
  const int32_t pusher[] = {7, 0, 1, 2};
  // The first pair ends on top and runs first; noteBelow is only reached after the pusher and its
  // sub-command finish, and so sees 4096.
  const CommandPair pairs[] = {{CmdCustom, pusher}, {CmdCustom, noteBelow}};
  EXPECT_EQ(giveCommands(&a.actor, 7, 2, pairs), 0);
  EXPECT_EQ(g_trace.events, (std::vector<std::string>{"push0 status 0", "note 0", "push1 status 4096", "note 4096"}));
  EXPECT_EQ(a.state().depth(), 0);
  EXPECT_EQ(a.state().argTop(), 0);
  EXPECT_FALSE(a.state().has(kFlagRunning));
  EXPECT_TRUE(scene.slots.empty()) << "an empty stack schedules nothing";
}

TEST_F(CommandsTest, AWaitingCommandReschedulesTheTickAndKeepsRunning) {
  const int32_t wait[] = {7, 0, 1, 0};
  const CommandPair pair{CmdCustom, wait};
  giveCommands(&a.actor, 7, 1, &pair);
  ASSERT_EQ(scene.slots.size(), 1u);
  EXPECT_EQ(scene.slots[0].routine, tickA);
  EXPECT_EQ(scene.slots[0].delay, 3);
  EXPECT_TRUE(a.state().has(kFlagRunning)) << "its tick is pending";

  // A give in the meantime changes the stack only; the pending tick runs it.
  const int32_t note[] = {7, 0, 1, 1};
  const CommandPair second{CmdCustom, note};
  // The running wait answers the level-7 query with done and is replaced, so only the note is left
  // and it starts fresh with status 0.
  giveCommands(&a.actor, 7, 1, &second);
  EXPECT_EQ(scene.slots.size(), 1u);
  EXPECT_EQ(opcodes(), std::vector<int32_t>{CmdCustom});
  EXPECT_EQ(runUntilIdle(), 3);
  EXPECT_EQ(g_trace.events, (std::vector<std::string>{"wait0 status 0", "note 0"}));
  EXPECT_FALSE(a.state().has(kFlagRunning));
}

TEST_F(CommandsTest, InterruptionByLevel) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> stack;  // opcode and level (threshold for CmdIdle), bottom first
    int32_t level;
    std::vector<int32_t> after;  // opcodes, bottom first; 99 marks the new command
  } cases[] = {
      {"level 7 waits below a level-77 sequence", {{CmdTurn, 7}, {CmdApproach, 77}}, 7, {99, CmdApproach}},
      {"level 7 replaces level 7", {{CmdTurn, 7}, {CmdMove, 7}}, 7, {99}},
      {"level 100 keeps only an idle above 100", {{CmdMove, 7}, {CmdIdle, 200}, {CmdApproach, 77}}, 100,
       {99, CmdIdle}},
      {"an idle at exactly the level goes", {{CmdIdle, 100}}, 100, {99}},
      {"two that stay keep their order", {{CmdIdle, 200}, {CmdTurn, 7}, {CmdMove, 150}}, 100,
       {99, CmdIdle, CmdMove}},
      {"a stored result is always cancelled", {{CmdResult, 200}}, 7, {99}},
      {"a scene routine answers for itself", {{CmdCustom, 0}}, 7, {99, CmdCustom}},
      {"levels compare unsigned", {{CmdTurn, -1}}, 100, {99, CmdTurn}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearCommands(a.state());
    a.state().setFlag(kFlagRunning);  // as if called from a handler: the stack only changes
    for (auto [op, level] : c.stack) {
      const bool idle = op == CmdIdle, custom = op == CmdCustom, result = op == CmdResult;
      const int32_t param = idle ? level : custom ? 3 : result ? kResultDone : 0;
      // Each record has 5 parameters; an idle keeps level word 7 and carries its threshold in the
      // first parameter, a custom names routine 3 and a result stores kResultDone.
      const int32_t record[] = {idle ? 7 : level, 0, 5, param, 0, 0, 0, 0};
      ASSERT_TRUE(pushRecord(a.state(), op, record));
    }
    // The parameter 6 marks the new turn so the loop below can find it and write 99 in its place.
    const int32_t fresh[] = {int32_t(c.level), 0, 1, 6};
    const CommandPair pair{CmdTurn, fresh};
    EXPECT_EQ(giveCommands(&a.actor, c.level, 1, &pair), 0);
    std::vector<int32_t> got = opcodes();
    for (int i = 0; i < a.state().depth(); ++i) {
      const CommandRef r = commandAt(a.state(), i);
      if (r.opcode == CmdTurn && a.state().arg(r.offset + 3) == 6) got[size_t(i)] = 99;
    }
    // The new command always goes below the commands that stay, so it starts only when they
    // finish.
    EXPECT_EQ(got, c.after);
  }
}

TEST_F(CommandsTest, AGiveBelowASequenceStartsWhenTheSequenceFinishes) {
  const int32_t sequence[] = {77, 0, 1, 0};  // routine 0 waits three ticks once
  const CommandPair first{CmdCustom, sequence};
  // The routine's record holds level 77, so the level-7 give below is queued under it rather than
  // replacing it.
  giveCommands(&a.actor, 7, 1, &first);
  const int32_t note[] = {7, 0, 1, 1};
  const CommandPair second{CmdCustom, note};
  giveCommands(&a.actor, 7, 1, &second);
  EXPECT_EQ(opcodes(), (std::vector<int32_t>{CmdCustom, CmdCustom}));
  runUntilIdle();
  // The note runs after both waits and gets 4096, the status the finished sequence passes down.
  EXPECT_EQ(g_trace.events, (std::vector<std::string>{"wait0 status 0", "wait1 status 0", "note 4096"}));
}

TEST_F(CommandsTest, ABlockedStepEndsTheMoveAfterTheMeetRoutine) {
  static Actor* met = nullptr;
  static int meetings = 0;
  a.control.meet = [](Actor* other) -> int32_t {
    met = other;
    ++meetings;
    return 0;
  };
  Character b;
  // B stands 10 pixels ahead of a, facing it, so a's first step is blocked.
  setUpCharacter(b, 2, 50, 180, 6);
  layers({&a.actor, &b.actor});
  hotspots[1] = &b.actor;
  const int32_t move[] = {7, 0, 1, 2};
  const int32_t note[] = {7, 0, 1, 1};
  const CommandPair pairs[] = {{CmdMove, move}, {CmdCustom, note}};
  meetings = 0;
  giveCommands(&a.actor, 7, 2, pairs);
  EXPECT_EQ(meetings, 1);
  EXPECT_EQ(met, &b.actor);
  EXPECT_EQ(g_trace.events, std::vector<std::string>{"note 8192"}) << "the move's 8192 reached the command below";
  EXPECT_EQ(a.state().x(), 40);
  EXPECT_EQ(a.state().depth(), 0);
}

TEST_F(CommandsTest, AProgramPushesItsStepsOneByOne) {
  // Set the level to 77, wait (routine 0), turn to 4, note (routine 1).
  const int32_t program[] = {7, 0, 9, 4, CmdSetPriority, 77, CmdCustom, 0, CmdTurn, 4, CmdCustom, 1};
  const int32_t note[] = {7, 0, 1, 1};
  const CommandPair pairs[] = {{CmdProgram, program}, {CmdCustom, note}};
  a.state().setDefaultResult(2);
  giveCommands(&a.actor, 7, 2, pairs);
  // Bottom to top the stack is note, program, first pushed step, so index 1 is the program itself.
  const CommandRef top = commandAt(a.state(), a.state().depth() - 1);
  EXPECT_EQ(top.opcode, CmdCustom);
  EXPECT_EQ(a.state().arg(top.offset), 77) << "the program's new level passes to its steps";
  EXPECT_EQ(a.state().arg(commandAt(a.state(), 1).offset), 77);
  runUntilIdle();
  EXPECT_EQ(g_trace.events,
            (std::vector<std::string>{"wait0 status 0", "wait1 status 0", "note 0", "note 4096"}))
      << "a pushed step starts with the program's 0; the command below sees the program's 4096";
  EXPECT_EQ(a.state().facing(), 4);
  EXPECT_EQ(a.state().depth(), 0);
}

TEST_F(CommandsTest, AProgramWhoseStepsRunOutFails) {
  // The count of 3 covers the step count and one pair, so the second claimed step is missing and
  // the note below gets 12288.
  const int32_t program[] = {7, 0, 3, 2, CmdTurn, 4};  // claims two steps, holds one
  const int32_t note[] = {7, 0, 1, 1};
  const CommandPair pairs[] = {{CmdProgram, program}, {CmdCustom, note}};
  giveCommands(&a.actor, 7, 2, pairs);
  runUntilIdle();
  EXPECT_EQ(g_trace.events, std::vector<std::string>{"note 12288"});
}

TEST_F(CommandsTest, SetPriorityRaisesTheCommandsBelowItUpToTheNextOne) {
  const ActorStateView s = a.state();
  const int32_t r7[] = {7, 0, 1, 0};
  const int32_t idle[] = {7, 0, 1, 50};
  // This lower CmdSetPriority bounds the raise from the top one: commands beneath it keep level 7.
  const int32_t setTo[] = {7, 0, 1, 90};
  a.state().setFlag(kFlagRunning);
  ASSERT_TRUE(pushRecord(s, CmdTurn, r7));
  ASSERT_TRUE(pushRecord(s, CmdSetPriority, setTo));
  ASSERT_TRUE(pushRecord(s, CmdMove, r7));
  // An idle's first parameter is its threshold, checked separately from its level word.
  ASSERT_TRUE(pushRecord(s, CmdIdle, idle));
  ASSERT_TRUE(pushRecord(s, CmdTurn, r7));
  const int32_t raise[] = {7, 0, 1, 77};
  ASSERT_TRUE(pushRecord(s, CmdSetPriority, raise));
  a.state().clearFlag(kFlagRunning);
  runCommands(&a.actor);
  EXPECT_EQ(s.arg(commandAt(s, 0).offset), 7) << "below the next CmdSetPriority";
  EXPECT_EQ(s.arg(commandAt(s, 2).offset), 77);
  EXPECT_EQ(s.arg(commandAt(s, 3).offset), 7) << "idle keeps its level word";
  EXPECT_EQ(s.arg(commandAt(s, 3).offset + 3), 50);
}

TEST_F(CommandsTest, AMissingSceneRoutineFailsTheCommandsBelow) {
  const int32_t turn[] = {7, 0, 1, 6};
  const int32_t missing[] = {7, 0, 1, 9};
  // The top command names routine 9 and fails; the turn below sees the failure, and the bottom one
  // fails in turn.
  const CommandPair pairs[] = {{CmdCustom, missing}, {CmdTurn, turn}, {CmdCustom, missing}};
  giveCommands(&a.actor, 7, 3, pairs);
  EXPECT_EQ(a.state().facing(), 2) << "the turn saw the failure and did not turn";
  EXPECT_EQ(a.state().depth(), 0);
}

int g_actions[3] = {};
// Each action routine counts its own calls, so the test can tell which direction's routine ran.
int32_t action0() { return ++g_actions[0]; }
int32_t action2() { return ++g_actions[2]; }

TEST_F(CommandsTest, AnimateAndApproachEndWithTheirActions) {
  AnimationRecord bow{5, 3, nullptr, nullptr, nullptr};
  // Animation 1 of the CmdAnimate record is looked up at index 8 + 1 of the actor's table.
  a.actor.animations[8 + 1] = &bow;
  a.state().setDefaultResult(1);
  const int32_t animate[] = {7, 0, 1, 1};
  const CommandPair pair{CmdAnimate, animate};
  giveCommands(&a.actor, 7, 1, &pair);
  runUntilIdle();
  EXPECT_TRUE(a.state().has(kFlagPoseNormal)) << "without an action table the pose comes back";
  EXPECT_EQ(a.state().frame(), 0);

  // The approach below ends facing 2, so routines[2] must run and routines[0] must not.
  static const common::Routine routines[] = {action0, nullptr, action2};
  const ActionTable table{routines, 3};
  a.actor.actions = &table;
  g_actions[0] = g_actions[2] = 0;
  // Walk to (48, 180), face 2, play action 1, end with sprite set 7.
  WalkScene world;
  world.attach(a);
  const int32_t approach[] = {7, 0, 5, 48, 180, 2, 1, 7};
  const CommandPair walkUp{CmdApproach, approach};
  giveCommands(&a.actor, 7, 1, &walkUp);
  int ticks = 0;
  bool sawSequenceLevel = false;
  while (!scene.slots.empty() && ticks++ < 500) {
    // The bottom command's level word becomes 77 while the approach plays its action.
    if (a.state().depth() > 0 && a.state().arg(commandAt(a.state(), 0).offset) == 77) sawSequenceLevel = true;
    scene.tick();
  }
  EXPECT_EQ(a.state().x(), 48);
  EXPECT_TRUE(sawSequenceLevel) << "the action runs at level 77";
  EXPECT_EQ(g_actions[2], 1) << "the action routine is picked by the direction";
  EXPECT_EQ(g_actions[0], 0);
  EXPECT_EQ(a.state().spriteSet(), 7);
  EXPECT_TRUE(a.state().has(kFlagPoseNormal));
}

TEST_F(CommandsTest, ARouteDetoursWhileItsWalkIsBlocked) {
  static int starts = 0, ends = 0;
  static const CustomRoutine routeRoutines[] = {
      [](Actor*, uint32_t level, int32_t, uint8_t*) -> int32_t { return level ? kResultDone : (++starts, kResultDone); },
      [](Actor*, uint32_t level, int32_t, uint8_t*) -> int32_t { return level ? kResultDone : (++ends, kResultDone); },
  };
  starts = ends = 0;
  SceneHooks hooks = sceneHooks();
  hooks.sceneRoutines = routeRoutines;
  hooks.sceneRoutineCount = 2;
  setSceneHooks(hooks);
  WalkScene world;
  world.attach(a);
  a.control.meet = [](Actor*) -> int32_t { return 0; };
  Character b;  // stands in the way until it is moved off
  setUpCharacter(b, 2, 84, 180);
  layers({&a.actor, &b.actor});
  // The detours draw on the random generator; a fixed seed keeps the walk and the tick counts
  // repeatable.
  screens::seedRandom(12345);
  a.state().setScratch(0x1234);
  // Start routine 0, end routine 1, then 3 waypoints of two words each: 3 + 6 = 9 parameters.
  const int32_t route[] = {7, 0, 9, 0, 1, 3, 40, 180, 120, 180, 140, 180};
  const CommandPair pair{CmdRoute, route};
  giveCommands(&a.actor, 7, 1, &pair);
  EXPECT_EQ(a.state().x(), 40) << "placed on waypoint 0";
  EXPECT_EQ(a.rect.x, 40);
  EXPECT_EQ(starts, 1);

  int detours = 0, ticks = 0;
  bool wasDetouring = false;
  while (!scene.slots.empty() && ticks++ < 3000) {
    const CommandRef bottom = commandAt(a.state(), 0);
    // Bit 0x100 in the route record's second word is set while the route is detouring; the count
    // below goes up when it turns on.
    const bool detouring = bottom.ok && (a.state().arg(bottom.offset + 1) & 0x100);
    if (detouring && !wasDetouring) ++detours;
    wasDetouring = detouring;
    // The blocker is moved through its rectangle, not its state, which is what the blocked-step
    // test for a's walk looks at.
    if (ticks == 400) b.rect.y = 0;  // the blocker steps aside
    scene.tick();
  }
  EXPECT_GE(detours, 3) << "one detour to start, then one after every blocked walk";
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(a.state().x(), 360);
  EXPECT_EQ(a.state().y(), 260);
  // Only the low byte of the scratch word is cleared by the route; 0x1234 becomes 0x1200.
  EXPECT_EQ(a.state().scratch(), 0x1200);
  EXPECT_EQ(a.state().depth(), 0);
}

}  // namespace
}  // namespace actors_test
