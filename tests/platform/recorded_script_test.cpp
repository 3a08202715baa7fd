// The verbs a recording is written in: single messages, and the seed line.
#include <gtest/gtest.h>

#include "platform/headless_platform.h"
#include "platform/input_script.h"

using namespace platform;

// The message order shows how the queue paces the script. Each tick's events come out before the
// timer message that closes that tick, and once the script runs out, a close message follows the
// last timer.
TEST(RecordedScript, SingleMessageVerbsBecomeExactlyThoseMessages) {
  std::vector<ScriptEvent> script;
  std::string error;
  ASSERT_TRUE(parseInputScript("0 seed 4294967295\n0 down 3 4\n1 up -5 300\n1 rdown 7 8\n1 rup 9 10\n"
                               "2 keydown F6\n2 keyup 0x10\n2 char 255\n2 keydown z\n",
                               script, error))
      << error;
  // The seed line stays an event holding the full 32-bit value, but it produces no message.
  ASSERT_EQ(script.front().verb, ScriptVerb::Seed);
  EXPECT_EQ(script.front().seed, 4294967295u);
  HeadlessPlatform p(HeadlessPlatform::Options{}, script);
  p.startTimer(20);
  struct Expected {
    uint32_t msg, wparam;
    int32_t lparam;
  };
  // Button-down messages carry the pressed button in wparam and up messages carry 0. Key messages
  // carry lparam 1, with bits 30 and 31 also set on key up. keyup 0x10 shows that a hex code reads
  // as the key it names, and z becomes the 26th letter key.
  const Expected expected[] = {
      {kMsgLButtonDown, kButtonLeft, packPoint(3, 4)}, {kMsgTimer, 1, 0},
      {kMsgLButtonUp, 0, packPoint(-5, 300)},          {kMsgRButtonDown, kButtonRight, packPoint(7, 8)},
      {kMsgRButtonUp, 0, packPoint(9, 10)},            {kMsgTimer, 1, 0},
      {kMsgKeyDown, kVkF6, 1},                         {kMsgKeyUp, kVkShift, int32_t(0xC0000001u)},
      {kMsgChar, 255, 1},                              {kMsgKeyDown, kVkA + 25, 1},
      {kMsgTimer, 1, 0},                               {kMsgClose, 0, 0},
  };
  for (const Expected& e : expected) {
    const Message m = p.getMessage();
    EXPECT_EQ(m.msg, e.msg);
    EXPECT_EQ(m.wparam, e.wparam) << m.msg;
    EXPECT_EQ(m.lparam, e.lparam) << m.msg;
  }
}

// A seed is accepted only as the first line and at tick 0. Hex key codes must lie in 0x01..0xFE,
// and char takes a decimal code 1..255.
TEST(RecordedScript, RefusesWhatNoMessageCarries) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"0 move 1 2\n0 seed 5\n", "line 2: seed must come before every other line"},
      {"3 seed 5\n", "line 1: seed takes a number 0..4294967295, at tick 0"},
      {"0 seed 4294967296\n", "line 1: seed takes a number 0..4294967295, at tick 0"},
      {"0 seed\n", "line 1: seed takes a number 0..4294967295, at tick 0"},
      {"0 down 1\n", "line 1: expected two whole numbers X Y"},
      {"0 rup 1 70000\n", "line 1: coordinate out of range"},
      {"0 keydown 0x00\n", "line 1: unknown key '0x00' (a key name or 0x01..0xFE)"},
      {"0 keyup 0xFF\n", "line 1: unknown key '0xFF' (a key name or 0x01..0xFE)"},
      {"0 keydown 0xZZ\n", "line 1: unknown key '0xZZ' (a key name or 0x01..0xFE)"},
      {"0 keydown Return\n", "line 1: unknown key 'Return' (a key name or 0x01..0xFE)"},
      {"0 char 0\n", "line 1: char takes a character code 1..255"},
      {"0 char 256\n", "line 1: char takes a character code 1..255"},
      {"0 char a\n", "line 1: char takes a character code 1..255"},
  };
  for (const Case& c : cases) {
    std::vector<ScriptEvent> ev;
    std::string error;
    EXPECT_FALSE(parseInputScript(c.script, ev, error)) << c.script;
    EXPECT_EQ(error, c.error) << c.script;
  }
}

// Round trip over every key code: keyNameOf writes a name that the parser reads back to the same
// code.
TEST(RecordedScript, EveryVirtualKeyHasANameThatReadsBack) {
  for (uint32_t vk = 1; vk <= 0xFE; ++vk) {
    const std::string name = keyNameOf(vk);
    std::vector<ScriptEvent> ev;
    std::string error;
    ASSERT_TRUE(parseInputScript("0 keydown " + name + "\n", ev, error)) << vk << ": " << error;
    EXPECT_EQ(ev.at(0).virtualKey, vk) << name;
  }
  EXPECT_EQ(keyNameOf(kVkF11), "F11");
  EXPECT_EQ(keyNameOf(kVkReturn), "Enter");
  EXPECT_EQ(keyNameOf(kVkNumpad0 + 5), "KP5");
  // Codes with no key name, such as numeric 0 and Control, are written as 0x followed by two hex
  // digits.
  EXPECT_EQ(keyNameOf(kVkNumpad0), "0x60");
  EXPECT_EQ(keyNameOf(kVkControl), "0x11");
}
