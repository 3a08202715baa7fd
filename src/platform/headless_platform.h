// The headless backend: no window, a virtual desktop of any size and depth in
// memory, and virtual time that runs as fast as the processor allows. Input comes
// from an input script; each tick delivers that tick's script events and then one
// timer message. When the script has run out (or the tick limit is reached) the
// backend asks the window to close, so the game ends as if the player quit.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/input_script.h"
#include "platform/platform.h"

namespace platform {

class HeadlessPlatform : public Platform {
 public:
  struct Options {
    DesktopInfo desktop{640, 480, PixelFormat{}};
    int windowX = 10, windowY = 20;  // window position on the virtual desktop
    int64_t tickLimit = -1;          // stop after this many ticks; -1: at the script's end
  };

  HeadlessPlatform(const Options& options, std::vector<ScriptEvent> script);

  bool createWindow(const std::string& title, int clientWidth, int clientHeight) override;
  void destroyWindow() override;
  FrameMetrics frameMetrics() const override { return kMetrics; }
  DesktopInfo desktop() const override { return options_.desktop; }
  bool lockSurface(LockedSurface& out) override;
  void unlockSurface(int firstRow, int lastRow) override;
  Message getMessage() override;
  void postMessage(const Message& message) override;
  void startTimer(int periodMs) override;
  void stopTimer() override;
  void showSystemPointer(bool visible) override { pointerVisible_ = visible; }
  void warpPointer(int clientX, int clientY) override;
  void messageBox(const std::string& text, const std::string& caption) override;

  // For tests and the runner.
  void moveWindow(int x, int y);  // as if the player dragged the window
  // While held, the run goes on past the script's end (a runner verb still at work).
  void holdOpen(bool hold) { held_ = hold; }
  // A `wait` stops the script's clock where it stands: the events after it come
  // once the runner resumes the script, as many ticks later as it waited.
  void resumeScript();
  int64_t ticksDelivered() const { return tick_; }
  const std::vector<uint8_t>& desktopPixels() const { return pixels_; }
  int pitch() const { return pitch_; }
  bool systemPointerVisible() const { return pointerVisible_; }
  const std::string& lastMessageBox() const { return lastBox_; }
  bool windowOpen() const { return windowOpen_; }
  int lockCount() const { return locks_; }

  // Frame sizes of the virtual window.
  static constexpr FrameMetrics kMetrics{3, 3, 22};

 private:
  void queueScriptEvent(const ScriptEvent& ev);
  void queueClientPosition();
  bool scriptFinished() const;

  Options options_;
  std::vector<ScriptEvent> script_;
  size_t next_ = 0;
  std::deque<Message> queue_;
  std::vector<uint8_t> pixels_;
  int pitch_ = 0;
  int64_t tick_ = 0;
  bool timerRunning_ = false;
  bool closing_ = false;
  bool windowOpen_ = false;
  bool pointerVisible_ = true;
  bool locked_ = false;
  bool held_ = false;
  bool waiting_ = false;
  int64_t waitTick_ = 0;  // the script tick of the wait
  int64_t shift_ = 0;     // ticks the script has waited so far
  int locks_ = 0;
  std::string lastBox_;
};

}  // namespace platform
