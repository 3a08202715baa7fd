// The SDL window's input translation, fed with SDL's own event records: keys and
// the characters they type, Alt+Enter, and keys held before the window opened.
#ifdef KALIVERA_HAVE_SDL
#include "platform/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <ostream>
#include <vector>

using namespace platform;

namespace {

SDL_Event keyEvent(Uint32 type, SDL_Keycode sym, SDL_Scancode scan, bool repeat = false, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = type;
  e.key.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = scan;
  e.key.keysym.mod = mod;
  return e;
}

struct Got {
  uint32_t msg, wparam;
  bool operator==(const Got& o) const { return msg == o.msg && wparam == o.wparam; }
};
std::ostream& operator<<(std::ostream& os, const Got& g) {
  return os << std::hex << "{0x" << g.msg << ", 0x" << g.wparam << "}" << std::dec;
}

std::vector<Got> messages(std::deque<Message>& out) {
  std::vector<Got> got;
  for (const Message& m : out) got.push_back({m.msg, m.wparam});
  out.clear();
  return got;
}

TEST(SdlInput, AKeyHeldBeforeTheWindowOpenedDoesNotReachTheGame) {
  SdlInput input;
  std::deque<Message> out;
  // F6 held down from the run before: the window sees only its repeats, then its release.
  input.translate(keyEvent(SDL_KEYDOWN, SDLK_F6, SDL_SCANCODE_F6, true), out);
  input.translate(keyEvent(SDL_KEYDOWN, SDLK_F6, SDL_SCANCODE_F6, true), out);
  input.translate(keyEvent(SDL_KEYUP, SDLK_F6, SDL_SCANCODE_F6), out);
  EXPECT_TRUE(out.empty()) << "the held F6 would quit the game at once";
  // Pressed in the window, the same key is the game's, and so are its repeats.
  input.translate(keyEvent(SDL_KEYDOWN, SDLK_F6, SDL_SCANCODE_F6), out);
  input.translate(keyEvent(SDL_KEYDOWN, SDLK_F6, SDL_SCANCODE_F6, true), out);
  input.translate(keyEvent(SDL_KEYUP, SDLK_F6, SDL_SCANCODE_F6), out);
  EXPECT_EQ(messages(out), (std::vector<Got>{{kMsgKeyDown, kVkF6}, {kMsgKeyDown, kVkF6}, {kMsgKeyUp, kVkF6}}));
  // A held Enter types nothing either; another key pressed meanwhile still counts.
  input.translate(keyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, true), out);
  input.translate(keyEvent(SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT), out);
  EXPECT_EQ(messages(out), (std::vector<Got>{{kMsgKeyDown, kVkLeft}}));
}

TEST(SdlInput, KeysBecomeTheGamesKeysAndCharacters) {
  struct Case {
    const char* what;
    SDL_Event event;
    std::vector<Got> expected;
    SdlInput::WindowAction action;
  };
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  std::strcpy(typed.text.text, "\xE2\x84\x96\xD0\xAF");  // "№Я" in UTF-8
  using A = SdlInput::WindowAction;
  const Case cases[] = {
      {"Enter types its control character", keyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN),
       {{kMsgKeyDown, kVkReturn}, {kMsgChar, 13}}, A::None},
      {"Esc", keyEvent(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), {{kMsgKeyDown, kVkEscape}, {kMsgChar, 27}},
       A::None},
      {"numeric 8 is the pad's, whatever Num Lock says", keyEvent(SDL_KEYDOWN, SDLK_UP, SDL_SCANCODE_KP_8),
       {{kMsgKeyDown, kVkNumpad0 + 8}}, A::None},
      {"a letter", keyEvent(SDL_KEYDOWN, SDLK_q, SDL_SCANCODE_Q), {{kMsgKeyDown, kVkA + 16}}, A::None},
      {"Alt+Enter is the window's", keyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, false, KMOD_LALT), {},
       A::ToggleFullscreen},
      {"a key the game has no name for", keyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK), {}, A::None},
      {"typed text in code page 1251", typed, {{kMsgChar, 0xB9}, {kMsgChar, 0xDF}}, A::None},
  };
  for (const Case& c : cases) {
    SdlInput input;
    std::deque<Message> out;
    EXPECT_EQ(input.translate(c.event, out), c.action) << c.what;
    EXPECT_EQ(messages(out), c.expected) << c.what;
  }
}

}  // namespace
#endif  // KALIVERA_HAVE_SDL
