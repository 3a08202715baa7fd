// Text pages of any length and bytes: the input is cut into lines and pages, which
// a text box renders and draws page by page, and the choice menu lists as answers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "display/display_device.h"
#include "platform/headless_platform.h"
#include "platform/messages.h"
#include "scene/choice_menu.h"
#include "scene/pointer_cursor.h"
#include "scene/text_box.h"
#include "screens/screen_stack.h"

namespace {

struct Engine {
  platform::HeadlessPlatform platform{{}, {}};
  display::DisplayDevice display;
  screens::ScreenStack stack;
  scene::PointerCursor pointer;
  scene::ChoiceMenu menu;
  Engine() { display.create(&platform); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Engine engine;
  // Lines end at '\n' (a zero byte ends a line too, as in the game); a '\f' starts
  // the next page.
  std::vector<std::vector<std::string>> pages(1);
  std::string line;
  for (size_t i = 0; i < size; ++i) {
    const char c = char(data[i]);
    if (c == '\n') {
      pages.back().push_back(line);
      line.clear();
    } else if (c == '\f' && pages.size() < 5) {
      pages.back().push_back(line);
      line.clear();
      pages.emplace_back();
    } else {
      line.push_back(c);
    }
  }
  pages.back().push_back(line);
  std::vector<std::vector<const char*>> tables;
  for (auto& page : pages) {
    std::vector<const char*> t;
    for (auto& l : page) t.push_back(l.c_str());
    t.push_back(nullptr);
    tables.push_back(std::move(t));
  }
  auto table = [&](size_t i) -> common::PageLines { return i < tables.size() ? tables[i].data() : nullptr; };

  scene::TextBox box;
  box.open("x.wav", table(0), table(1), table(2), table(3), table(4));
  for (int click = 0; click < 6; ++click) {
    box.draw();
    if (!box.handleModal(platform::kMsgLButtonDown, platform::kButtonLeft, 0, 0)) break;
  }

  // The same lines as a choice table: entries 1..3 head the page, answers from 6 on.
  std::vector<const char*> choice(6, " ");
  choice[0] = nullptr;
  choice[4] = choice[5] = nullptr;
  for (size_t i = 0; i < tables[0].size() - 1 && i < 13; ++i) {
    choice.push_back(tables[0][i]);
    choice.push_back(nullptr);
  }
  choice.push_back(nullptr);
  if (choice.size() > 8) {
    engine.menu.open(nullptr, choice.data(), nullptr, nullptr, nullptr, nullptr);
    engine.stack.tick();
    engine.menu.handleMessage(platform::kMsgKeyDown, platform::kVkDown, 0);
    engine.menu.handleMessage(platform::kMsgKeyDown, platform::kVkUp, 0);
    engine.stack.tick();
    while (engine.stack.count() > 0) engine.stack.pop();
  }
  return 0;
}
