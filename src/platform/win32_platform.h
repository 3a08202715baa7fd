// The Windows backend: a Win32 window with its message loop, and DirectDraw to
// present. The display converts the frame into a 320 x 240 surface in the desktop's
// format; the backend scales it by a whole factor into an off-screen surface and
// copies it to the client area through a clipper. Alt+Enter switches to a
// borderless window covering the monitor, the frame centred on black. The loop
// sleeps until the next message or the next tick, so a still scene leaves the
// processor idle.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace platform {

class Win32Platform : public Platform {
 public:
  struct Options {
    int scale = 0;  // whole scale factor of the window; 0: the largest that fits, at most 4
    bool fullscreen = false;
    std::function<void(bool fullscreen)> fullscreenChanged;  // told when Alt+Enter has switched
  };

  explicit Win32Platform(const Options& options);
  ~Win32Platform() override;

  // Registers the window class and the tick timer. False when either fails.
  bool initialise();

  // The directory kalivera.exe lies in, in the system's code page, ending in '\'.
  static std::string programDirectory();
  // Makes that directory the current one (screenshots are written there).
  static bool enterProgramDirectory();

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
