/*
 * Turns one desktop keyboard, character or mouse message into an InputTranslation that tells the
 * window procedure to deliver, drop or pass it, or to switch fullscreen. translateInput picks a
 * helper by message number: plain keys go through keyMessage, Alt and F10 keys through
 * systemKeyMessage, and typed characters through gameCharacterFor. Mouse messages go through
 * mouseMessage, which maps the point with clientToGame. Every key path ends in gameKeyFor, which
 * tries the numeric-pad mapping first for keys without the extended bit. A message nobody claims
 * yields the default result, Pass.
 */
#include "platform/win32_input.h"

#include "platform/text_codepage.h"

namespace platform {
namespace {

// Desktop virtual keys that differ from the game's names for them.
constexpr uint32_t kDesktopClear = 0x0C;  // numeric pad 5 with Num Lock off
// gameKeyFor folds each left and right variant into the game's single Shift, Control or Menu key.
constexpr uint32_t kDesktopLShift = 0xA0, kDesktopRShift = 0xA1;
constexpr uint32_t kDesktopLControl = 0xA2, kDesktopRControl = 0xA3;
constexpr uint32_t kDesktopLMenu = 0xA4, kDesktopRMenu = 0xA5;
constexpr uint32_t kDesktopF10 = 0x79;

// Key-message flags in lparam.
constexpr int64_t kExtendedKey = 1 << 24;
constexpr int64_t kAltDown = 1 << 29;
// Set on auto-repeat, so holding Alt+Enter switches only once.
constexpr int64_t kWasDown = 1 << 30;

// With Num Lock off the numeric pad sends the editing keys without the extended
// bit; the game knows them as numeric-pad keys, as on Linux.
uint32_t numericPadKey(uint32_t vk) {
  // For example, End without the extended bit becomes numeric-pad 1. A result of 0 makes
  // gameKeyFor treat the key by its own code.
  switch (vk) {
    case kVkInsert: return kVkNumpad0;
    case kVkEnd: return kVkNumpad0 + 1;
    case kVkDown: return kVkNumpad0 + 2;
    case kVkNext: return kVkNumpad0 + 3;
    case kVkLeft: return kVkNumpad0 + 4;
    case kDesktopClear: return kVkNumpad0 + 5;
    case kVkRight: return kVkNumpad0 + 6;
    case kVkHome: return kVkNumpad0 + 7;
    case kVkUp: return kVkNumpad0 + 8;
    case kVkPrior: return kVkNumpad0 + 9;
    default: return 0;
  }
}

Message mouseMessage(uint32_t msg, uint32_t buttons, int64_t lparam, const FrameView& view) {
  int x = 0, y = 0;
  // Each coordinate is a signed 16-bit half of lparam; the int16_t cast keeps negative points
  // while a captured mouse is left of or above the client area, so 0xFFFF gives -1.
  const int clientX = int(int16_t(uint64_t(lparam) & 0xFFFF)), clientY = int(int16_t((uint64_t(lparam) >> 16) & 0xFFFF));
  clientToGame(view, clientX, clientY, x, y);
  return Message{msg, buttons, packPoint(x, y), {}};
}

InputTranslation deliver(Message m) { return InputTranslation{InputTranslation::Action::Deliver, std::move(m)}; }

InputTranslation keyMessage(bool down, uint64_t wparam, int64_t lparam) {
  const uint32_t key = gameKeyFor(uint32_t(wparam), (lparam & kExtendedKey) != 0);
  // A key with no game code returns Pass and stays with the default window procedure.
  if (key == 0) return {};
  return deliver(Message{down ? kMsgKeyDown : kMsgKeyUp, key, int32_t(uint32_t(uint64_t(lparam))), {}});
}

// F10 and Alt itself arrive as system keys; they are the game's. Alt+Enter switches
// fullscreen; every other Alt combination (Alt+F4 among them) is the window's.
InputTranslation systemKeyMessage(bool down, uint64_t wparam, int64_t lparam) {
  const uint32_t vk = uint32_t(wparam);
  // The repeats and the release of Alt+Enter are swallowed, so only the first press toggles.
  if (vk == kVkReturn && (lparam & kAltDown)) {
    if (down && !(lparam & kWasDown)) return InputTranslation{InputTranslation::Action::ToggleFullscreen, {}};
    return InputTranslation{InputTranslation::Action::Swallow, {}};
  }
  if (vk == kDesktopF10 || gameKeyFor(vk, false) == kVkMenu) {
    InputTranslation t = keyMessage(down, wparam, lparam);
    // Even a key with no game code is kept from the default window procedure here.
    if (t.action == InputTranslation::Action::Pass) t.action = InputTranslation::Action::Swallow;
    return t;
  }
  // Other Alt combinations pass, so the window still handles them.
  return {};
}

}  // namespace

uint32_t gameKeyFor(uint32_t vk, bool extended) {
  // Extended arrow and editing keys skip this and keep their own codes.
  if (!extended) {
    if (const uint32_t pad = numericPadKey(vk)) return pad;
  }
  // Letter and digit virtual keys are the game's codes unchanged.
  if ((vk >= kVkA && vk <= kVkA + 25) || (vk >= kVk0 && vk <= kVk0 + 9)) return vk;
  if (vk >= kVkNumpad0 && vk <= kVkNumpad0 + 9) return vk;
  if (vk >= kVkF1 && vk <= kVkF12) return vk;
  switch (vk) {
    case kVkBack: case kVkTab: case kVkReturn: case kVkEscape: case kVkSpace:
    case kVkPrior: case kVkNext: case kVkEnd: case kVkHome:
    case kVkLeft: case kVkUp: case kVkRight: case kVkDown: case kVkInsert: case kVkDelete:
    case kVkShift: case kVkControl: case kVkMenu:
      return vk;
    case kDesktopLShift: case kDesktopRShift: return kVkShift;
    case kDesktopLControl: case kDesktopRControl: return kVkControl;
    case kDesktopLMenu: case kDesktopRMenu: return kVkMenu;
    default: return 0;
  }
}

int gameCharacterFor(uint32_t utf16) {
  // Of the control characters only backspace, tab, carriage return and escape reach the game.
  if (utf16 < 0x20) return (utf16 == 8 || utf16 == 9 || utf16 == 13 || utf16 == 27) ? int(utf16) : -1;
  // A surrogate half on its own has no code-page byte, so characters outside the Basic
  // Multilingual Plane are dropped.
  if (utf16 == 0x7F || (utf16 >= 0xD800 && utf16 <= 0xDFFF)) return -1;
  return unicodeToCp1251(utf16);
}

InputTranslation translateInput(uint32_t msg, uint64_t wparam, int64_t lparam, const FrameView& view) {
  switch (msg) {
    case kMsgKeyDown: return keyMessage(true, wparam, lparam);
    case kMsgKeyUp: return keyMessage(false, wparam, lparam);
    case kWin32SysKeyDown: return systemKeyMessage(true, wparam, lparam);
    case kWin32SysKeyUp: return systemKeyMessage(false, wparam, lparam);
    case kWin32SysChar:
      // The character of Alt+Enter would only beep.
      if (wparam == 13) return InputTranslation{InputTranslation::Action::Swallow, {}};
      return {};
    case kMsgChar: {
      const int c = gameCharacterFor(uint32_t(wparam));
      // Dropped characters are swallowed rather than passed on.
      if (c < 0) return InputTranslation{InputTranslation::Action::Swallow, {}};
      return deliver(Message{kMsgChar, uint32_t(c), int32_t(uint32_t(uint64_t(lparam))), {}});
    }
    case kMsgMouseMove: return deliver(mouseMessage(kMsgMouseMove, 0, lparam, view));
    case kMsgLButtonDown: return deliver(mouseMessage(kMsgLButtonDown, kButtonLeft, lparam, view));
    // Button-up messages carry no button; only the down messages name the pressed button.
    case kMsgLButtonUp: return deliver(mouseMessage(kMsgLButtonUp, 0, lparam, view));
    case kMsgRButtonDown: return deliver(mouseMessage(kMsgRButtonDown, kButtonRight, lparam, view));
    case kMsgRButtonUp: return deliver(mouseMessage(kMsgRButtonUp, 0, lparam, view));
    default: return {};
  }
}

}  // namespace platform
