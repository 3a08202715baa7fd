// A full-screen picture with its own palette, shown over everything until a
// click, Enter or Esc; F12 quits. Its picture and palette come from res06.vol.
#pragma once
#include <array>
#include <vector>

#include "screens/screen_object.h"

namespace screens {

constexpr long kPicturePaletteOffset = 61095;  // 256 entries of blue, green, red
constexpr long kPicturePixelsOffset = kPicturePaletteOffset + 768;

class PictureScreen : public ScreenObject {
 public:
  // Reads the palette and the picture (stored bottom row first); a file that is
  // missing or too short leaves the screen empty (width and height 0).
  PictureScreen();
  int32_t onPush() override;
  void draw() override;
  void handleMessage(uint32_t msg, uint32_t wparam, int32_t lparam) override;

  int width() const { return width_; }
  int height() const { return height_; }
  const uint8_t* pixels() const { return pixels_.data(); }
  const uint8_t* palette() const { return palette_.data(); }

 private:
  void close();

  int width_ = 0, height_ = 0;
  std::array<uint8_t, 768> palette_{};
  std::vector<uint8_t> pixels_;
};

}  // namespace screens
