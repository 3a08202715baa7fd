#include "story/state_print.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "actors/hero.h"
#include "common/codepage.h"
#include "common/le.h"
#include "scene/choice_menu.h"
#include "scene/control_panel.h"
#include "scene/game_scene.h"
#include "scene/inventory_window.h"
#include "scene/pointer_cursor.h"
#include "scene/scene_switch.h"
#include "scene/script_model.h"
#include "screens/screen_stack.h"

namespace story {
namespace {

// Files the process holds open now (standard streams included), or -1 where the
// system does not tell: no archive or save file may stay open while a scene plays.
int openFileCount() {
  std::error_code ec;
  int n = 0;
  for (std::filesystem::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end; it.increment(ec)) ++n;
  return ec || n == 0 ? -1 : n - 1;  // the listing itself holds one
}

// A JSON string of a line of code page 866.
std::string jsonString(const char* cp866) {
  std::string out = "\"";
  for (const char c : common::utf8From866(cp866 ? cp866 : "")) {
    if (c == '"' || c == '\\') out += '\\';
    if (uint8_t(c) < 0x20) continue;
    out += c;
  }
  return out + "\"";
}

// The lines of the page the scene's text box shows now, or null.
void printPage(std::FILE* out, screens::ScreenObject* bottom) {
  auto* scene = dynamic_cast<scene::GameScene*>(bottom);
  const common::PageLines page = scene ? scene->shownPage() : nullptr;
  if (!page) {
    std::fprintf(out, ",\"text\":null");
    return;
  }
  std::fprintf(out, ",\"text\":[");
  for (int i = 0; page[i]; ++i) std::fprintf(out, "%s%s", i ? "," : "", jsonString(page[i]).c_str());
  std::fprintf(out, "]");
}

// The answers of the choice menu on top, and the highlighted one, or null.
void printChoice(std::FILE* out, screens::ScreenObject* top) {
  auto* menu = dynamic_cast<scene::ChoiceMenu*>(top);
  if (!menu) {
    std::fprintf(out, ",\"choice\":null");
    return;
  }
  std::fprintf(out, ",\"choice\":{\"answers\":[");
  for (int i = 0; i < menu->answerCount(); ++i)
    std::fprintf(out, "%s%s", i ? "," : "", jsonString(menu->answer(i).c_str()).c_str());
  std::fprintf(out, "],\"at\":%d}", menu->selection());
}

}  // namespace

void printState(std::FILE* out, int64_t tick) {
  const scene::SceneNames& names = scene::currentNames();
  const scene::PointerCursor* pointer = scene::pointerCursor();
  const scene::ControlPanel* panel = scene::controlPanel();
  scene::InventoryWindow* inventory = scene::inventoryWindow();
  std::fprintf(out, "{\"tick\":%lld,\"volume\":\"%s\",\"scene\":\"%s\"", (long long)tick, names.volume,
               names.sceneFile);
  // How many screens are stacked, and whether a game scene lies at the bottom.
  screens::ScreenStack* stack = screens::stack();
  screens::ScreenObject* bottom = stack ? stack->entry(0) : nullptr;
  std::fprintf(out, ",\"stack\":%d,\"gameScene\":%d", stack ? stack->count() : 0,
               bottom && bottom->typeId() == screens::kTypeGameScene ? 1 : 0);
  std::fprintf(out, ",\"pointerMode\":%d,\"itemFlag\":%d", pointer ? int(pointer->mode()) : 0,
               pointer ? int(pointer->itemFlag()) : 0);
  std::fprintf(out, ",\"quickItem\":%d,\"inventory\":[", panel ? int(panel->quickItem()) : 0);
  for (int c = 0; c < scene::kInventoryColumns; ++c)
    for (int r = 0; r < scene::kInventoryRows; ++r)
      std::fprintf(out, "%s%d", c == 0 && r == 0 ? "" : ",", inventory ? int(inventory->cell(c, r).item) : 0);
  std::fprintf(out, "],\"language\":%d", int(scene::languageFlag()));
  const actors::Actor* hero = actors::heroActor();
  const actors::ActorStateView s = hero->view();
  std::fprintf(out, ",\"hero\":{\"x\":%d,\"y\":%d,\"area\":%d,\"facing\":%d}", hero->state ? int(s.x()) : 0,
               hero->state ? int(s.y()) : 0, hero->state ? int(s.area()) : 0, hero->state ? int(s.facing()) : 0);
  const scene::SaveRecord& record = scene::saveRecord();
  std::fprintf(out, ",\"openFiles\":%d", openFileCount());
  printPage(out, bottom);
  printChoice(out, stack ? stack->top() : nullptr);
  std::fprintf(out, ",\"flags\":[%d,%d,%d,%d]}\n", common::readLe32s(record.globalFlags),
               common::readLe32s(record.globalFlags + 4), common::readLe32s(record.globalFlags + 8),
               common::readLe32s(record.globalFlags + 12));
}

}  // namespace story
