// The SDL2 backend: a real desktop window. The 320 x 240 frame is a streaming
// texture in the desktop's pixel format, scaled by a whole factor (or letterboxed
// in fullscreen); mouse positions come back in game pixels. The loop sleeps until
// the next event or timer deadline, so a still scene leaves the processor idle.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace platform {

class SdlPlatform : public Platform {
 public:
  struct Options {
    int scale = 0;        // whole scale factor; 0: the largest that fits, at most 4
    int depth = 0;        // 0: the desktop's; 15, 16, 24 or 32 to force a format
    bool fullscreen = false;
    std::function<void(bool fullscreen)> fullscreenChanged;  // told when Alt+Enter has switched
  };

  explicit SdlPlatform(const Options& options);
  ~SdlPlatform() override;

  // False when SDL's video cannot start (no display); the reason goes to stderr.
  bool initialise();

  bool createWindow(const std::string& title, int clientWidth, int clientHeight) override;
  void destroyWindow() override;
  FrameMetrics frameMetrics() const override { return FrameMetrics{0, 0, 0}; }
  DesktopInfo desktop() const override;
  bool lockSurface(LockedSurface& out) override;
  void unlockSurface(int firstRow, int lastRow) override;
  Message getMessage() override;
  void postMessage(const Message& message) override;
  void startTimer(int periodMs) override;
  void stopTimer() override;
  void showSystemPointer(bool visible) override;
  void warpPointer(int clientX, int clientY) override;
  void messageBox(const std::string& text, const std::string& caption) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
