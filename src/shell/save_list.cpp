#include "shell/save_list.h"

#include <cstdio>

#include "platform/local_time.h"
#include "platform/text_codepage.h"
#include "scene/save_file.h"
#include "story/scene_registry.h"

namespace shell {
namespace {

constexpr int kDescriptionColumn = 20;  // wide enough for 19 characters and a blank

// The typed description as the terminal shows it: control bytes (which a
// changed file might hold) become '?', so that nothing it holds moves the cursor
// or rings the bell.
std::string shownDescription(const std::string& cp1251) {
  std::string plain = cp1251;
  for (char& c : plain)
    if (uint8_t(c) < 0x20 || c == 0x7F) c = '?';
  return platform::cp1251ToUtf8(plain);
}

// `text` followed by blanks up to `width` characters (UTF-8 counted by character).
std::string padded(const std::string& text, int width) {
  int shown = 0;
  for (const char c : text) shown += (uint8_t(c) & 0xC0) != 0x80;
  return text + std::string(size_t(shown < width ? width - shown : 1), ' ');
}

}  // namespace

std::string slotLine(const scene::SlotEntry& e) {
  char number[8];
  std::snprintf(number, sizeof number, "%3d  ", e.slot);
  const std::string time = platform::localDateTime(e.modified);
  switch (e.state) {
    case scene::SlotState::kSaved: return number + padded(shownDescription(e.description), kDescriptionColumn) + time;
    case scene::SlotState::kEmpty: return number + std::string("(empty)");
    case scene::SlotState::kDamaged: return number + padded("(damaged)", kDescriptionColumn) + time;
    case scene::SlotState::kRefused: return number + std::string("(refused: ") + e.why + ")";
    case scene::SlotState::kUnreadable: return number + std::string("(unreadable: ") + e.why + ")";
  }
  return number;
}

std::string saveListText(const std::string& folder, const std::vector<scene::SlotEntry>& slots) {
  std::string text = "Saved games in " + (folder.empty() ? std::string("the current directory") : folder) + ":\n";
  for (const scene::SlotEntry& e : slots) text += slotLine(e) + "\n";
  return text;
}

int listSaves() {
  // The scene table and the story's check judge a saved scene as a restore would.
  const story::SceneRecords scenes;
  std::vector<scene::SlotEntry> slots;
  for (int slot = 1; slot <= scene::kSlotCount; ++slot) slots.push_back(scene::inspectSlot(slot));
  std::fputs(saveListText(scene::saveDirectory(), slots).c_str(), stdout);
  return 0;
}

}  // namespace shell
