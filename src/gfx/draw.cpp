/*
 * Primitives that clip to the 320 x 240 picture and write straight into the pixel array an Image
 * points to. clipRect reduces a rectangle to its visible inclusive corners, and fills, copies and
 * shading then walk only those rows and columns. The FrameBuffer is looked up from the current
 * DisplayDevice at every call, and the scene picture is whatever pointer setSceneBuffer last
 * stored.
 */
#include "gfx/draw.h"

#include <algorithm>
#include <cstring>

#include "common/instance.h"
#include "display/display_device.h"

namespace gfx {
namespace {

constexpr int W = common::kScreenWidth;
constexpr int H = common::kScreenHeight;

// The visible part of a rectangle; false when nothing of it is visible.
struct Clip {
  int x0, y0, x1, y1;
};
bool clipRect(int x, int y, int w, int h, Clip& c) {
  const int x1 = x + w - 1, y1 = y + h - 1;
  // x = -5 with w = 20 gives columns 0 to 14; a zero or negative size is rejected even when its
  // corner is on screen.
  if (x1 < 0 || x > W - 1 || y1 < 0 || y > H - 1 || w <= 0 || h <= 0) return false;
  c = {std::max(x, 0), std::max(y, 0), std::min(x1, W - 1), std::min(y1, H - 1)};
  return true;
}

}  // namespace

Image frameBuffer() {
  display::DisplayDevice* d = common::Instance<display::DisplayDevice>::get();
  return Image{d ? d->frameBuffer() : nullptr};
}

namespace {
uint8_t* g_sceneBuffer = nullptr;
}

Image sceneBuffer() { return Image{g_sceneBuffer}; }
void setSceneBuffer(uint8_t* pixels) { g_sceneBuffer = pixels; }

void fillRect(Image img, int x, int y, int w, int h, uint8_t c) {
  Clip k;
  if (!img.pixels || !clipRect(x, y, w, h, k)) return;
  for (int row = k.y0; row <= k.y1; ++row) std::memset(img.pixels + row * W + k.x0, c, size_t(k.x1 - k.x0 + 1));
}

void copyTransparent(Image img, int x, int y, int w, int h, const uint8_t* pixels) {
  Clip k;
  if (!img.pixels || !pixels || !clipRect(x, y, w, h, k)) return;
  for (int row = k.y0; row <= k.y1; ++row) {
    // Source rows keep their full width w; clipping skips row - y rows and k.x0 - x columns, so x
    // = -5 starts at source column 5.
    const uint8_t* src = pixels + size_t(row - y) * size_t(w) + size_t(k.x0 - x);
    uint8_t* dst = img.pixels + row * W + k.x0;
    for (int col = 0; col <= k.x1 - k.x0; ++col)
      if (src[col]) dst[col] = src[col];
  }
}

void shadeRect(Image img, int x, int y, int w, int h) {
  display::DisplayDevice* d = common::Instance<display::DisplayDevice>::get();
  Clip k;
  if (!img.pixels || !d || !clipRect(x, y, w, h, k)) return;
  const int32_t* shade = d->shadeTable();
  for (int row = k.y0; row <= k.y1; ++row) {
    uint8_t* p = img.pixels + row * W;
    // Each pixel is replaced by its shade-table entry, so shading the same area twice darkens it
    // twice.
    for (int col = k.x0; col <= k.x1; ++col) p[col] = uint8_t(shade[p[col]]);
  }
}

void drawHLine(Image img, int x, int y, int w, uint8_t c) {
  if (!img.pixels || y < 0 || y > H - 1 || w <= 0 || x + w - 1 < 0 || x > W - 1) return;
  const int a = std::max(x, 0), b = std::min(x + w - 1, W - 1);
  std::memset(img.pixels + y * W + a, c, size_t(b - a + 1));
}

void drawVLine(Image img, int x, int y, int h, uint8_t c) {
  if (!img.pixels || x < 0 || x > W - 1 || h <= 0 || y + h - 1 < 0 || y > H - 1) return;
  const int a = std::max(y, 0), b = std::min(y + h - 1, H - 1);
  for (int row = a; row <= b; ++row) img.pixels[row * W + x] = c;
}

void drawFrameRect(Image img, int x, int y, int w, int h, uint8_t c) {
  drawHLine(img, x, y, w, c);
  drawHLine(img, x, y + h - 1, w, c);
  drawVLine(img, x, y, h, c);
  drawVLine(img, x + w - 1, y, h, c);
}

void drawBevel(Image img, int x, int y, int w, int h, uint8_t light, uint8_t dark) {
  // The bevel lies one pixel outside the rectangle, light on the top and left and dark below and
  // on the right; only the horizontal lines reach the corners.
  drawHLine(img, x - 1, y - 1, w + 2, light);
  drawHLine(img, x - 1, y + h, w + 2, dark);
  drawVLine(img, x - 1, y, h, light);
  drawVLine(img, x + w, y, h, dark);
}

}  // namespace gfx
