/*
 * Builds command records and passes each one alone to the engine table's giveCommands, doing
 * nothing when the actor or that entry is missing. give lays out level, progress 0, parameter
 * count and the parameters in an array on its own stack, so the record lives only for the call.
 * walkUp queues a three-command program for the hero. The pending item is one shared value.
 */
#include "story/kit/commands.h"

#include <array>

#include "scene/script_model.h"
#include "story/kit/context.h"

namespace story::kit {
namespace {

int32_t g_pendingItem = 0;

void giveRecord(actors::Actor* actor, int32_t opcode, const int32_t* record, int32_t level) {
  scene::SceneEngineTable& engine = scene::sceneEngineTable();
  if (!actor || !engine.giveCommands) return;
  const scene::CommandRequest pair{opcode, record};
  engine.giveCommands(actor, level, 1, &pair);
}

}  // namespace

void give(actors::Actor* actor, int32_t opcode, std::initializer_list<int32_t> parameters, int32_t level) {
  std::array<int32_t, 3 + 32> record{};
  record[0] = level;
  record[1] = 0;
  int32_t n = 0;
  // Parameters past 32 are dropped, and record[2] counts only those kept.
  for (int32_t p : parameters)
    if (n < 32) record[size_t(3 + n++)] = p;
  record[2] = n;
  giveRecord(actor, opcode, record.data(), level);
}

void animate(actors::Actor* actor, int32_t action, int32_t level) { give(actor, actors::CmdAnimate, {action}, level); }

void route(actors::Actor* actor, const int32_t* record, int32_t level) {
  giveRecord(actor, actors::CmdRoute, record, level);
}

void hold(actors::Actor* actor, int32_t level) { give(actor, actors::CmdIdle, {level}, level); }

void walkUp(Spot spot, int32_t routine) {
  // The first parameter, 3, is the number of commands that follow: walk to, turn, then the scene
  // routine.
  give(script().hero, actors::CmdProgram,
       {3, actors::CmdWalkTo, spot.x, spot.y, actors::CmdTurn, spot.facing, actors::CmdCustom, routine});
}

int32_t pendingItem() { return g_pendingItem; }
void setPendingItem(int32_t item) { g_pendingItem = item; }

}  // namespace story::kit
