// Types shared by every subsystem: the picture size, text pages, routines.
#pragma once
#include <cstdint>

namespace common {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;
constexpr int kImageSize = kScreenWidth * kScreenHeight;  // FrameBuffer and SceneBuffer bytes

// A text page: a table of line strings ended by a null entry.
using PageLines = const char* const*;

// A routine without arguments: timed routines, exit routines, hooks, handlers.
using Routine = int32_t (*)();

// A screen rectangle as the layer records keep it.
struct ScreenRect {
  int16_t x = 0, y = 0, width = 0, height = 0;
};

}  // namespace common
