// Loading a scene file's items as its layout describes them. Each load checks the
// item against the layout (a palette's 768 bytes, a picture's width x height x
// frames, a sprite set's frame count and frames) and refuses one that does not
// match with an error box naming it, so that no script reads past an item: the
// scene then goes on without it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "story/kit/layout.h"

namespace story::kit {

const uint8_t* loadPalette(const layout::PaletteItem& item);
const uint8_t* loadPicture(const layout::PictureItem& item);
const uint8_t* loadSprites(const layout::SpriteItem& item);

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
