/*
 * Gives scene scripts one shared ScriptState and helpers around it. beginScene must run first in a
 * start: it copies the context and points the state at this scene's SceneArea, which areaWord and
 * setAreaWord then read and write with bounds checks. finishStart writes the new scene number into
 * the control only after beginScene has kept the previous one. The other helpers set layers,
 * hotspots, the palette and the spoken text. load records each item so that freeLoaded can release
 * them together.
 */
#include "story/script_kit.h"

#include <cstring>
#include <vector>

#include "actors/layer_list.h"
#include "actors/scene_picture.h"
#include "common/le.h"
#include "gfx/draw.h"
#include "resources/item_block.h"
#include "resources/resource_manager.h"
#include "screens/entry_points.h"
#include "screens/screen_stack.h"
#include "story/story_layout.h"

namespace story {
namespace {
// Every item load() returned, in load order; freeLoaded() frees each and empties the list.
std::vector<uint8_t*> g_loaded;
}

// A linear search by name; a null sceneFile or an unlisted name gives nullptr, which leaves the
// scene with no SceneArea.
const SceneAreaRow* sceneAreaRow(const char* sceneFile) {
  for (const SceneAreaRow& row : kSceneAreas)
    if (sceneFile && std::strcmp(row.sceneFile, sceneFile) == 0) return &row;
  return nullptr;
}

// A function-local static, so every scene script shares this one state, built on the first call.
ScriptState& script() {
  static ScriptState state;
  return state;
}

void beginScene(scene::ScriptContext& context, const char* sceneFile) {
  ScriptState& s = script();
  s.context = context;
  s.control = context.control;
  s.engine = context.engine;
  s.services = context.services;
  s.save = context.saveRecord;
  s.globalFlags = s.save ? s.save->globalFlags : nullptr;
  s.hero = s.engine ? s.engine->hero : nullptr;
  // Read here, before finishStart overwrites sceneNumber with the new scene's.
  s.previousScene = s.control ? s.control->sceneNumber : 0;
  // Reset first so that, without a screen stack or a table row, the area accessors see no area and
  // read 0.
  s.area = nullptr;
  s.areaSize = 0;
  screens::ScreenStack* stack = screens::stack();
  const SceneAreaRow* row = sceneAreaRow(sceneFile);
  if (stack && row) {
    s.area = stack->storyState() + row->offset;
    s.areaSize = row->size;
  }
}

void finishStart(int32_t sceneNumber) {
  scene::SceneControl* c = script().control;
  if (!c) return;
  c->requestFlags[0] = c->requestFlags[1] = 0;
  c->scratch = 0;
  c->sceneNumber = sceneNumber;
}

int32_t areaWord(int32_t i) {
  const ScriptState& s = script();
  // A word must fit wholly inside the area: with areaSize 8, i 1 reads bytes 4..7, while i 2 needs
  // bytes up to 11 and reads 0.
  if (!s.area || i < 0 || (i + 1) * 4 > s.areaSize) return 0;
  return common::readLe32s(s.area + i * 4);
}

void setAreaWord(int32_t i, int32_t value) {
  const ScriptState& s = script();
  if (!s.area || i < 0 || (i + 1) * 4 > s.areaSize) return;
  common::writeLe32(s.area + i * 4, uint32_t(value));
}

int32_t globalFlag(int32_t i) {
  const ScriptState& s = script();
  if (!s.globalFlags || i < 0 || (i + 1) * 4 > scene::kGlobalFlagsSize) return 0;
  return common::readLe32s(s.globalFlags + i * 4);
}

void setGlobalFlag(int32_t i, int32_t value) {
  const ScriptState& s = script();
  if (!s.globalFlags || i < 0 || (i + 1) * 4 > scene::kGlobalFlagsSize) return;
  common::writeLe32(s.globalFlags + i * 4, uint32_t(value));
}

uint8_t* actorSlot(int32_t n) {
  screens::ScreenStack* stack = screens::stack();
  // Slot 0 is the hero's state at byte 0; slot n starts at n*1000, so slot 4 covers bytes
  // 4000..4999.
  if (!stack || n < 0 || n > kActorSlotCount) return nullptr;
  return stack->storyState() + n * kActorSlotSize;
}

// Only a language flag of 1 selects English; any other value selects Russian.
bool english() { return scene::languageFlag() == 1; }

void say(const char* sound, common::PageLines en, common::PageLines ru) {
  screens::ShowText(sound, english() ? en : ru);
}

void say(const char* sound, common::PageLines en1, common::PageLines ru1, common::PageLines en2,
         common::PageLines ru2) {
  if (english()) screens::ShowText(sound, en1, en2);
  else screens::ShowText(sound, ru1, ru2);
}

void say(const char* sound, common::PageLines en1, common::PageLines ru1, common::PageLines en2,
         common::PageLines ru2, common::PageLines en3, common::PageLines ru3) {
  if (english()) screens::ShowText(sound, en1, en2, en3);
  else screens::ShowText(sound, ru1, ru2, ru3);
}

void setLayers(actors::Actor* const* layers, int32_t n) {
  actors::LayerList& list = actors::layerList();
  if (n < 0) n = 0;
  if (n > actors::kMaxLayers) n = actors::kMaxLayers;
  // Entries past n are set to null so no layer from an earlier scene stays behind; layers is read
  // only below n.
  for (int i = 0; i < actors::kMaxLayers; ++i) list.entries[i] = i < n ? layers[i] : nullptr;
  list.setCount(n);
}

void installHotspots(actors::Actor* const* rows, scene::VerbColumn look, scene::VerbColumn talk,
                     scene::VerbColumn hand, scene::ItemColumn items) {
  // Old columns are cleared first, so any column passed as null stays empty.
  scene::clearHotspotColumns();
  scene::ScriptServices& services = scene::scriptServices();
  services.look = look;
  services.talk = talk;
  services.hand = hand;
  for (scene::ItemColumn& c : services.items) c = items;
  // The array itself is not copied, only the pointer to it, so the rows must outlive the scene.
  scene::sceneEngineTable().hotspots = rows;
}

void showPalette(const uint8_t* palette) {
  scene::SceneEngineTable& engine = scene::sceneEngineTable();
  // The setter is optional, but the palette is recorded either way; the redraw covers the whole
  // 320 by 240 screen.
  if (engine.setPalette) engine.setPalette(palette);
  engine.currentPalette = palette;
  actors::redrawSceneRect(0, 0, 319, 239);
}

uint8_t* load(const char* name) {
  uint8_t* item = resources::loadItem(name);
  // A failed load is not recorded, so freeLoaded never sees a null.
  if (item) g_loaded.push_back(item);
  return item;
}

void freeLoaded() {
  for (uint8_t* item : g_loaded) resources::freeItem(item);
  g_loaded.clear();
}

}  // namespace story
