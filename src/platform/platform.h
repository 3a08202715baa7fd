// The one narrow door between the game and the operating system: a window with a
// message queue and a 20 ms timer, a desktop surface to present on, the pointer,
// and a message box. Four backends implement it: the SDL2 window, the Win32 and
// DirectDraw window, the headless runner and the browser page. Nothing outside
// src/platform knows which one is in use.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/messages.h"

namespace platform {

// Pixel format of the desktop surface the frame is converted onto.
struct PixelFormat {
  int bitsPerPixel = 32;  // 16, 24 or 32 (8 is refused by the display)
  uint32_t redMask = 0xFF0000, greenMask = 0x00FF00, blueMask = 0x0000FF;
};

struct DesktopInfo {
  int width = 0, height = 0;
  PixelFormat format;
};

// A locked view of the desktop surface: pixel (x, y) starts at pixels + y * pitch.
struct LockedSurface {
  uint8_t* pixels = nullptr;
  int pitch = 0;
};

// Frame sizes of a window: the client area starts frameWidth right of the window's
// left edge and captionHeight (frame plus caption) below its top.
struct FrameMetrics {
  int frameWidth = 0, frameHeight = 0, captionHeight = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Opens the game window with the given title and client size. False on failure.
  virtual bool createWindow(const std::string& title, int clientWidth, int clientHeight) = 0;
  virtual void destroyWindow() = 0;
  virtual FrameMetrics frameMetrics() const = 0;

  // The desktop the frame is presented on, read once by the display at set-up.
  virtual DesktopInfo desktop() const = 0;
  // Locks the desktop surface for writing; false when it cannot be locked now.
  virtual bool lockSurface(LockedSurface& out) = 0;
  // Unlocks it; the written pixels become visible. Rows firstRow..lastRow are the
  // ones written this time (firstRow > lastRow: nothing changed, so a backend may
  // skip showing the frame again).
  virtual void unlockSurface(int firstRow, int lastRow) = 0;

  // Takes the next message, waiting for input or the next timer deadline. The
  // timer message is produced at most once per period and never piles up.
  virtual Message getMessage() = 0;
  // Queues a message for the window (behind those already waiting).
  virtual void postMessage(const Message& message) = 0;

  // The message loop: hands every message to `handle` until the quit message,
  // whose exit code it returns. A backend whose host owns the loop (a browser
  // page) overrides it: it calls `handle` from the host's callbacks and never
  // returns, so whatever `handle` reaches must not live in the caller's frame.
  virtual int runMessageLoop(const std::function<void(const Message&)>& handle) {
    for (;;) {
      const Message m = getMessage();
      if (m.msg == kMsgQuit) return int(m.wparam);
      handle(m);
    }
  }

  // Timer number 1 with the given period; ticks arrive as kMsgTimer.
  virtual void startTimer(int periodMs) = 0;
  virtual void stopTimer() = 0;

  // The system pointer over the game window.
  virtual void showSystemPointer(bool visible) = 0;
  // Moves the system pointer to a point of the client area (game pixels).
  virtual void warpPointer(int clientX, int clientY) = 0;

  // A modal message box with an OK button.
  virtual void messageBox(const std::string& text, const std::string& caption) = 0;
};

}  // namespace platform
