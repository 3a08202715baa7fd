/*
 * Holds the running scene's script state in one function-local static, which beginScene refills
 * from the engine's context and the scene's row. SceneArea words and shared flags are read and
 * written as little-endian 32-bit words, each access checked against its block. Pages are shown in
 * English or Russian by the language flag. Items kept through keepLoaded are freed together, in
 * load order, by freeLoaded.
 */
#include "story/kit/context.h"

#include <cassert>
#include <vector>

#include "actors/scene_picture.h"
#include "common/le.h"
#include "resources/item_block.h"
#include "resources/resource_manager.h"
#include "screens/entry_points.h"
#include "screens/screen_stack.h"
#include "story/story_layout.h"

namespace story {
namespace {

// Blocks loaded for the scene on screen, in load order.
std::vector<uint8_t*> g_loaded;

// Only whole 4-byte words count: a 10-byte block has words 0 and 1; a null block has none.
bool wordInRange(const uint8_t* block, int32_t blockSize, int32_t i) {
  return block && i >= 0 && i < blockSize / 4;
}

}  // namespace

ScriptState& script() {
  static ScriptState state;
  return state;
}

namespace {

// Every field is rewritten, so nothing carries over from the last scene; a missing part of the
// context leaves the fields drawn from it null or 0.
void copyContext(scene::ScriptContext& context, const SceneSpec* spec) {
  ScriptState& s = script();
  s.context = context;
  s.control = context.control;
  s.engine = context.engine;
  s.services = context.services;
  s.save = context.saveRecord;
  s.spec = spec;
  s.globalFlags = s.save ? s.save->globalFlags : nullptr;
  s.hero = s.engine ? s.engine->hero : nullptr;
  // Read here, before finishStart writes this scene's number over it.
  s.previousScene = s.control ? s.control->sceneNumber : 0;
  s.area = nullptr;
  s.areaSize = 0;
  screens::ScreenStack* stack = screens::stack();
  if (stack && spec) {
    // The SceneArea sits at the spec's offset within the story state; word i is at byte 4 × i.
    s.area = stack->storyState() + spec->areaOffset;
    s.areaSize = spec->areaSize;
  }
}

}  // namespace

void beginScene(scene::ScriptContext& context, SceneId id) { copyContext(context, &kSceneSpecs[id]); }

void finishStart() {
  const ScriptState& s = script();
  if (!s.control) return;
  // Both request flags and the scratch word are cleared before the number is written.
  s.control->requestFlags[0] = s.control->requestFlags[1] = 0;
  s.control->scratch = 0;
  s.control->sceneNumber = s.spec ? s.spec->number : 0;
}

int32_t requestScene(SceneId id) { return scene::requestScene(kSceneSpecs[id].volume, kSceneSpecs[id].sceneFile); }

int32_t areaWord(int32_t i) {
  const ScriptState& s = script();
  assert(wordInRange(s.area, s.areaSize, i) && "a SceneArea word outside the scene's area");
  return wordInRange(s.area, s.areaSize, i) ? common::readLe32s(s.area + i * 4) : 0;
}

void setAreaWord(int32_t i, int32_t value) {
  const ScriptState& s = script();
  assert(wordInRange(s.area, s.areaSize, i) && "a SceneArea word outside the scene's area");
  if (wordInRange(s.area, s.areaSize, i)) common::writeLe32(s.area + i * 4, uint32_t(value));
}

int32_t globalFlag(int32_t i) {
  const ScriptState& s = script();
  assert(wordInRange(s.globalFlags, scene::kGlobalFlagsSize, i) && "a shared flag outside the flags");
  return wordInRange(s.globalFlags, scene::kGlobalFlagsSize, i) ? common::readLe32s(s.globalFlags + i * 4) : 0;
}

void setGlobalFlag(int32_t i, int32_t value) {
  const ScriptState& s = script();
  assert(wordInRange(s.globalFlags, scene::kGlobalFlagsSize, i) && "a shared flag outside the flags");
  if (wordInRange(s.globalFlags, scene::kGlobalFlagsSize, i)) common::writeLe32(s.globalFlags + i * 4, uint32_t(value));
}

uint8_t* actorSlot(int32_t n) {
  screens::ScreenStack* stack = screens::stack();
  // n runs from 0 to kActorSlotCount inclusive; slot n starts n × kActorSlotSize bytes into the
  // story state, so slot 0 is at its start.
  if (!stack || n < 0 || n > kActorSlotCount) return nullptr;
  return stack->storyState() + n * kActorSlotSize;
}

// Only flag value 1 selects English; any other value selects Russian.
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

void showPalette(const uint8_t* palette) {
  scene::SceneEngineTable& engine = scene::sceneEngineTable();
  if (engine.setPalette) engine.setPalette(palette);
  // Stored even when there is no setPalette. The redraw covers (0, 0) to (319, 239) inclusive, a
  // 320 × 240 screen.
  engine.currentPalette = palette;
  if (engine.redraw) engine.redraw(0, 0, 319, 239);
}

void keepLoaded(uint8_t* item) {
  // Null items are never stored, so freeLoaded frees only real blocks.
  if (item) g_loaded.push_back(item);
}

void freeLoaded() {
  for (uint8_t* item : g_loaded) resources::freeItem(item);
  g_loaded.clear();
}

}  // namespace story
