/*
 * Runs each actor's command stack, kept entirely in its saved state words. A stack entry packs an
 * opcode (bits 0..5) with the argument offset of its record (bits 6..15); the record holds level,
 * progress and parameter count, then the parameters. runCommands handles the top command over and
 * over, feeding each returned status to whatever is then on top, until a command must wait and the
 * actor's tick is scheduled. giveCommands offers an interruption level from the top, drops
 * commands that yield, keeps the others above the newly given ones, and starts a run if none is
 * active. Every index read from the state is checked through commandAt, and a stack that fails a
 * check is cleared.
 */
#include "actors/commands.h"

#include "actors/output.h"
#include "actors/scene_hooks.h"
#include "actors/scene_picture.h"
#include "actors/walk_areas.h"
#include "common/error_report.h"
#include "gfx/draw.h"
#include "screens/entry_points.h"
#include "screens/random.h"

namespace actors {

// ---------------------------------------------------------------------------
// The stack in the state
// ---------------------------------------------------------------------------

CommandRef commandAt(ActorStateView s, int index) {
  // The ref keeps ok false unless the entry lies below depth, its record header fits below the
  // argument top, and its parameter count fits between header and top. With top 10 and offset 4, n
  // may be at most 6 minus the header words.
  CommandRef ref;
  const int32_t depth = s.depth(), top = s.argTop();
  if (depth < 0 || depth > kMaxCommands || index < 0 || index >= depth) return ref;
  if (top < 0 || top > kArgumentWords) return ref;
  const uint32_t entry = s.entry(index);
  const int32_t offset = int32_t((entry >> 6) & 0x3FF);
  if (offset + kRecordHeaderWords > top) return ref;
  const int32_t n = s.arg(offset + 2);
  if (n < 0 || n > top - offset - kRecordHeaderWords) return ref;
  ref.ok = true;
  ref.opcode = int32_t(entry & 0x3F);
  ref.offset = offset;
  ref.params = n;
  return ref;
}

// Appends a record at the argument top and its entry at depth; record[2] is the parameter count,
// so that many words must follow the header. A full stack shows an error, any other invalid input
// returns false, and nothing is written unless all checks pass.
bool pushRecord(ActorStateView s, int32_t opcode, const int32_t* record) {
  const int32_t depth = s.depth(), top = s.argTop();
  if (depth >= kMaxCommands) {
    common::showError(" write_Beg 1 ");
    return false;
  }
  if (!record || depth < 0 || top < 0 || top > kArgumentWords || opcode < 0 || opcode > 0x3F) return false;
  const int32_t words = kRecordHeaderWords + record[2];
  if (record[2] < 0 || words > kArgumentWords - top) return false;
  // Opcode is at most 0x3F here, so it stays in the six bits below the offset.
  s.setEntry(depth, uint32_t(opcode & 0x3FF) | (uint32_t(top) << 6));
  for (int32_t i = 0; i < words; ++i) s.setArg(top + i, record[i]);
  s.setArgTop(top + words);
  s.setDepth(depth + 1);
  return true;
}

// Used whenever a stored stack fails validation, so the next run finds nothing to do.
void clearCommands(ActorStateView s) {
  s.setDepth(0);
  s.setArgTop(0);
  s.clearFlag(kFlagRunning);
}

// Records lie in stack order, so resetting the argument top to the top record's offset frees its
// words.
void popCommand(ActorStateView s) {
  const int32_t depth = s.depth();
  if (depth <= 0) return;
  const CommandRef ref = commandAt(s, depth - 1);
  if (!ref.ok) {
    clearCommands(s);
    return;
  }
  s.setDepth(depth - 1);
  s.setArgTop(ref.offset);
}

namespace {

// ---------------------------------------------------------------------------
// One command being handled
// ---------------------------------------------------------------------------

constexpr int kMaxHandlerCallsPerRun = 1000;  // a pathological stack pauses till the next tick

// One stack record during its handler: the actor, its state view, its stack index and the
// validated ref; the accessors reach the header words level, progress and parameter count.
struct Command {
  Actor* actor;
  ActorStateView s;
  int index;
  CommandRef ref;

  uint32_t level() const { return uint32_t(s.arg(ref.offset)); }
  void setLevel(int32_t v) const { s.setArg(ref.offset, v); }
  int32_t progress() const { return s.arg(ref.offset + 1); }
  void setProgress(int32_t v) const { s.setArg(ref.offset + 1, v); }
  int32_t n() const { return s.arg(ref.offset + 2); }
  void setN(int32_t v) const { s.setArg(ref.offset + 2, v); }
  // Parameter i; callers check has() first.
  int32_t param(int32_t i) const { return s.arg(ref.offset + kRecordHeaderWords + i); }
  bool has(int32_t count) const { return n() >= count; }
  uint8_t* record() const { return s.argBytes(ref.offset); }
};

// A handler first passes on a status that is neither 0 nor 4096: a sub-command
// ended or failed, and that travels up.
bool statusStops(int32_t status) { return status != 0 && status != kResultDone; }

bool standsAt(ActorStateView s, int32_t x, int32_t y) { return s.x() == x && s.y() == y; }

// Walk goals and step targets lie on the step grid.
int32_t gridX(int32_t x) { return x / 4 * 4; }
// Both round toward zero as C++ division does: gridX(13) is 12, gridX(-5) is -4, gridY(7) is 6.
int32_t gridY(int32_t y) { return y / 2 * 2; }

// Returns an actor from an action pose to its direction sets and redraws its sprite; an actor
// already in normal pose is left alone.
void normalisePose(Actor* actor) {
  const ActorStateView s = actor->view();
  if (s.has(kFlagPoseNormal)) return;
  s.setStep(0);
  s.setFrame(0);
  s.setFlag(kFlagPoseNormal);
  output_sprite(actor);
}

// Builds the count-first array pushCommand expects; true when the sub-command was pushed.
bool pushWith(Actor* actor, int32_t opcode, int32_t a) {
  const int32_t params[2] = {1, a};
  return pushCommand(actor, opcode, params) == 0;
}

bool pushWith(Actor* actor, int32_t opcode, int32_t a, int32_t b) {
  const int32_t params[3] = {2, a, b};
  return pushCommand(actor, opcode, params) == 0;
}

void callAction(const Actor* actor, int32_t k) {
  const ActionTable* t = actor->actions;
  if (t && t->routines && k >= 0 && k < t->count && t->routines[k]) t->routines[k]();
}

// Action k plays animation slot k + 8, so only 0..12 fits the 21 slots.
bool validAction(int32_t k) { return k >= 0 && k + kActionAnimationBase < kAnimationSlots; }

// Moves the actor (state and rectangle) and redraws where it was and where it is.
void placeAt(Actor* actor, int32_t x, int32_t y) {
  // State keeps the 32-bit position while the rectangle stores it in 16 bits; old and new
  // rectangles are both redrawn with inclusive corners.
  const ActorStateView s = actor->view();
  s.setX(x);
  s.setY(y);
  if (!actor->rect) return;
  const common::ScreenRect old = *actor->rect;
  actor->rect->x = int16_t(x);
  actor->rect->y = int16_t(y);
  const common::ScreenRect now = *actor->rect;
  actors::redrawSceneRect(old.x, old.y, old.x + old.width - 1, old.y + old.height - 1);
  actors::redrawSceneRect(now.x, now.y, now.x + now.width - 1, now.y + now.height - 1);
}

// ---------------------------------------------------------------------------
// Handlers when run (interruption level 0)
// ---------------------------------------------------------------------------

// The stored result is a finished one; anything else (a corrupted save) counts
// as done, so the command cannot hold the actor forever.
int32_t storedResult(const Command& c) {
  const int32_t stored = c.has(1) ? c.param(0) : kResultDone;
  return resultClass(stored) ? stored : kResultDone;
}

// Hands on its stored finished result, unless a sub-command's status must travel up first.
int32_t runResult(const Command& c, int32_t status) { return statusStops(status) ? status : storedResult(c); }

// Returns 1: in progress with a one-tick delay, so idle waits until an interruption cancels it.
int32_t runIdle(const Command&, int32_t status) { return statusStops(status) ? status : 1; }

int32_t runTurn(const Command& c, int32_t status) {
  if (statusStops(status)) return status;
  if (!c.has(1)) return kResultFailed;
  if (!c.s.has(kFlagPoseNormal)) c.s.setStep(0);
  return output_rotate(c.actor, c.param(0));
}

// The first call (progress 0) leaves the normal pose with step -1. Later calls advance animation
// slot k + 8 until it ends, and then the action routine runs, or the pose is reset when there is
// no action table.
int32_t runAnimate(const Command& c, int32_t status) {
  if (statusStops(status)) return status;
  if (!c.has(1) || !validAction(c.param(0))) return kResultFailed;
  const int32_t k = c.param(0);
  if (c.progress() == 0) {
    c.setProgress(1);
    c.s.setStep(-1);
    c.s.clearFlag(kFlagPoseNormal);
  }
  const int32_t r = output_animate(c.actor, k + kActionAnimationBase);
  if (resultClass(r) != kResultEnded) return r;
  if (c.actor->actions) {
    callAction(c.actor, k);
  } else {
    c.s.setFlag(kFlagPoseNormal);
    c.s.setStep(0);
    c.s.setFrame(0);
  }
  return kResultDone;
}

int32_t runMove(const Command& c, int32_t status) {
  if (statusStops(status)) return status;
  if (!c.has(1)) return kResultFailed;
  normalisePose(c.actor);
  const int32_t r = resultClass(output_move(c.actor, c.param(0)));
  // Class 0 and done both finish the command as done, and anything else as ended, so one move is
  // one command.
  return (r == 0 || r == kResultDone) ? kResultDone : kResultEnded;
}

// Once the actor stands on the grid target, a stop move is sent; otherwise each call makes one
// step in the chosen direction and returns that step's result.
int32_t runStepToward(const Command& c, int32_t status) {
  if (statusStops(status)) return status;
  if (!c.has(2)) return kResultFailed;
  normalisePose(c.actor);
  const int32_t tx = gridX(c.param(0)), ty = gridY(c.param(1));
  if (standsAt(c.s, tx, ty)) {
    output_move(c.actor, kDirectionStop);
    return kResultDone;
  }
  return output_move(c.actor, chooseDirection(c.actor, tx, ty));
}

int32_t runWalkDirection(const Command& c, int32_t status) {
  if (statusStops(status)) return status;
  if (!c.has(1)) return kResultFailed;
  if (!c.s.has(kFlagPoseNormal)) {
    c.s.setStep(0);
    c.s.setFrame(0);
    c.s.setSpriteSet(6);
    c.s.setFlag(kFlagPoseNormal);
    output_sprite(c.actor);
  }
  return output_move(c.actor, c.param(0));
}

// Unlike the others it acts on a done status: a finished sub-command with the actor on the grid
// target ends it, while a done elsewhere, or a first call, restarts walkTo.
int32_t runWalkTo(const Command& c, int32_t status) {
  if (!c.has(2)) return kResultFailed;
  const int32_t x = c.param(0), y = c.param(1);
  if (status == kResultDone && standsAt(c.s, gridX(x), gridY(y))) return kResultDone;
  if (status == 0 || status == kResultDone) return walkTo(c.actor, x, y);
  return status;
}

// Parameters are gate nodes consumed from the end: each call pushes a step toward the midpoint of
// the last one and lowers the count; with none left it steps to the goal.
int32_t runFollowPath(const Command& c, int32_t status) {
  if (statusStops(status)) return status;
  const int32_t gx = gridX(c.s.goalX()), gy = gridY(c.s.goalY());
  if (standsAt(c.s, gx, gy)) return kResultDone;
  const int32_t left = c.n();
  if (left == 0) return pushWith(c.actor, CmdStepToward, gx, gy) ? 0 : kResultFailed;
  int32_t mx, my;
  const WalkGraph* graph = c.actor->control ? c.actor->control->walkGraph : nullptr;
  if (!gateMidpoint(graph, NodeId(c.param(left - 1)), &mx, &my)) return kResultFailed;
  c.setN(left - 1);
  return pushWith(c.actor, CmdStepToward, mx, my) ? 0 : kResultFailed;
}

// Scene routine param(0) gets the level, the status and the raw record bytes, so it can read or
// change its own parameters; a missing routine fails.
int32_t callCustom(const Command& c, uint32_t level, int32_t status) {
  if (!c.has(1)) return kResultFailed;
  const SceneHooks& h = sceneHooks();
  const int32_t i = c.param(0);
  if (!h.sceneRoutines || i < 0 || i >= h.sceneRoutineCount || !h.sceneRoutines[i]) return kResultFailed;
  return h.sceneRoutines[i](c.actor, level, status, c.record());
}

// Ignores status. A zero answer from the meet routine ends the walk; any other answer, or no
// routine, counts as done.
int32_t runBlocked(const Command& c, int32_t) {
  const MeetRoutine meet = c.actor->control ? c.actor->control->meet : nullptr;
  if (!meet) return kResultDone;
  return meet(rosterActor(c.has(1) ? c.param(0) : -1)) == 0 ? kResultEnded : kResultDone;
}

// Writes its level into each command below, down to another set-priority or an invalid entry; idle
// is skipped since its parameter, not its level word, decides interruptions.
int32_t runSetPriority(const Command& c, int32_t status) {
  if (statusStops(status)) return status;
  if (!c.has(1)) return kResultFailed;
  for (int j = c.index - 1; j >= 0; --j) {
    const CommandRef below = commandAt(c.s, j);
    if (!below.ok || below.opcode == CmdSetPriority) break;
    if (below.opcode != CmdIdle) c.s.setArg(below.offset, c.param(0));
  }
  return kResultDone;
}

// Progress holds three phases: 0 pushes a walk to (p0, p1); 1 turns to p2; 2 plays action p3, then
// sets sprite set p4 in normal pose. Phase 1 falls through to 2 within the same call.
int32_t runApproach(const Command& c, int32_t status) {
  if (statusStops(status)) return status;
  if (!c.has(5)) return kResultFailed;
  const int32_t d = c.param(2), k = c.param(3);
  if (c.progress() == 0) {
    if (!pushWith(c.actor, CmdWalkTo, c.param(0), c.param(1))) return kResultFailed;
    c.setProgress(1);
    return 0;
  }
  if (c.progress() == 1) {
    const int32_t r = output_rotate(c.actor, d);
    if (resultClass(r) != kResultDone) return r;
    // From here requests below kLevelSequence leave it in place, so the action is not cut short.
    c.setLevel(int32_t(kLevelSequence));
    c.setProgress(2);
    c.s.setStep(-1);
    c.s.clearFlag(kFlagPoseNormal);
  }
  if (c.progress() != 2) return kResultDone;
  if (!validAction(k)) return kResultFailed;
  const int32_t r = output_animate(c.actor, k + kActionAnimationBase);
  if (resultClass(r) != kResultEnded) return r;
  callAction(c.actor, d);  // the action is chosen by the direction parameter
  c.s.setFlag(kFlagPoseNormal);
  c.s.setStep(0);
  c.s.setFrame(0);
  c.s.setSpriteSet(c.param(4));
  output_sprite(c.actor);
  return kResultDone;
}

// Parameters of an opcode inside a program.
int32_t programParams(int32_t op) {
  switch (op) {
    case CmdIdle: case CmdTurn: case CmdAnimate: case CmdMove: case CmdCustom: case CmdSetPriority:
      return 1;
    case CmdStepToward: case CmdWalkTo:
      return 2;
    case CmdApproach:
      return 5;
    default:
      return 0;
  }
}

// The parameter index at which program step `number` starts, or -1.
int32_t programStep(const Command& c, int32_t number) {
  // Steps follow parameter 0 as opcode and parameters. With params [2, Turn, 3, WalkTo, 10, 20],
  // step 0 starts at 1 and step 1 at 3; a step running past n gives -1.
  int32_t at = 1;
  for (int32_t i = 0; i < number; ++i) {
    if (at >= c.n()) return -1;
    at += 1 + programParams(c.param(at));
  }
  if (at >= c.n() || at + 1 + programParams(c.param(at)) > c.n()) return -1;
  return at;
}

// Parameter 0 is the step count and progress the next step. Each call pushes one step as a
// sub-command and returns, so the next step starts only after it ends. Set-priority steps change
// the program's own level and the loop goes on.
int32_t runProgram(const Command& c, int32_t status) {
  if (statusStops(status)) return status;
  if (!c.has(1)) return kResultFailed;
  for (;;) {
    if (c.progress() < 0 || c.progress() >= c.param(0)) return kResultDone;
    const int32_t at = programStep(c, c.progress());
    if (at < 0) return kResultFailed;
    c.setProgress(c.progress() + 1);
    const int32_t op = c.param(at), count = programParams(op);
    if (op == CmdSetPriority) {
      c.setLevel(c.param(at + 1));
      continue;
    }
    // Count plus at most five parameters, the largest programParams gives.
    int32_t params[6] = {count};
    for (int32_t i = 0; i < count; ++i) params[1 + i] = c.param(at + 1 + i);
    return pushCommand(c.actor, op, params) == 0 ? 0 : kResultFailed;
  }
}

// A route's progress: the low byte is the waypoint number, bit 8 marks a detour
// step just made.
constexpr int32_t kRouteDetour = 0x100;
constexpr int32_t kOffScreenX = 360, kOffScreenY = 260;
// Detour offsets by direction index; each moves 8 in x, y or both.
const int32_t kDetourDx[8] = {0, 8, 8, 8, 0, -8, -8, -8};
const int32_t kDetourDy[8] = {8, 8, 0, -8, -8, -8, 0, 8};

// Parameters are a start routine, an end routine, a waypoint count m, then m x,y pairs. Progress 0
// places the actor on waypoint 0 and runs the start routine. Each reached waypoint leads to a walk
// to the next, and the last one parks the actor and runs the end routine. Away from its waypoint
// it alternates a random step with a renewed walk.
int32_t runRoute(const Command& c, int32_t) {
  if (!c.has(3)) return kResultFailed;
  const int32_t m = c.param(2);
  // The pairs must fit the parameters: n 9 allows m up to 3.
  if (m < 1 || m > (c.n() - 3) / 2) return kResultFailed;
  const auto wx = [&](int32_t i) { return c.param(3 + 2 * i); };
  const auto wy = [&](int32_t i) { return c.param(4 + 2 * i); };
  const int32_t i = c.progress() & 0xFF;
  if (i == 0) {
    c.setProgress(1);
    placeAt(c.actor, wx(0), wy(0));
    return pushWith(c.actor, CmdCustom, c.param(0)) ? 0 : kResultFailed;
  }
  if (i >= m) return kResultFailed;
  if (standsAt(c.s, wx(i), wy(i))) {
    if (i >= m - 1) {
      placeAt(c.actor, kOffScreenX, kOffScreenY);
      c.s.setScratch(c.s.scratch() & ~0xFF);
      pushWith(c.actor, CmdCustom, c.param(1));
      return kResultDone;
    }
    c.setProgress(i + 1);
    return pushWith(c.actor, CmdWalkTo, wx(i + 1), wy(i + 1)) ? 0 : kResultFailed;
  }
  if (c.progress() & kRouteDetour) {
    c.setProgress(c.progress() & ~kRouteDetour);
    pushWith(c.actor, CmdWalkTo, wx(i), wy(i));
    return c.s.defaultResult();
  }
  // Masking keeps the index in 0..7 whatever random returns.
  const int32_t r = screens::random(7);
  pushWith(c.actor, CmdStepToward, wrapAdd(c.s.x(), kDetourDx[r & 7]), wrapAdd(c.s.y(), kDetourDy[r & 7]));
  c.setProgress(c.progress() | kRouteDetour);
  return c.s.defaultResult();
}

using Handler = int32_t (*)(const Command&, int32_t status);

int32_t runCustom(const Command& c, int32_t status) { return callCustom(c, 0, status); }

// Entry order follows the opcode numbers; callers check the opcode is below kOpcodeCount before
// indexing.
const Handler kHandlers[kOpcodeCount] = {
    runResult,      runIdle,     runTurn,       runAnimate,     runMove,
    runStepToward,  runWalkDirection, runWalkTo, runFollowPath, runCustom,
    runBlocked,     runSetPriority,   runApproach, runProgram,  runRoute,
};

// A request of level a: stay (0) when a is below the command's level, else be
// cancelled (4096).
int32_t answerInterrupt(const Command& c, uint32_t a, int32_t status) {
  // Idle weighs the request against its parameter instead of the level word, and without a
  // parameter any request cancels it.
  switch (c.ref.opcode) {
    case CmdIdle:
      return (c.has(1) && a < uint32_t(c.param(0))) ? 0 : kResultDone;
    case CmdResult:
      return storedResult(c);  // always cancelled
    case CmdCustom:
      return callCustom(c, a, status);
    default:
      return a < c.level() ? 0 : kResultDone;
  }
}

// A level above zero asks the command to answer an interruption instead of running.
int32_t handle(Actor* actor, int index, const CommandRef& ref, uint32_t a, int32_t status) {
  const Command c{actor, actor->view(), index, ref};
  if (a > 0) return answerInterrupt(c, a, status);
  return kHandlers[ref.opcode](c, status);
}

// An actor without a tick routine is never rescheduled.
void schedule(const Actor* actor, int32_t delay) {
  if (actor->tick) screens::schedule(actor->tick, delay);
}

// ---------------------------------------------------------------------------
// Give
// ---------------------------------------------------------------------------

// Offers the interruption to the commands from the top; those that stay are
// lifted off, the rest of the stack is treated in the same way, and they are put
// back on top once the new commands lie beneath them.
void interrupt(Actor* actor, uint32_t level, int32_t count, const CommandPair* pairs) {
  // As in a run, the status of each cancelled command is handed to the next one down.
  const ActorStateView s = actor->view();
  int32_t status = 0;
  while (s.depth() != 0) {
    const int index = s.depth() - 1;
    const CommandRef ref = commandAt(s, index);
    if (!ref.ok || ref.opcode >= kOpcodeCount) {
      clearCommands(s);
      break;
    }
    status = resultClass(handle(actor, index, ref, level, status));
    if (status == 0) {
      // A handler may have pushed, so the current top is what stays; it is copied out whole
      // because after popCommand its words lie above the argument top and can be overwritten.
      const CommandRef kept = commandAt(s, s.depth() - 1);
      if (!kept.ok) {
        clearCommands(s);
        break;
      }
      int32_t copy[kArgumentWords];
      const int32_t words = kRecordHeaderWords + kept.params;
      for (int32_t i = 0; i < words; ++i) copy[i] = s.arg(kept.offset + i);
      popCommand(s);
      // Each recursion lifts one command, so the 20-entry stack bounds its depth.
      interrupt(actor, level, count, pairs);
      pushRecord(s, kept.opcode, copy);
      return;
    }
    popCommand(s);
  }
  // Pushed last-first so pairs[0] lands on top and runs first; a null block or a refused push
  // stops the rest.
  for (int32_t i = count - 1; i >= 0; --i)
    if (!pairs[i].block || !pushRecord(s, pairs[i].opcode, pairs[i].block)) break;
}

}  // namespace

// ---------------------------------------------------------------------------
// Run, give, push one
// ---------------------------------------------------------------------------

int32_t runCommands(Actor* actor) {
  if (!actor || !actor->state) return 0;
  const ActorStateView s = actor->view();
  int32_t status = 0;
  s.setFlag(kFlagRunning);
  // After 1000 handler calls in one run, the actor's tick is scheduled one tick later and the run
  // stops.
  for (int calls = 0; s.depth() != 0; ++calls) {
    if (calls >= kMaxHandlerCallsPerRun) {
      schedule(actor, 1);
      return 0;
    }
    const int depth = s.depth();
    const CommandRef ref = commandAt(s, depth - 1);
    if (!ref.ok || ref.opcode >= kOpcodeCount) {
      clearCommands(s);
      break;
    }
    status = handle(actor, depth - 1, ref, 0, status);
    // A changed depth means the handler pushed sub-commands.
    const bool pushed = s.depth() != depth;
    if (resultClass(status) == 0) {
      // In progress. The running flag stays set while the tick is pending, so a
      // give in the meantime only changes the stack and the tick picks it up.
      if (status & kResultDelayMask) {
        // Low 12 bits are a delay in ticks: idle's 1 waits one tick.
        schedule(actor, status & kResultDelayMask);
        return 0;
      }
      if (!pushed) {
        schedule(actor, 1);
        return 0;
      }
      continue;  // the sub-command just pushed runs at once
    }
    if (pushed) {
      // Finished, but with sub-commands on top: keep its result below them.
      const CommandRef again = commandAt(s, depth - 1);
      if (!again.ok) {
        clearCommands(s);
        break;
      }
      if (again.params >= 1) s.setArg(again.offset + kRecordHeaderWords, status);
      s.setEntry(depth - 1, s.entry(depth - 1) & ~0x3Fu);
    } else {
      popCommand(s);
    }
  }
  s.clearFlag(kFlagRunning);
  return 0;
}

// Returns 1 when nothing can be given. Level 0 is raised to 1 because handle treats 0 as a run.
// While the running flag is set, the pending tick picks up the new stack.
int32_t giveCommands(Actor* actor, int32_t level, int32_t count, const CommandPair* pairs) {
  if (!actor || !actor->state || count <= 0 || !pairs) return 1;
  interrupt(actor, level == 0 ? 1u : uint32_t(level), count, pairs);
  if (!actor->view().has(kFlagRunning)) runCommands(actor);
  return 0;
}

// Needs a non-empty stack. The new record takes the top command's level and starts at progress 0,
// with the parameters copied count first. Returns 0 on success and 1 on any invalid input.
int32_t pushCommand(Actor* actor, int32_t opcode, const int32_t* params) {
  if (!actor || !actor->state || !params || params[0] < 0) return 1;
  const ActorStateView s = actor->view();
  if (s.depth() <= 0) return 1;
  const CommandRef top = commandAt(s, s.depth() - 1);
  if (!top.ok || params[0] > kArgumentWords - kRecordHeaderWords) return 1;
  int32_t record[kArgumentWords];
  record[0] = s.arg(top.offset);
  record[1] = 0;
  for (int32_t i = 0; i <= params[0]; ++i) record[2 + i] = params[i];
  return pushRecord(s, opcode, record) ? 0 : 1;
}

}  // namespace actors
