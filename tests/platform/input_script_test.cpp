/*
 * Drives parseInputScript with whole scripts and checks both the events it builds and the exact
 * one-line error it reports, then tests the two helpers it relies on, utf8ToCp1251 and
 * lookupKeyName, on their own. Each parse writes into a fresh event vector and error string, so no
 * case sees another's output. A ScriptEvent reuses its fields by verb: x and y hold a point for
 * pointer verbs, the byte offset for word, and the wait kind and tick limit for wait. Its text
 * holds typed text, a file name or a scene name.
 */
#include "platform/input_script.h"

#include <gtest/gtest.h>

#include "platform/messages.h"
#include "platform/text_codepage.h"

using platform::parseInputScript;
using platform::ScriptEvent;
using platform::ScriptVerb;

// Covers each verb once; comment lines and blank lines yield no event, so the sixteen script lines
// give fourteen events.
TEST(InputScript, ParsesEveryVerb) {
  const char* script =
      "# a comment line\n"
      "0 move 10 20\n"
      "\n"
      "3 click 5 6   # trailing comment\n"
      "3 rclick 7 8\n"
      "4 key F12\n"
      "4 key kp7\n"
      "5 key a\n"
      "5 key Enter\n"
      "6 text Hi #1 \xd0\x9f\xd1\x80\xd0\xb8\n"  // "Hi #1 При": the '#' belongs to the text
      "7 focus off\n"
      "7 focus on\n"
      "8 shot out/a.tga\n"
      "9 word 7036\n"
      "9 state\n"
      "10 quit\n";
  std::vector<ScriptEvent> ev;
  std::string error;
  ASSERT_TRUE(parseInputScript(script, ev, error)) << error;
  ASSERT_EQ(ev.size(), 14u);
  EXPECT_EQ(ev[0].verb, ScriptVerb::Move);
  EXPECT_EQ(ev[0].x, 10);
  EXPECT_EQ(ev[0].y, 20);
  EXPECT_EQ(ev[1].verb, ScriptVerb::Click);
  EXPECT_EQ(ev[1].tick, 3);
  // Line numbers count every script line from 1, comments and blanks included: the click is the
  // fourth line, so line is 4.
  EXPECT_EQ(ev[1].line, 4);
  EXPECT_EQ(ev[2].verb, ScriptVerb::RClick);
  EXPECT_EQ(ev[3].virtualKey, platform::kVkF12);
  // Keys that type nothing carry character -1; a letter key types the case its name was written
  // in, and Enter types 13.
  EXPECT_EQ(ev[3].character, -1);
  // The name kp7 resolves, so key names are read without regard to case.
  EXPECT_EQ(ev[4].virtualKey, platform::kVkNumpad0 + 7);
  EXPECT_EQ(ev[5].virtualKey, platform::kVkA);
  EXPECT_EQ(ev[5].character, 'a');
  EXPECT_EQ(ev[6].virtualKey, platform::kVkReturn);
  EXPECT_EQ(ev[6].character, 13);
  EXPECT_EQ(ev[7].verb, ScriptVerb::Text);
  // The UTF-8 text is stored as code page 1251 bytes, and the '#' inside text stays part of it,
  // unlike the one after the click, which starts a comment.
  EXPECT_EQ(ev[7].text, std::string("Hi #1 \xcf\xf0\xe8"));  // code page 1251
  EXPECT_EQ(ev[8].verb, ScriptVerb::FocusOff);
  EXPECT_EQ(ev[9].verb, ScriptVerb::FocusOn);
  EXPECT_EQ(ev[10].verb, ScriptVerb::Shot);
  EXPECT_EQ(ev[10].text, "out/a.tga");
  EXPECT_EQ(ev[11].verb, ScriptVerb::Word);
  // For word the byte offset lands in x.
  EXPECT_EQ(ev[11].x, 7036);
  EXPECT_EQ(ev[12].verb, ScriptVerb::State);
  EXPECT_EQ(ev[13].verb, ScriptVerb::Quit);
}

// The error names the script line and ends the parse. Ticks may repeat but not go back, and they
// run from 0 to 10000000. A tick too large for its number type is reported as a bad tick rather
// than wrapping.
TEST(InputScript, ReportsTheLineOfAMalformedEvent) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"0 move 1\n", "line 1: expected two whole numbers X Y"},
      {"0 move 1 2\nx click 1 2\n", "line 2: expected a tick number at the start of the line"},
      {"-1 move 1 2\n", "line 1: expected a tick number at the start of the line"},
      {"5 move 1 2\n4 move 1 2\n", "line 2: tick 4 is before the previous tick 5"},
      {"0 jump 1 2\n", "line 1: unknown verb 'jump'"},
      {"0 key F13\n", "line 1: unknown key name 'F13'"},
      {"0 key\n", "line 1: unknown key name ''"},
      {"0 focus maybe\n", "line 1: focus takes 'on' or 'off'"},
      {"0 shot\n", "line 1: shot needs a file name"},
      {"0 word 7001\n", "line 1: word takes a byte offset 0..7996, a multiple of 4"},
      {"0 word 8000\n", "line 1: word takes a byte offset 0..7996, a multiple of 4"},
      {"0 quit now\n", "line 1: quit takes no arguments"},
      {"0 click 40000 1\n", "line 1: coordinate out of range"},
      {"0\n", "line 1: missing verb"},
      {"0 text \xe2\x82\xbf\n", "line 1: text has characters that code page 1251 cannot hold"},
      {"10000001 quit\n", "line 1: tick 10000001 is past the last tick a run may have (10000000)"},
      {"99999999999999999999 quit\n", "line 1: expected a tick number at the start of the line"},
  };
  for (const Case& c : cases) {
    std::vector<ScriptEvent> ev;
    std::string error;
    EXPECT_FALSE(parseInputScript(c.script, ev, error)) << c.script;
    EXPECT_EQ(error, c.error) << c.script;
  }
}

// A wait packs its kind into x as an integer and its tick limit into y. Scene waits also fill
// text, and word waits fill offset, comparison and value, which the other kinds leave at 0, '='
// and 0.
TEST(InputScript, WaitsNameWhatTheyWaitForAndHowLong) {
  struct Case {
    const char* line;
    platform::WaitFor what;
    int limit;
    const char* scene;
    int offset;
    char comparison;
    int32_t value;
  };
  // The last case shows value reaches down to INT32_MIN, while 2147483648 in the refused list
  // below is one past the top of int32_t.
  const Case cases[] = {
      {"0 wait still 600\n", platform::WaitFor::Still, 600, "", 0, '=', 0},
      {"0 wait page 1\n", platform::WaitFor::Page, 1, "", 0, '=', 0},
      {"0 wait choice 300\n", platform::WaitFor::Choice, 300, "", 0, '=', 0},
      {"0 wait scene SZ16A.SZN 2000\n", platform::WaitFor::Scene, 2000, "SZ16A.SZN", 0, '=', 0},
      {"0 wait word 7040 = -1 900\n", platform::WaitFor::Word, 900, "", 7040, '=', -1},
      {"0 wait word 1024 > 40 10000000\n", platform::WaitFor::Word, 10000000, "", 1024, '>', 40},
      {"0 wait word 0 < -2147483648 5\n", platform::WaitFor::Word, 5, "", 0, '<', INT32_MIN},
  };
  for (const Case& c : cases) {
    std::vector<ScriptEvent> ev;
    std::string error;
    ASSERT_TRUE(parseInputScript(c.line, ev, error)) << c.line << error;
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].verb, ScriptVerb::Wait);
    EXPECT_EQ(ev[0].x, int(c.what)) << c.line;
    EXPECT_EQ(ev[0].y, c.limit) << c.line;
    EXPECT_EQ(ev[0].text, c.scene) << c.line;
    EXPECT_EQ(ev[0].offset, c.offset) << c.line;
    EXPECT_EQ(ev[0].comparison, c.comparison) << c.line;
    EXPECT_EQ(ev[0].value, c.value) << c.line;
  }
  // Every malformed wait, whatever part is wrong, gets this single message listing all accepted
  // forms and the limit range.
  const std::string wrong =
      "line 1: wait takes still LIMIT, page LIMIT, choice LIMIT, scene NAME LIMIT or word OFFSET =|<|> VALUE LIMIT, "
      "LIMIT 1..10000000 ticks";
  // Refused: a missing, zero or too large limit, an unknown kind, an extra number, a scene with
  // one argument, a scene name with a parent path or the longer dotted name, a word offset off the
  // multiple of 4 or past the range, a comparison other than = < >, a word wait short of its
  // limit, and a bare wait.
  for (const char* line : {"0 wait still\n", "0 wait still 0\n", "0 wait still 10000001\n", "0 wait idle 5\n",
                           "0 wait page 5 6\n", "0 wait scene 5\n", "0 wait scene ../x 5\n",
                           "0 wait scene SZ03.SZN.LONGER 5\n", "0 wait word 7041 = 1 5\n", "0 wait word 8000 = 1 5\n",
                           "0 wait word 7040 ! 1 5\n", "0 wait word 7040 = 2147483648 5\n", "0 wait word 7040 = 5\n",
                           "0 wait\n"}) {
    std::vector<ScriptEvent> ev;
    std::string error;
    EXPECT_FALSE(parseInputScript(line, ev, error)) << line;
    EXPECT_EQ(error, wrong) << line;
  }
}

// Pairs with the 10000001 error case: the upper tick bound is inclusive.
TEST(InputScript, TheLastTickARunMayHaveIsAccepted) {
  std::vector<ScriptEvent> ev;
  std::string error;
  EXPECT_TRUE(parseInputScript("10000000 quit\n", ev, error)) << error;
}

// Only the shortest form of each character: an overlong form ("/" in two bytes
// hides a path separator from a check of the bytes), a UTF-16 half or a code point
// past U+10FFFF is malformed, and so is the text.
TEST(Utf8, OnlyWellFormedShortestSequencesDecode) {
  struct Case {
    const char* utf8;
    bool ok;
    const char* cp1251;
  };
  // The last literal is split so that b is not read as a further hex digit of \xaf. Its result
  // shows that a bad sequence is dropped and ok is cleared, while the characters around it still
  // convert.
  const Case cases[] = {
      {"Hi", true, "Hi"},
      {"\xd0\x9f\xd1\x80\xd0\xb8", true, "\xcf\xf0\xe8"},  // При
      {"\xe2\x80\x94", true, "\x97"},                       // an em dash, three bytes
      {"\xc0\xaf", false, ""},                               // "/" overlong in two bytes
      {"\xc1\xbf", false, ""},                               // 0x7F overlong
      {"\xe0\x80\xaf", false, ""},                           // "/" in three bytes
      {"\xe0\x90\x9f", false, ""},                           // U+041F (П) in three bytes
      {"\xf0\x80\x80\xaf", false, ""},                       // "/" in four bytes
      {"\xed\xa0\x80", false, ""},                           // a UTF-16 half
      {"\xf4\x90\x80\x80", false, ""},                       // past U+10FFFF
      {"a\xc0\xaf" "b", false, "ab"},                         // the rest still decodes
  };
  for (const Case& c : cases) {
    // ok starts opposite to the expected result, so the check passes only if utf8ToCp1251 writes
    // the flag in both the true and the false case.
    bool ok = !c.ok;
    EXPECT_EQ(platform::utf8ToCp1251(c.utf8, &ok), c.cp1251) << c.utf8;
    EXPECT_EQ(ok, c.ok) << c.utf8;
  }
}

// lookupKeyName gives the virtual key and the character the key types, or -1 for none; Esc and
// Backspace type their control codes.
TEST(InputScript, KeyNames) {
  struct Case {
    const char* name;
    uint32_t vk;
    int character;
  };
  const Case cases[] = {
      {"F1", 0x70, -1},       {"f12", 0x7B, -1},     {"Esc", 0x1B, 27}, {"Backspace", 0x08, 8},
      {"Delete", 0x2E, -1},   {"Up", 0x26, -1},      {"Down", 0x28, -1}, {"Left", 0x25, -1},
      {"Right", 0x27, -1},    {"KP1", 0x61, -1},     {"KP9", 0x69, -1}, {"Z", 0x5A, 'Z'},
      {"7", 0x37, '7'},
  };
  for (const Case& c : cases) {
    uint32_t vk = 0;
    int ch = 0;
    ASSERT_TRUE(platform::lookupKeyName(c.name, vk, ch)) << c.name;
    EXPECT_EQ(vk, c.vk) << c.name;
    EXPECT_EQ(ch, c.character) << c.name;
  }
  uint32_t vk = 0;
  int ch = 0;
  // The numeric pad names start at KP1 and function keys at F1, Enter is the return key's only
  // name, and a name must stand for one whole key.
  for (const char* bad : {"KP0", "F0", "Return", "ab", ""}) EXPECT_FALSE(platform::lookupKeyName(bad, vk, ch)) << bad;
}
