#include "screens/key_help_screen.h"

#include "common/codepage.h"
#include "common/instance.h"
#include "gfx/draw.h"
#include "gfx/sheet.h"
#include "gfx/text.h"
#include "platform/messages.h"
#include "screens/screen_stack.h"

namespace screens {
namespace {

// Interface texts are code page 1251; drawText maps them to the font.
constexpr auto kEsc = common::cp1251("Esc");
constexpr auto kF1 = common::cp1251(" F1");
constexpr auto kF3 = common::cp1251(" F3");
constexpr auto kF4 = common::cp1251(" F4");
constexpr auto kF5 = common::cp1251(" F5");
constexpr auto kF6 = common::cp1251(" F6");
constexpr auto kArrows = common::cp1251("Стрелки");
constexpr auto kMenu = common::cp1251("Вызов меню");
constexpr auto kThisText = common::cp1251("Этот текст");
constexpr auto kSound = common::cp1251("Звук");
constexpr auto kSave = common::cp1251("Сохранить ");
constexpr auto kRestore = common::cp1251("Восстановить");
constexpr auto kQuit = common::cp1251("Выйти");
constexpr auto kMovement = common::cp1251("Движение героя");

struct HelpRow {
  int y;
  const char* key;
  int keyLength;
  const char* meaning;
};

const HelpRow kRows[] = {
    {68, kEsc, 3, kMenu},           // call the menu
    {84, kF1, 3, kThisText},        // this box
    {100, kF3, 3, kSound},          // sound
    {116, kF4, 3, kSave},           // save
    {132, kF5, 3, kRestore},        // restore
    {148, kF6, 3, kQuit},           // quit
    {164, kArrows, 7, kMovement},   // hero movement
};

}  // namespace

KeyHelpScreen::KeyHelpScreen() { common::Instance<KeyHelpScreen>::install(this); }
KeyHelpScreen::~KeyHelpScreen() { common::Instance<KeyHelpScreen>::uninstall(this); }
KeyHelpScreen* keyHelpScreen() { return common::Instance<KeyHelpScreen>::get(); }

void KeyHelpScreen::draw() {
  const gfx::FramePainter painter;
  painter.drawFrame(64, 60, 192, 120);
  gfx::shadeRect(64, 60, 192, 120);
  for (const HelpRow& row : kRows) {
    gfx::drawText(72, row.y, row.key, row.keyLength, 24);
    gfx::drawText(136, row.y, row.meaning, 20, 17);
  }
}

void KeyHelpScreen::handleMessage(uint32_t msg, uint32_t wparam, int32_t) {
  using namespace platform;
  ScreenStack* s = stack();
  if (!s) return;
  const bool closeKey = msg == kMsgKeyDown && (wparam == kVkReturn || wparam == kVkEscape);
  if (closeKey || msg == kMsgLButtonDown || msg == kMsgRButtonDown) s->pop();
  else if (msg == kMsgKeyDown && wparam == kVkF12) s->quit();
}

}  // namespace screens
