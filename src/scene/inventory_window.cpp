/*
 * Holds the inventory grid of item cells and draws it with a selection frame. It moves items
 * between a cell and the pointer, by click or by keyboard. Its cell contents and selection are
 * saved in a block checked by validState. It installs itself as the single instance that
 * inventoryWindow returns. The free giveItem, takeItem and hasItem functions treat the pointer,
 * the control panel's QuickItem and these cells as the places where an item can be.
 */
#include "scene/inventory_window.h"

#include "common/instance.h"
#include "common/le.h"
#include "gfx/draw.h"
#include "gfx/sheet.h"
#include "platform/messages.h"
#include "scene/control_panel.h"
#include "scene/pointer_cursor.h"
#include "screens/screen_stack.h"

namespace scene {
namespace {

// Cells are 24 pixels square, set 25 pixels apart, inside a 128 by 103 window.
constexpr int kWidth = 128;
constexpr int kHeight = 103;
constexpr int kCellPitch = 25;

// Rounds toward minus infinity. For example, floorDiv(-1, 25) is -1, so a click just left of the
// grid is rejected; plain division would give 0 and select column 0.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

InventoryWindow::InventoryWindow(int x, int y) : x_(x), y_(y) {
  // Cell (c, r) lies at x + 25c + 2, y + 25r + 2; column 1, for example, starts at x + 27. Every
  // cell starts empty.
  for (int c = 0; c < kInventoryColumns; ++c)
    for (int r = 0; r < kInventoryRows; ++r) cell(c, r) = {0, x + kCellPitch * c + 2, y + kCellPitch * r + 2};
  // Pictures are cut ten to a row from y 116 of the sheet, and picture i serves item i + 1. For
  // example, i = 13 comes from (72, 140).
  for (int i = 0; i < kItemPictures; ++i)
    gfx::readSheetRect((i % 10) * 24, (i / 10) * 24 + 116, 24, 24, pictures_[size_t(i)].data());
  common::Instance<InventoryWindow>::install(this);
}

InventoryWindow::~InventoryWindow() { common::Instance<InventoryWindow>::uninstall(this); }

InventoryWindow* inventoryWindow() { return common::Instance<InventoryWindow>::get(); }

const uint8_t* InventoryWindow::itemPicture(int32_t item) const {
  return (item >= 1 && item <= kItemPictures) ? pictures_[size_t(item - 1)].data() : nullptr;
}

// Fills the first empty cell. It does not check whether the item is held already, and it returns
// false when no cell is empty.
bool InventoryWindow::store(int32_t item) {
  for (InventoryCell& c : cells_)
    if (c.item == 0) {
      c.item = item;
      return true;
    }
  return false;
}

bool InventoryWindow::remove(int32_t item) {
  for (InventoryCell& c : cells_)
    if (c.item == item) {
      c.item = 0;
      return true;
    }
  return false;
}

bool InventoryWindow::holds(int32_t item) const {
  for (const InventoryCell& c : cells_)
    if (c.item == item) return true;
  return false;
}

// ---- Saving -------------------------------------------------------------

void InventoryWindow::saveState(uint8_t* block) {
  // Each cell takes 12 bytes (item, x, y) as little-endian words, and the selected column and row
  // follow the cells.
  uint8_t* p = block;
  for (const InventoryCell& c : cells_) {
    common::writeLe32(p, uint32_t(c.item));
    common::writeLe32(p + 4, uint32_t(c.x));
    common::writeLe32(p + 8, uint32_t(c.y));
    p += 12;
  }
  common::writeLe32(p, uint32_t(selColumn_));
  common::writeLe32(p + 4, uint32_t(selRow_));
}

bool InventoryWindow::validState(const uint8_t* block) {
  // Item 0 marks an empty cell and may appear in any number of cells.
  bool seen[kItemPictures + 1] = {};
  for (int i = 0; i < kInventoryColumns * kInventoryRows; ++i) {
    const int32_t item = common::readLe32s(block + 12 * i);
    if (item < 0 || item > kItemPictures) return false;
    if (item != 0 && seen[item]) return false;  // no item is held twice
    seen[item] = true;
  }
  const int32_t column = common::readLe32s(block + 240), row = common::readLe32s(block + 244);
  return column >= 0 && column < kInventoryColumns && row >= 0 && row < kInventoryRows;
}

void InventoryWindow::restoreState(const uint8_t* block) {
  // Only the items and the selection come back: the cells keep the positions of
  // this window, so a stored position can never move a picture off the grid.
  for (size_t i = 0; i < cells_.size(); ++i) cells_[i].item = common::readLe32s(block + 12 * i);
  selColumn_ = common::readLe32s(block + 240);
  selRow_ = common::readLe32s(block + 244);
}

// ---- Drawing ------------------------------------------------------------

void InventoryWindow::draw() {
  // The window is drawn as a background, grid lines, a frame, the item pictures, and last a
  // 26-pixel frame around the selected cell.
  gfx::fillRect(x_, y_, kWidth, kHeight, 15);
  for (int i = 0; i <= 5; ++i) gfx::drawVLine(x_ + kCellPitch * i + 1, y_ + 1, 101, 18);
  for (int i = 0; i <= 4; ++i) gfx::drawHLine(x_ + 1, y_ + kCellPitch * i + 1, 126, 18);
  gfx::FramePainter().drawFrame(x_, y_, kWidth, kHeight);
  for (const InventoryCell& c : cells_)
    if (c.item) gfx::copyTransparent(c.x, c.y, 24, 24, itemPicture(c.item));
  const InventoryCell& s = cell(selColumn_, selRow_);
  gfx::drawFrameRect(s.x - 1, s.y - 1, 26, 26, 16);
}

// ---- Input --------------------------------------------------------------

void InventoryWindow::takeOrPut() {
  // Swaps what the pointer holds with the selected cell. An item taken from a cell goes onto the
  // pointer as mode item - 1 with the item flag set; an empty exchange leaves the plain pointer.
  PointerCursor* p = pointerCursor();
  if (!p) return;
  InventoryCell& c = cell(selColumn_, selRow_);
  const int32_t held = p->heldItem();
  if (held) {
    if (c.item) p->set(c.item - 1, 1);
    else p->set(kModePlain, 0);
    c.item = held;
  } else if (c.item == 0) {
    p->set(kModePlain, 0);
  } else {
    p->set(c.item - 1, 1);
    c.item = 0;
  }
}

// Pops the top screen of the stack.
void InventoryWindow::close() {
  if (screens::ScreenStack* s = screens::stack()) s->pop();
}

void InventoryWindow::handleMessage(uint32_t msg, uint32_t wparam, int32_t) {
  using namespace platform;
  if (msg == kMsgLButtonDown) {
    const PointerCursor* p = pointerCursor();
    if (!p) return;
    // The click is measured from the first cell's corner. Each 25-pixel step holds one cell and
    // its grid line, so a click on a line selects the cell after it.
    const int column = floorDiv(p->x() - x_ - 2, kCellPitch), row = floorDiv(p->y() - y_ - 2, kCellPitch);
    if (column < 0 || column >= kInventoryColumns || row < 0 || row >= kInventoryRows) return;
    selColumn_ = column;
    selRow_ = row;
    takeOrPut();
  } else if (msg == kMsgRButtonDown) {
    close();
  } else if (msg == kMsgKeyDown) {
    switch (wparam) {
      case kVkReturn: takeOrPut(); break;
      case kVkEscape: close(); break;
      case kVkLeft: if (selColumn_ > 0) --selColumn_; break;
      case kVkUp: if (selRow_ > 0) --selRow_; break;
      case kVkRight: if (selColumn_ < kInventoryColumns - 1) ++selColumn_; break;
      case kVkDown: if (selRow_ < kInventoryRows - 1) ++selRow_; break;
      // F12 quits the game from inside the window.
      case kVkF12:
        if (screens::ScreenStack* s = screens::stack()) s->quit();
        break;
      default: break;
    }
  }
}

// ---- Item services --------------------------------------------------------

int32_t giveItem(int32_t item) {
  // The given item becomes the QuickItem, and a QuickItem already there is moved into the first
  // empty cell.
  ControlPanel* panel = controlPanel();
  if (item < 1 || item > kItemPictures || !panel) return 0;
  if (panel->quickItem() != 0)
    if (InventoryWindow* inv = inventoryWindow()) inv->store(panel->quickItem());
  panel->setQuickItem(item);
  return 1;
}

// The item is removed from the pointer, the QuickItem and the cells. The result is 1 for any item
// in range, whether it was held or not.
int32_t takeItem(int32_t item) {
  if (item < 1 || item > kItemPictures) return 0;
  if (PointerCursor* p = pointerCursor(); p && p->heldItem() == item) p->set(kModePlain, 0);
  if (ControlPanel* panel = controlPanel(); panel && panel->quickItem() == item) panel->setQuickItem(0);
  if (InventoryWindow* inv = inventoryWindow()) inv->remove(item);
  return 1;
}

// An item counts as held when it is on the pointer, is the QuickItem, or lies in a cell.
int32_t hasItem(int32_t item) {
  if (item < 1 || item > kItemPictures) return 0;
  if (const PointerCursor* p = pointerCursor(); p && p->heldItem() == item) return 1;
  if (const ControlPanel* panel = controlPanel(); panel && panel->quickItem() == item) return 1;
  const InventoryWindow* inv = inventoryWindow();
  return inv && inv->holds(item) ? 1 : 0;
}

}  // namespace scene
