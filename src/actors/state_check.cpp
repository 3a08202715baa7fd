/*
 * Checks a saved actor state in two stages: validSavedState looks only at the state bytes (header
 * counters, flags, ranges, each command record's opcode and the positions it walks to), and
 * fitsActor then checks the state against the actor the scene built. fitsActor runs
 * validSavedState first, so a state must pass both; a null actor or one without a state passes
 * fitsActor.
 */
#include "actors/state_check.h"

#include "actors/actor.h"
#include "actors/commands.h"
#include "resources/item_block.h"
#include "resources/sprite_set.h"

namespace actors {
namespace {

// A flag bit outside this mask makes the header invalid.
constexpr uint32_t kKnownFlags = kFlagDirectionMask | kFlagStanding | kFlagPoseNormal | kFlagRunning | kFlagDepthSorted;

bool validHeader(ActorStateView s) {
  if (s.depth() < 0 || s.depth() > kMaxCommands) return false;
  if (s.argTop() < 0 || s.argTop() > kArgumentWords) return false;
  if ((s.flags() & ~kKnownFlags) != 0) return false;
  if (s.spriteSet() < 0 || s.spriteSet() >= kSpriteSetSlots) return false;
  // Step -1 marks an action about to begin its first step.
  if (s.frame() < 0 || s.frame() > kMaxFrameIndex || s.step() < -1 || s.step() > kMaxFrameIndex) return false;
  if (s.area() < 0 || s.area() > 255) return false;
  if (s.defaultResult() < 0 || s.defaultResult() > kResultFailed) return false;
  return nearScreen(s.x(), s.y()) && nearScreen(s.goalX(), s.goalY());
}

// The positions a command walks to: x, y first for the walks, then the waypoints
// of a route.
bool validTargets(ActorStateView s, const CommandRef& c) {
  const auto param = [&](int32_t i) { return s.arg(c.offset + kRecordHeaderWords + i); };
  switch (c.opcode) {
    case CmdStepToward:
    case CmdWalkTo:
    case CmdApproach:
      // A walk with fewer than two parameters has no target to check.
      return c.params < 2 || nearScreen(param(0), param(1));
    case CmdRoute:
      // Parameters 0 to 2 of a route are not positions; waypoints are read in pairs from parameter
      // 3, and a trailing odd parameter is not checked (with 6 parameters only 3 and 4 are).
      for (int32_t i = 3; i + 1 < c.params; i += 2)
        if (!nearScreen(param(i), param(i + 1))) return false;
      return true;
    default:
      return true;
  }
}

bool hasSet(const Actor* a, int32_t set) { return set >= 0 && set < kSpriteSetSlots && a->spriteSets[set]; }

bool hasAnimation(const Actor* a, int32_t n) {
  const AnimationRecord* anim = n >= 0 && n < kAnimationSlots ? a->animations[n] : nullptr;
  return anim && hasSet(a, anim->spriteSet);
}

bool hasAction(const Actor* a, int32_t k) {
  // Action k is animation kActionAnimationBase + k, which must still be an animation slot.
  return k >= 0 && k + kActionAnimationBase < kAnimationSlots && hasAnimation(a, k + kActionAnimationBase);
}

bool walks(const Actor* a) {
  if (!a->control) return false;
  // Walking needs all kWalkAnimations animations from 0 up, each with an existing sprite set.
  for (int d = 0; d < kWalkAnimations; ++d)
    if (!hasAnimation(a, d)) return false;
  return true;
}

// The parameters a step of a program takes (as the program runs them).
int32_t stepParams(int32_t op) {
  switch (op) {
    case CmdIdle: case CmdTurn: case CmdAnimate: case CmdMove: case CmdCustom: case CmdSetPriority: return 1;
    case CmdStepToward: case CmdWalkTo: return 2;
    case CmdApproach: return 5;
    // Unlisted opcodes count as taking no parameters, so the scan moves one word on past them.
    default: return 0;
  }
}

// Whether the actor has what command `op` with parameters p[0..n) needs.
bool commandFits(const Actor* a, int32_t op, const int32_t* p, int32_t n, int depth = 0) {
  switch (op) {
    case CmdTurn: return a->control != nullptr;
    case CmdAnimate: return n >= 1 && hasAction(a, p[0]);
    case CmdMove: case CmdStepToward: case CmdWalkDirection: case CmdWalkTo: case CmdFollowPath: case CmdRoute:
      return walks(a);
    case CmdApproach: return walks(a) && n >= 5 && hasAction(a, p[3]) && hasSet(a, p[4]);
    case CmdProgram:
      // Each step, as the program would push it.
      for (int32_t at = 1; depth == 0 && at < n; at += 1 + stepParams(p[at]))
        if (at + 1 + stepParams(p[at]) <= n && !commandFits(a, p[at], p + at + 1, stepParams(p[at]), depth + 1))
          return false;
      return true;
    default: return true;
  }
}

}  // namespace

bool fitsActor(const Actor* actor) {
  if (!actor || !actor->state) return true;  // nothing restored to it
  const ActorStateView s = actor->view();
  // validSavedState runs first, so commandAt below reads a header whose depth and argument top are
  // in range.
  if (!validSavedState(actor->state) || !hasSet(actor, s.spriteSet())) return false;
  const uint8_t* set = actor->spriteSets[s.spriteSet()];
  // The frame must be below the frame count that resources::spriteFrameCount gives for the set and
  // its itemSize.
  if (s.frame() >= resources::spriteFrameCount(set, resources::itemSize(set))) return false;
  for (int i = 0; i < s.depth(); ++i) {
    const CommandRef c = commandAt(s, i);
    int32_t params[kArgumentWords];
    // Parameters are copied from the argument words that follow the record header.
    for (int32_t k = 0; k < c.params; ++k) params[k] = s.arg(c.offset + kRecordHeaderWords + k);
    if (!commandFits(actor, c.opcode, params, c.params)) return false;
  }
  return true;
}

bool validSavedState(const uint8_t* state) {
  if (!state) return false;
  const ActorStateView s(const_cast<uint8_t*>(state));  // only read
  if (!validHeader(s)) return false;
  for (int i = 0; i < s.depth(); ++i) {
    const CommandRef c = commandAt(s, i);
    // A record commandAt cannot read (c.ok false) or an opcode at or past kOpcodeCount rejects the
    // whole state.
    if (!c.ok || c.opcode >= kOpcodeCount || !validTargets(s, c)) return false;
  }
  return true;
}

}  // namespace actors
