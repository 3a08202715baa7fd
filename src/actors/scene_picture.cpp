/*
 * Rebuilds part of the SceneBuffer: the clipped rectangle is cleared to 0, then each layer-list
 * entry's picture is painted over it in list order, so later entries cover earlier ones and pixels
 * of value 0 let what lies below show.
 */
#include "actors/scene_picture.h"

#include <algorithm>
#include <cstring>

#include "actors/layer_list.h"
#include "gfx/draw.h"

namespace actors {
namespace {
constexpr int W = common::kScreenWidth;
constexpr int H = common::kScreenHeight;
}  // namespace

int redrawSceneRect(int x0, int y0, int x1, int y1) {
  if (x0 >= x1 || y0 >= y1 || x1 < 0 || x0 > W - 1 || y1 < 0 || y0 > H - 1) return -1;
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  // Clipping to W - 1 and H - 1 keeps the bounds inclusive for the row and column loops below.
  x1 = std::min(x1, W - 1);
  y1 = std::min(y1, H - 1);
  const LayerList& list = layerList();
  const int count = list.count();
  gfx::Image scene = gfx::sceneBuffer();
  // This returns before anything is cleared, so with an empty list or no buffer the old pixels
  // stay.
  if (count <= 0 || !scene.pixels) return -1;
  for (int row = y0; row <= y1; ++row) std::memset(scene.pixels + row * W + x0, 0, size_t(x1 - x0 + 1));
  for (int i = 0; i < count; ++i) {
    const Actor* a = list.entries[i];
    if (!a || !a->picture || !a->rect) continue;
    const common::ScreenRect r = *a->rect;
    if (r.width <= 0 || r.height <= 0) continue;
    if (r.x + r.width - 1 < x0 || r.x > x1 || r.y + r.height - 1 < y0 || r.y > y1) continue;
    // Copy only the overlap, keeping the picture aligned with its rectangle.
    const int ax = std::max<int>(r.x, x0), bx = std::min<int>(r.x + r.width - 1, x1);
    const int ay = std::max<int>(r.y, y0), by = std::min<int>(r.y + r.height - 1, y1);
    for (int row = ay; row <= by; ++row) {
      // Pictures are row-major with stride r.width; for an actor at r.x = 10 clipped at ax = 12,
      // each row is read from two bytes in.
      const uint8_t* src = a->picture + size_t(row - r.y) * size_t(r.width) + size_t(ax - r.x);
      uint8_t* dst = scene.pixels + row * W + ax;
      for (int col = 0; col <= bx - ax; ++col)
        if (src[col]) dst[col] = src[col];
    }
  }
  return 0;
}

}  // namespace actors
