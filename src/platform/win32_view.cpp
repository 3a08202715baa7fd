/*
 * Fits the game frame into a client area by a whole factor, centres it, maps client points back to
 * game pixels, and enlarges pixel rows by repeating them. fittingScale picks the factor,
 * centredView places the frame with it, clientToGame inverts that placement, and scaleRows fills
 * the destination rows that placement describes.
 */
#include "platform/win32_view.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Division that rounds towards minus infinity, for points left of or above the frame.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// One row widened: every pixel of N bytes written `scale` times.
template <size_t N>
void widenRow(const uint8_t* s, uint8_t* d, int width, int scale) {
  for (int x = 0; x < width; ++x, s += N) {
    for (int k = 0; k < scale; ++k, d += N) std::memcpy(d, s, N);
  }
}

}  // namespace

int fittingScale(int areaWidth, int areaHeight, int width, int height, int maxScale) {
  if (width <= 0 || height <= 0) return 1;
  // Example: area 1366 x 768, frame 320 x 240, maxScale 4 gives min(4, 3) = 3; a maxScale of 0 or
  // below still allows factor 1.
  return std::clamp(std::min(areaWidth / width, areaHeight / height), 1, std::max(maxScale, 1));
}

FrameView centredView(int clientWidth, int clientHeight, int width, int height, int scale) {
  FrameView v;
  v.width = width;
  v.height = height;
  v.scale = std::max(scale, 1);
  // A scaled frame wider than the client area gets offset 0 rather than a negative one, so its
  // left edge stays in view.
  v.left = std::max((clientWidth - width * v.scale) / 2, 0);
  v.top = std::max((clientHeight - height * v.scale) / 2, 0);
  return v;
}

void clientToGame(const FrameView& view, int clientX, int clientY, int& gameX, int& gameY) {
  const int scale = std::max(view.scale, 1);
  // floorDiv keeps points left of the frame negative (client offset -1 at scale 3 gives -1, not 0)
  // before the clamp pulls them onto pixel 0.
  gameX = std::clamp(floorDiv(clientX - view.left, scale), 0, std::max(view.width - 1, 0));
  gameY = std::clamp(floorDiv(clientY - view.top, scale), 0, std::max(view.height - 1, 0));
}

void scaleRows(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int width, int bytesPerPixel, int scale,
               int firstRow, int lastRow) {
  const size_t rowBytes = size_t(width) * size_t(bytesPerPixel) * size_t(scale);
  for (int row = firstRow; row <= lastRow; ++row) {
    const uint8_t* s = src + size_t(row) * size_t(srcPitch);
    // Source row r starts at destination row r * scale; with scale 2, row 5 fills rows 10 and 11.
    uint8_t* first = dst + size_t(row) * size_t(scale) * size_t(dstPitch);
    switch (bytesPerPixel) {
      case 2: widenRow<2>(s, first, width, scale); break;
      case 3: widenRow<3>(s, first, width, scale); break;
      // Any pixel size other than 2 or 3 is copied as 4 bytes.
      default: widenRow<4>(s, first, width, scale); break;
    }
    // The lower rows copy the already widened first row, so each source row is widened only once.
    for (int k = 1; k < scale; ++k) std::memcpy(first + size_t(k) * size_t(dstPitch), first, rowBytes);
  }
}

}  // namespace platform
