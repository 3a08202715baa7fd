// Loading a scene file's items as its layout describes them. Each load checks the
// item against the layout (a palette's 768 bytes, a picture's width x height x
// frames, a sprite set's frame count and every frame: inside the set, whole,
// fitting the frame buffer and the cell) and refuses one that does not match with
// an error box naming it ("Bad item P03-F0-1.VGA"; an item missing from the scene
// file is the resource manager's "In Szena not found sprite") and a detailed
// report, so that no script reads past an item: the scene then goes on without it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "resources/item_check.h"
#include "story/kit/layout.h"

namespace story::kit {

// Items of the scene on screen, freed when it leaves.
const uint8_t* loadPalette(const layout::PaletteItem& item);
const uint8_t* loadPicture(const layout::PictureItem& item);
const uint8_t* loadSprites(const layout::SpriteItem& item);
// A sprite set kept beyond the scene (Ned's): the caller frees it with freeItem.
const uint8_t* loadKeptSprites(const layout::SpriteItem& item);

// What the layout says of an item, in the terms of the check.
resources::ExpectedItem expected(const layout::PaletteItem& item);
resources::ExpectedItem expected(const layout::PictureItem& item);
resources::ExpectedItem expected(const layout::SpriteItem& item);

// What the loads of the scene on screen found, for the test that enters every
// scene with the built data: one entry per load since the scene began.
struct LoadRecord {
  std::string name;
  bool ok;           // found, and as the layout says
  std::string fault;  // why not
};
const std::vector<LoadRecord>& loadRecords();
void clearLoadRecords();

}  // namespace story::kit
