// What every scene script shares: the context of the running scene (copied at the
// top of each start routine), its SceneArea words and the shared flags, speaking
// in the current language, loading the scene file's items, and the first and last
// steps of a scene's start.
#pragma once
#include <cstdint>

#include "actors/actor.h"
#include "scene/scene_switch.h"
#include "scene/script_model.h"
#include "story/scene_table.h"

namespace story {

using scene::requestScene;

// The current-context variables of the scripts.
struct ScriptState {
  scene::ScriptContext context{};
  scene::SceneControl* control = nullptr;
  scene::SceneEngineTable* engine = nullptr;
  scene::ScriptServices* services = nullptr;
  scene::SaveRecord* save = nullptr;
  const SceneSpec* spec = nullptr;  // the scene's row of the scene table
  uint8_t* area = nullptr;          // its SceneArea in the story state
  int32_t areaSize = 0;
  uint8_t* globalFlags = nullptr;
  actors::Actor* hero = nullptr;
  int32_t previousScene = 0;  // the scene number the control held when this scene began
};
ScriptState& script();

// Step 1 of a start: copies the context, finds this scene's SceneArea through its
// row of the scene table and remembers the previous scene's number.
void beginScene(scene::ScriptContext& context, SceneId id);
// Step 12: lowers the request flags, clears the scratch word, writes the scene's
// number from its row.
void finishStart();

// Asks for the scene of a row of the scene table. Returns 1.
int32_t requestScene(SceneId id);

// SceneArea words by index. An index outside the scene's area is a fault of the
// script: debug builds stop on it; release builds read 0 and write nothing.
int32_t areaWord(int32_t i);
void setAreaWord(int32_t i, int32_t value);
// The shared flags (words of the GlobalFlags area); the same rules.
int32_t globalFlag(int32_t i);
void setGlobalFlag(int32_t i, int32_t value);

// The state slot n (1..4) of the story state, or the hero's (0).
uint8_t* actorSlot(int32_t n);

bool english();
// One page in the current language, with a sound name ("" for none).
void say(const char* sound, common::PageLines english, common::PageLines russian);
// Two or three pages, alternating speakers: {en1, ru1, en2, ru2, ...}.
void say(const char* sound, common::PageLines en1, common::PageLines ru1, common::PageLines en2,
         common::PageLines ru2);
void say(const char* sound, common::PageLines en1, common::PageLines ru1, common::PageLines en2,
         common::PageLines ru2, common::PageLines en3, common::PageLines ru3);

// Sets and stores the palette and redraws the whole screen (step 11).
void showPalette(const uint8_t* palette);

// Remembers an item of the scene (loaded and checked by kit/items.h) so that
// freeLoaded() frees them all in the order they were loaded (the usual leave
// routine).
void keepLoaded(uint8_t* item);
void freeLoaded();

}  // namespace story
