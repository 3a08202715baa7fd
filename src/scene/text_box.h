// The box in which the game speaks: up to five pages of text shown one after
// another over the darkened scene, each page advanced by a click, Enter or Esc.
// A TextPage renders its line table once into a one-bit bitmap in the 8 x 8
// font; its GlyphLayer blits the set bits in the text colour.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/types.h"
#include "screens/screen_object.h"

namespace scene {

constexpr int kMaxPageColumns = 40;
constexpr int kMaxPageLines = 30;
constexpr uint8_t kTextColour = 17;

// Draws a one-bit bitmap: bit k of a byte is the pixel k columns right of the
// byte's first pixel; set bits take the colour, clear bits leave the pixel.
class GlyphLayer : public screens::ScreenObject {
 public:
  GlyphLayer(const uint8_t* bits, int x, int y, int width, int height, uint8_t colour)
      : bits_(bits), rect_{int16_t(x), int16_t(y), int16_t(width), int16_t(height)}, colour_(colour) {}
  int32_t typeId() override { return screens::kTypeGlyphLayer; }
  int32_t onChildPopped() override {
    bits_ = nullptr;
    return 1;
  }
  void draw() override;
  int32_t contains(int32_t x, int32_t y) override;
  int32_t getBounds(common::ScreenRect& bounds) override {
    bounds = rect_;
    return 0;
  }

 private:
  const uint8_t* bits_;
  common::ScreenRect rect_;
  uint8_t colour_;
};

// One page: a null-terminated table of lines, at most 40 columns and 30 lines,
// centred horizontally with a quarter of the free height above it.
class TextPage : public screens::ScreenObject {
 public:
  TextPage(common::PageLines lines, uint8_t colour);
  int32_t typeId() override { return screens::kTypeTextPage; }
  void draw() override;
  int32_t contains(int32_t x, int32_t y) override;
  int32_t getBounds(common::ScreenRect& bounds) override {
    bounds = rect_;
    return 0;
  }

  // The page's rectangle (the text widened by 4 pixels) and the text's own.
  const common::ScreenRect& rect() const { return rect_; }
  const common::ScreenRect& textRect() const { return text_; }
  int columns() const { return columns_; }
  int lines() const { return lines_; }
  const std::vector<uint8_t>& bitmap() const { return bitmap_; }

 private:
  int columns_ = 0, lines_ = 0;
  std::vector<uint8_t> bitmap_;
  common::ScreenRect text_{}, rect_{};
  std::unique_ptr<GlyphLayer> layer_;
};

// Run modally by its game scene; never pushed on the stack.
class TextBox : public screens::ScreenObject {
 public:
  static constexpr int kPageSlots = 20;

  TextBox();
  ~TextBox() override;
  int32_t typeId() override { return screens::kTypeTextBox; }
  // Takes up to five tables (any may be null); t1 is shown first. Sets the
  // pointer to `wait` until the first advance. Returns 1.
  int32_t open(const char* sound, common::PageLines t1, common::PageLines t2, common::PageLines t3,
               common::PageLines t4, common::PageLines t5) override;
  int32_t onChildPopped() override {
    releasePages();
    return 1;
  }
  void draw() override;
  // A click, Enter or Esc advances; 0 once the box has finished, else 1.
  int32_t handleModal(uint32_t msg, uint32_t wparam, int32_t lparam, int32_t extra) override;
  int32_t contains(int32_t x, int32_t y) override;
  int32_t getBounds(common::ScreenRect& bounds) override;

  int pageCount() const { return count_; }
  // The page on screen, or null.
  TextPage* shownPage() const { return count_ > 0 ? pages_[size_t(count_ - 1)].get() : nullptr; }
  bool hasSound() const { return hasSound_; }
  const std::string& sound() const { return sound_; }

 private:
  void releasePages();
  int32_t advance();

  int count_ = 0;
  std::array<std::unique_ptr<TextPage>, kPageSlots> pages_{};
  std::string sound_;
  bool hasSound_ = false;
  int32_t speech_ = 0;
  int32_t savedItemFlag_ = 0, savedMode_ = 0;
};

}  // namespace scene
