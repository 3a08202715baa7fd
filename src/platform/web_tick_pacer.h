// The 20 ms timer of the browser backend. A page gets no timer of the kind the
// game was written for: it gets the browser's animation callback, about once a
// screen refresh (60 or more a second) and never in a hidden tab. The pacer says,
// at each callback, how many timer messages have fallen due, so that the game
// keeps its 50 ticks a second on any refresh rate.
#pragma once

namespace platform::web {

class TickPacer {
 public:
  // At most this many ticks are delivered at one callback; a page that fell
  // further behind (a hidden tab, a stall) goes on from now instead of racing
  // through the ticks it missed.
  static constexpr int kMaxCatchUp = 3;

  // The first tick falls due one period after `nowMs`.
  void start(double nowMs, double periodMs);
  void stop() { running_ = false; }
  bool running() const { return running_; }

  // The number of ticks due at `nowMs` (0 while stopped); each is counted once.
  int due(double nowMs);

 private:
  bool running_ = false;
  double periodMs_ = 20;
  double next_ = 0;
};

}  // namespace platform::web
