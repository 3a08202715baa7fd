/*
 * Maps SDL events onto the game's window messages and appends them to a queue the caller owns.
 * translate dispatches on the event type. It passes key events to key, which turns SDL's keycode
 * and scancode into a virtual key, filters them through held_ and adds the control character that
 * Backspace, Tab, Enter and Esc type. Alt+Enter and exposure or resizing come back as a
 * WindowAction for the window to carry out, not only as messages.
 */
#include "platform/sdl_input.h"

#include <SDL.h>

#include <string>

#include "platform/text_codepage.h"

namespace platform {
namespace {

uint32_t virtualKeyFor(SDL_Keycode key, SDL_Scancode scan) {
  // Pad keys are matched by scancode, the physical key, so they give numeric-pad keys whatever
  // keycode they carry; for example, KP_3 gives 0x60 + 1 + 2 = 0x63.
  if (scan >= SDL_SCANCODE_KP_1 && scan <= SDL_SCANCODE_KP_9) return kVkNumpad0 + 1 + uint32_t(scan - SDL_SCANCODE_KP_1);
  if (scan == SDL_SCANCODE_KP_0) return kVkNumpad0;
  if (scan == SDL_SCANCODE_KP_ENTER) return kVkReturn;
  if (key >= SDLK_a && key <= SDLK_z) return kVkA + uint32_t(key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return kVk0 + uint32_t(key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return kVkF1 + uint32_t(key - SDLK_F1);
  switch (key) {
    case SDLK_RETURN: return kVkReturn;
    case SDLK_ESCAPE: return kVkEscape;
    case SDLK_BACKSPACE: return kVkBack;
    case SDLK_TAB: return kVkTab;
    case SDLK_SPACE: return kVkSpace;
    case SDLK_DELETE: return kVkDelete;
    case SDLK_INSERT: return kVkInsert;
    case SDLK_HOME: return kVkHome;
    case SDLK_END: return kVkEnd;
    case SDLK_PAGEUP: return kVkPrior;
    case SDLK_PAGEDOWN: return kVkNext;
    case SDLK_LEFT: return kVkLeft;
    case SDLK_RIGHT: return kVkRight;
    case SDLK_UP: return kVkUp;
    case SDLK_DOWN: return kVkDown;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return kVkShift;
    case SDLK_LCTRL: case SDLK_RCTRL: return kVkControl;
    case SDLK_LALT: case SDLK_RALT: return kVkMenu;
    // 0 marks a key the game has no code for; key drops such events.
    default: return 0;
  }
}

// The characters that key presses type besides text input: the desktop's key
// translation gives Backspace, Tab, Enter and Esc their control characters.
int controlCharacterFor(uint32_t vk) {
  switch (vk) {
    case kVkBack: return 8;
    case kVkTab: return 9;
    case kVkReturn: return 13;
    case kVkEscape: return 27;
    default: return -1;
  }
}

void push(std::deque<Message>& out, uint32_t msg, uint32_t w, int32_t l) { out.push_back(Message{msg, w, l, {}}); }

}  // namespace

void SdlInput::key(const SDL_Event& e, std::deque<Message>& out) {
  const bool down = e.type == SDL_KEYDOWN;
  const uint32_t vk = virtualKeyFor(e.key.keysym.sym, e.key.keysym.scancode);
  if (vk == 0) return;
  // The repeat flag is passed through, so repeats of a key pressed before the window opened are
  // dropped, as is that key's release.
  if (down ? !held_.acceptDown(vk, e.key.repeat != 0) : !held_.acceptUp(vk)) return;
  // The lparam follows the classic desktop layout: a repeat count of 1, and for a key-up, bits 30
  // and 31 set for the previous state and the transition.
  push(out, down ? kMsgKeyDown : kMsgKeyUp, vk, down ? 1 : int32_t(0xC0000001u));
  const int c = down ? controlCharacterFor(vk) : -1;
  // The control character is queued right after its key-down and is never queued for a release.
  if (c >= 0) push(out, kMsgChar, uint32_t(c), 1);
}

SdlInput::WindowAction SdlInput::translate(const SDL_Event& e, std::deque<Message>& out) {
  switch (e.type) {
    case SDL_QUIT:
      push(out, kMsgClose, 0, 0);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) push(out, kMsgSetFocus, 0, 0);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) push(out, kMsgKillFocus, 0, 0);
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) push(out, kMsgClose, 0, 0);
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        push(out, kMsgPaint, 0, 0);
        return WindowAction::Present;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Alt+Enter returns before key is called, so the game gets no message for it and held_ does
      // not record the press.
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))
        return WindowAction::ToggleFullscreen;
      key(e, out);
      break;
    case SDL_TEXTINPUT:
      // SDL delivers text as UTF-8; each byte of the code page 1251 result becomes one character
      // message.
      for (const char c : utf8ToCp1251(e.text.text)) push(out, kMsgChar, uint32_t(uint8_t(c)), 1);
      break;
    case SDL_MOUSEMOTION:
      // The renderer has a logical size set, so SDL reports mouse positions in game pixels.
      push(out, kMsgMouseMove, 0, packPoint(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      const int32_t at = packPoint(e.button.x, e.button.y);
      // Only a press carries the button flag in wparam; a release carries 0.
      if (e.button.button == SDL_BUTTON_LEFT) push(out, down ? kMsgLButtonDown : kMsgLButtonUp, down ? kButtonLeft : 0, at);
      if (e.button.button == SDL_BUTTON_RIGHT)
        push(out, down ? kMsgRButtonDown : kMsgRButtonUp, down ? kButtonRight : 0, at);
      break;
    }
    default:
      break;
  }
  return WindowAction::None;
}

}  // namespace platform
