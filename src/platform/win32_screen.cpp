/*
 * Wraps DirectDraw at the normal cooperative level: open makes the DirectDraw object, the primary
 * surface and a clipper tied to the window, and records the desktop's pixel format. prepare sizes
 * an off-screen system-memory surface for the frame at its scale. compose scales frame rows into
 * it, and show copies those rows to the primary surface at a screen point. A lost surface is
 * restored, and a false result tells the caller to compose everything again. close releases the
 * surfaces before the DirectDraw object.
 */
#include "platform/win32_screen.h"

#include "platform/win32_view.h"

namespace platform {
namespace {

template <typename T>
void releaseInterface(T*& p) {
  // The pointer is nulled so a second release, as in a repeated close, does nothing.
  if (p) p->Release();
  p = nullptr;
}

}  // namespace

bool DirectDrawScreen::open(HWND window) {
  // Reopening starts from nothing, releasing any earlier surfaces.
  close();
  if (DirectDrawCreate(nullptr, &directDraw_, nullptr) != DD_OK) {
    directDraw_ = nullptr;
    return false;
  }
  DDSURFACEDESC mode{};
  mode.dwSize = sizeof mode;
  directDraw_->GetDisplayMode(&mode);
  const DDPIXELFORMAT& pf = mode.ddpfPixelFormat;
  const PixelFormat desktop{int(pf.dwRGBBitCount), uint32_t(pf.dwRBitMask), uint32_t(pf.dwGBitMask),
                            uint32_t(pf.dwBBitMask)};
  directDraw_->SetCooperativeLevel(window, DDSCL_NORMAL);

  DDSURFACEDESC desc{};
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS;
  desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
  if (directDraw_->CreateSurface(&desc, &primary_, nullptr) != DD_OK ||
      directDraw_->CreateClipper(0, &clipper_, nullptr) != DD_OK || clipper_->SetHWnd(0, window) != DD_OK ||
      primary_->SetClipper(clipper_) != DD_OK) {
    // Releases whatever was created before the failure; format stays at 0 bits, meaning not open.
    close();
    return false;
  }
  format_ = desktop;
  return true;
}

void DirectDrawScreen::close() {
  releaseInterface(offscreen_);
  releaseInterface(clipper_);
  releaseInterface(primary_);
  if (directDraw_) directDraw_->FlipToGDISurface();
  releaseInterface(directDraw_);
  format_ = PixelFormat{0, 0, 0, 0};
  scale_ = 0;
}

bool DirectDrawScreen::prepare(int width, int height, int scale) {
  if (!directDraw_) return false;
  // The same size and scale reuse the surface as it is, without clearing it.
  if (offscreen_ && width == width_ && height == height_ && scale == scale_) return true;
  releaseInterface(offscreen_);
  // A failed create leaves scale at 0 and no surface, so compose refuses until prepare succeeds.
  scale_ = 0;
  DDSURFACEDESC desc{};
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  // For example, a 320 x 240 frame at scale 3 needs a 960 x 720 surface.
  desc.dwWidth = DWORD(width * scale);
  desc.dwHeight = DWORD(height * scale);
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
  if (directDraw_->CreateSurface(&desc, &offscreen_, nullptr) != DD_OK) {
    offscreen_ = nullptr;
    return false;
  }
  DDBLTFX fill{};
  fill.dwSize = sizeof fill;
  fill.dwFillColor = 0;
  offscreen_->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fill);
  width_ = width;
  height_ = height;
  scale_ = scale;
  return true;
}

bool DirectDrawScreen::compose(const uint8_t* frame, int pitch, int firstRow, int lastRow) {
  // Rows outside the frame or an empty range give false, which the caller treats as a need to
  // recompose.
  if (!offscreen_ || firstRow < 0 || lastRow >= height_ || firstRow > lastRow) return false;
  DDSURFACEDESC locked{};
  locked.dwSize = sizeof locked;
  HRESULT r = offscreen_->Lock(nullptr, &locked, DDLOCK_WAIT | DDLOCK_WRITEONLY, nullptr);
  // One retry after restoring a lost surface.
  if (r == DDERR_SURFACELOST && restoreLost()) r = offscreen_->Lock(nullptr, &locked, DDLOCK_WAIT | DDLOCK_WRITEONLY, nullptr);
  if (r != DD_OK || !locked.lpSurface) return false;
  scaleRows(frame, pitch, static_cast<uint8_t*>(locked.lpSurface), int(locked.lPitch), width_, bytesPerPixel(), scale_,
            firstRow, lastRow);
  offscreen_->Unlock(nullptr);
  return true;
}

bool DirectDrawScreen::show(POINT at, int firstRow, int lastRow) {
  if (!primary_ || !offscreen_ || firstRow > lastRow) return true;
  RECT from{0, firstRow * scale_, width_ * scale_, (lastRow + 1) * scale_};
  RECT to{at.x, at.y + from.top, at.x + from.right, at.y + from.bottom};
  const HRESULT r = primary_->Blt(&to, offscreen_, &from, DDBLT_WAIT, nullptr);
  if (r == DDERR_SURFACELOST) {
    // False even when the restore works, since a restored surface has lost its pixels.
    restoreLost();
    return false;
  }
  return true;
}

bool DirectDrawScreen::restoreLost() {
  // A surface that was never created counts as restored.
  const bool primaryBack = !primary_ || primary_->Restore() == DD_OK;
  const bool offscreenBack = !offscreen_ || offscreen_->Restore() == DD_OK;
  return primaryBack && offscreenBack;
}

}  // namespace platform
