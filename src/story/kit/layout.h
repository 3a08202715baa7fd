// A scene file's items as its manifest describes them. The header of each scene's
// layout (layout/sz03.h, ...) is written by the build from the scene's manifest, so
// a layer's rectangle, a picture's frame count or a sprite set's frame buffer is
// stated once, in assets/scenes/; scripts load and place their items through these.
#pragma once
#include <cstdint>

namespace story::layout {

struct PaletteItem {
  const char* name;
  static constexpr uint32_t kBytes = 768;
};

// A picture shown in a layer rectangle; a picture of several frames holds them
// one under another, each width x height bytes.
struct PictureItem {
  const char* name;
  int16_t x, y, width, height;
  int32_t frames;
  constexpr uint32_t frameBytes() const { return uint32_t(width) * uint32_t(height); }
  constexpr uint32_t bytes() const { return frameBytes() * uint32_t(frames); }
};

// A sprite set: frames packed in cells of one size, unpacked into a frame buffer
// of `buffer` bytes; (x, y) is where the script shows its cell, if it has a place.
struct SpriteItem {
  const char* name;
  int16_t x, y;
  int16_t cellWidth, cellHeight;
  int32_t frames;
  uint32_t buffer;
};

}  // namespace story::layout
