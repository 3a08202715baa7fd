#include "story/kit/items.h"

#include "common/error_report.h"
#include "common/instance.h"
#include "resources/item_block.h"
#include "resources/resource_manager.h"
#include "story/kit/context.h"

namespace story::kit {
namespace {

std::vector<LoadRecord> g_records;

// The scene file the loads come from, for the detailed report.
std::string sceneFileName(const resources::ResourceManager* m) {
  return m ? m->volumeName() + " / " + m->sceneFileName() : std::string("no scene file");
}

// Loads and checks the item; a refused one is reported (the box names it) and
// comes back as null.
uint8_t* loadAndJudge(const resources::ExpectedItem& item) {
  resources::ResourceManager* m = common::Instance<resources::ResourceManager>::get();
  std::string fault = "no resource manager";
  bool missing = true;
  uint8_t* block = m ? resources::loadChecked(*m, item, &fault, &missing) : nullptr;
  g_records.push_back({item.name, block != nullptr, block ? "" : fault});
  if (block) return block;
  const std::string detail = sceneFileName(m) + ": " + item.name + ": " + fault;
  common::reportDetail(detail.c_str());
  const std::string text = missing ? std::string("In Szena not found sprite") : std::string("Bad item ") + item.name;
  common::showError(text.c_str());
  return nullptr;
}

// The same for an item of the scene: it is freed when the scene leaves.
const uint8_t* loadForScene(const resources::ExpectedItem& item) {
  uint8_t* block = loadAndJudge(item);
  if (block) keepLoaded(block);
  return block;
}

}  // namespace

resources::ExpectedItem expected(const layout::PaletteItem& item) {
  return {.name = item.name, .kind = resources::ItemKind::kPalette, .bytes = layout::PaletteItem::kBytes};
}

resources::ExpectedItem expected(const layout::PictureItem& item) {
  return {.name = item.name, .kind = resources::ItemKind::kPicture, .bytes = item.bytes()};
}

resources::ExpectedItem expected(const layout::SpriteItem& item) {
  return {.name = item.name,
          .kind = resources::ItemKind::kSprites,
          .frames = item.frames,
          .cellWidth = item.cellWidth,
          .cellHeight = item.cellHeight,
          .buffer = item.buffer};
}

const uint8_t* loadPalette(const layout::PaletteItem& item) { return loadForScene(expected(item)); }
const uint8_t* loadPicture(const layout::PictureItem& item) { return loadForScene(expected(item)); }
const uint8_t* loadSprites(const layout::SpriteItem& item) { return loadForScene(expected(item)); }
const uint8_t* loadKeptSprites(const layout::SpriteItem& item) { return loadAndJudge(expected(item)); }

const std::vector<LoadRecord>& loadRecords() { return g_records; }
void clearLoadRecords() { g_records.clear(); }

}  // namespace story::kit
