// How the SDL window turns SDL's events into the game's messages (messages.h):
// keys by virtual key (the numeric pad as numeric-pad keys), the control
// characters of Backspace, Tab, Enter and Esc, typed text in code page 1251,
// mouse messages in game pixels, focus and closing. Keys held before the window
// opened are kept from the game (held_keys.h). Apart from the window so that the
// tests can feed it SDL's own event records.
#pragma once
#include <deque>

#include "platform/held_keys.h"
#include "platform/messages.h"

union SDL_Event;

namespace platform {

class SdlInput {
 public:
  // What the window itself must do besides queueing the messages.
  enum class WindowAction {
    None,
    ToggleFullscreen,  // Alt+Enter belongs to the window, not to the game
    Present,           // exposed or resized: show the frame again
  };

  // Appends the game's messages for one event to `out`.
  WindowAction translate(const SDL_Event& event, std::deque<Message>& out);

 private:
  void key(const SDL_Event& event, std::deque<Message>& out);
  HeldKeys held_;
};

}  // namespace platform
