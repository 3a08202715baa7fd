/*
 * Checks the recording of play to a text script and its replay. recordedLine turns one message, at
 * a given tick and with the window's current focus, into a line or an empty string. InputRecorder
 * opens a file with the seed and options, notes messages, and finish closes it with a state line.
 * parseInputScript reads the file back into events that HeadlessPlatform replays as messages. The
 * --record option is parsed by parseOptions and refused for headless runs.
 */
#include <gtest/gtest.h>

#include "platform/headless_platform.h"
#include "shell/input_recorder.h"
#include "shell/options.h"
#include "support/temp_dir.h"

using namespace shell;
using platform::Message;

TEST(InputRecorder, WritesThePlayersInputAsSingleMessageLines) {
  using namespace platform;
  struct Case {
    Message m;
    bool focused;
    const char* line;
  };
  // Keys that have a name are written by name and others in hex, and chars as decimal codes. Focus
  // is written only when it changes. Timers, window moves, paints, closes and a char of 0 give no
  // line.
  const Case cases[] = {
      {{kMsgMouseMove, 0, packPoint(12, 230)}, true, "7 move 12 230"},
      {{kMsgLButtonDown, kButtonLeft, packPoint(-1, 5)}, true, "7 down -1 5"},
      {{kMsgLButtonUp, 0, packPoint(319, 239)}, true, "7 up 319 239"},
      {{kMsgRButtonDown, kButtonRight, packPoint(1, 2)}, true, "7 rdown 1 2"},
      {{kMsgRButtonUp, 0, packPoint(1, 2)}, true, "7 rup 1 2"},
      {{kMsgKeyDown, kVkF11, 1}, true, "7 keydown F11"},
      {{kMsgKeyUp, kVkMenu, 0}, true, "7 keyup 0x12"},
      {{kMsgChar, 0xE0, 1}, true, "7 char 224"},
      {{kMsgChar, 0, 1}, true, ""},
      {{kMsgKillFocus, 0, 0}, true, "7 focus off"},
      {{kMsgKillFocus, 0, 0}, false, ""},  // no change: no input
      {{kMsgSetFocus, 0, 0}, false, "7 focus on"},
      {{kMsgSetFocus, 0, 0}, true, ""},    // the window's first focus
      {{kMsgTimer, 1, 0}, true, ""},
      {{kMsgMove, 0, packPoint(100, 50)}, true, ""},  // the window moved: not the player's input to the game
      {{kMsgPaint, 0, 0}, true, ""},
      {{kMsgClose, 0, 0}, true, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(recordedLine(7, c.m, c.focused), c.line) << c.m.msg;
}

TEST(InputRecorder, ARecordingReplaysAsTheSameMessagesAtTheSameTicks) {
  using namespace platform;
  const std::vector<Message> played = {
      {kMsgSetFocus, 0, 0},
      {kMsgMouseMove, 0, packPoint(10, 20)},
      {kMsgTimer, 1, 0},
      {kMsgTimer, 1, 0},
      {kMsgLButtonDown, kButtonLeft, packPoint(10, 20)},
      {kMsgTimer, 1, 0},
      {kMsgLButtonUp, 0, packPoint(11, 20)},
      {kMsgKeyDown, kVkBack, 1},
      {kMsgChar, 8, 1},
      {kMsgKeyUp, kVkBack, int32_t(0xC0000001u)},
      {kMsgTimer, 1, 0},
      {kMsgKillFocus, 0, 0},
      {kMsgTimer, 1, 0},
      {kMsgSetFocus, 0, 0},
  };
  testsupport::TempDir dir;
  {
    InputRecorder recorder;
    ASSERT_TRUE(recorder.open(dir.file("game.txt"), 1234, "--start-scene BEGIN.VOL/SZ03.SZN"));
    // focused follows the focus messages as they pass, so the first SetFocus, which arrives while
    // the window is focused, is not written.
    bool focused = true;  // as the window starts
    for (const Message& m : played) {
      recorder.note(m, focused);
      if (m.msg == kMsgSetFocus || m.msg == kMsgKillFocus) focused = m.msg == kMsgSetFocus;
    }
    // Five timers have passed, so finish writes the state line at tick 5, followed by the
    // callback's text after "# state:".
    recorder.finish([](std::FILE* out) { std::fputs("{\"tick\":4}\n", out); });
    EXPECT_FALSE(recorder.recording());
  }
  const std::vector<uint8_t> bytes = dir.read("game.txt");
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text.substr(0, text.find('\n')), "0 seed 1234");
  EXPECT_NE(text.find("--start-scene BEGIN.VOL/SZ03.SZN"), std::string::npos) << text;
  EXPECT_NE(text.find("\n5 state\n# state: {\"tick\":4}\n"), std::string::npos) << text;

  std::vector<ScriptEvent> script;
  std::string error;
  ASSERT_TRUE(parseInputScript(text, script, error)) << error;
  ASSERT_EQ(script.front().verb, ScriptVerb::Seed);
  EXPECT_EQ(script.front().seed, 1234u);
  // The seed line is removed before the rest goes to HeadlessPlatform, which takes the events
  // without it.
  script.erase(script.begin());
  HeadlessPlatform p(HeadlessPlatform::Options{}, script);
  p.startTimer(20);
  std::vector<Message> replayed;
  // The replay runs until the platform sends its close message. Runner state messages belong to
  // the replay itself and are dropped.
  for (Message m = p.getMessage(); m.msg != kMsgClose; m = p.getMessage())
    if (m.msg != kMsgRunnerState) replayed.push_back(m);
  // The replay has the same messages, but its first focus comes from the window
  // (not the script), and it runs the tick of its last line.
  std::vector<Message> expected(played.begin() + 1, played.end());
  expected.push_back({kMsgTimer, 1, 0});
  ASSERT_EQ(replayed.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(replayed[i].msg, expected[i].msg) << i;
    EXPECT_EQ(replayed[i].wparam, expected[i].wparam) << i;
    EXPECT_EQ(replayed[i].lparam, expected[i].lparam) << i;
  }
}

TEST(InputRecorder, AFileThatCannotBeWrittenIsRefused) {
  InputRecorder recorder;
  EXPECT_FALSE(recorder.open("/nonexistent-folder/game.txt", 1, ""));
  EXPECT_FALSE(recorder.recording());
  // Calling note on a recorder that failed to open writes nothing and returns normally.
  recorder.note({platform::kMsgMouseMove, 0, 0}, true);  // nothing to write to: no harm
}

TEST(InputRecorder, IsAnOptionOfTheWindowOnly) {
  Options o;
  std::string error;
  // --record is accepted with window options such as --scale, refused with --headless, and needs a
  // value.
  ASSERT_TRUE(parseOptions({"--record", "game.txt", "--scale", "2"}, o, error)) << error;
  EXPECT_EQ(o.record, "game.txt");
  Options h;
  EXPECT_FALSE(parseOptions({"--headless", "--ticks", "5", "--record", "game.txt"}, h, error));
  EXPECT_EQ(error, "option --record records a game in the window, not a headless run");
  Options n;
  EXPECT_FALSE(parseOptions({"--record"}, n, error));
  EXPECT_EQ(error, "option --record needs a value");
}
