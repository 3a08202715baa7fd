// --record FILE: the player's input in the window, written as the headless
// runner's input script (docs/input-script.md), so that the game can be played
// again headless, exactly: the seed on the first line, then every input message
// the window handled, as single-message lines stamped with the number of timer
// ticks before it.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/messages.h"

namespace shell {

// The script line of one input message handled after `tick` timer ticks, without
// its newline; empty for a message that is not the player's input. `focused`
// is whether the window had the focus before the message (a focus message that
// changes nothing is no input).
std::string recordedLine(int64_t tick, const platform::Message& m, bool focused);

class InputRecorder {
 public:
  InputRecorder() = default;
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;
  ~InputRecorder();

  // Creates FILE and writes the seed line and a comment naming the start options
  // a replay needs too. False, with the reason on standard error, when it cannot.
  bool open(const std::string& path, uint32_t seed, const std::string& startOptions);
  bool recording() const { return file_ != nullptr; }

  // Notes a message before the window handles it: counts the timer's ticks and
  // writes the player's input.
  void note(const platform::Message& m, bool focused);

  // Ends the recording when the game closes: a `state` line, so that the replay
  // prints its state there, and the state the game had, as a comment after
  // "# state: ", for comparing. Closes the file.
  void finish(const std::function<void(std::FILE*)>& printState);

 private:
  std::FILE* file_ = nullptr;
  int64_t tick_ = 0;
};

}  // namespace shell
