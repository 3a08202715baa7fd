/*
 * Runs the save and restore menu: slot tiles laid out as a diamond, three buttons (action, delete,
 * exit) and a description box. The constructor gives each tile its position and slot number and
 * reads every slot's description from disk once. Choosing a slot pushes the menu's SlotNameEditor
 * above it; the editor edits a private buffer and, on accept, copies 14 characters back into the
 * selected cell. onChildPopped then decides from that text whether the slot counts as used or its
 * file is deleted. Keys and left clicks both end in the same selection, focus and action helpers.
 * The action pops the menu before saving or restoring.
 */
#include "scene/save_menu.h"

#include <cstring>

#include "common/instance.h"
#include "common/language.h"
#include "gfx/draw.h"
#include "gfx/sheet.h"
#include "gfx/text.h"
#include "platform/messages.h"
#include "scene/pointer_cursor.h"
#include "screens/screen_stack.h"

namespace scene {
namespace {

constexpr int kGridX = 104, kGridY = 92, kTileW = 16, kTileH = 8;
constexpr int kButtonY = 200, kButtonW = 40, kButtonH = 10;
constexpr int kActionX = 97, kDeleteX = 141, kExitX = 185;
constexpr int kBoxX = 92, kBoxY = 170, kBoxW = 136, kBoxH = 16;
constexpr int kKeptCharacters = SlotNameEditor::kSize - 1;  // 14

// The diamond: row r of column c holds a slot when it lies within the column's height.
bool slotPosition(int column, int row) {
  // The column's half-height shrinks by one per column away from 3. For example, column 1 gets 3 -
  // 2 = 1, so rows 2..4 hold slots, while column 3 holds rows 0..6.
  const int half = 3 - (column > 3 ? column - 3 : 3 - column);
  return (row > 3 ? row - 3 : 3 - row) <= half;
}

screens::ScreenStack* stackOf() { return screens::stack(); }

// This stops at the terminator or after 20 characters, so an empty text also counts as blanks;
// onChildPopped tests for empty first.
bool onlyBlanks(const char* text) {
  for (int i = 0; i < kDescriptionSize && text[i]; ++i)
    if (text[i] != ' ') return false;
  return true;
}

}  // namespace

// ---- SlotNameEditor -------------------------------------------------------

void SlotNameEditor::start(char* description) {
  target_ = description;
  cursor_ = 0;
  std::memset(buffer_, 0, sizeof buffer_);
  // Only 14 characters are copied in, so the buffer's later bytes stay zero.
  std::memcpy(buffer_, description, kKeptCharacters);
}

void SlotNameEditor::accept() {
  if (target_) std::memcpy(target_, buffer_, kKeptCharacters);
}

void SlotNameEditor::handleMessage(uint32_t msg, uint32_t wparam, int32_t) {
  using namespace platform;
  screens::ScreenStack* s = stackOf();
  if (!s) return;
  if (msg == kMsgChar) {
    // Only codes 32..255 are taken. A typed character overwrites the one at the cursor instead of
    // inserting, and the cursor stops at the last position.
    if (wparam < 32 || wparam > 255) return;
    buffer_[cursor_] = char(wparam);
    if (cursor_ < kSize - 1) ++cursor_;
  } else if (msg == kMsgLButtonDown) {
    accept();
    s->pop();
    menu_.accepted_ = 1;
    if (const PointerCursor* p = pointerCursor()) menu_.mouse(p->x(), p->y());
  } else if (msg == kMsgRButtonDown) {
    s->pop();
    menu_.popMenu();
  } else if (msg == kMsgKeyDown) {
    switch (wparam) {
      case kVkBack:
        if (cursor_ > 0) {
          // The text after the cursor moves left one place, and the freed last byte is cleared.
          std::memmove(buffer_ + cursor_ - 1, buffer_ + cursor_, size_t(kSize - cursor_));
          buffer_[kSize - 1] = 0;
          --cursor_;
        }
        break;
      case kVkDelete:
        std::memmove(buffer_ + cursor_, buffer_ + cursor_ + 1, size_t(kSize - 1 - cursor_));
        buffer_[kSize - 1] = 0;
        break;
      case kVkLeft: if (cursor_ > 0) --cursor_; break;
      case kVkRight: if (cursor_ < kSize - 1) ++cursor_; break;
      // Return keeps the edit; Escape pops the editor without copying anything back.
      case kVkReturn:
        accept();
        s->pop();
        break;
      case kVkEscape: s->pop(); break;
      case kVkF12: s->quit(); break;
      default: break;
    }
  }
}

// ---- SaveMenu: construction -----------------------------------------------

void SaveMenu::readLabels(int y, Labels& labels) {
  gfx::readSheetRect(0, y, 40, 10, labels.restoreFocused);
  gfx::readSheetRect(0, y + 10, 40, 10, labels.restore);
  gfx::readSheetRect(40, y, 40, 10, labels.saveFocused);
  gfx::readSheetRect(40, y + 10, 40, 10, labels.save);
  gfx::readSheetRect(80, y, 40, 10, labels.deleteFocused);
  gfx::readSheetRect(80, y + 10, 40, 10, labels.deleteLabel);
  gfx::readSheetRect(120, y, 40, 10, labels.exitFocused);
  gfx::readSheetRect(120, y + 10, 40, 10, labels.exit);
}

SaveMenu::SaveMenu() : editor_(*this) {
  for (int r = 0; r < kSlotGrid; ++r)
    for (int c = 0; c < kSlotGrid; ++c) {
      SlotCell& cellRef = cell(c, r);
      cellRef.x = kGridX + kTileW * c;
      cellRef.y = kGridY + kTileH * r;
    }
  // Slots are numbered column by column, top to bottom: slot 1 is column 0 row 3, and slots 2..4
  // are column 1 rows 2..4.
  int number = 1;
  for (int c = 0; c < kSlotGrid; ++c)
    for (int r = 0; r < kSlotGrid; ++r)
      if (slotPosition(c, r)) cell(c, r).slot = uint8_t(number++);
  Pictures& p = pictures_;
  gfx::readSheetRect(160, 48, 16, 8, p.selectedEmpty);
  gfx::readSheetRect(176, 48, 16, 8, p.selectedUsed);
  gfx::readSheetRect(160, 56, 16, 8, p.empty);
  gfx::readSheetRect(176, 56, 16, 8, p.used);
  gfx::readSheetRect(192, 48, 24, 16, p.markerEmpty);
  gfx::readSheetRect(216, 48, 24, 16, p.markerUsed);
  gfx::readSheetRect(240, 48, 32, 16, p.plate);
  readLabels(48, p.english);
  readLabels(68, p.russian);  // below the English ones, in rows the sheet keeps free
  for (SlotCell& c : cells_)
    if (c.slot && readSlotDescription(c.slot, c.description)) c.used = 1;
  common::Instance<SaveMenu>::install(this);
}

SaveMenu::~SaveMenu() { common::Instance<SaveMenu>::uninstall(this); }

SaveMenu* saveMenu() { return common::Instance<SaveMenu>::get(); }

// Each push clears the focus and editor flags but keeps the selected slot.
int32_t SaveMenu::onPush() {
  focusAction_ = focusDelete_ = focusExit_ = 0;
  editorOpen_ = editing_ = accepted_ = 0;
  return 1;
}

int32_t SaveMenu::onChildPopped() {
  editorOpen_ = editing_ = focusDelete_ = focusExit_ = 0;
  SlotCell& c = selected();
  // Three outcomes are possible. Empty text marks the slot unused but leaves its file; text of
  // only blanks also deletes the file; anything else marks it used. No file is written here, only
  // by the action button.
  if (c.description[0] == 0) {
    c.used = 0;  // erased to nothing: the file stays
  } else if (onlyBlanks(c.description)) {
    std::memset(c.description, 0, sizeof c.description);
    c.used = 0;
    deleteSlotFile(c.slot);
  } else {
    c.used = 1;
  }
  return 1;
}

// ---- SaveMenu: actions ------------------------------------------------------

void SaveMenu::setFocus(int button) {
  focusAction_ = button == 1;
  focusDelete_ = button == 2;
  focusExit_ = button == 3;
}

void SaveMenu::openEditor() {
  editorOpen_ = 1;
  setFocus(1);
  if (screens::ScreenStack* s = stackOf()) s->push(&editor_, this);
  editor_.start(selected().description);
}

void SaveMenu::popEditor() {
  screens::ScreenStack* s = stackOf();
  // The editor is popped only when it is on top, so a call made while it is closed leaves the
  // stack alone.
  if (editorOpen_ && s && s->top() == &editor_) s->pop();
  editorOpen_ = 0;
}

void SaveMenu::popMenu() {
  if (screens::ScreenStack* s = stackOf(); s && s->top() == this) s->pop();
}

// Runs after the menu has left the stack, so the screen below is on top.
void SaveMenu::runAction() {
  popMenu();
  SlotCell& c = selected();
  if (mode_ == kSaveMode) saveGame(c.slot, c.description);
  else restoreGame(c.slot, c.description);
}

void SaveMenu::deleteSlot() {
  SlotCell& c = selected();
  c.used = 0;
  std::memset(c.description, 0, sizeof c.description);
  editing_ = 0;
  deleteSlotFile(c.slot);
}

void SaveMenu::moveSelection(int dc, int dr) {
  const int c = selColumn_ + dc, r = selRow_ + dr;
  if (c < 0 || c >= kSlotGrid || r < 0 || r >= kSlotGrid || !cell(c, r).slot) return;
  selColumn_ = c;
  selRow_ = r;
}

void SaveMenu::enterOnGrid() {
  SlotCell& c = selected();
  // In restore mode an empty slot cannot be opened. In save mode, pressing Return on an empty slot
  // alternates between opening the editor and only clearing the editing mark.
  if (mode_ == kRestoreMode && !c.used) return;
  editing_ = !editing_;
  if (c.used || (editing_ && mode_ == kSaveMode)) openEditor();
}

void SaveMenu::enterOnButton() {
  if (focusAction_) {
    runAction();
  } else if (focusDelete_) {
    deleteSlot();
    setFocus(0);
  } else if (focusExit_) {
    popMenu();
  }
}

void SaveMenu::keyDown(uint32_t key) {
  using namespace platform;
  const bool onGrid = focus() == 0;
  switch (key) {
    case kVkLeft:
    case kVkRight:
    case kVkUp:
    case kVkDown:
      editing_ = 0;
      if (onGrid) {
        moveSelection(key == kVkLeft ? -1 : key == kVkRight ? 1 : 0, key == kVkUp ? -1 : key == kVkDown ? 1 : 0);
      } else if (key == kVkRight) {
        setFocus(focus() % 3 + 1);  // action, delete, exit, action
      } else if (key == kVkLeft) {
        setFocus((focus() + 1) % 3 + 1);  // action, exit, delete, action
      }
      break;
    case kVkReturn:
      if (onGrid) enterOnGrid();
      else enterOnButton();
      break;
    case kVkEscape: popMenu(); break;
    case kVkF12:
      if (screens::ScreenStack* s = stackOf()) s->quit();
      break;
    default: break;
  }
}

void SaveMenu::mouse(int px, int py) {
  // Division truncates toward zero, so px 100 gives (100 - 104) / 16 = 0. A point up to 15 pixels
  // left of (or above) the grid still maps to column (or row) 0.
  const int column = (px - kGridX) / kTileW, row = (py - kGridY) / kTileH;  // truncated toward zero
  if (column >= 0 && column < kSlotGrid && row >= 0 && row < kSlotGrid) {
    if (!cell(column, row).slot) return;
    setFocus(0);
    if (accepted_) {
      accepted_ = 0;  // the click that accepted the edit
      return;
    }
    // A click on another tile only moves the selection and closes the editor. A second click on
    // the same tile toggles the editor.
    if (column != selColumn_ || row != selRow_) {
      selColumn_ = column;
      selRow_ = row;
      editing_ = 0;
      popEditor();
      return;
    }
    if (mode_ == kRestoreMode && !selected().used) return;
    if (editing_) {
      editing_ = 0;
      popEditor();
    } else {
      editing_ = 1;
      openEditor();
    }
    return;
  }
  // The buttons fill rows 200..209, with x ranges 97..136, 141..180 and 185..224.
  if (py < kButtonY || py > kButtonY + kButtonH - 1) return;
  if (px >= kActionX && px <= kActionX + kButtonW - 1) {
    popEditor();
    // The action runs only when the action button already has focus, for example after openEditor
    // set it. The first click on it otherwise just closes the editor.
    if (focusAction_) runAction();
  } else if (px >= kDeleteX && px <= kDeleteX + kButtonW - 1) {
    popEditor();
    deleteSlot();
    focusAction_ = focusDelete_ = 0;
  } else if (px >= kExitX && px <= kExitX + kButtonW - 1) {
    popEditor();
    popMenu();
  }
}

void SaveMenu::handleMessage(uint32_t msg, uint32_t wparam, int32_t) {
  using namespace platform;
  if (msg == kMsgKeyDown) {
    keyDown(wparam);
  } else if (msg == kMsgRButtonDown) {
    popMenu();
  } else if (msg == kMsgLButtonDown) {
    if (const PointerCursor* p = pointerCursor()) mouse(p->x(), p->y());
  }
}

// ---- SaveMenu: drawing ------------------------------------------------------

void SaveMenu::drawButton(int x, bool focused, const uint8_t* focusedLabel, const uint8_t* label) {
  // A focused button swaps the two bevel colours, so it appears pressed.
  if (focused) gfx::drawBevel(x, kButtonY, kButtonW, kButtonH, 19, 17);
  else gfx::drawBevel(x, kButtonY, kButtonW, kButtonH, 17, 19);
  gfx::copyTransparent(x, kButtonY, kButtonW, kButtonH, focused ? focusedLabel : label);
}

void SaveMenu::drawDescription() {
  if (editorOpen_) {
    gfx::drawBevel(kBoxX, kBoxY, kBoxW, kBoxH, 19, 17);
    gfx::fillRect(kBoxX, kBoxY, kBoxW, kBoxH, 0);
    gfx::drawText(kBoxX + 2, kBoxY + 2, editor_.text(), SlotNameEditor::kSize, 16);
    // The text cursor moves 8 pixels per character.
    gfx::drawCursorLine(kBoxX + 2 + 8 * editor_.cursor(), kBoxY + 10, 16);
  } else {
    gfx::drawBevel(kBoxX, kBoxY, kBoxW, kBoxH, 17, 19);
    gfx::fillRect(kBoxX, kBoxY, kBoxW, kBoxH, 24);
    gfx::drawText(kBoxX + 2, kBoxY + 2, selected().description, SlotNameEditor::kSize, 0);
  }
}

void SaveMenu::draw() {
  const Pictures& p = pictures_;
  const Labels& labels = common::englishShown() ? p.english : p.russian;
  // Plates are drawn from row 6 upward. Rows 6..3 are raised 4 pixels above their tiles and rows
  // 3..0 are raised 12, so row 3 gets both.
  for (int r = 6; r >= 3; --r)
    for (int c = 0; c < kSlotGrid; ++c)
      if (cell(c, r).slot) gfx::copyTransparent(cell(c, r).x - 4, cell(c, r).y - 4, 32, 16, p.plate);
  for (int r = 3; r >= 0; --r)
    for (int c = 0; c < kSlotGrid; ++c)
      if (cell(c, r).slot) gfx::copyTransparent(cell(c, r).x - 4, cell(c, r).y - 12, 32, 16, p.plate);
  for (const SlotCell& c : cells_)
    if (c.slot) gfx::copyTransparent(c.x, c.y, kTileW, kTileH, c.used ? p.used : p.empty);
  SlotCell& s = selected();
  gfx::copyTransparent(s.x, s.y, kTileW, kTileH, s.used ? p.selectedUsed : p.selectedEmpty);
  const bool save = mode_ == kSaveMode;
  drawButton(kActionX, focusAction_, save ? labels.saveFocused : labels.restoreFocused,
             save ? labels.save : labels.restore);
  drawButton(kDeleteX, focusDelete_, labels.deleteFocused, labels.deleteLabel);
  drawButton(kExitX, focusExit_, labels.exitFocused, labels.exit);
  if (editing_) gfx::copyTransparent(s.x - 8, s.y, 24, 15, s.used ? p.markerUsed : p.markerEmpty);
  // The box appears under the same condition on which enterOnGrid opens the editor.
  if (s.used || (editing_ && save)) drawDescription();
}

}  // namespace scene
