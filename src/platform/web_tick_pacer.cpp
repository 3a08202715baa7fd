#include "platform/web_tick_pacer.h"

namespace platform::web {

void TickPacer::start(double nowMs, double periodMs) {
  periodMs_ = periodMs > 0 ? periodMs : 20;
  next_ = nowMs + periodMs_;
  running_ = true;
}

int TickPacer::due(double nowMs) {
  if (!running_) return 0;
  int ticks = 0;
  while (nowMs >= next_ && ticks < kMaxCatchUp) {
    next_ += periodMs_;
    ++ticks;
  }
  if (nowMs >= next_) next_ = nowMs + periodMs_;  // too far behind: no burst of old ticks
  return ticks;
}

}  // namespace platform::web
