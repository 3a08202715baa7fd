// Actor commands. Every actor with a state owns a stack of up to 20 commands whose
// argument records live in its state's 200 argument words, so pending commands are
// saved with the game. The top command runs whenever the actor's tick routine
// runs; it may push sub-commands and resume when they finish. A request from a
// script either replaces the running commands or, when a running command's level
// is above the request's, waits below it.
//
// A command's record: word 0 level, word 1 progress (private to the handler, 0
// when new), word 2 the parameter count n, then n parameters.
#pragma once
#include <cstdint>

#include "actors/actor.h"

namespace actors {

enum Opcode : int32_t {
  CmdResult = 0,         // result code
  CmdIdle = 1,           // threshold level; ends only by interruption
  CmdTurn = 2,           // direction
  CmdAnimate = 3,        // action number k (animation k + 8)
  CmdMove = 4,           // direction; one step
  CmdStepToward = 5,     // x, y
  CmdWalkDirection = 6,  // direction (8 = stand)
  CmdWalkTo = 7,         // x, y, with path search
  CmdFollowPath = 8,     // gate ids; n is the number of gates still to pass
  CmdCustom = 9,         // index into the scene's routine table
  CmdBlocked = 10,       // roster index of the blocking actor
  CmdSetPriority = 11,   // level
  CmdApproach = 12,      // x, y, direction, action k, final sprite set
  CmdProgram = 13,       // step count, then steps (opcode and its parameters)
  CmdRoute = 14,         // start routine, end routine, waypoint count m, m x/y pairs
  kOpcodeCount = 15
};

// The levels the scripts use.
constexpr uint32_t kLevelOrdinary = 7;
constexpr uint32_t kLevelSequence = 77;
constexpr uint32_t kLevelStrongest = 100;

constexpr int kRecordHeaderWords = 3;

// A scene routine run by CmdCustom, and the shape of every command handler:
// (actor, interruption level or 0 when run, status of the last finished command,
// the record's bytes in the actor state). Returns a result code; with a level
// above 0 it answers 0 to stay or 4096 to be cancelled.
using CustomRoutine = int32_t (*)(Actor* actor, uint32_t level, int32_t status, uint8_t* record);

// One command of a give: its opcode and its record (level, progress, n, params).
struct CommandPair {
  int32_t opcode;
  const int32_t* block;
};

// Runs the actor's commands until one waits or the stack is empty, rescheduling
// its tick routine with the delay the waiting command asks for. Called by the
// actor's tick routine and by giveCommands. A stack that fails validation (from
// a corrupted save) is emptied. Returns 0.
int32_t runCommands(Actor* actor);

// Gives `count` commands to the actor at `level` (compared unsigned; 0 is taken
// as 1, as 0 means a run): the
// running commands are offered the interruption, those of a higher level stay on
// top, and the new ones go beneath them with the first pair topmost. Runs the
// actor unless it is already running. Returns 0; 1 when the actor has no state or
// count <= 0.
int32_t giveCommands(Actor* actor, int32_t level, int32_t count, const CommandPair* pairs);

// Pushes one command on top of the running one, with the running command's level
// and progress 0. `params` is the parameter count followed by the parameters.
// Returns 0 when pushed; 1 when the actor has no state, its stack is empty or the
// push was refused.
int32_t pushCommand(Actor* actor, int32_t opcode, const int32_t* params);

// Stack primitives on one state. pushRecord refuses (showing " write_Beg 1 ") on a
// full stack and refuses silently a record that would run past the argument
// words; both return false. popCommand does nothing on an empty stack.
bool pushRecord(ActorStateView s, int32_t opcode, const int32_t* record);
void popCommand(ActorStateView s);
// Empties the stack: depth 0, no argument words, running flag clear.
void clearCommands(ActorStateView s);

// A validated view of command i of a stack; ok is false when its entry, offset or
// parameter count do not fit the argument words in use.
struct CommandRef {
  bool ok = false;
  int32_t opcode = 0;
  int32_t offset = 0;  // first argument word of its record
  int32_t params = 0;  // n
};
CommandRef commandAt(ActorStateView s, int index);

}  // namespace actors
