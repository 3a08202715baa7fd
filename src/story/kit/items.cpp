#include "story/kit/items.h"

#include "common/error_report.h"
#include "resources/item_block.h"
#include "resources/sprite_set.h"
#include "story/kit/context.h"

namespace story::kit {
namespace {

std::vector<LoadRecord> g_records;

// Keeps the item, or reports the fault and frees it.
const uint8_t* judge(const char* name, uint8_t* block, const std::string& fault) {
  if (!block) {
    g_records.push_back({name, false, "not in the scene file"});
    return nullptr;
  }
  if (fault.empty()) {
    g_records.push_back({name, true, ""});
    return block;
  }
  g_records.push_back({name, false, fault});
  const std::string text = std::string("Bad item ") + name;
  common::showError(text.c_str());
  return nullptr;  // the block stays on the scene's list and is freed with the rest
}

std::string sizeFault(size_t have, size_t want) {
  if (have == want) return "";
  return std::to_string(have) + " bytes, not " + std::to_string(want);
}

}  // namespace

const uint8_t* loadPalette(const layout::PaletteItem& item) {
  uint8_t* block = load(item.name);
  return judge(item.name, block, block ? sizeFault(resources::itemSize(block), layout::PaletteItem::kBytes) : "");
}

const uint8_t* loadPicture(const layout::PictureItem& item) {
  uint8_t* block = load(item.name);
  return judge(item.name, block, block ? sizeFault(resources::itemSize(block), item.bytes()) : "");
}

const uint8_t* loadSprites(const layout::SpriteItem& item) {
  uint8_t* block = load(item.name);
  if (!block) return judge(item.name, block, "");
  const size_t size = resources::itemSize(block);
  const int frames = resources::spriteFrameCount(block, size);
  std::string fault;
  if (frames != item.frames) fault = std::to_string(frames) + " frames, not " + std::to_string(item.frames);
  for (int i = 0; fault.empty() && i < frames; ++i) {
    resources::FrameLocation where;
    if (resources::locateFrame(block, size, i, &where) != resources::FrameFault::kNone)
      fault = "frame " + std::to_string(i) + " lies outside the set";
  }
  return judge(item.name, block, fault);
}

const std::vector<LoadRecord>& loadRecords() { return g_records; }
void clearLoadRecords() { g_records.clear(); }

}  // namespace story::kit
