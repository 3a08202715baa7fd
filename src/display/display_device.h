// The DisplayDevice turns the 320 x 240 palettised FrameBuffer into desktop pixels.
// It keeps the game's palette as ready-made desktop pixel values (rebuilt only when
// a palette changes), the brightness, and the shade table that darkens rectangles;
// each tick it has the pointer draw itself and converts the frame at the window's
// client position, clipped at the desktop edges.
#pragma once
#include <array>
#include <cstdint>

#include "common/types.h"
#include "platform/platform.h"

namespace display {

// The game's own mouse pointer, drawn into the FrameBuffer just before presenting.
class PointerPainter {
 public:
  virtual ~PointerPainter() = default;
  virtual void drawPointer(uint8_t* frameBuffer) = 0;
  // The position the window procedure stores on every mouse move (client pixels).
  virtual void setPointerPosition(int x, int y) = 0;
  virtual void showPointer() = 0;
  virtual void hidePointer() = 0;
  virtual bool pointerVisible() const = 0;
};

class DisplayDevice {
 public:
  static constexpr int kShadeFactor = 55;

  DisplayDevice();
  ~DisplayDevice();
  DisplayDevice(const DisplayDevice&) = delete;
  DisplayDevice& operator=(const DisplayDevice&) = delete;

  // Reads the desktop's format once and picks the conversion; 1 on success, 0 for
  // a desktop that is not 16, 24 or 32 bits deep.
  int create(platform::Platform* platform);
  void release();
  platform::Platform* platform() const { return platform_; }

  // A scene palette: 768 bytes of red, green, blue. Builds the shade table, keeps
  // the colours as the base palette, applies the brightness, then sets it to 100.
  // Returns 0 (and changes nothing) when no palette is given.
  int setScenePalette(const uint8_t* rgb);
  // Shows 768 bytes of blue, green, red directly, bypassing the brightness.
  void setShownPalette(const uint8_t* bgr);
  // Shown palette = base palette scaled by the brightness.
  void applyBrightness();

  // Draws the pointer into the FrameBuffer, then converts the frame. Returns 1.
  int present();
  void convertFrame();

  uint8_t* frameBuffer() { return frame_.data(); }
  const uint8_t* frameBuffer() const { return frame_.data(); }
  const int32_t* shadeTable() const { return shade_.data(); }
  int brightness() const { return brightness_; }

  // Forces the next conversion to write every visible row (the desktop's pixels
  // under the window may have been overdrawn).
  void invalidate() { allDirty_ = true; }
  // Set by the window procedure from the window's position.
  void setClientOrigin(int x, int y) {
    originX_ = x;
    originY_ = y;
  }
  void setPointerPainter(PointerPainter* painter) { pointer_ = painter; }
  PointerPainter* pointerPainter() const { return pointer_; }

  // The colour shown now for palette index i (for screenshots).
  void shownColour(int i, uint8_t& r, uint8_t& g, uint8_t& b) const;
  // The desktop pixel value for palette index i (tests).
  uint32_t desktopPixel(int i) const;

 private:
  void rebuildPixels();
  bool rowChanged(int row) const;
  void setShownRgb(int i, uint8_t r, uint8_t g, uint8_t b);

  platform::Platform* platform_ = nullptr;
  platform::DesktopInfo desktop_{};
  int bytesPerPixel_ = 0;
  int shifts_[3] = {0, 0, 0};
  bool redFirst_ = false;  // entry byte order red, green, blue (else blue, green, red)
  int brightness_ = 0;
  int originX_ = 0, originY_ = 0;
  PointerPainter* pointer_ = nullptr;
  std::array<uint8_t, 768> base_{};                // red, green, blue
  std::array<uint8_t, 768> shownRgb_{};            // red, green, blue as shown
  std::array<uint32_t, 256> pixel_{};              // desktop pixel per index
  std::array<int32_t, 256> shade_{};
  std::array<uint8_t, common::kImageSize> frame_{};
  // The frame as last converted: rows that have not changed since are not
  // converted again while the palette and the position stay the same.
  std::array<uint8_t, common::kImageSize> presented_{};
  bool allDirty_ = true;
  int presentedX_ = 0, presentedY_ = 0;
};

}  // namespace display
