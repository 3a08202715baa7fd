/*
 * Draws the game's own pointer into the frame buffer and carries its mode and position through
 * saves. The constructor cuts one 24 x 24 picture per verb mode from row 92 of the interface
 * sheet, installs itself as the single PointerCursor and becomes the display's pointer painter.
 * The destructor clears the painter only if it is still this object. With item flag 1 the picture
 * comes from the inventory window instead, mode + 1 being the item number. A saved block is four
 * little-endian words and must pass validState before restoreState applies it.
 */
#include "scene/pointer_cursor.h"

#include "common/instance.h"
#include "common/le.h"
#include "gfx/draw.h"
#include "gfx/sheet.h"
#include "scene/inventory_window.h"

namespace scene {

PointerCursor::PointerCursor() {
  for (int i = 0; i < kPointerModes; ++i) gfx::readSheetRect(i * kPictureSide, 92, kPictureSide, kPictureSide, pictures_[size_t(i)].data());
  common::Instance<PointerCursor>::install(this);
  if (auto* d = common::Instance<display::DisplayDevice>::get()) d->setPointerPainter(this);
}

PointerCursor::~PointerCursor() {
  if (auto* d = common::Instance<display::DisplayDevice>::get())
    if (d->pointerPainter() == this) d->setPointerPainter(nullptr);
  common::Instance<PointerCursor>::uninstall(this);
}

PointerCursor* pointerCursor() { return common::Instance<PointerCursor>::get(); }

const uint8_t* PointerCursor::picture() const {
  if (itemFlag_ == 1) {
    const InventoryWindow* inv = inventoryWindow();
    // Item mode 0 is item number 1, so mode 25 shows item 26; with no inventory window there is no
    // picture.
    return inv ? inv->itemPicture(mode_ + 1) : nullptr;
  }
  if (mode_ < 0 || mode_ >= kPointerModes) return nullptr;
  return pictures_[size_t(mode_)].data();
}

void PointerCursor::drawPointer(uint8_t* frameBuffer) {
  if (!visible_ || !frameBuffer) return;
  gfx::copyTransparent(gfx::Image{frameBuffer}, x_, y_, kPictureSide, kPictureSide, picture());
}

void PointerCursor::saveState(uint8_t* block) const {
  common::writeLe32(block, uint32_t(mode_));
  common::writeLe32(block + 4, uint32_t(itemFlag_));
  common::writeLe32(block + 8, uint32_t(x_));
  common::writeLe32(block + 12, uint32_t(y_));
}

bool PointerCursor::validState(const uint8_t* block) {
  const int32_t mode = common::readLe32s(block), flag = common::readLe32s(block + 4);
  const int32_t x = common::readLe32s(block + 8), y = common::readLe32s(block + 12);
  if (flag != 0 && flag != 1) return false;
  // The allowed mode range follows the flag: 0..25 for an item, 0..5 for a verb. For example, flag
  // 1 with mode 25 passes, while flag 0 with mode 6 fails.
  if (mode < 0 || mode >= (flag ? kItemPictures : kPointerModes)) return false;
  // The saved position must lie within 0..319 across and 0..239 down.
  return x >= 0 && x < 320 && y >= 0 && y < 240;
}

void PointerCursor::restoreState(const uint8_t* block) {
  set(common::readLe32s(block), common::readLe32s(block + 4));
  x_ = common::readLe32s(block + 8);
  y_ = common::readLe32s(block + 12);
  if (auto* d = common::Instance<display::DisplayDevice>::get())
    if (d->platform()) d->platform()->warpPointer(x_, y_);
}

}  // namespace scene
