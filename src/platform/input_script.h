// The headless runner's input script: plain text, one event per line,
//   TICK VERB ARGS
// ticks counted from the start and never decreasing, '#' starting a comment.
// Verbs: move X Y, click X Y, rclick X Y, key NAME, text STRING, focus off|on,
// shot FILE, word OFFSET, state, quit, act look|talk|hand ROW, give ITEM ROW,
// wait still|page|choice LIMIT, wait scene NAME LIMIT, wait word OFFSET =|<|> VALUE
// LIMIT, choose ANSWER;
// the single messages a recording is written in: down X Y, up X Y, rdown X Y,
// rup X Y, keydown KEY, keyup KEY, char CODE; and seed N, only as the first line.
// See docs/input-script.md.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ScriptVerb {
  Move, Click, RClick, Key, Text, FocusOff, FocusOn, Shot, Word, State, Quit, Act, Give, Wait, Choose,
  Seed, Down, Up, RDown, RUp, KeyDown, KeyUp, Char
};

// The last tick a script or --ticks may name: 10,000,000 ticks are more than two
// days of play, so that a run always ends.
constexpr int64_t kMaxTick = 10'000'000;

// The verbs of `act`, numbered as the pointer's modes are.
constexpr int kActHand = 2, kActTalk = 3, kActLook = 4;

// What a `wait` waits for: Ned standing in the scene with nothing else going on,
// a page open, a scene on, a story-state word compared with a value, or a choice
// menu open.
enum class WaitFor { Still = 1, Page, Scene, Word, Choice };

struct ScriptEvent {
  int64_t tick = 0;
  ScriptVerb verb = ScriptVerb::Move;
  int x = 0, y = 0;          // move, click, rclick, down, up, rdown, rup; word: the offset in x;
                             // act: verb, row; give: item, row; wait: WaitFor, limit in ticks
  int offset = 0;            // wait word: the byte offset,
  char comparison = '=';     //   '=', '<' or '>',
  int32_t value = 0;         //   and the value
  uint32_t virtualKey = 0;   // key, keydown, keyup
  int character = -1;        // key: the character it types, or -1; char: its code 1..255
  uint32_t seed = 0;         // seed
  std::string text;          // text (code page 1251), shot (file name), wait scene (its file),
                             // choose (the answer, UTF-8)
  int line = 0;              // source line, for messages
};

// Parses a whole script. On a malformed line returns false with `error` set to
// "line N: what is wrong"; `events` then holds the lines before it.
bool parseInputScript(std::string_view script, std::vector<ScriptEvent>& events, std::string& error);

// The name a script gives a virtual key (as lookupKeyName reads it back), or
// "0xHH" for a key without one (keydown and keyup read that too).
std::string keyNameOf(uint32_t virtualKey);

// Looks up a key name of the script (F1..F12, Enter, Esc, Backspace, Delete, Up,
// Down, Left, Right, Space, Tab, KP1..KP9, a single letter or digit). Returns false
// for an unknown name.
bool lookupKeyName(std::string_view name, uint32_t& virtualKey, int& character);

}  // namespace platform
