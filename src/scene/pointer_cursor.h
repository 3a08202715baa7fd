// The game's own mouse pointer. It carries a verb (plain, walk, hand, talk, look,
// wait) or an inventory item, and draws itself into the FrameBuffer just before
// each presentation. The window procedure stores its position on every mouse
// move; clicks act on that position, the picture's top-left corner.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "display/display_device.h"

namespace scene {

constexpr int32_t kModePlain = 0;
constexpr int32_t kModeWalk = 1;
constexpr int32_t kModeHand = 2;
constexpr int32_t kModeTalk = 3;
constexpr int32_t kModeLook = 4;
constexpr int32_t kModeWait = 5;
constexpr int kPointerModes = 6;
constexpr int kPictureSide = 24;
constexpr int kPictureBytes = kPictureSide * kPictureSide;

class PointerCursor : public display::PointerPainter {
 public:
  static constexpr int32_t kStateSize = 16;

  // Cuts the six pointer pictures from the interface sheet and becomes the
  // display's pointer painter.
  PointerCursor();
  ~PointerCursor() override;
  PointerCursor(const PointerCursor&) = delete;
  PointerCursor& operator=(const PointerCursor&) = delete;

  void drawPointer(uint8_t* frameBuffer) override;
  void setPointerPosition(int x, int y) override {
    x_ = x;
    y_ = y;
  }
  void showPointer() override { visible_ = 1; }
  void hidePointer() override { visible_ = 0; }

  // Mode: a PointerMode with item flag 0, an item index 0..25 with item flag 1.
  void set(int32_t mode, int32_t itemFlag) {
    mode_ = mode;
    itemFlag_ = itemFlag;
  }
  int32_t mode() const { return mode_; }
  int32_t itemFlag() const { return itemFlag_; }
  // The item number 1..26 on the pointer, or 0.
  int32_t heldItem() const { return itemFlag_ == 1 ? mode_ + 1 : 0; }
  int x() const { return x_; }
  int y() const { return y_; }
  bool visible() const { return visible_ != 0; }
  bool pointerVisible() const override { return visible(); }

  // The 16-byte block of a save: mode, item flag, x, y.
  void saveState(uint8_t* block) const;
  // Takes the block back (already checked by the save code) and moves the system
  // pointer there so the next mouse move continues from it.
  void restoreState(const uint8_t* block);
  // Whether a saved block holds values the pointer can show.
  static bool validState(const uint8_t* block);

 private:
  const uint8_t* picture() const;

  int32_t mode_ = kModePlain;
  int32_t itemFlag_ = 0;
  int x_ = 0, y_ = 0;
  int32_t visible_ = 1;
  std::array<std::array<uint8_t, kPictureBytes>, kPointerModes> pictures_{};
};

PointerCursor* pointerCursor();

}  // namespace scene
