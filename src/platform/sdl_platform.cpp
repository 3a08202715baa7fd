/*
 * Implements Platform on SDL2: a window whose renderer scales a streaming texture, the size of the
 * game frame, by an integer factor. The game draws into a shadow buffer that lockSurface hands
 * out, and unlockSurface copies the changed rows into the texture and presents it. getMessage
 * passes SDL's events through SdlInput into a queue and makes timer messages against a deadline.
 * initialise must run before createWindow, because it chooses the pixel format that the texture
 * and desktop() use.
 */
#include "platform/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/sdl_input.h"

namespace platform {

struct SdlPlatform::Impl {
  Options options;
  bool videoUp = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  Uint32 textureFormat = SDL_PIXELFORMAT_UNKNOWN;
  DesktopInfo info;
  std::vector<uint8_t> shadow;  // the surface we hand out: it keeps its pixels between frames
  int shadowPitch = 0;
  int clientWidth = 320, clientHeight = 240;
  std::deque<Message> queue;
  SdlInput input;
  bool timerRunning = false;
  int periodMs = 20;
  // The next timer deadline, in SDL milliseconds.
  Uint64 nextTick = 0;
  bool fullscreen = false;
  bool needsPresent = true;  // the window was exposed or resized: show the frame again

  Uint32 formatForDepth(int depth) const;
  void toggleFullscreen();
  void translate(const SDL_Event& e);
  void push(uint32_t msg, uint32_t w, int32_t l) { queue.push_back(Message{msg, w, l, {}}); }
};

namespace {

// The depth comes from bytes per pixel, so RGB555 reports 16 and RGB888 reports 32.
void maskOf(Uint32 format, PixelFormat& out) {
  int bpp = 0;
  Uint32 r = 0, g = 0, b = 0, a = 0;
  SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &a);
  out.bitsPerPixel = SDL_BYTESPERPIXEL(format) * 8;
  out.redMask = r;
  out.greenMask = g;
  out.blueMask = b;
}

}  // namespace

Uint32 SdlPlatform::Impl::formatForDepth(int depth) const {
  switch (depth) {
    case 15: return SDL_PIXELFORMAT_RGB555;
    case 16: return SDL_PIXELFORMAT_RGB565;
    case 24: return SDL_PIXELFORMAT_BGR24;  // bytes blue, green, red: red mask 0xFF0000
    case 32: return SDL_PIXELFORMAT_RGB888;
    default: return SDL_PIXELFORMAT_UNKNOWN;
  }
}

SdlPlatform::SdlPlatform(const Options& options) : impl_(std::make_unique<Impl>()) { impl_->options = options; }

SdlPlatform::~SdlPlatform() {
  destroyWindow();
  if (impl_->videoUp) SDL_Quit();
}

bool SdlPlatform::initialise() {
  // The hint keeps SDL from installing its own handlers for interrupt and terminate signals.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "kalivera: cannot open a window: %s\n", SDL_GetError());
    return false;
  }
  impl_->videoUp = true;
  SDL_DisplayMode mode{};
  Uint32 format = SDL_PIXELFORMAT_RGB888;
  // The desktop's format is used unless a depth is forced through the options.
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) format = mode.format;
  if (impl_->options.depth != 0) format = impl_->formatForDepth(impl_->options.depth);
  impl_->textureFormat = format;
  maskOf(format, impl_->info.format);
  // An indexed format is reported as 8 bits, which the display refuses; createWindow then makes no
  // texture, so lockSurface fails.
  if (SDL_ISPIXELFORMAT_INDEXED(format)) impl_->info.format.bitsPerPixel = 8;
  // 320x240 is only a placeholder until createWindow records the real client size.
  impl_->info.width = 320;
  impl_->info.height = 240;
  return true;
}

bool SdlPlatform::createWindow(const std::string& title, int clientWidth, int clientHeight) {
  Impl& m = *impl_;
  m.clientWidth = clientWidth;
  m.clientHeight = clientHeight;
  int scale = m.options.scale;
  if (scale <= 0) {
    SDL_Rect usable{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &usable);
    // For a 1920x1040 usable area and a 320x240 client, (1904/320, 992/240) = (5, 4) gives a scale
    // of 4; the 1024x768 default rect gives 3.
    scale = std::clamp(std::min((usable.w - 16) / clientWidth, (usable.h - 48) / clientHeight), 1, 4);
  }
  m.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, clientWidth * scale,
                              clientHeight * scale, SDL_WINDOW_SHOWN);
  if (!m.window) return false;
  m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED);
  // The software renderer is tried when no accelerated one can be made.
  if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
  if (!m.renderer) return false;
  // The logical size letterboxes the frame and maps mouse coordinates to game pixels; integer
  // scale keeps pixels square and even.
  SDL_RenderSetLogicalSize(m.renderer, clientWidth, clientHeight);
  SDL_RenderSetIntegerScale(m.renderer, SDL_TRUE);
  if (m.info.format.bitsPerPixel != 8) {
    m.texture = SDL_CreateTexture(m.renderer, m.textureFormat, SDL_TEXTUREACCESS_STREAMING, clientWidth, clientHeight);
    if (!m.texture) {
      std::fprintf(stderr, "kalivera: cannot create the frame texture: %s\n", SDL_GetError());
      return false;
    }
  }
  m.info.width = clientWidth;
  m.info.height = clientHeight;
  // The shadow rows are packed with no padding, and the pitch matches the one given to
  // SDL_UpdateTexture.
  m.shadowPitch = clientWidth * SDL_BYTESPERPIXEL(m.textureFormat);
  m.shadow.assign(size_t(m.shadowPitch) * size_t(clientHeight), 0);
  SDL_StartTextInput();
  if (m.options.fullscreen) m.toggleFullscreen();
  // The client area is the whole surface: the frame lands at its origin.
  m.push(kMsgMove, 0, 0);
  // The game is told it has focus at the start, before any focus event from SDL.
  m.push(kMsgSetFocus, 0, 0);
  return true;
}

void SdlPlatform::destroyWindow() {
  Impl& m = *impl_;
  if (m.texture) SDL_DestroyTexture(m.texture);
  if (m.renderer) SDL_DestroyRenderer(m.renderer);
  if (m.window) SDL_DestroyWindow(m.window);
  m.texture = nullptr;
  m.renderer = nullptr;
  m.window = nullptr;
}

DesktopInfo SdlPlatform::desktop() const { return impl_->info; }

bool SdlPlatform::lockSurface(LockedSurface& out) {
  // Fails before createWindow and for an 8-bit format, where no texture exists.
  if (!impl_->texture || impl_->shadow.empty()) return false;
  out.pixels = impl_->shadow.data();
  out.pitch = impl_->shadowPitch;
  return true;
}

void SdlPlatform::unlockSurface(int firstRow, int lastRow) {
  Impl& m = *impl_;
  // Rows are clamped to the frame: 5..300 with a height of 240 copies rows 5..239.
  firstRow = std::max(firstRow, 0);
  lastRow = std::min(lastRow, m.clientHeight - 1);
  if (firstRow <= lastRow) {
    const SDL_Rect rows{0, firstRow, m.clientWidth, lastRow - firstRow + 1};
    SDL_UpdateTexture(m.texture, &rows, m.shadow.data() + size_t(firstRow) * size_t(m.shadowPitch), m.shadowPitch);
  } else if (!m.needsPresent) {
    return;  // nothing new to show: a still scene costs no rendering
  }
  m.needsPresent = false;
  // Clearing to black fills the letterbox bars around the scaled frame.
  SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
  SDL_RenderClear(m.renderer);
  SDL_RenderCopy(m.renderer, m.texture, nullptr, nullptr);
  SDL_RenderPresent(m.renderer);
}

void SdlPlatform::Impl::toggleFullscreen() {
  fullscreen = !fullscreen;
  needsPresent = true;
  SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlPlatform::Impl::translate(const SDL_Event& e) {
  switch (input.translate(e, queue)) {
    case SdlInput::WindowAction::ToggleFullscreen:
      toggleFullscreen();
      // The callback is told the new fullscreen state after it has been applied.
      if (options.fullscreenChanged) options.fullscreenChanged(fullscreen);
      break;
    case SdlInput::WindowAction::Present: needsPresent = true; break;
    case SdlInput::WindowAction::None: break;
  }
}

Message SdlPlatform::getMessage() {
  Impl& m = *impl_;
  for (;;) {
    if (!m.queue.empty()) {
      Message msg = std::move(m.queue.front());
      m.queue.pop_front();
      return msg;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) m.translate(e);
    if (!m.queue.empty()) continue;
    const Uint64 now = SDL_GetTicks64();
    if (m.timerRunning && now >= m.nextTick) {
      // One timer message per deadline; a late machine skips the missed ones.
      m.nextTick += Uint64(m.periodMs);
      // With a period of 20, a deadline of 1000 and now at 1075, 1020 is already past, so the next
      // deadline becomes 1095 and only one tick is sent.
      if (m.nextTick <= now) m.nextTick = now + Uint64(m.periodMs);
      return Message{kMsgTimer, 1, 0, {}};
    }
    // The deadline is still ahead here, so the wait is positive; with no timer, the loop wakes
    // every second.
    const int wait = m.timerRunning ? int(m.nextTick - now) : 1000;
    // The event is only queued here; the next pass of the loop returns it.
    if (SDL_WaitEventTimeout(&e, wait) == 1) m.translate(e);
  }
}

void SdlPlatform::postMessage(const Message& message) { impl_->queue.push_back(message); }

void SdlPlatform::startTimer(int periodMs) {
  impl_->periodMs = periodMs;
  impl_->timerRunning = true;
  // The first tick comes one full period after the start.
  impl_->nextTick = SDL_GetTicks64() + Uint64(periodMs);
}

void SdlPlatform::stopTimer() { impl_->timerRunning = false; }

void SdlPlatform::showSystemPointer(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void SdlPlatform::warpPointer(int clientX, int clientY) {
  Impl& m = *impl_;
  if (!m.window) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(m.window, &w, &h);
  // Map game pixels to window pixels through the letterboxed integer scale.
  int scale = std::max(1, std::min(w / m.clientWidth, h / m.clientHeight));
  int offX = (w - m.clientWidth * scale) / 2, offY = (h - m.clientHeight * scale) / 2;
  SDL_WarpMouseInWindow(m.window, offX + clientX * scale + scale / 2, offY + clientY * scale + scale / 2);
}

void SdlPlatform::messageBox(const std::string& text, const std::string& caption) {
  // The text also goes to stderr, where it can be seen even if the box cannot be shown.
  std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(), impl_->window);
}

}  // namespace platform
