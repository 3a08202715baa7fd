// What a scene expects of each item it loads, and the one check of a loaded item
// against it that both the game (as a scene loads its items) and voltool (as it
// checks an archive) make, so that the two agree about which archives are broken:
//   a palette is 768 bytes; a picture is its layer's width x height (x frames);
//   a sprite set has the expected number of frames, each lying inside the set,
//   whole, unpacking (when packed) into the frame buffer, and placed inside its
//   cell; no item may have met a broken code table while unpacking.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "resources/resource_manager.h"

namespace resources {

enum class ItemKind : uint8_t { kPalette, kPicture, kSprites };

constexpr uint32_t kPaletteBytes = 768;

struct ExpectedItem {
  const char* name = nullptr;
  ItemKind kind = ItemKind::kPalette;
  uint32_t bytes = 0;                 // palette and picture: the unpacked size
  int32_t frames = 0;                 // sprite set: its frame count
  int32_t cellWidth = 0, cellHeight = 0;  // sprite set: the cell each frame lies in
  uint32_t buffer = 0;                // sprite set: the frame buffer its frames unpack into
};

// The scene files' expectations, one row per item, as the build writes them from
// the manifests (a generated table).
struct CatalogueRow {
  const char* volume;
  const char* sceneFile;
  ExpectedItem item;
};

// What is wrong with a loaded item (its block from loadItem), or "" when it is
// as expected. Makes no report; `lastUnpackOk` is the manager's verdict on the
// item's own unpacking.
std::string itemFault(ResourceManager& manager, const uint8_t* item, bool lastUnpackOk, const ExpectedItem& expected);

// Loads the expected item from the open scene file and checks it, making no
// report. On success the block (the caller's, freed with freeItem); otherwise
// null with *fault set (and *missing when the scene file lacks the name).
uint8_t* loadChecked(ResourceManager& manager, const ExpectedItem& expected, std::string* fault, bool* missing);

}  // namespace resources
