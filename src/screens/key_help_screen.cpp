/*
 * Shows a framed help box that lists the game's keys. Two row tables hold the same keys and
 * positions, and only their texts differ; draw picks one table each frame from the shown language,
 * so switching the language takes effect on the next frame. The box draws itself and reads input
 * only while it is the top entry of the ScreenStack, and handleMessage closes it by popping that
 * entry.
 */
#include "screens/key_help_screen.h"

#include "common/codepage.h"
#include "common/instance.h"
#include "common/language.h"
#include "gfx/draw.h"
#include "gfx/sheet.h"
#include "gfx/text.h"
#include "platform/messages.h"
#include "screens/screen_stack.h"

namespace screens {
namespace {

// Interface texts are code page 1251; drawText maps them to the font. F3 does
// nothing in a scene, so the box does not list it; F11 takes a screenshot anywhere.
struct HelpRow {
  // Rows are 16 pixels apart, from 68 to 164, inside the box's 60 to 180.
  int y;
  const char* key;
  // How many characters of key are drawn: 3 for the padded F-keys, 6 or 7 for the two words for
  // the arrows.
  int keyLength;
  const char* meaning;
};

// The leading space pads the two-character keys to three, like "Esc" and "F11".
constexpr auto kEsc = common::cp1251("Esc");
constexpr auto kF1 = common::cp1251(" F1");
constexpr auto kF4 = common::cp1251(" F4");
constexpr auto kF5 = common::cp1251(" F5");
constexpr auto kF6 = common::cp1251(" F6");
constexpr auto kF11 = common::cp1251("F11");
constexpr auto kArrowsEn = common::cp1251("Arrows");
constexpr auto kArrowsRu = common::cp1251("Стрелки");

constexpr auto kPanelEn = common::cp1251("Control panel");
constexpr auto kHelpEn = common::cp1251("This help");
constexpr auto kSaveEn = common::cp1251("Save game");
constexpr auto kRestoreEn = common::cp1251("Restore game");
constexpr auto kQuitEn = common::cp1251("Quit");
constexpr auto kShotEn = common::cp1251("Screenshot");
constexpr auto kWalkEn = common::cp1251("Walk");

constexpr auto kPanelRu = common::cp1251("Вызов меню");
constexpr auto kHelpRu = common::cp1251("Этот текст");
constexpr auto kSaveRu = common::cp1251("Сохранить игру");
constexpr auto kRestoreRu = common::cp1251("Загрузить игру");
constexpr auto kQuitRu = common::cp1251("Выйти");
constexpr auto kShotRu = common::cp1251("Снимок экрана");
constexpr auto kWalkRu = common::cp1251("Движение героя");

const HelpRow kRowsEn[] = {
    {68, kEsc, 3, kPanelEn},        // the control panel
    {84, kF1, 3, kHelpEn},          // this box
    {100, kF4, 3, kSaveEn},         // save
    {116, kF5, 3, kRestoreEn},      // restore
    {132, kF6, 3, kQuitEn},         // quit
    {148, kF11, 3, kShotEn},        // screenshot
    {164, kArrowsEn, 6, kWalkEn},   // the hero walks
};
// The same y values and keys as kRowsEn, so either language lays out the same.
const HelpRow kRowsRu[] = {
    {68, kEsc, 3, kPanelRu},
    {84, kF1, 3, kHelpRu},
    {100, kF4, 3, kSaveRu},
    {116, kF5, 3, kRestoreRu},
    {132, kF6, 3, kQuitRu},
    {148, kF11, 3, kShotRu},
    {164, kArrowsRu, 7, kWalkRu},
};

}  // namespace

// Registers this object as the one that keyHelpScreen() returns until the destructor removes it.
KeyHelpScreen::KeyHelpScreen() { common::Instance<KeyHelpScreen>::install(this); }
KeyHelpScreen::~KeyHelpScreen() { common::Instance<KeyHelpScreen>::uninstall(this); }
KeyHelpScreen* keyHelpScreen() { return common::Instance<KeyHelpScreen>::get(); }

void KeyHelpScreen::draw() {
  const gfx::FramePainter painter;
  // 64 + 192 + 64 = 320 and 60 + 120 + 60 = 240, so the box sits centred on a 320 by 240 frame.
  painter.drawFrame(64, 60, 192, 120);
  gfx::shadeRect(64, 60, 192, 120);
  for (const HelpRow& row : common::englishShown() ? kRowsEn : kRowsRu) {
    // Keys at x 72, limited to keyLength characters; meanings at x 136, cut at 20.
    gfx::drawText(72, row.y, row.key, row.keyLength, 24);
    gfx::drawText(136, row.y, row.meaning, 20, 17);
  }
}

void KeyHelpScreen::handleMessage(uint32_t msg, uint32_t wparam, int32_t) {
  using namespace platform;
  ScreenStack* s = stack();
  if (!s) return;
  const bool closeKey = msg == kMsgKeyDown && (wparam == kVkReturn || wparam == kVkEscape);
  // Popping hands control back to the entry below, and pop calls onChildPopped on the owner
  // recorded when the box was pushed.
  if (closeKey || msg == kMsgLButtonDown || msg == kMsgRButtonDown) s->pop();
  else if (msg == kMsgKeyDown && wparam == kVkF12) s->quit();
}

}  // namespace screens
