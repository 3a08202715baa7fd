/*
 * Holds the engine's single instances of the records shared with scene scripts, each a
 * function-local static built on first use. The service, text and reserved tables are filled once.
 * The engine table binds its function entries once but re-reads its actor fields from the
 * LayerList on each call. The save record's StoryState pointer is re-read from the current screen
 * stack on each call.
 */
#include "scene/script_model.h"

#include <cstdlib>

#include "actors/commands.h"
#include "actors/layer_list.h"
#include "actors/output.h"
#include "actors/scene_picture.h"
#include "actors/walk_areas.h"
#include "common/instance.h"
#include "display/display_device.h"
#include "gfx/draw.h"
#include "gfx/text.h"
#include "resources/item_block.h"
#include "resources/resource_manager.h"
#include "scene/inventory_window.h"
#include "screens/random.h"
#include "screens/screen_stack.h"

namespace scene {
namespace {

// Fills every slot the scripts may call but the engine does not serve; it always returns 0.
int32_t doNothing() { return 0; }

// Blocks and loaded items come from the same allocator, so one free serves both.
void* allocBlock(uint32_t size) { return resources::allocItem(size); }
void freeBlock(void* block) { resources::freeItem(static_cast<const uint8_t*>(block)); }

// Returns 0 without touching the palette when no DisplayDevice instance is registered.
int32_t setScenePalette(const uint8_t* rgb) {
  display::DisplayDevice* d = common::Instance<display::DisplayDevice>::get();
  return d ? d->setScenePalette(rgb) : 0;
}

int32_t randomService(int32_t n) { return screens::random(n); }

}  // namespace

SceneControl& sceneControl() {
  static SceneControl control;
  return control;
}

ScriptServices& scriptServices() {
  // The order follows the struct: alloc, free, load, random, nothing, frame, give, take, has. The
  // hand, talk and look columns and all 26 item columns start null until a scene sets them.
  static ScriptServices services = {allocBlock, freeBlock, resources::loadItem, randomService, doNothing,
                                    resources::Zagr_sprt_volume, giveItem, takeItem, hasItem, nullptr, nullptr,
                                    nullptr, {}};
  return services;
}

SceneEngineTable& sceneEngineTable() {
  static SceneEngineTable table = {};
  // The function entries never change, so they are bound only on the first call.
  static bool bound = false;
  if (!bound) {
    bound = true;
    table.redraw = actors::redrawSceneRect;
    table.runCommands = actors::runCommands;
    table.setPalette = setScenePalette;
    table.nothing = doNothing;
    table.defineScreen = actors::DefineScrn;
    table.giveCommands = actors::giveCommands;
    table.pushCommand = actors::pushCommand;
    table.outputSprite = actors::output_sprite;
    table.chase = actors::chase;
  }
  // These three fields point into the LayerList and are refreshed on every call, after the
  // one-time binding.
  actors::LayerList& list = actors::layerList();
  table.actors = list.entries;
  table.heroIndex = &list.heroIndexWord;
  table.actorCount = &list.countWord;
  return table;
}

const TextServices& textServices() {
  // Only the fourth entry, drawSceneText, does any work.
  static const TextServices text = {doNothing, doNothing, doNothing, gfx::drawSceneText, doNothing, doNothing};
  return text;
}

const ReservedServices& reservedServices() {
  static const ReservedServices reserved = {{doNothing, doNothing, doNothing, doNothing, doNothing, doNothing,
                                             doNothing, doNothing, doNothing, doNothing, doNothing, doNothing,
                                             doNothing, doNothing}};
  return reserved;
}

SaveRecord& saveRecord() {
  static SaveRecord record;
  screens::ScreenStack* s = screens::stack();
  // When no stack is running, the StoryState pointer becomes null.
  record.storyState = s ? s->storyState() : nullptr;
  return record;
}

// Resets every hotspot column to null, so no column keeps pointing at handlers set earlier.
void clearHotspotColumns() {
  ScriptServices& s = scriptServices();
  s.hand = s.talk = s.look = nullptr;
  for (ItemColumn& c : s.items) c = nullptr;
}

}  // namespace scene
