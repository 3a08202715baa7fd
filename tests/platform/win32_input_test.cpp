// The Windows backend's input translation: desktop key, character and mouse
// messages as the game's messages, with the numbers the desktop really sends.
#include "platform/win32_input.h"

#include <gtest/gtest.h>

using namespace platform;
using Action = InputTranslation::Action;

namespace {

// Bits of a desktop key message's lParam: bit 24 marks an extended key, bit 29 means Alt is held,
// and bit 30 means the key was already down.
constexpr int64_t kExtended = 1 << 24, kAlt = 1 << 29, kRepeat = 1 << 30;
constexpr uint32_t kDesktopF4 = 0x73, kDesktopF10 = 0x79, kDesktopComma = 0xBC;

// Packs a client point the way the desktop does, x in the low 16 bits and y in the high 16, each
// cut to 16 bits, so -7 becomes 0xFFF9.
int64_t at(int x, int y) { return int64_t(uint32_t(uint16_t(x)) | (uint32_t(uint16_t(y)) << 16)); }

}  // namespace

// The same desktop code is a navigation key when extended and a numeric pad key when not.
// Non-extended Up is numeric 8, 0x0C is numeric 5 and End is numeric 1. The extended Enter stays
// Enter, left Shift and right Alt fold into kVkShift and kVkMenu, and codes with no game name give
// 0.
TEST(Win32Input, VirtualKeysBecomeGameKeysAndTheNumericPadStaysTheNumericPad) {
  struct Case {
    const char* what;
    uint32_t vk;
    bool extended;
    uint32_t expected;
  };
  const Case cases[] = {
      {"arrow up", kVkUp, true, kVkUp},
      {"numeric 8 with Num Lock off", kVkUp, false, kVkNumpad0 + 8},
      {"numeric 5 with Num Lock off", 0x0C, false, kVkNumpad0 + 5},
      {"numeric 1 with Num Lock off", kVkEnd, false, kVkNumpad0 + 1},
      {"numeric 7 with Num Lock on", kVkNumpad0 + 7, false, kVkNumpad0 + 7},
      {"Home of the editing block", kVkHome, true, kVkHome},
      {"Enter of the numeric pad", kVkReturn, true, kVkReturn},
      {"a letter", kVkA + 3, false, kVkA + 3},
      {"a digit", kVk0 + 9, false, kVk0 + 9},
      {"F10", kDesktopF10, false, kDesktopF10},
      {"F12", kVkF12, false, kVkF12},
      {"left shift", 0xA0, false, kVkShift},
      {"right Alt", 0xA5, true, kVkMenu},
      {"a key the game has no name for", kDesktopComma, false, 0},
      {"F13", 0x7C, false, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(gameKeyFor(c.vk, c.extended), c.expected) << c.what;
}

TEST(Win32Input, TypedCharactersAreCodePage1251AndOnlyFourControlCharacters) {
  struct Case {
    uint32_t utf16;
    int expected;
  };
  // Characters outside code page 1251, a lone UTF-16 surrogate, and control codes other than
  // Backspace, Tab, Enter and Esc all map to -1.
  const Case cases[] = {
      {'a', 'a'},   {' ', ' '},       {0x0416, 0xC6},  // Cyrillic capital Zhe
      {0x0451, 0xB8},                                  // small io
      {0x20AC, 0x88},                                  // euro sign
      {8, 8},       {9, 9},           {13, 13},       {27, 27},
      {1, -1},      {0x7F, -1},       {0x4E2D, -1},   {0xD83D, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(gameCharacterFor(c.utf16), c.expected) << std::hex << c.utf16;
}

// Deliver hands on a game message, Swallow drops the input, Pass leaves it to the window, and
// ToggleFullscreen asks for the switch. The key's lParam flags go through unchanged as the game
// message's lparam.
TEST(Win32Input, KeyMessagesAreDeliveredOrLeftToTheWindow) {
  const FrameView view;
  struct Case {
    const char* what;
    uint32_t msg;
    uint64_t wparam;
    int64_t lparam;
    Action action;
    uint32_t gameMsg, gameKey;
  };
  // Only the first Alt+Enter toggles; its repeats, its release and the Enter character it produces
  // are swallowed. Alt+F4 and other Alt characters pass. F10 and Alt arrive as system keys but are
  // delivered as plain key messages.
  const Case cases[] = {
      {"arrow down", kMsgKeyDown, kVkLeft, 1 | kExtended, Action::Deliver, kMsgKeyDown, kVkLeft},
      {"letter up", kMsgKeyUp, kVkA, 1 | kRepeat, Action::Deliver, kMsgKeyUp, kVkA},
      {"an unnamed key", kMsgKeyDown, kDesktopComma, 1, Action::Pass, 0, 0},
      {"F10 comes as a system key", kWin32SysKeyDown, kDesktopF10, 1, Action::Deliver, kMsgKeyDown, kDesktopF10},
      {"Alt itself", kWin32SysKeyDown, kVkMenu, 1 | kAlt, Action::Deliver, kMsgKeyDown, kVkMenu},
      {"Alt released", kWin32SysKeyUp, kVkMenu, 1 | kRepeat, Action::Deliver, kMsgKeyUp, kVkMenu},
      {"Alt+Enter", kWin32SysKeyDown, kVkReturn, 1 | kAlt, Action::ToggleFullscreen, 0, 0},
      {"Alt+Enter held", kWin32SysKeyDown, kVkReturn, 1 | kAlt | kRepeat, Action::Swallow, 0, 0},
      {"Alt+Enter released", kWin32SysKeyUp, kVkReturn, 1 | kAlt | kRepeat, Action::Swallow, 0, 0},
      {"Alt+F4 closes the window", kWin32SysKeyDown, kDesktopF4, 1 | kAlt, Action::Pass, 0, 0},
      {"the character of Alt+Enter", kWin32SysChar, 13, 1 | kAlt, Action::Swallow, 0, 0},
      {"another Alt character", kWin32SysChar, 'x', 1 | kAlt, Action::Pass, 0, 0},
  };
  for (const Case& c : cases) {
    const InputTranslation t = translateInput(c.msg, c.wparam, c.lparam, view);
    EXPECT_EQ(t.action, c.action) << c.what;
    if (c.action != Action::Deliver) continue;
    EXPECT_EQ(t.message.msg, c.gameMsg) << c.what;
    EXPECT_EQ(t.message.wparam, c.gameKey) << c.what;
    EXPECT_EQ(t.message.lparam, int32_t(c.lparam)) << c.what << ": the key's flags go with it";
  }
}

TEST(Win32Input, CharactersAreDeliveredInCodePage1251) {
  const InputTranslation zhe = translateInput(kMsgChar, 0x0416, 1, FrameView{});
  ASSERT_EQ(zhe.action, Action::Deliver);
  EXPECT_EQ(zhe.message.msg, kMsgChar);
  EXPECT_EQ(zhe.message.wparam, 0xC6u);
  // Code 1 is what Ctrl+A types, and a character with no game code is swallowed rather than passed
  // on.
  EXPECT_EQ(translateInput(kMsgChar, 0x01, 1, FrameView{}).action, Action::Swallow) << "Ctrl+A types nothing";
}

TEST(Win32Input, MousePointsComeBackInGamePixelsWithTheButtonThatChanged) {
  // At scale 2 the frame fills the 640x480 area; at scale 3 it sits at (32, 24) inside 1024x768.
  const FrameView window = centredView(640, 480, 320, 240, 2);
  const FrameView full = centredView(1024, 768, 320, 240, 3);
  struct Case {
    const char* what;
    const FrameView& view;
    uint32_t msg;
    uint64_t wparam;
    int64_t lparam;
    uint32_t gameWparam;
    int x, y;
  };
  // A point has the frame's corner subtracted and is divided by the scale: (334, 249) in
  // fullscreen gives ((334-32)/3, (249-24)/3) = (100, 75), and a negative captured x clamps to 0.
  // The game wparam names only the button that went down and is 0 on any up, whatever the desktop
  // wparam says is still held.
  const Case cases[] = {
      {"move at scale 2", window, kMsgMouseMove, 0, at(65, 33), 0, 32, 16},
      {"left down in fullscreen", full, kMsgLButtonDown, 1, at(32 + 300 + 2, 24 + 225), kButtonLeft, 100, 75},
      {"left up, right still held", window, kMsgLButtonUp, 2, at(10, 10), 0, 5, 5},
      {"right down", window, kMsgRButtonDown, 2, at(639, 479), kButtonRight, 319, 239},
      {"right up", window, kMsgRButtonUp, 0, at(2, 2), 0, 1, 1},
      {"captured left of the window", window, kMsgMouseMove, 1, at(-7, 20), 0, 0, 10},
  };
  for (const Case& c : cases) {
    const InputTranslation t = translateInput(c.msg, c.wparam, c.lparam, c.view);
    ASSERT_EQ(t.action, Action::Deliver) << c.what;
    EXPECT_EQ(t.message.msg, c.msg) << c.what;
    EXPECT_EQ(t.message.wparam, c.gameWparam) << c.what;
    EXPECT_EQ(pointX(t.message.lparam), c.x) << c.what;
    EXPECT_EQ(pointY(t.message.lparam), c.y) << c.what;
  }
}
