#include "scene/save_file.h"

#include <cstdio>
#include <cstring>

#include "common/codepage.h"
#include "common/data_files.h"
#include "common/error_report.h"
#include "scene/control_panel.h"
#include "scene/game_scene.h"
#include "scene/inventory_window.h"
#include "scene/pointer_cursor.h"
#include "screens/entry_points.h"
#include "screens/screen_stack.h"

namespace scene {
namespace {

constexpr int kMaxRun = 63;
constexpr uint8_t kRunMark = 0xC0;

std::string g_saveDirectory;
bool g_saveDirectorySet = false;

bool validSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }

// The whole coded file, at most twice the record (every byte written as a pair).
bool readCoded(int slot, size_t size, std::vector<uint8_t>& coded) {
  std::FILE* f = std::fopen(slotPath(slot).c_str(), "rb");
  if (!f) return false;
  coded.resize(2 * size + 2);
  coded.resize(std::fread(coded.data(), 1, coded.size(), f));
  std::fclose(f);
  return true;
}

}  // namespace

const std::string& saveDirectory() { return g_saveDirectorySet ? g_saveDirectory : common::programDirectory(); }

void setSaveDirectory(std::string directory) {
  if (!directory.empty() && directory.back() != '/') directory.push_back('/');
  g_saveDirectory = std::move(directory);
  g_saveDirectorySet = true;
}

std::string slotPath(int slot) { return saveDirectory() + "save" + std::to_string(slot); }

// ---- Run-length code ------------------------------------------------------

void encodeRuns(const uint8_t* bytes, size_t n, std::vector<uint8_t>& out) {
  size_t i = 0;
  while (i < n) {
    const uint8_t v = bytes[i];
    size_t r = 1;
    while (r < size_t(kMaxRun) && i + r < n && bytes[i + r] == v) ++r;
    if (r > 1 || (v & kRunMark) == kRunMark) out.push_back(uint8_t(kRunMark + r));
    out.push_back(v);
    i += r;
  }
}

size_t decodeRuns(const uint8_t* in, size_t inSize, size_t& pos, uint8_t* out, size_t n) {
  size_t stored = 0;
  while (stored < n && pos < inSize) {
    const uint8_t b = in[pos++];
    size_t count = 1;
    uint8_t value = b;
    if ((b & kRunMark) == kRunMark) {
      if (pos >= inSize) break;
      count = b & 0x3F;
      value = in[pos++];
    }
    while (count-- > 0 && stored < n) out[stored++] = value;
  }
  return stored;
}

// ---- Slot files -----------------------------------------------------------

bool writeSlotFile(int slot, const uint8_t* record, size_t size) {
  if (!validSlot(slot) || size < size_t(kDescriptionSize)) return false;
  std::vector<uint8_t> coded;
  coded.reserve(2 * size);
  encodeRuns(record, kDescriptionSize, coded);
  encodeRuns(record + kDescriptionSize, size - kDescriptionSize, coded);
  const std::string path = slotPath(slot), fresh = path + ".new";
  std::FILE* f = std::fopen(fresh.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(coded.data(), 1, coded.size(), f) == coded.size();
  ok = (std::fflush(f) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (ok) ok = std::rename(fresh.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(fresh.c_str());
  return ok;
}

bool readSlotFile(int slot, uint8_t* record, size_t size) {
  std::vector<uint8_t> coded;
  if (!validSlot(slot) || !readCoded(slot, size, coded)) return false;
  std::memset(record, 0, size);
  size_t pos = 0;
  const size_t head = std::min(size, size_t(kDescriptionSize));
  decodeRuns(coded.data(), coded.size(), pos, record, head);
  decodeRuns(coded.data(), coded.size(), pos, record + head, size - head);
  return true;
}

bool readSlotDescription(int slot, char* description) {
  uint8_t bytes[kDescriptionSize] = {};
  if (!readSlotFile(slot, bytes, sizeof bytes)) return false;
  bytes[kDescriptionSize - 1] = 0;
  std::memcpy(description, bytes, sizeof bytes);
  return true;
}

void deleteSlotFile(int slot) {
  if (validSlot(slot)) std::remove(slotPath(slot).c_str());  // a missing file is fine
}

// ---- Saving and restoring the game ---------------------------------------

size_t currentRecordSize() {
  screens::ScreenStack* s = screens::stack();
  const int32_t scene = s ? s->firstSceneStateSize() : 0;
  return kSceneOffset + size_t(scene > 0 ? scene : 0);
}

namespace {
// The save and the restore run after the menu has closed itself, when no game
// scene is current: their faults go to the game scene the player returns to.
// The report names the slot's file on its second line (in the font's code page).
void reportFault(const char* what, int slot) {
  const std::string text = std::string(what) + "\n" + common::cp866(slotPath(slot));
  screens::ScreenStack* s = screens::stack();
  if (s && !s->currentGameScene()) screens::showErrorInFirstScene(text.c_str());
  common::showError(text.c_str());
}
}  // namespace

bool saveGame(int slot, const char* description) {
  ControlPanel* panel = controlPanel();
  PointerCursor* pointer = pointerCursor();
  InventoryWindow* inventory = inventoryWindow();
  screens::ScreenStack* s = screens::stack();
  const size_t size = currentRecordSize();
  std::vector<uint8_t> record(size, 0);
  for (int i = 0; description && i < kDescriptionSize - 1 && description[i]; ++i) record[size_t(i)] = uint8_t(description[i]);
  if (panel) panel->saveState(record.data() + kPanelOffset);
  if (pointer) pointer->saveState(record.data() + kPointerOffset);
  if (inventory) inventory->saveState(record.data() + kInventoryOffset);
  if (s && size > kSceneOffset) s->firstSceneSaveState(record.data() + kSceneOffset);
  if (writeSlotFile(slot, record.data(), size)) return true;
  reportFault("not create save file", slot);
  return false;
}

bool validRecord(const uint8_t* record, size_t size) {
  if (size < kSceneOffset) return false;
  if (!ControlPanel::validState(record + kPanelOffset) || !PointerCursor::validState(record + kPointerOffset) ||
      !InventoryWindow::validState(record + kInventoryOffset))
    return false;
  if (size == kSceneOffset) return true;
  return size == kFullRecordSize && GameScene::validState(record + kSceneOffset);
}

bool restoreGame(int slot, char* description) {
  const size_t size = currentRecordSize();
  std::vector<uint8_t> record(size, 0);
  if (!readSlotFile(slot, record.data(), size) || !validRecord(record.data(), size)) {
    reportFault("not open restore file", slot);
    return false;
  }
  record[kDescriptionSize - 1] = 0;
  if (description) std::memcpy(description, record.data(), kDescriptionSize);
  if (ControlPanel* panel = controlPanel()) panel->restoreState(record.data() + kPanelOffset);
  if (PointerCursor* pointer = pointerCursor()) pointer->restoreState(record.data() + kPointerOffset);
  if (InventoryWindow* inventory = inventoryWindow()) inventory->restoreState(record.data() + kInventoryOffset);
  if (size > kSceneOffset)
    if (screens::ScreenStack* s = screens::stack()) s->firstSceneRestoreState(record.data() + kSceneOffset);
  return true;
}

}  // namespace scene
