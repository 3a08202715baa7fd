// The save menu: 25 slots laid out as a diamond of small tiles on a 7 x 7 grid,
// a one-line description box and three buttons (save or restore, delete, exit),
// labelled in the current language.
// The same menu saves or restores by its mode. A slot's description is typed in
// the SlotNameEditor, a line editor pushed above the menu.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "scene/save_file.h"
#include "screens/screen_object.h"

namespace scene {

constexpr int32_t kRestoreMode = 0;
constexpr int32_t kSaveMode = 1;
constexpr int kSlotGrid = 7;

struct SlotCell {
  uint8_t slot = 0;  // 1..25; 0: an empty position
  int32_t used = 0;
  int32_t x = 0, y = 0;
  char description[kDescriptionSize] = {};  // code page 1251, zero-padded
};

class SaveMenu;

// Edits one description: typed characters (code page 1251), Backspace, Delete,
// the arrows, Enter to accept, Esc to cancel. The menu draws its text.
class SlotNameEditor : public screens::ScreenObject {
 public:
  static constexpr int kSize = 15;
  explicit SlotNameEditor(SaveMenu& menu) : menu_(menu) {}
  void start(char* description);
  void handleMessage(uint32_t msg, uint32_t wparam, int32_t lparam) override;

  const char* text() const { return buffer_; }
  int cursor() const { return cursor_; }

 private:
  void accept();

  SaveMenu& menu_;
  char buffer_[kDescriptionSize] = {};
  char* target_ = nullptr;
  int cursor_ = 0;
};

class SaveMenu : public screens::ScreenObject {
 public:
  // Builds the grid, cuts the pictures and reads every slot file's description.
  SaveMenu();
  ~SaveMenu() override;

  int32_t typeId() override { return screens::kTypePanel; }
  int32_t onPush() override;
  int32_t onChildPopped() override;
  void draw() override;
  void handleMessage(uint32_t msg, uint32_t wparam, int32_t lparam) override;

  void setMode(int32_t mode) { mode_ = mode; }
  int32_t mode() const { return mode_; }

  SlotCell& cell(int column, int row) { return cells_[size_t(row * kSlotGrid + column)]; }
  SlotCell& selected() { return cell(selColumn_, selRow_); }
  int selectedColumn() const { return selColumn_; }
  int selectedRow() const { return selRow_; }
  bool editing() const { return editing_ != 0; }
  bool editorOpen() const { return editorOpen_ != 0; }
  // 0 grid, 1 action, 2 delete, 3 exit.
  int focus() const { return focusAction_ ? 1 : focusDelete_ ? 2 : focusExit_ ? 3 : 0; }
  const SlotNameEditor& editor() const { return editor_; }

 private:
  friend class SlotNameEditor;
  void setFocus(int button);
  void moveSelection(int dc, int dr);
  void enterOnGrid();
  void enterOnButton();
  void openEditor();
  void popEditor();
  void popMenu();
  void runAction();
  void deleteSlot();
  void mouse(int px, int py);
  void keyDown(uint32_t key);
  void drawButton(int x, bool focused, const uint8_t* focusedLabel, const uint8_t* label);
  struct Labels;
  // Cuts one language's labels: the focused ones in the sheet's row y, the normal ones 10 rows below.
  static void readLabels(int y, Labels& labels);
  void drawDescription();

  std::array<SlotCell, kSlotGrid * kSlotGrid> cells_{};
  int selColumn_ = 3, selRow_ = 3;
  int32_t editing_ = 0, accepted_ = 0, mode_ = kSaveMode;
  int32_t focusAction_ = 0, focusDelete_ = 0, focusExit_ = 0, editorOpen_ = 0;
  SlotNameEditor editor_;
  // The buttons' labels of one language, focused and normal.
  struct Labels {
    uint8_t restoreFocused[400], restore[400], saveFocused[400], save[400];
    uint8_t deleteFocused[400], deleteLabel[400], exitFocused[400], exit[400];
  };
  struct Pictures {
    uint8_t selectedEmpty[16 * 8], selectedUsed[16 * 8], empty[16 * 8], used[16 * 8];
    uint8_t markerEmpty[24 * 16], markerUsed[24 * 16], plate[32 * 16];
    Labels english, russian;
  } pictures_{};
};

SaveMenu* saveMenu();

}  // namespace scene
