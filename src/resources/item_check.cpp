/*
 * Checks a loaded item against its ExpectedItem and turns any mismatch into a short text, where an
 * empty string means no fault. loadChecked loads the item while capturing error reports and tells
 * a name missing from the scene file apart from other load failures. It then passes the block to
 * itemFault, which checks the unpack verdict and then the size or, for sprite sets, every frame
 * through spritesFault and placeFault. A block that fails is freed here; a block that passes goes
 * to the caller.
 */
#include "resources/item_check.h"

#include <vector>

#include "common/error_report.h"
#include "common/le.h"
#include "resources/item_block.h"
#include "resources/sprite_set.h"

namespace resources {
namespace {

std::string sizeFault(size_t have, size_t want) {
  if (have == want) return "";
  return std::to_string(have) + " bytes, not " + std::to_string(want);
}

// The frame's header against its cell and the frame buffer.
std::string placeFault(const uint8_t* header, const ExpectedItem& e) {
  // Offsets and size are signed 16-bit values at the start of the frame header. Example: a 10x20
  // frame at 5,5 fits a 16x32 cell, since 15 and 25 are within it, and needs kFrameHeaderSize +
  // 200 bytes of buffer.
  const int dx = common::readLe16s(header), dy = common::readLe16s(header + 2);
  const int width = common::readLe16s(header + 4), height = common::readLe16s(header + 6);
  if (dx < 0 || dy < 0 || width < 0 || height < 0 || dx + width > e.cellWidth || dy + height > e.cellHeight)
    return "a " + std::to_string(width) + "x" + std::to_string(height) + " frame at " + std::to_string(dx) + "," +
           std::to_string(dy) + " outside its " + std::to_string(e.cellWidth) + "x" + std::to_string(e.cellHeight) +
           " cell";
  if (kFrameHeaderSize + size_t(width) * size_t(height) > e.buffer)
    return "larger than the frame buffer of " + std::to_string(e.buffer) + " bytes";
  return "";
}

std::string spritesFault(ResourceManager& m, const uint8_t* set, const ExpectedItem& e) {
  const size_t size = itemSize(set);
  const int frames = spriteFrameCount(set, size);
  if (frames < 0) return "not a sprite set";
  if (frames != e.frames) return std::to_string(frames) + " frames, not " + std::to_string(e.frames);
  // Each frame is loaded into a buffer of exactly the expected size, and the first frame that
  // fails ends the check.
  std::vector<uint8_t> buffer(e.buffer);
  for (int i = 0; i < frames; ++i) {
    const uint8_t* header = nullptr;
    // Reports made while this frame loads are kept for the fault text instead of being shown.
    common::ErrorCapture reports;
    if (!m.Zagr_sprt_volume(set, i, &header, buffer.data(), buffer.size()) || !header)
      return "frame " + std::to_string(i) + " does not load (" + reports.texts() + ")";
    if (const std::string place = placeFault(header, e); !place.empty())
      return "frame " + std::to_string(i) + ": " + place;
  }
  return "";
}

}  // namespace

std::string itemFault(ResourceManager& m, const uint8_t* item, bool lastUnpackOk, const ExpectedItem& e) {
  if (!item) return "not loaded";
  // The unpack verdict is checked before any size or frame check.
  if (!lastUnpackOk) return "does not unpack (a broken code table)";
  switch (e.kind) {
    case ItemKind::kPalette: return sizeFault(itemSize(item), kPaletteBytes);
    case ItemKind::kPicture: return sizeFault(itemSize(item), e.bytes);
    case ItemKind::kSprites: return spritesFault(m, item, e);
  }
  return "of an unknown kind";
}

uint8_t* loadChecked(ResourceManager& m, const ExpectedItem& e, std::string* fault, bool* missing) {
  *missing = false;
  uint8_t* block = nullptr;
  std::string reported;
  bool unpacked = true;
  {
    // The capture spans only loadItem, so its texts belong to this load alone.
    common::ErrorCapture reports;
    block = m.loadItem(e.name);
    unpacked = m.lastUnpackOk();
    reported = reports.texts();
  }
  // A missing name is recognised only by the exact text of the manager's report; any other report
  // becomes the fault as it stands.
  if (!block) {
    *missing = reported == "In Szena not found sprite";
    *fault = *missing ? "not in the scene file" : reported;
    return nullptr;
  }
  *fault = itemFault(m, block, unpacked, e);
  if (fault->empty()) return block;
  // The caller gets no block when there is a fault, so the block is freed here.
  freeItem(block);
  return nullptr;
}

}  // namespace resources
