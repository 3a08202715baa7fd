// How the Windows window turns the desktop's keyboard and mouse messages into the
// game's messages and key codes (messages.h): keys by virtual key, the numeric pad as
// numeric-pad keys whatever the Num Lock state, typed characters from UTF-16 to code
// page 1251, and mouse points from the scaled client area back to game pixels.
// Plain arithmetic without system headers, so every build tests it.
#pragma once
#include <cstdint>

#include "platform/messages.h"
#include "platform/win32_view.h"

namespace platform {

// Desktop message numbers the window translates besides those the game shares.
constexpr uint32_t kWin32SysKeyDown = 0x0104;  // F10, and keys pressed with Alt
constexpr uint32_t kWin32SysKeyUp = 0x0105;
constexpr uint32_t kWin32SysChar = 0x0106;

struct InputTranslation {
  enum class Action {
    Pass,              // not for the game: leave it to the default window procedure
    Deliver,           // queue `message` for the game
    Swallow,           // drop it (and keep it from the default window procedure)
    ToggleFullscreen,  // Alt+Enter belongs to the window, not to the game
  };
  Action action = Action::Pass;
  Message message;
};

// One desktop message as the window receives it (wparam, lparam as given); the
// view maps mouse points to game pixels.
InputTranslation translateInput(uint32_t msg, uint64_t wparam, int64_t lparam, const FrameView& view);

// The game's key code for a desktop virtual key; `extended` is the extended-key bit
// (set for the arrow and editing block, clear for the numeric pad). 0: no game key.
uint32_t gameKeyFor(uint32_t virtualKey, bool extended);

// The code page 1251 byte for a typed UTF-16 unit; -1 for characters the game does
// not receive (other control characters, characters outside the code page).
int gameCharacterFor(uint32_t utf16);

}  // namespace platform
