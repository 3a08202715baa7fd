/*
 * Converts palette indices to desktop pixels through a 256-entry table and copies the FrameBuffer
 * row by row into the locked platform surface. The table is rebuilt by create, the palette setters
 * and applyBrightness. create must run first: it fixes the bytes per pixel and the channel shifts
 * the table is built from, and a zero byte count makes convertFrame return at once. A table
 * rebuild, a window move or a failed lock marks every row dirty; otherwise only rows that differ
 * from the last converted copy are written.
 */
#include "display/display_device.h"

#include <algorithm>
#include <cstring>

#include "common/instance.h"

namespace display {
namespace {

// The index of the highest set bit, or -1 for an empty mask; for 0xF800 it is 15.
int highestBit(uint32_t m) {
  int t = -1;
  for (int i = 0; i < 32; ++i)
    if (m & (1u << i)) t = i;
  return t;
}

// The component's top bits land at the top of the channel mask.
uint32_t packPart(uint8_t c, uint32_t mask, int shift) {
  if (mask == 0) return 0;
  // The byte becomes a 16-bit value shifted so its top meets the mask's top bit; create makes the
  // shift 15 minus that bit. For green mask 0x07E0 the shift is 5, so 255 gives 0xFF00 >> 5 =
  // 0x7F8, masked to 0x7E0.
  uint32_t v = uint32_t(c) * 256;
  v = shift >= 0 ? v >> shift : v << -shift;
  return v & mask;
}

}  // namespace

DisplayDevice::DisplayDevice() { common::Instance<DisplayDevice>::install(this); }

DisplayDevice::~DisplayDevice() {
  release();
  common::Instance<DisplayDevice>::uninstall(this);
}

int DisplayDevice::create(platform::Platform* platform) {
  platform_ = platform;
  if (!platform) return 0;
  desktop_ = platform->desktop();
  const platform::PixelFormat& f = desktop_.format;
  switch (f.bitsPerPixel) {
    case 16:
      shifts_[0] = 15 - highestBit(f.redMask);
      shifts_[1] = 15 - highestBit(f.greenMask);
      shifts_[2] = 15 - highestBit(f.blueMask);
      bytesPerPixel_ = 2;
      break;
    case 24:
    case 32:
      // Only a red mask of exactly 0xFF0000 keeps blue in the low byte; any other mask packs red
      // into the low byte.
      redFirst_ = f.redMask != 0xFF0000;
      bytesPerPixel_ = f.bitsPerPixel / 8;
      break;
    default:
      release();
      return 0;
  }
  rebuildPixels();
  return 1;
}

void DisplayDevice::release() { bytesPerPixel_ = 0; }

void DisplayDevice::setShownRgb(int i, uint8_t r, uint8_t g, uint8_t b) {
  shownRgb_[size_t(i) * 3] = r;
  shownRgb_[size_t(i) * 3 + 1] = g;
  shownRgb_[size_t(i) * 3 + 2] = b;
}

void DisplayDevice::rebuildPixels() {
  allDirty_ = true;
  const platform::PixelFormat& f = desktop_.format;
  for (int i = 0; i < 256; ++i) {
    const uint8_t r = shownRgb_[size_t(i) * 3], g = shownRgb_[size_t(i) * 3 + 1], b = shownRgb_[size_t(i) * 3 + 2];
    if (bytesPerPixel_ == 2) {
      pixel_[size_t(i)] = packPart(r, f.redMask, shifts_[0]) | packPart(g, f.greenMask, shifts_[1]) |
                          packPart(b, f.blueMask, shifts_[2]);
    } else if (redFirst_) {
      pixel_[size_t(i)] = uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16);  // bytes r, g, b, 0
    } else {
      pixel_[size_t(i)] = uint32_t(b) | (uint32_t(g) << 8) | (uint32_t(r) << 16);  // bytes b, g, r, 0
    }
  }
}

int DisplayDevice::setScenePalette(const uint8_t* rgb) {
  if (!rgb) return 0;
  for (int i = 0; i < 256; ++i) {
    // Each channel is scaled by its own factor: 200 in all three channels gives 132, 110 and 165.
    // The shade entry is the nearest of entries 0 to 254 to that colour by squared distance, the
    // lowest index winning ties.
    const int r = rgb[i * 3] * kShadeFactor * 42 / 3500;
    const int g = rgb[i * 3 + 1] * kShadeFactor / 100;
    const int b = rgb[i * 3 + 2] * kShadeFactor * 42 / 2800;
    int best = 200000, found = 0;
    for (int j = 0; j < 255; ++j) {
      const int dr = r - rgb[j * 3], dg = g - rgb[j * 3 + 1], db = b - rgb[j * 3 + 2];
      const int d = dr * dr + dg * dg + db * db;
      if (d < best) {
        best = d;
        found = j;
      }
    }
    shade_[size_t(i)] = found;
  }
  std::memcpy(base_.data(), rgb, base_.size());
  applyBrightness();
  brightness_ = 100;
  return 1;
}

void DisplayDevice::applyBrightness() {
  for (int i = 0; i < 768; ++i) shownRgb_[size_t(i)] = uint8_t(base_[size_t(i)] * brightness_ / 100);
  rebuildPixels();
}

void DisplayDevice::setShownPalette(const uint8_t* bgr) {
  if (!bgr) return;
  for (int i = 0; i < 256; ++i) setShownRgb(i, bgr[i * 3 + 2], bgr[i * 3 + 1], bgr[i * 3]);
  rebuildPixels();
}

void DisplayDevice::shownColour(int i, uint8_t& r, uint8_t& g, uint8_t& b) const {
  i &= 255;
  r = shownRgb_[size_t(i) * 3];
  g = shownRgb_[size_t(i) * 3 + 1];
  b = shownRgb_[size_t(i) * 3 + 2];
}

uint32_t DisplayDevice::desktopPixel(int i) const { return pixel_[size_t(i & 255)]; }

int DisplayDevice::present() {
  // The pointer is drawn into the FrameBuffer itself, so the rows it covers differ from the
  // presented copy and get converted.
  if (pointer_) pointer_->drawPointer(frame_.data());
  convertFrame();
  return 1;
}

void DisplayDevice::convertFrame() {
  if (!platform_ || bytesPerPixel_ == 0) return;
  const int X = originX_, Y = originY_, W = desktop_.width, H = desktop_.height;
  const int w = common::kScreenWidth, h = common::kScreenHeight;
  if (X >= W || X + w - 1 < 0 || Y >= H || Y + h - 1 < 0) return;
  // sx and sy are the frame's first visible column and row: at X = -10 the desktop columns start
  // at 0 and the frame at column 10.
  const int sx = X < 0 ? -X : 0, sy = Y < 0 ? -Y : 0;
  const int x0 = std::max(X, 0), x1 = std::min(X + w - 1, W - 1);
  const int y0 = std::max(Y, 0), y1 = std::min(Y + h - 1, H - 1);
  if (X != presentedX_ || Y != presentedY_) allDirty_ = true;
  platform::LockedSurface s;
  if (!platform_->lockSurface(s)) {
    allDirty_ = true;  // this frame is skipped; the next one writes everything
    return;
  }
  const int columns = x1 - x0 + 1;
  // Starts as an empty range with first after last, which is the pair unlockSurface receives when
  // no row changed.
  int firstWritten = y1 + 1, lastWritten = y0 - 1;
  for (int row = y0; row <= y1; ++row) {
    const int frameRow = sy + row - y0;
    if (!allDirty_ && !rowChanged(frameRow)) continue;
    firstWritten = std::min(firstWritten, row);
    lastWritten = row;
    // The whole frame row is stored as presented, not only its visible columns, so rowChanged
    // compares whole rows.
    std::memcpy(presented_.data() + size_t(frameRow) * size_t(w), frame_.data() + size_t(frameRow) * size_t(w),
                size_t(w));
    const uint8_t* src = frame_.data() + size_t(frameRow) * size_t(w) + size_t(sx);
    uint8_t* dst = s.pixels + size_t(row) * size_t(s.pitch) + size_t(x0) * size_t(bytesPerPixel_);
    switch (bytesPerPixel_) {
      case 2: {
        uint16_t* d = reinterpret_cast<uint16_t*>(dst);
        for (int c = 0; c < columns; ++c) d[c] = uint16_t(pixel_[src[c]]);
        break;
      }
      case 3:
        for (int c = 0; c < columns; ++c) {
          const uint32_t p = pixel_[src[c]];
          dst[c * 3] = uint8_t(p);
          dst[c * 3 + 1] = uint8_t(p >> 8);
          dst[c * 3 + 2] = uint8_t(p >> 16);
        }
        break;
      default: {
        uint32_t* d = reinterpret_cast<uint32_t*>(dst);
        for (int c = 0; c < columns; ++c) d[c] = pixel_[src[c]];
        break;
      }
    }
  }
  platform_->unlockSurface(firstWritten, lastWritten);
  // Cleared only after a completed pass, together with the position that pass used, so a later
  // move forces a full rewrite.
  allDirty_ = false;
  presentedX_ = X;
  presentedY_ = Y;
}

bool DisplayDevice::rowChanged(int row) const {
  const size_t at = size_t(row) * size_t(common::kScreenWidth);
  return std::memcmp(frame_.data() + at, presented_.data() + at, size_t(common::kScreenWidth)) != 0;
}

}  // namespace display
