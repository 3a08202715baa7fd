/*
 * Exercises the command panel that slides in over the scene, the item bookkeeping shared by the
 * panel, the pointer and the inventory grid, and the fixed save blocks these three write. Every
 * test drives the fixture's stack: `press`, `leftClick` and `rightClick` route input to whatever
 * is on top, and `tick` advances the slide animation. Input only counts once the panel has fully
 * slid in. Choosing a button starts the slide out, and the button's action takes effect when the
 * panel pops.
 */
#include "support/scene_fixture.h"
#include "support/sheet_file.h"

using namespace scene;
using namespace scenetest;
using platform::kVkF1;

namespace {

class PanelTest : public SceneFixture {
 protected:
  // Pushes the panel and lets it slide fully in.
  void openPanel() {
    stack_->push(panel_.get());
    // Twenty-nine ticks is exactly the slide-in time: after 28 the panel still reports busy, as
    // the first test checks.
    for (int i = 0; i < 29; ++i) stack_->tick();
  }
  void closeFully() {
    // Sliding out takes 30 ticks before the pop, so 31 leaves one spare. The loop also stops early
    // once something else is on top.
    for (int i = 0; i < 31 && stack_->top() == panel_.get(); ++i) stack_->tick();
  }
};

TEST_F(PanelTest, SlidesInIn29TicksAndOutIn30ThenPops) {
  stack_->push(panel_.get());
  for (int i = 0; i < 28; ++i) stack_->tick();
  EXPECT_TRUE(panel_->busy());
  // A fresh fixture starts with button 1 selected, so an unchanged 1 shows the key was dropped.
  press(*stack_, platform::kVkDown);  // ignored while sliding
  EXPECT_EQ(panel_->selection(), 1);
  stack_->tick();
  EXPECT_FALSE(panel_->busy());
  // Fully slid in, the two button columns start at x 4 and x 292.
  EXPECT_EQ(panel_->leftX(), 4);
  EXPECT_EQ(panel_->rightX(), 292);
  rightClick(*stack_);
  for (int i = 0; i < 29; ++i) stack_->tick();
  EXPECT_EQ(stack_->top(), panel_.get());
  stack_->tick();
  EXPECT_EQ(stack_->count(), 0);
  // After the pop the panel is back at its off-screen start, 30 pixels left of its open position.
  EXPECT_EQ(panel_->leftX(), -26);
}

TEST_F(PanelTest, SelectionMovesBetweenColumnsAndRows) {
  openPanel();
  struct Case {
    int32_t from;
    uint32_t key;
    int32_t to;
  };
  // Buttons 0-5 form the left column and 6-11 the right. Up and Down step through 0..11 and stop
  // at both ends. Left and Right jump to the same row of the other column, so 3 and 9 map onto
  // each other.
  for (const Case c : {Case{3, platform::kVkLeft, 9}, Case{9, platform::kVkRight, 3}, Case{6, platform::kVkUp, 5},
                       Case{5, platform::kVkDown, 6}, Case{0, platform::kVkUp, 0}, Case{11, platform::kVkDown, 11}}) {
    // Reach `from` from 0 with Down presses.
    while (panel_->selection() > 0) press(*stack_, platform::kVkUp);
    for (int i = 0; i < c.from; ++i) press(*stack_, platform::kVkDown);
    press(*stack_, c.key);
    EXPECT_EQ(panel_->selection(), c.to) << c.from << " key " << c.key;
  }
}

TEST_F(PanelTest, ClicksCountOnlyOnTheButtonColumns) {
  openPanel();
  struct Case {
    int x, y;
    int32_t button;  // -1: ignored
  };
  // Each column is 27 pixels wide (4..30 and 292..318), and its six rows start at y 42 and are 26
  // pixels tall, ending at 197. For example, (318, 119) is the last pixel of right-column row 2,
  // which is button 8. Points at 41, 198, 31 or mid-screen fall outside and are ignored.
  for (const Case c : {Case{150, 60, -1}, Case{4, 41, -1}, Case{4, 198, -1}, Case{31, 60, -1}, Case{4, 42, 0},
                       Case{30, 197, 5}, Case{292, 42 + 26 * 3, 9}, Case{318, 42 + 26 * 2 + 25, 8}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    // An accepted click closed the panel in the previous case, so it is reopened first.
    if (stack_->top() != panel_.get()) openPanel();
    pointAt(c.x, c.y);
    leftClick(*stack_);
    if (c.button < 0) {
      EXPECT_FALSE(panel_->busy());
    } else {
      // A click that counts starts the slide out at once, so busy is the sign that a button was
      // chosen.
      EXPECT_TRUE(panel_->busy());
      EXPECT_EQ(panel_->selection(), c.button);
      closeFully();
    }
  }
}

TEST_F(PanelTest, FunctionKeysPressTheirButtons) {
  struct Case {
    uint32_t key;
    int32_t mode;  // pointer mode afterwards
  };
  // F7 to F10 press buttons 6 to 9, each of which sets a pointer mode. The selection becomes the
  // key's offset from F1.
  for (const Case c : {Case{kVkF1 + 6, kModeWalk}, Case{kVkF1 + 7, kModeHand}, Case{kVkF1 + 8, kModeTalk},
                       Case{kVkF1 + 9, kModeLook}}) {
    openPanel();
    press(*stack_, c.key);
    EXPECT_EQ(pointer_->mode(), c.mode);
    EXPECT_EQ(panel_->selection(), int32_t(c.key - kVkF1));
    closeFully();
    EXPECT_EQ(stack_->count(), 0);
  }
  openPanel();
  press(*stack_, kVkF1 + 3);  // F4: save
  EXPECT_EQ(saveMenu_->mode(), kSaveMode);
  closeFully();
  // The save menu is pushed only after the panel has gone, and is popped so the next open starts
  // from an empty stack.
  EXPECT_EQ(stack_->top(), saveMenu_.get());
  stack_->pop();
  openPanel();
  press(*stack_, kVkF1);  // F1: the key help after closing
  closeFully();
  EXPECT_EQ(stack_->top(), keyHelp_.get());
  stack_->pop();
  openPanel();
  press(*stack_, kVkF1 + 11);  // F12: quit without toggling the language
  EXPECT_EQ(languageFlag(), 1);
  EXPECT_EQ(panel_->selection(), 11);
  // F12 left the panel sliding out. Reopening and clicking button 11 directly (right column, row
  // 5) does toggle the flag, from 1 to 0.
  openPanel();
  pointAt(292, 42 + 26 * 5);
  leftClick(*stack_);  // the language button
  EXPECT_EQ(languageFlag(), 0);
}

TEST_F(PanelTest, ARightClickClosesWithoutActionAndKeepsTheSelection) {
  openPanel();
  press(*stack_, platform::kVkDown);
  press(*stack_, platform::kVkDown);  // button 3: save
  rightClick(*stack_);
  closeFully();
  EXPECT_EQ(stack_->count(), 0);
  stack_->push(panel_.get());
  // Pushing without ticks is enough to read the kept selection: a right click neither resets it
  // nor confirms.
  EXPECT_EQ(panel_->selection(), 3);
  EXPECT_FALSE(panel_->confirmed());
}

// ---- Items ------------------------------------------------------------------

TEST_F(PanelTest, NewGameItemsFillTheGridAndTheQuickItem) {
  // The newest given item becomes the QuickItem, and the previous QuickItem moves into the first
  // free grid cell, filling column 0 downwards. So 1 lands at (0,0), 2 at (0,1), and 3 stays
  // quick.
  giveItem(1);
  giveItem(2);
  giveItem(3);
  EXPECT_EQ(inventory_->cell(0, 0).item, 1);
  EXPECT_EQ(inventory_->cell(0, 1).item, 2);
  EXPECT_EQ(inventory_->cell(0, 2).item, 0);
  EXPECT_EQ(panel_->quickItem(), 3);
  for (int32_t k : {1, 2, 3}) EXPECT_EQ(hasItem(k), 1);
  EXPECT_EQ(hasItem(4), 0);
  EXPECT_EQ(hasItem(0), 0);
  // Valid items are 1 to 26; both 0 and 27 are refused by giveItem and never reported as held.
  EXPECT_EQ(hasItem(27), 0);
  EXPECT_EQ(giveItem(27), 0);
  EXPECT_EQ(giveItem(0), 0);
}

TEST_F(PanelTest, TakeRemovesFromThePointerTheQuickItemAndOneCell) {
  giveItem(5);
  giveItem(5);
  giveItem(5);  // two copies in the grid, one as the QuickItem
  pointer_->set(4, 1);  // and item 5 on the pointer
  // One take clears the pointer's copy, the QuickItem and only the first grid copy, leaving the
  // copy at (0,1).
  takeItem(5);
  EXPECT_EQ(pointer_->itemFlag(), 0);
  EXPECT_EQ(pointer_->mode(), kModePlain);
  EXPECT_EQ(panel_->quickItem(), 0);
  EXPECT_EQ(inventory_->cell(0, 0).item, 0);
  EXPECT_EQ(inventory_->cell(0, 1).item, 5);
  EXPECT_EQ(hasItem(5), 1);
  takeItem(5);
  EXPECT_EQ(hasItem(5), 0);
  takeItem(9);  // not held: nothing happens
  // `set(8, 1)` puts item 9 on the pointer: with the item flag set, the index is the item number
  // minus one. `hasItem` counts what the pointer holds.
  pointer_->set(8, 1);
  EXPECT_EQ(hasItem(9), 1);
}

TEST_F(PanelTest, AVerbKeepsTheHeldItemAsQuickItemAndTheInventoryButtonBringsItBack) {
  giveItem(7);
  giveItem(8);  // 7 in the grid, 8 the QuickItem
  pointer_->set(1, 1);  // item 2 on the pointer
  openPanel();
  press(*stack_, kVkF1 + 9);  // look
  // Choosing a verb moves the held item into the QuickItem slot, and the old QuickItem (8) moves
  // into the grid.
  EXPECT_EQ(panel_->quickItem(), 2);
  EXPECT_EQ(inventory_->cell(0, 1).item, 8);
  EXPECT_EQ(pointer_->mode(), kModeLook);
  EXPECT_EQ(pointer_->itemFlag(), 0);
  closeFully();
  openPanel();
  // Button 10 puts the QuickItem back on the pointer and, once the panel is gone, leaves the
  // inventory window on top.
  press(*stack_, kVkF1 + 10);  // the inventory button
  EXPECT_EQ(pointer_->heldItem(), 2);
  EXPECT_EQ(panel_->quickItem(), 0);
  closeFully();
  ASSERT_EQ(stack_->top(), inventory_.get());
  // An empty cell: the held item is put down there.
  pointAt(97 + 2 + 25 * 4, 70 + 2 + 25 * 3);
  leftClick(*stack_);
  EXPECT_EQ(inventory_->cell(4, 3).item, 2);
  EXPECT_EQ(pointer_->mode(), kModePlain);
  EXPECT_EQ(pointer_->itemFlag(), 0);
}

TEST_F(PanelTest, InventoryTakesPutsAndSwaps) {
  inventory_->cell(0, 0).item = 4;
  inventory_->cell(1, 0).item = 6;
  stack_->push(inventory_.get());
  pointer_->set(kModeHand, 0);
  pointAt(99, 72);  // cell (0, 0): take
  leftClick(*stack_);
  EXPECT_EQ(pointer_->heldItem(), 4);
  EXPECT_EQ(inventory_->cell(0, 0).item, 0);
  // Cells are indexed (column, row): x 124 is column 1, and y 96 is still row 0, since (96 - 72) /
  // 25 = 0.
  pointAt(99 + 25, 72 + 24);  // cell (1, 0): swap
  leftClick(*stack_);
  EXPECT_EQ(pointer_->heldItem(), 6);
  EXPECT_EQ(inventory_->cell(1, 0).item, 4);
  press(*stack_, platform::kVkLeft);
  press(*stack_, platform::kVkReturn);  // put down at (0, 0)
  EXPECT_EQ(inventory_->cell(0, 0).item, 6);
  press(*stack_, platform::kVkDown);
  press(*stack_, platform::kVkReturn);  // an empty cell with nothing held: plain
  EXPECT_EQ(pointer_->mode(), kModePlain);
  EXPECT_EQ(pointer_->itemFlag(), 0);
  pointAt(98, 71);  // left of the first cell's start: floor division gives -1
  leftClick(*stack_);
  // A click outside the grid leaves the keyboard selection where the Down press put it.
  EXPECT_EQ(inventory_->selectedRow(), 1);
  EXPECT_EQ(inventory_->selectedColumn(), 0);
  press(*stack_, platform::kVkEscape);
  EXPECT_EQ(stack_->count(), 0);
}

TEST_F(PanelTest, SaveBlocksHaveTheirFixedLayout) {
  giveItem(12);
  uint8_t panelBlock[24], pointerBlock[16], inventoryBlock[248];
  // Filling with 0xAA shows that every checked field was actually written, including the ones
  // expected to be zero.
  std::fill(std::begin(panelBlock), std::end(panelBlock), uint8_t(0xAA));
  panel_->saveState(panelBlock);
  EXPECT_EQ(common::readLe32(panelBlock), 0u);
  EXPECT_EQ(common::readLe32(panelBlock + 16), 0u);  // speech option
  EXPECT_EQ(common::readLe32(panelBlock + 20), 12u);
  pointer_->set(3, 1);
  pointAt(17, 33);
  pointer_->saveState(pointerBlock);
  EXPECT_EQ(common::readLe32(pointerBlock), 3u);
  EXPECT_EQ(common::readLe32(pointerBlock + 4), 1u);
  EXPECT_EQ(common::readLe32(pointerBlock + 8), 17u);
  EXPECT_EQ(common::readLe32(pointerBlock + 12), 33u);
  inventory_->cell(1, 2).item = 9;
  inventory_->saveState(inventoryBlock);
  // The inventory block stores 20 cells of 12 bytes column by column with 4 rows per column: the
  // item, then the cell's inset x and y. The selected column and row follow at 240 and 244.
  const size_t cell12 = size_t((1 * 4 + 2) * 12);
  EXPECT_EQ(common::readLe32(inventoryBlock + cell12), 9u);
  EXPECT_EQ(common::readLe32(inventoryBlock + cell12 + 4), uint32_t(97 + 25 + 2));
  EXPECT_EQ(common::readLe32(inventoryBlock + cell12 + 8), uint32_t(70 + 50 + 2));
  EXPECT_EQ(common::readLe32(inventoryBlock + 240), 1u);
  EXPECT_EQ(common::readLe32(inventoryBlock + 244), 1u);
}

TEST_F(PanelTest, ThePointerDrawsItsModeOrItsItemOnlyWhenVisible) {
  // A sheet whose pointer pictures are filled with 10 + mode and item pictures
  // with 50 + index.
  dir_.write("res06.vol", testsupport::makeSheetFile(320, 190, [](int x, int y) {
    // Pointer pictures are 24-pixel squares in one row from y 92; item pictures form rows of ten
    // from y 116.
    if (y >= 92 && y < 116) return uint8_t(10 + x / 24);
    if (y >= 116) return uint8_t(50 + x / 24 + 10 * ((y - 116) / 24));
    return uint8_t(0);
  }));
  // These are built after the new sheet is written; the fixture's own pointer is not used here.
  InventoryWindow inventory;
  PointerCursor pointer;
  std::fill(frame(), frame() + common::kImageSize, uint8_t(0));
  pointer.set(kModeWalk, 0);
  pointer.setPointerPosition(40, 50);
  pointer.drawPointer(frame());
  EXPECT_EQ(frame()[50 * 320 + 40], 11);
  // Drawn at (40, 50), the walk picture covers 40..63 by 50..73, so (64, 74) stays untouched.
  EXPECT_EQ(frame()[73 * 320 + 63], 11);
  EXPECT_EQ(frame()[74 * 320 + 64], 0);
  pointer.set(12, 1);  // item 13: second row of item pictures, third column
  pointer.setPointerPosition(310, 235);  // clipped at the edge
  pointer.drawPointer(frame());
  // Index 12 is row 1, column 2 of the item pictures, so the colour is 50 + 2 + 10. The picture
  // starting at (310, 235) is cut at the 320 by 240 frame.
  EXPECT_EQ(frame()[239 * 320 + 319], 62);
  pointer.hidePointer();
  pointer.set(kModeLook, 0);
  pointer.drawPointer(frame());
  // A hidden pointer draws nothing, so the item colour from the previous draw remains.
  EXPECT_EQ(frame()[239 * 320 + 319], 62);
}

}  // namespace
