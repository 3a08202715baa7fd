// The headless runner's `wait`: holds the input script where it stands until the
// game comes to a state (Ned standing in the scene with nothing going on, a page
// open, a scene on, a story-state word compared with a value), so that a replay
// says what it waits for instead of guessing the ticks walks and talks take. A
// wait not met within its limit stops the run with the line's number and exit 2.
#pragma once
#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "shell/game_objects.h"
#include "shell/runner_verbs.h"

namespace shell {

class RunnerWait {
 public:
  RunnerWait(platform::Platform& platform, GameObjects& objects, const RunnerVerbs& verbs)
      : platform_(platform), objects_(objects), verbs_(verbs) {}

  // Starts the wait a kMsgRunnerWait message asks for (met at once: resumes at once).
  void start(const platform::Message& m);
  // After every tick: resumes the script once the state has come, or gives up.
  void afterTick();

 private:
  bool met() const;
  bool still() const;
  void resume();

  platform::Platform& platform_;
  GameObjects& objects_;
  const RunnerVerbs& verbs_;
  bool active_ = false;
  platform::Message request_;
  int64_t ticks_ = 0;  // ticks waited so far
  int stillFor_ = 0;   // ticks in a row Ned has been still
  static constexpr int kQuietTicks = 3;
};

}  // namespace shell
