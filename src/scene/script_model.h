// The records a game scene shares with the scene scripts: the SceneControl
// (scene-change request, input hook, due routines, names, leave routine), the
// tables through which scripts reach the engine (ScriptServices and the
// SceneEngineTable), the SaveRecord that holds the story's saved areas, and the
// ScriptContext a scene hands to its start routine. Field order is fixed: the
// scripts are written against it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "actors/actor.h"
#include "actors/commands.h"
#include "common/language.h"
#include "common/le.h"
#include "common/types.h"
#include "scene/scene_switch.h"

namespace scene {

constexpr int kPendingRoutineCount = 20;
constexpr int kItemCount = 26;
constexpr int kAreaSize = 100;
constexpr int kGlobalFlagsSize = 300;
constexpr int kSavedNameSize = 14;

// The one record of the engine's scene state that the scripts read and write.
struct SceneControl {
  // [0] the change request, set by requestScene: the scene's next update switches;
  // [1] the second flag raised with it, which the engine does not read.
  int32_t requestFlags[2] = {0, 0};
  common::Routine inputHook = nullptr;  // armed by the hook scene's script: takes the next click, Enter or Esc
  int32_t scratch = 0;         // cleared by every start routine
  common::Routine pendingRoutines[kPendingRoutineCount] = {};  // timed routines due in this tick
  scene::SceneNames names = {"BEGIN.VOL", "MAIN.SZN"};  // current (or requested) volume and scene file
  int32_t restored = 0;        // 1 while a scene is being entered by a restore
  int32_t sceneNumber = 0;     // written by each start routine
  common::Routine leaveRoutine = nullptr;  // the current scene's; run when the next scene is entered
};

// Hotspot handlers. A column holds one handler per row of the HotspotList.
using VerbHandler = int32_t (*)();
using ItemHandler = int32_t (*)(int32_t x, int32_t y, int32_t item);
using VerbColumn = const VerbHandler*;
using ItemColumn = const ItemHandler*;

// One command for an actor: its opcode and its argument record (level, progress,
// n, then n parameters).
using CommandRequest = actors::CommandPair;

// A scene routine run by the actor command that calls scripts by index.
using SceneRoutine = actors::CustomRoutine;

struct ScriptServices {
  void* (*alloc)(uint32_t size);                 // 1: a block of memory
  void (*free)(void* block);                     // 2: frees a block or a loaded item
  uint8_t* (*load)(const char* name);            // 3: an item of the open scene file (start routine only)
  int32_t (*random)(int32_t n);                  // 4: 0..n inclusive
  int32_t (*nothing)();                          // 5
  const uint8_t* (*frame)(const uint8_t* spriteSet, int32_t index, const uint8_t** header, uint8_t* frameBuffer,
                          size_t frameBufferSize);  // 6: Zagr_sprt_volume (with the buffer's size)
  int32_t (*give)(int32_t item);                 // 7: the hero receives an item (1..26)
  int32_t (*take)(int32_t item);                 // 8: the hero loses it
  int32_t (*has)(int32_t item);                  // 9: 1 if the hero holds it anywhere
  VerbColumn hand;                               // 10
  VerbColumn talk;                               // 11
  VerbColumn look;                               // 12
  ItemColumn items[kItemCount];                  // 13..38: items 1..26
};

struct SceneEngineTable {
  actors::Actor** actors;                        // 1..20: the LayerList's twenty entries, back to front
  const common::WordRef* heroIndex;              // 21: the hero's index in the list (story state 7004)
  const common::WordRef* actorCount;             // 22: the number of actors (story state 7000)
  int (*redraw)(int x0, int y0, int x1, int y1);  // 23: redrawSceneRect, inclusive bounds
  int32_t (*runCommands)(actors::Actor* actor);  // 24
  int32_t (*setPalette)(const uint8_t* rgb);     // 25: 768 bytes of red, green, blue
  int32_t (*nothing)();                          // 26
  const uint8_t* currentPalette;                 // 27: stored by the script after setting it
  actors::Actor* hero;                           // 28
  actors::Actor* const* hotspots;                // 29: the HotspotList, null-terminated, hero first
  int32_t (*defineScreen)(actors::Actor* actor);  // 30: DefineScrn
  int32_t (*giveCommands)(actors::Actor* actor, int32_t level, int32_t count,
                          const CommandRequest* commands);  // 31
  int32_t (*pushCommand)(actors::Actor* actor, int32_t opcode, const int32_t* parameters);  // 32
  int32_t (*outputSprite)(actors::Actor* actor);  // 33: output_sprite
  const SceneRoutine* routines;                  // 34: the SceneRoutineTable
  // 35: a point where the mover can stand next to the target, and the way to it.
  int32_t (*chase)(actors::Actor* mover, const actors::Actor* target, int32_t* direction, int32_t* x, int32_t* y);
  int32_t routineCount;                          // the SceneRoutineTable's length, so indexes from saves are checked
};

// Entry 2 of the context: only the fourth routine is used by the scripts.
struct TextServices {
  int32_t (*unused1)();
  int32_t (*unused2)();
  int32_t (*unused3)();
  int (*drawSceneText)(int x, int y, const char* text, int unused, uint8_t colour);
  int32_t (*unused5)();
  int32_t (*unused6)();
};

// Entry 4 of the context: fourteen slots that do nothing and return 0.
struct ReservedServices {
  int32_t (*slots[14])();
};

// What a save holds of the story besides the actor states: the names, a spare
// area, the flags shared between scenes and the 8000-byte StoryState.
struct SaveRecord {
  char volume[kSavedNameSize] = {};
  char sceneFile[kSavedNameSize] = {};
  uint8_t area[kAreaSize] = {};
  uint8_t globalFlags[kGlobalFlagsSize] = {};
  uint8_t* storyState = nullptr;
};

// Handed to every start routine, filled afresh before each start.
struct ScriptContext {
  SceneControl* control;
  const TextServices* text;
  SceneEngineTable* engine;
  const ReservedServices* reserved;
  ScriptServices* services;
  SaveRecord* saveRecord;
  int32_t restored;  // the restored flag as it stood when the scene was entered
};

using StartRoutine = void (*)(ScriptContext& context);

// The engine's single instances of the shared records.
SceneControl& sceneControl();
ScriptServices& scriptServices();
SceneEngineTable& sceneEngineTable();
const TextServices& textServices();
const ReservedServices& reservedServices();
// The SaveRecord; its StoryState pointer follows the running screen stack.
SaveRecord& saveRecord();

// The language of every text (common/language.h): 1 English, 0 Russian.
using common::languageFlag;

// Clears the hand, talk and look columns and the 26 item columns.
void clearHotspotColumns();

}  // namespace scene
