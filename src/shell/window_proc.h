// The window procedure and message loop: every tick, key and mouse message of the
// game enters here and goes on to the screen stack while the window has the focus.
// F6 quits from anywhere; F11 writes a screenshot and is then routed as usual.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "shell/game_objects.h"
#include "shell/input_recorder.h"
#include "shell/runner_verbs.h"
#include "shell/runner_wait.h"
#include "shell/screenshot.h"

namespace shell {

class WindowProc {
 public:
  WindowProc(platform::Platform& platform, GameObjects& objects)
      : platform_(platform), objects_(objects), verbs_(platform, objects), wait_(platform, objects, verbs_) {}

  // Handles one message; routes it to the stack where it belongs there.
  void handle(const platform::Message& m);
  // Runs the platform's message loop until the quit message; returns its exit
  // code. In a browser it never returns (the page calls the loop's body).
  int run();

  // Records the player's input from now on (--record); null stops recording.
  void setRecorder(InputRecorder* recorder) { recorder_ = recorder; }
  // Where F11 writes (ScreenshotCounter::setFolder).
  void setScreenshotFolder(const std::string& folder, bool createWhenTaking) {
    shots_.setFolder(folder, createWhenTaking);
  }

  bool focused() const { return focus_; }
  int64_t ticks() const { return ticks_; }

  // Prints the state line of a headless run (installed by the story layer).
  using StatePrinter = void (*)(std::FILE* out, int64_t tick);
  static void setStatePrinter(StatePrinter printer);

 private:
  void route(const platform::Message& m);
  void printWord(uint32_t offset);

  platform::Platform& platform_;
  GameObjects& objects_;
  bool focus_ = true;
  bool pointerHiddenByFocus_ = false;  // the pointer was shown when the focus left
  int64_t ticks_ = 0;
  ScreenshotCounter shots_;
  RunnerVerbs verbs_;
  RunnerWait wait_;
  InputRecorder* recorder_ = nullptr;
};

}  // namespace shell
