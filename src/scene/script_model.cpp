#include "scene/script_model.h"

#include <cstdlib>

#include "actors/layer_list.h"
#include "common/instance.h"
#include "display/display_device.h"
#include "gfx/draw.h"
#include "gfx/text.h"
#include "scene/inventory_window.h"
#include "screens/random.h"
#include "screens/screen_stack.h"

namespace scene {
namespace {

int32_t doNothing() { return 0; }

void* allocBlock(uint32_t size) { return std::calloc(size ? size : 1, 1); }
void freeBlock(void* block) { std::free(block); }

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
  // The loader and the frame service belong to the resource code and are set
  // when it registers them; until then a script's load finds nothing.
  static ScriptServices services = {allocBlock, freeBlock, nullptr, randomService, doNothing, nullptr,
                                    giveItem,   takeItem,  hasItem, nullptr,       nullptr,   nullptr,
                                    {}};
  return services;
}

SceneEngineTable& sceneEngineTable() {
  // The actor operations (run, DefineScrn, give, push one, output_sprite, chase)
  // are filled in by the actor code when it registers them.
  static SceneEngineTable table = {};
  static bool bound = false;
  if (!bound) {
    bound = true;
    table.redraw = gfx::redrawSceneRect;
    table.setPalette = setScenePalette;
    table.nothing = doNothing;
  }
  actors::LayerList& list = actors::layerList();
  table.actors = list.entries;
  table.heroIndex = &list.heroIndexWord;
  table.actorCount = &list.countWord;
  return table;
}

const TextServices& textServices() {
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
  record.storyState = s ? s->storyState() : nullptr;
  return record;
}

int32_t& languageFlag() {
  static int32_t flag = 1;
  return flag;
}

void clearHotspotColumns() {
  ScriptServices& s = scriptServices();
  s.hand = s.talk = s.look = nullptr;
  for (ItemColumn& c : s.items) c = nullptr;
}

}  // namespace scene
