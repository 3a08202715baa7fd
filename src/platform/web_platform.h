// The browser backend: the game on a web page, built with emscripten. The frame
// is drawn into a 320 x 240 <canvas id="canvas"> shown at the largest whole
// factor of device pixels that fits its stage (<... id="stage">), without
// smoothing; mouse events on the canvas and the page's key and focus events
// become the game's messages. The loop runs from the browser's animation
// callback at 50 ticks a second and stands still while the tab is hidden; Alt+Enter
// puts the stage in fullscreen and back. The save folder /saves is kept in the
// browser's IndexedDB by web_saves.js, written back after every change.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace platform {

class WebPlatform : public Platform {
 public:
  WebPlatform();
  ~WebPlatform() override;

  bool createWindow(const std::string& title, int clientWidth, int clientHeight) override;
  void destroyWindow() override;
  FrameMetrics frameMetrics() const override { return FrameMetrics{0, 0, 0}; }
  DesktopInfo desktop() const override;
  bool lockSurface(LockedSurface& out) override;
  void unlockSurface(int firstRow, int lastRow) override;
  // The page's loop never waits: this gives the next waiting message, or a paint
  // message (which changes nothing) when none is waiting.
  Message getMessage() override;
  void postMessage(const Message& message) override;
  // Hands `handle` to the browser's animation callback and never returns; at the
  // quit message the callbacks stop and the page is told that the game ended.
  int runMessageLoop(const std::function<void(const Message&)>& handle) override;
  void startTimer(int periodMs) override;
  void stopTimer() override;
  void showSystemPointer(bool visible) override;
  // A page cannot move the system pointer: the game's pointer moves as if the
  // player had moved it there.
  void warpPointer(int clientX, int clientY) override;
  void messageBox(const std::string& text, const std::string& caption) override;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
