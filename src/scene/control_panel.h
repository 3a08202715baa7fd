// The control panel: two columns of six buttons that slide in from the screen
// edges, one pixel per tick, when the player presses Esc or the right button in
// a scene. The buttons pick a verb for the pointer, bring the QuickItem onto
// the pointer and open the inventory, save, restore, quit, show the key help or
// the picture screen, and switch the language. F1 to F12 press them directly.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "screens/screen_object.h"

namespace scene {

constexpr int kPanelButtons = 12;
constexpr int kButtonKeyHelp = 0, kButtonBack = 1, kButtonPicture = 2, kButtonSave = 3, kButtonRestore = 4,
              kButtonQuit = 5, kButtonWalk = 6, kButtonLook = 9, kButtonInventory = 10, kButtonLanguage = 11;

class ControlPanel : public screens::ScreenObject {
 public:
  static constexpr int32_t kStateSize = 24;
  static constexpr int kRestLeft = -25, kRestRight = 321, kOpenLeft = 4, kTop = 42;

  // Cuts the button pictures from the interface sheet.
  ControlPanel();
  ~ControlPanel() override;

  int32_t typeId() override { return screens::kTypePanel; }
  int32_t onPush() override;
  int32_t stateSize() override { return kStateSize; }
  void saveState(uint8_t* block) override;
  // Takes back the speech option and the QuickItem (already checked).
  void restoreState(const uint8_t* block) override;
  void update() override;
  void draw() override;
  void handleMessage(uint32_t msg, uint32_t wparam, int32_t lparam) override;

  static bool validState(const uint8_t* block);

  // The full-screen picture pushed by the third button (built after the panel).
  void setPictureScreen(screens::ScreenObject* picture) { picture_ = picture; }

  int32_t quickItem() const { return quickItem_; }
  void setQuickItem(int32_t item) { quickItem_ = item; }
  int32_t speechOption() const { return speech_; }
  int32_t selection() const { return selection_; }
  bool busy() const { return busy_ != 0; }
  bool confirmed() const { return confirmed_ != 0; }
  int leftX() const { return leftX_; }
  int rightX() const { return rightX_; }

 private:
  void carryOut();
  void afterClosing();
  void pressKey(uint32_t key);
  void click();

  int leftX_ = kRestLeft, y_ = kTop, rightX_ = kRestRight;
  std::array<std::array<uint8_t, 24 * 24>, kPanelButtons> buttons_{}, pressed_{};
  std::array<uint8_t, 24 * 24> language_{};
  int32_t selection_ = 1;
  int32_t confirmed_ = 0;
  int32_t busy_ = 0;
  int32_t opening_ = 0;
  int32_t speech_ = 0;
  int32_t quickItem_ = 0;
  screens::ScreenObject* picture_ = nullptr;
};

ControlPanel* controlPanel();

}  // namespace scene
