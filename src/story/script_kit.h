// What every scene script shares: the context of the running scene (copied at the
// top of each start routine), its SceneArea words and the shared flags, speaking
// in the current language, and the common steps of a scene's start.
#pragma once
#include <cstdint>

#include "actors/actor.h"
#include "scene/scene_switch.h"
#include "scene/script_model.h"

namespace story {

using scene::requestScene;

// The current-context variables of the scripts.
struct ScriptState {
  scene::ScriptContext context{};
  scene::SceneControl* control = nullptr;
  scene::SceneEngineTable* engine = nullptr;
  scene::ScriptServices* services = nullptr;
  scene::SaveRecord* save = nullptr;
  uint8_t* area = nullptr;  // this scene's SceneArea in the story state
  int32_t areaSize = 0;
  uint8_t* globalFlags = nullptr;
  actors::Actor* hero = nullptr;
  int32_t previousScene = 0;  // the scene number the control held when this scene began
};
ScriptState& script();

// Step 1 of a start: copies the context, finds this scene's SceneArea by its scene
// file and remembers the previous scene's number.
void beginScene(scene::ScriptContext& context, const char* sceneFile);
// Step 12: lowers the request flags, clears the scratch word, writes the number.
void finishStart(int32_t sceneNumber);

// SceneArea words (index in words); out-of-range indexes read 0 and write nothing.
int32_t areaWord(int32_t i);
void setAreaWord(int32_t i, int32_t value);
// The shared flags (words of the GlobalFlags area).
int32_t globalFlag(int32_t i);
void setGlobalFlag(int32_t i, int32_t value);

// The state slot n (1..4) of the story state, or the hero's (0).
uint8_t* actorSlot(int32_t n);

bool english();
// One page in the current language, with a sound name ("" for none).
void say(const char* sound, common::PageLines english, common::PageLines russian);
// Two to four pages, alternating speakers: {en1, ru1, en2, ru2, ...}.
void say(const char* sound, common::PageLines en1, common::PageLines ru1, common::PageLines en2,
         common::PageLines ru2);
void say(const char* sound, common::PageLines en1, common::PageLines ru1, common::PageLines en2,
         common::PageLines ru2, common::PageLines en3, common::PageLines ru3);

// Fills the actor list with layer actors (step 8); the count is set to n.
void setLayers(actors::Actor* const* layers, int32_t n);

// Installs the hotspot rows (hero first) and the usual columns: look, talk, hand,
// and one shared column for all 26 items. Null columns stay empty.
void installHotspots(actors::Actor* const* rows, scene::VerbColumn look, scene::VerbColumn talk,
                     scene::VerbColumn hand, scene::ItemColumn items);

// Sets and stores the palette and redraws the whole screen (step 11).
void showPalette(const uint8_t* palette);

// A loaded item of the open scene file, remembered so that freeLoaded() frees them
// all in the order they were loaded (the usual leave routine).
uint8_t* load(const char* name);
void freeLoaded();

}  // namespace story
