// The timed life of a scene that most scenes share: idle loops (a layer or a
// standing character shows its frames in turn, a random while apart) and the
// appearance countdown of a character who crosses the scene now and then.
//
//   const kit::Idle kIdles[] = {{kit::character(kOldWoman), 2, 30, 60}};  // knits
//   const kit::Appearance kArrival{.countdownWord = kCountdown, .stopWord = kLetterGiven,
//                                  .randomSteps = 100, .character = kKatherine,
//                                  .routes = {kRightToLeft, kLeftToRight}};
#pragma once
#include <cstdint>
#include <span>

#include "story/kit/hotspots.h"

namespace story::kit {

// Frames 0..frames-1 in turn; the next after delay + random(spread) ticks (at
// least 1). A character changes its frame only while it has no command to run.
struct Idle {
  Target target;
  int32_t frames = 2;
  int32_t delay = 1;
  int32_t spread = 0;
};

// A fresh entry sets the countdown word to 1 + random(randomSteps); it counts down
// in steps of 8 ticks, and at 0 it becomes -1 and the character sets off on one of
// its two routes (random(1) picks it). While the stop word is set nobody comes.
struct Appearance {
  int32_t countdownWord;
  int32_t stopWord;
  int32_t randomSteps;
  int character;
  const int32_t* routes[2];
};

namespace detail {
void setUpTimers(std::span<const Idle> idles, const Appearance* appearance);
// A fresh entry: the countdown set.
void startCountdown();
// The routines started: the appearance countdown, then the idle loops.
void startTimers();
}  // namespace detail

}  // namespace story::kit
