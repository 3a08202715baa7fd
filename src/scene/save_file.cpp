/*
 * Stores and loads the game's state records, one file per slot. A save gathers the control panel,
 * pointer, inventory and, if the stack has one, the lowest scene's state into one record at fixed
 * offsets. It run-length codes the description and the rest separately, adds a trailer holding the
 * length and a CRC-32, and writes the file through a temporary name that is renamed over the slot.
 * A restore decodes exactly the record size the running game expects and checks every part with
 * its validState before handing any part back. The save directory is module state: the program
 * directory until setSaveDirectory is called.
 */
#include "scene/save_file.h"

#include <cstdio>
#include <cstring>

#include "common/codepage.h"
#include "common/crc32.h"
#include "common/data_files.h"
#include "common/error_report.h"
#include "common/le.h"
#include "platform/file_access.h"
#include "platform/folders.h"
#include "scene/control_panel.h"
#include "scene/game_scene.h"
#include "scene/inventory_window.h"
#include "scene/pointer_cursor.h"
#include "screens/entry_points.h"
#include "screens/screen_stack.h"

namespace scene {
namespace {

// A run header keeps its count in six bits, so 63 is the longest run one pair can hold.
constexpr int kMaxRun = 63;
// Any byte with both top bits set reads as a run header, so such a byte is always written as a
// pair, even when it occurs alone.
constexpr uint8_t kRunMark = 0xC0;

std::string g_saveDirectory;
bool g_saveDirectorySet = false;
bool g_createWhenSaving = false;
constexpr unsigned kPrivateFolder = 0700;

constexpr uint8_t kTrailerMagic[4] = {'K', 'V', 'S', 'V'};

bool validSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }

// The longest file a record of `size` bytes can take: every byte coded as a pair,
// then the trailer.
size_t longestFile(size_t size) { return 2 * size + kTrailerSize; }

// The size cap is the longest file a record of `size` bytes can code to.
bool readFile(int slot, size_t size, std::vector<uint8_t>& file) {
  return platform::readRegularFile(slotPath(slot), longestFile(size), file) == platform::ReadResult::kOk;
}

// All four fields must match. The CRC is taken over the decoded record, so the trailer can only be
// checked after decoding.
bool trailerMatches(const uint8_t* trailer, const uint8_t* record, size_t size) {
  return std::memcmp(trailer, kTrailerMagic, 4) == 0 && common::readLe32(trailer + 4) == kTrailerVersion &&
         common::readLe32(trailer + 8) == size && common::readLe32(trailer + 12) == common::crc32(record, size);
}

}  // namespace

const std::string& saveDirectory() { return g_saveDirectorySet ? g_saveDirectory : common::programDirectory(); }

void setSaveDirectory(std::string directory, bool createWhenSaving) {
  // The '/' lets slotPath append the file name directly. An empty directory stays empty, which
  // gives bare names such as "save1".
  if (!directory.empty() && directory.back() != '/') directory.push_back('/');
  g_saveDirectory = std::move(directory);
  g_saveDirectorySet = true;
  g_createWhenSaving = createWhenSaving;
}

std::string slotPath(int slot) { return saveDirectory() + "save" + std::to_string(slot); }

// ---- Run-length code ------------------------------------------------------

void encodeRuns(const uint8_t* bytes, size_t n, std::vector<uint8_t>& out) {
  // Example: bytes 05 05 05 C3 code to C3 05 C1 C3, that is, a run of three 05s, then the single
  // C3 as a run of one.
  size_t i = 0;
  while (i < n) {
    const uint8_t v = bytes[i];
    size_t r = 1;
    while (r < size_t(kMaxRun) && i + r < n && bytes[i + r] == v) ++r;
    // A single byte below 0xC0 is written bare.
    if (r > 1 || (v & kRunMark) == kRunMark) out.push_back(uint8_t(kRunMark + r));
    out.push_back(v);
    i += r;
  }
}

// This decoder is lenient. A run header at the end of the input stops decoding, a run longer than
// the space left is cut short, and a header of 0xC0 uses up its value byte while storing nothing.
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

bool decodeRunsExactly(const uint8_t* in, size_t inSize, size_t& pos, uint8_t* out, size_t n) {
  size_t stored = 0;
  while (stored < n) {
    if (pos >= inSize) return false;
    const uint8_t b = in[pos++];
    size_t count = 1;
    uint8_t value = b;
    if ((b & kRunMark) == kRunMark) {
      if (pos >= inSize) return false;
      count = b & 0x3F;
      value = in[pos++];
    }
    // A run that would pass n makes the whole decode fail. The encoder never lets a run cross the
    // description boundary, so a run that does so marks a file this code did not write.
    if (count > n - stored) return false;
    std::memset(out + stored, value, count);
    stored += count;
  }
  return true;
}

// ---- Slot files -----------------------------------------------------------

std::vector<uint8_t> encodeSlotFile(const uint8_t* record, size_t size) {
  std::vector<uint8_t> file;
  file.reserve(longestFile(size));
  // The description is coded on its own, so no run spans it and the states. That lets
  // readSlotDescription decode the first 20 bytes without knowing how long the rest is. A record
  // shorter than 20 bytes becomes all head.
  const size_t head = std::min(size, size_t(kDescriptionSize));
  encodeRuns(record, head, file);
  encodeRuns(record + head, size - head, file);
  uint8_t trailer[kTrailerSize];
  std::memcpy(trailer, kTrailerMagic, 4);
  common::writeLe32(trailer + 4, kTrailerVersion);
  common::writeLe32(trailer + 8, uint32_t(size));
  common::writeLe32(trailer + 12, common::crc32(record, size));
  file.insert(file.end(), trailer, trailer + kTrailerSize);
  return file;
}

bool decodeSlotFile(const std::vector<uint8_t>& file, uint8_t* record, size_t size) {
  size_t pos = 0;
  const size_t head = std::min(size, size_t(kDescriptionSize));
  if (!decodeRunsExactly(file.data(), file.size(), pos, record, head) ||
      !decodeRunsExactly(file.data(), file.size(), pos, record + head, size - head))
    return false;
  // Zero bytes left means an older file with no trailer. Anything else must be exactly one trailer
  // that matches. A file holding a record of a different size leaves other bytes here and is
  // refused.
  const size_t rest = file.size() - pos;
  return rest == 0 || (rest == kTrailerSize && trailerMatches(file.data() + pos, record, size));
}

bool writeSlotFile(int slot, const uint8_t* record, size_t size) {
  // A record must at least hold the description.
  if (!validSlot(slot) || size < size_t(kDescriptionSize)) return false;
  const std::vector<uint8_t> coded = encodeSlotFile(record, size);
  const std::string path = slotPath(slot), fresh = path + ".new";
  if (g_createWhenSaving && !platform::makeDirectories(saveDirectory(), kPrivateFolder)) return false;
  // A "saveN.new" left by a run that died while saving, or put there by anyone,
  // goes first: the new file is then created, never opened through a link.
  platform::removeName(fresh);
  std::FILE* f = platform::createExclusively(fresh);
  if (!f) return false;
  bool ok = std::fwrite(coded.data(), 1, coded.size(), f) == coded.size();
  // Each call comes before `&& ok`, so the flush and the close still run after a failed write.
  ok = (std::fflush(f) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  // The rename happens only after a complete write and close. Until then the old slot file stays
  // as it was.
  if (ok) ok = platform::replaceFile(fresh, path);
  if (!ok) platform::removeName(fresh);
  return ok;
}

bool readSlotFile(int slot, uint8_t* record, size_t size) {
  std::vector<uint8_t> file;
  if (!validSlot(slot) || !readFile(slot, size, file)) return false;
  // Decoding goes into a zeroed scratch buffer, so the caller's record is left untouched when the
  // file is refused.
  std::vector<uint8_t> decoded(size, 0);
  if (!decodeSlotFile(file, decoded.data(), size)) return false;
  std::memcpy(record, decoded.data(), size);
  return true;
}

bool readSlotDescription(int slot, char* description) {
  std::vector<uint8_t> file;
  // This reads with the cap for a full record whatever the current game holds, since only the head
  // is needed.
  if (!validSlot(slot) || !readFile(slot, kFullRecordSize, file)) return false;
  uint8_t bytes[kDescriptionSize] = {};
  size_t pos = 0;
  // A short file still counts as success: bytes it does not reach stay zero. The last byte is then
  // forced to 0, which keeps at most 19 characters.
  decodeRuns(file.data(), file.size(), pos, bytes, sizeof bytes);
  bytes[kDescriptionSize - 1] = 0;
  std::memcpy(description, bytes, sizeof bytes);
  return true;
}

void deleteSlotFile(int slot) {
  if (validSlot(slot)) platform::removeName(slotPath(slot));  // a missing file is fine
}

// ---- Saving and restoring the game ---------------------------------------

size_t currentRecordSize() {
  // With no stack, or no scene state, the record is just the 308-byte head.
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
  // While no game scene is current, the report is also sent to the first scene, and it always goes
  // to showError.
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
  // At most 19 characters are copied. The zero-filled record ends them, and a null description
  // leaves the field empty.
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
  // Example: a size of 308 needs the panel, pointer and inventory to pass; 8736 needs the scene as
  // well; any other size is refused.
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
  // The stored description is terminated before it is copied out, whatever the file held.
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
