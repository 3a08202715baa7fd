// The inventory: a 5 x 4 grid of the items the hero carries, opened from the
// control panel. Clicking a cell takes its item onto the pointer, puts the held
// item down, or swaps the two. The item services the scripts call (give, take,
// has) work on the pointer, the panel's QuickItem and this grid.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "screens/screen_object.h"

namespace scene {

constexpr int kItemPictures = 26;
constexpr int kInventoryColumns = 5;
constexpr int kInventoryRows = 4;

struct InventoryCell {
  int32_t item = 0;  // item number 1..26, 0 = empty
  int32_t x = 0, y = 0;
};

class InventoryWindow : public screens::ScreenObject {
 public:
  static constexpr int32_t kStateSize = 248;

  // Placed at (x, y); cuts the 26 item pictures from the interface sheet.
  InventoryWindow(int x = 97, int y = 70);
  ~InventoryWindow() override;

  int32_t typeId() override { return screens::kTypePlain; }
  int32_t stateSize() override { return kStateSize; }
  void saveState(uint8_t* block) override;
  // Takes a block already checked with validState.
  void restoreState(const uint8_t* block) override;
  void draw() override;
  void handleMessage(uint32_t msg, uint32_t wparam, int32_t lparam) override;

  // Items 0..26, none in two cells, and a selected cell on the grid.
  static bool validState(const uint8_t* block);

  // The 24 x 24 picture of item number 1..26, or null.
  const uint8_t* itemPicture(int32_t item) const;

  InventoryCell& cell(int column, int row) { return cells_[size_t(column * kInventoryRows + row)]; }
  int selectedColumn() const { return selColumn_; }
  int selectedRow() const { return selRow_; }
  // Puts the item into the first empty cell (column by column); false when full.
  bool store(int32_t item);
  // Empties the first cell holding the item; false when none does.
  bool remove(int32_t item);
  bool holds(int32_t item) const;
  // Takes or puts at the selected cell, as a click on it does.
  void takeOrPut();

 private:
  void close();

  int x_, y_;
  std::array<InventoryCell, kInventoryColumns * kInventoryRows> cells_{};
  std::array<std::array<uint8_t, 24 * 24>, kItemPictures> pictures_{};
  int32_t selColumn_ = 1, selRow_ = 1;
};

InventoryWindow* inventoryWindow();

// The scripts' item services (item numbers 1..26; others are ignored).
// give: a new item becomes the QuickItem, the previous QuickItem moves into the grid.
int32_t giveItem(int32_t item);
// take: drops it from the pointer, the QuickItem and at most one cell.
int32_t takeItem(int32_t item);
// has: 1 if the pointer, the QuickItem or a cell holds it.
int32_t hasItem(int32_t item);

}  // namespace scene
