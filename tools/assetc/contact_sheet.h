// Contact sheets: every picture, sprite set and palette of one scene file drawn
// onto one PNG with a palette of that scene file, each piece labelled with its
// item name, so the art can be looked at without running the game.
#pragma once
#include <string>

#include "palette_convention.h"

namespace assetc {

struct ContactSheetRequest {
  std::string volumePath;  // e.g. build/BEGIN.VOL
  std::string sceneFile;   // e.g. MAIN.SZN
  std::string paletteItem; // the palette to show the art with; empty: the first in the scene file
  const Palette* fallbackPalette = nullptr;  // when the scene file holds no palette
  int scale = 2;
  std::string outPath;
};

// False with *error when the volume, the scene file or an item cannot be read.
bool renderContactSheet(const ContactSheetRequest& request, std::string* error);

// The width a plain picture of `size` bytes is shown with (pictures carry no size):
// 320 when it divides, else the divisor nearest to a 4:3 shape.
int guessPictureWidth(size_t size);

}  // namespace assetc
