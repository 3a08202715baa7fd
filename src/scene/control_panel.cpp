/*
 * Runs the control panel: two columns of six buttons cut from the sheet. They slide in from their
 * rest positions on push and slide back out when a choice is made or cancelled. Input picks a
 * button by mouse row, arrow keys or function keys. carryOut starts the slide-out and does the
 * immediate part of a confirmed choice: cursor mode, quick item, language, quit or save-menu mode.
 * Once the slide ends, update pops the panel and afterClosing pushes any screen the choice opens.
 * The save block keeps the speech flag and the quick item.
 */
#include "scene/control_panel.h"

#include "common/instance.h"
#include "common/language.h"
#include "common/le.h"
#include "gfx/draw.h"
#include "gfx/sheet.h"
#include "platform/messages.h"
#include "scene/inventory_window.h"
#include "scene/pointer_cursor.h"
#include "scene/save_menu.h"
#include "scene/script_model.h"
#include "screens/key_help_screen.h"
#include "screens/screen_stack.h"

namespace scene {
namespace {

constexpr int kRowPitch = 26;

void quitGame() {
  if (screens::ScreenStack* s = screens::stack()) s->quit();
}

void pushScreen(screens::ScreenObject* object) {
  screens::ScreenStack* s = screens::stack();
  if (s && object) s->push(object, nullptr);
}

}  // namespace

ControlPanel::ControlPanel() {
  for (int i = 0; i < kPanelButtons; ++i) {
    // Button i comes from column i of the sheet's top row and its pressed look from the row below;
    // the language picture sits at x 288.
    gfx::readSheetRect(i * 24, 0, 24, 24, buttons_[size_t(i)].data());
    gfx::readSheetRect(i * 24, 24, 24, 24, pressed_[size_t(i)].data());
  }
  gfx::readSheetRect(288, 0, 24, 24, language_.data());
  common::Instance<ControlPanel>::install(this);
}

ControlPanel::~ControlPanel() { common::Instance<ControlPanel>::uninstall(this); }

ControlPanel* controlPanel() { return common::Instance<ControlPanel>::get(); }

// ---- Saving -------------------------------------------------------------

void ControlPanel::saveState(uint8_t* block) {
  for (int i = 0; i < 16; ++i) block[i] = 0;
  common::writeLe32(block + 16, uint32_t(speech_));
  common::writeLe32(block + 20, uint32_t(quickItem_));
}

bool ControlPanel::validState(const uint8_t* block) {
  const int32_t speech = common::readLe32s(block + 16), quick = common::readLe32s(block + 20);
  return (speech == 0 || speech == 1) && quick >= 0 && quick <= kItemPictures;
}

void ControlPanel::restoreState(const uint8_t* block) {
  speech_ = common::readLe32s(block + 16);
  quickItem_ = common::readLe32s(block + 20);
}

// ---- Sliding ------------------------------------------------------------

int32_t ControlPanel::onPush() {
  leftX_ = kRestLeft;
  y_ = kTop;
  rightX_ = kRestRight;
  confirmed_ = 0;
  busy_ = 1;
  opening_ = 1;
  return 1;
}

void ControlPanel::update() {
  if (!busy_) return;
  if (opening_) {
    ++leftX_;
    --rightX_;
    // Opening moves each column one pixel per update toward the middle and stops once leftX_
    // passes 3.
    if (leftX_ > 3) busy_ = 0;
    return;
  }
  --leftX_;
  ++rightX_;
  if (leftX_ < kRestLeft) {
    busy_ = 0;
    // The panel is popped before afterClosing runs, so any screen it pushes lands above whatever
    // lay beneath the panel.
    if (screens::ScreenStack* s = screens::stack()) s->pop();
    if (confirmed_) afterClosing();
  }
}

void ControlPanel::afterClosing() {
  switch (selection_) {
    case kButtonKeyHelp: pushScreen(screens::keyHelpScreen()); break;
    case kButtonPicture: pushScreen(picture_); break;
    case kButtonSave:
    case kButtonRestore: pushScreen(saveMenu()); break;
    case kButtonInventory: pushScreen(inventoryWindow()); break;
    default: break;
  }
}

// The panel starts to slide out; a confirmed selection does its immediate part.
void ControlPanel::carryOut() {
  busy_ = 1;
  opening_ = 0;
  if (!confirmed_) return;
  PointerCursor* pointer = pointerCursor();
  if (selection_ == kButtonSave || selection_ == kButtonRestore) {
    if (SaveMenu* m = saveMenu()) m->setMode(selection_ == kButtonSave ? kSaveMode : kRestoreMode);
  } else if (selection_ == kButtonQuit) {
    quitGame();
  } else if (selection_ >= kButtonWalk && selection_ <= kButtonLook) {
    if (pointer) {
      // A held item is handed back with giveItem before the cursor takes its new mode, which is
      // the selection minus 5.
      if (const int32_t held = pointer->heldItem()) giveItem(held);
      pointer->set(selection_ - 5, 0);
    }
  } else if (selection_ == kButtonInventory) {
    if (pointer && quickItem_ != 0) {
      // The cursor is set from quickItem_ - 1 with item flag 1, and the slot is emptied.
      pointer->set(quickItem_ - 1, 1);
      quickItem_ = 0;
    }
  } else if (selection_ == kButtonLanguage) {
    common::chooseLanguage(1 - languageFlag());
  }
}

// ---- Input --------------------------------------------------------------

void ControlPanel::click() {
  const PointerCursor* p = pointerCursor();
  if (!p) return;
  // d is the pointer's depth below the panel top. Rows are 26 pixels, so d from 0 to 155 gives
  // rows 0 to 5, and the right column adds 6: a click 60 pixels down on the right picks button 8.
  const int px = p->x(), d = p->y() - y_;
  if (d < 0 || d > 155) return;
  int button;
  if (px >= leftX_ && px <= leftX_ + 26) button = d / kRowPitch;
  else if (px >= rightX_ && px <= rightX_ + 26) button = d / kRowPitch + 6;
  else return;
  selection_ = button;
  confirmed_ = 1;
  carryOut();
}

void ControlPanel::pressKey(uint32_t key) {
  using namespace platform;
  if (key == kVkReturn) {
    confirmed_ = 1;
    carryOut();
  } else if (key == kVkEscape) {
    confirmed_ = 0;
    carryOut();
  } else if (key == kVkLeft || key == kVkRight) {
    // Adds six, wrapping at kPanelButtons, which moves between the entries draw places in the left
    // column (0 to 5) and those in the right (6 onward).
    selection_ = (selection_ + 6) % kPanelButtons;
  } else if (key == kVkUp) {
    if (selection_ > 0) --selection_;
  } else if (key == kVkDown) {
    if (selection_ < kPanelButtons - 1) ++selection_;
  } else if (key == kVkF12) {
    selection_ = kButtonLanguage;
    // F12 marks the language button and quits at once, with no confirmation and no slide.
    quitGame();
  } else if (key >= kVkF1 && key <= kVkF11 && key != kVkF6) {
    selection_ = int32_t(key - kVkF1);
    confirmed_ = 1;
    carryOut();
  }
}

void ControlPanel::handleMessage(uint32_t msg, uint32_t wparam, int32_t) {
  using namespace platform;
  // Input is ignored while the panel is sliding.
  if (busy_) return;
  if (msg == kMsgLButtonDown) {
    click();
  } else if (msg == kMsgRButtonDown) {
    confirmed_ = 0;
    carryOut();
  } else if (msg == kMsgKeyDown) {
    pressKey(wparam);
  }
}

// ---- Drawing ------------------------------------------------------------

void ControlPanel::draw() {
  for (const int x : {leftX_, rightX_}) {
    gfx::fillRect(x - 2, y_ - 2, 28, 158, 15);
    gfx::drawHLine(x - 3, y_ - 3, 30, 17);
    gfx::drawVLine(x - 3, y_ - 3, 160, 17);
    gfx::drawHLine(x - 3, y_ + 156, 30, 18);
    gfx::drawVLine(x + 26, y_ - 3, 160, 18);
  }
  const InventoryWindow* inv = inventoryWindow();
  const uint8_t* quickPicture = (quickItem_ && inv) ? inv->itemPicture(quickItem_) : nullptr;
  for (int i = 0; i < 6; ++i) {
    gfx::copyTransparent(leftX_, y_ + kRowPitch * i, 24, 24, buttons_[size_t(i)].data());
    // While quickItem_ is set, row 4 of the right column shows that item's picture in place of its
    // button.
    const uint8_t* right = (i == 4 && quickItem_) ? quickPicture : buttons_[size_t(i + 6)].data();
    gfx::copyTransparent(rightX_, y_ + kRowPitch * i, 24, 24, right);
  }
  // The language picture is drawn over row 5 of the right column (130 = 5 × 26) when
  // languageFlag() is 1.
  if (languageFlag() == 1) gfx::copyTransparent(rightX_, y_ + 130, 24, 24, language_.data());
  const int row = selection_ % 6;
  const int hx = (selection_ < 6 ? leftX_ : rightX_) - 1, hy = y_ + kRowPitch * row - 1;
  // The pressed look appears only for a confirmed choice and never over the quick item's picture;
  // the selection frame is always drawn.
  if (confirmed_ && !(selection_ == kButtonInventory && quickItem_))
    gfx::copyTransparent(hx, hy, 24, 24, pressed_[size_t(selection_)].data());
  gfx::drawFrameRect(hx, hy, 26, 26, 16);
}

}  // namespace scene
