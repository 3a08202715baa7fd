// DirectDraw for the Windows backend: the desktop's primary surface with a clipper on
// the game window, so the frame never paints over windows in front of it, and an
// off-screen surface in the desktop's own format in which the frame is composed at
// its whole-factor scale. The cooperative level is normal: the desktop keeps its
// mode and is shared with other programs. Used only by win32_platform.cpp.
#pragma once
#include <windows.h>

#include <ddraw.h>

#include <cstdint>

#include "platform/platform.h"

namespace platform {

class DirectDrawScreen {
 public:
  DirectDrawScreen() = default;
  ~DirectDrawScreen() { close(); }
  DirectDrawScreen(const DirectDrawScreen&) = delete;
  DirectDrawScreen& operator=(const DirectDrawScreen&) = delete;

  // Opens DirectDraw for the window and reads the desktop's format. False when
  // DirectDraw, the primary surface or the clipper cannot be had.
  bool open(HWND window);
  void close();

  // The desktop's pixel format as read when opened (0 bits per pixel: not open).
  const PixelFormat& format() const { return format_; }
  int bytesPerPixel() const { return (format_.bitsPerPixel + 7) / 8; }

  // Sizes the off-screen surface for a width x height frame at `scale` (made anew
  // when the scale changes, cleared to black). False when it cannot be created.
  bool prepare(int width, int height, int scale);
  // Scales rows firstRow..lastRow of a frame in the desktop's format into the
  // off-screen surface. False when the surface cannot be locked now.
  bool compose(const uint8_t* frame, int pitch, int firstRow, int lastRow);
  // Copies the composed frame rows firstRow..lastRow to the desktop, the frame's
  // top-left corner at screen point `at`, clipped to the window. False when the
  // surfaces were lost (they are restored; compose everything again).
  bool show(POINT at, int firstRow, int lastRow);

 private:
  bool restoreLost();

  IDirectDraw* directDraw_ = nullptr;
  IDirectDrawSurface* primary_ = nullptr;
  IDirectDrawClipper* clipper_ = nullptr;
  IDirectDrawSurface* offscreen_ = nullptr;
  PixelFormat format_{0, 0, 0, 0};
  int width_ = 0, height_ = 0, scale_ = 0;
};

}  // namespace platform
