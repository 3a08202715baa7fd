#include "platform/web_platform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <vector>

#include "platform/web_input.h"
#include "platform/web_tick_pacer.h"

namespace platform {
namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kStage = "#stage";
constexpr int kBytesPerPixel = 4;  // the canvas's pixels: red, green, blue, alpha

// Timer messages delivered since the start, for the page's tests and benchmark
// (Module._kalivera_ticks()): they wait on game time, not on the clock.
double g_ticksDelivered = 0;

// ---- The page's side ------------------------------------------------------

// Sizes the canvas's own pixels and keeps its 2D context for the frames.
EM_JS(void, js_openCanvas, (const char* selector, int width, int height), {
  const canvas = document.querySelector(UTF8ToString(selector));
  canvas.width = width;
  canvas.height = height;
  Module['kaliveraFrame'] = canvas.getContext('2d', {alpha : false});
});

// Puts rows firstRow.. of the RGBA frame at `pixels` onto the canvas.
EM_JS(void, js_showRows, (const uint8_t* pixels, int width, int firstRow, int rows), {
  const bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels + firstRow * width * 4, rows * width * 4);
  Module['kaliveraFrame'].putImageData(new ImageData(bytes, width, rows), 0, firstRow);
});

// Puts the canvas at its place on the stage, in CSS pixels.
EM_JS(void, js_placeCanvas, (const char* selector, double left, double top, double width, double height), {
  const style = document.querySelector(UTF8ToString(selector)).style;
  style.position = "absolute";
  style.left = left + "px";
  style.top = top + "px";
  style.width = width + "px";
  style.height = height + "px";
});

EM_JS(void, js_setCursorHidden, (const char* selector, int hidden), {
  document.querySelector(UTF8ToString(selector)).style.cursor = hidden ? "none" : "";
});

// Times since the page began, for the benchmark: the first frame shown, and the
// first one with anything but black in it.
EM_JS(void, js_markTime, (const char* what), {
  const times = Module['kaliveraTimes'] = Module['kaliveraTimes'] || {};
  times[UTF8ToString(what)] = performance.now();
});

EM_JS(void, js_showMessage, (const char* text, const char* caption), {
  const t = UTF8ToString(text), c = UTF8ToString(caption);
  console.error('[' + c + '] ' + t);
  if (Module['showMessage']) Module['showMessage'](t, c);
});

EM_JS(void, js_gameEnded, (int code), {
  if (Module['onGameEnded']) Module['onGameEnded'](code);
});

// web_saves.js writes the save folder back to the browser's store if it changed.
EM_JS(void, js_persistSaves, (), {
  if (Module['kaliveraSaves']) Module['kaliveraSaves'].persistIfChanged();
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE double kalivera_ticks() { return g_ticksDelivered; }

// ---- State ----------------------------------------------------------------

struct WebPlatform::Impl {
  std::deque<Message> queue;
  std::vector<uint8_t> pixels;  // the frame as the canvas takes it, a row after the other
  int width = 320, height = 240;
  int dirtyFirst = INT_MAX, dirtyLast = -1;  // rows written since the last frame shown
  bool frameShown = false, pictureShown = false;
  web::TickPacer pacer;
  web::CanvasFit fit;
  std::function<void(const Message&)> handle;
  bool windowOpen = false;

  void push(uint32_t msg, uint32_t w, int32_t l) { queue.push_back(Message{msg, w, l, {}}); }
  void fitToStage();
  void listen();
  void frame();
  void present();
  void endLoop(int code);
  int32_t pointAt(const EmscriptenMouseEvent& e) const;
};

void WebPlatform::Impl::fitToStage() {
  double w = 0, h = 0;
  if (emscripten_get_element_css_size(kStage, &w, &h) != EMSCRIPTEN_RESULT_SUCCESS) return;
  fit = web::fitCanvas(w, h, emscripten_get_device_pixel_ratio(), width, height);
  js_placeCanvas(kCanvas, fit.cssLeft, fit.cssTop, fit.cssWidth, fit.cssHeight);
}

int32_t WebPlatform::Impl::pointAt(const EmscriptenMouseEvent& e) const {
  return packPoint(web::gamePixel(double(e.targetX), fit.cssWidth, width),
                   web::gamePixel(double(e.targetY), fit.cssHeight, height));
}

// ---- Events ---------------------------------------------------------------

namespace {

WebPlatform::Impl& implOf(void* userData) { return *static_cast<WebPlatform::Impl*>(userData); }

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* userData) {
  WebPlatform::Impl& m = implOf(userData);
  const int32_t at = m.pointAt(*e);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    m.push(kMsgMouseMove, 0, at);
    return EM_FALSE;
  }
  const bool down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
  m.push(kMsgMouseMove, 0, at);  // where the button went, as the desktop reports it first
  if (e->button == 0) m.push(down ? kMsgLButtonDown : kMsgLButtonUp, down ? kButtonLeft : 0, at);
  if (e->button == 2) m.push(down ? kMsgRButtonDown : kMsgRButtonUp, down ? kButtonRight : 0, at);
  return EM_TRUE;  // no text selection, no drag of the picture
}

void toggleFullscreen() {
  EmscriptenFullscreenChangeEvent status{};
  if (emscripten_get_fullscreen_status(&status) == EMSCRIPTEN_RESULT_SUCCESS && status.isFullscreen)
    emscripten_exit_fullscreen();
  else
    emscripten_request_fullscreen(kStage, EM_TRUE);
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* userData) {
  WebPlatform::Impl& m = implOf(userData);
  const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
  const uint32_t vk = web::virtualKeyFor(e->code, uint32_t(e->keyCode));
  if (down && vk == kVkReturn && e->altKey) {
    toggleFullscreen();  // Alt+Enter belongs to the page, not to the game
    return EM_TRUE;
  }
  const int c = down ? web::typedCharacter(e->key, vk, e->ctrlKey, e->altKey, e->metaKey) : -1;
  if (vk != 0) m.push(down ? kMsgKeyDown : kMsgKeyUp, vk, down ? 1 : int32_t(0xC0000001u));
  if (c >= 0) m.push(kMsgChar, uint32_t(c), 1);
  // The browser keeps its shortcuts (Ctrl or Meta held); every key the game
  // takes is the game's alone (F5 restores a game here, it does not reload).
  const bool shortcut = e->metaKey || (e->ctrlKey && !e->altKey);
  return (vk != 0 || c >= 0) && !shortcut;
}

EM_BOOL onFocus(int type, const EmscriptenFocusEvent*, void* userData) {
  implOf(userData).push(type == EMSCRIPTEN_EVENT_FOCUS ? kMsgSetFocus : kMsgKillFocus, 0, 0);
  return EM_FALSE;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void* userData) {
  implOf(userData).fitToStage();
  return EM_FALSE;
}

EM_BOOL onFullscreen(int, const EmscriptenFullscreenChangeEvent*, void* userData) {
  implOf(userData).fitToStage();
  return EM_FALSE;
}

void frameCallback(void* userData) { implOf(userData).frame(); }

}  // namespace

void WebPlatform::Impl::listen() {
  const auto window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, onMouse);
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, onMouse);
  emscripten_set_mouseup_callback(kCanvas, this, EM_TRUE, onMouse);
  // Keys and focus on the window itself, not while passing down to an element:
  // the page's own controls keep their keys, and an element taking the focus
  // inside the page is not the page losing it.
  emscripten_set_keydown_callback(window, this, EM_FALSE, onKey);
  emscripten_set_keyup_callback(window, this, EM_FALSE, onKey);
  emscripten_set_focus_callback(window, this, EM_FALSE, onFocus);
  emscripten_set_blur_callback(window, this, EM_FALSE, onFocus);
  emscripten_set_resize_callback(window, this, EM_FALSE, onResize);
  emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_FALSE, onFullscreen);
}

// ---- The loop -------------------------------------------------------------

// One animation callback: the ticks that fell due join the waiting input, every
// message is handled, and what the ticks drew is shown.
void WebPlatform::Impl::frame() {
  for (int n = pacer.due(emscripten_get_now()); n > 0; --n) {
    push(kMsgTimer, 1, 0);
    ++g_ticksDelivered;
  }
  while (!queue.empty()) {
    const Message m = std::move(queue.front());
    queue.pop_front();
    if (m.msg == kMsgQuit) {
      endLoop(int(m.wparam));
      return;
    }
    handle(m);
  }
  present();
  js_persistSaves();
}

void WebPlatform::Impl::endLoop(int code) {
  emscripten_cancel_main_loop();
  present();
  js_persistSaves();
  js_gameEnded(code);
}

void WebPlatform::Impl::present() {
  if (dirtyFirst > dirtyLast) return;  // a still scene costs no drawing
  const size_t pitch = size_t(width) * kBytesPerPixel;
  bool coloured = false;
  for (size_t i = size_t(dirtyFirst) * pitch; i < size_t(dirtyLast + 1) * pitch; i += kBytesPerPixel) {
    pixels[i + 3] = 0xFF;  // the display leaves the fourth byte 0: make the pixel opaque
    coloured = coloured || pixels[i] || pixels[i + 1] || pixels[i + 2];
  }
  js_showRows(pixels.data(), width, dirtyFirst, dirtyLast - dirtyFirst + 1);
  dirtyFirst = INT_MAX;
  dirtyLast = -1;
  if (!frameShown) js_markTime("firstFrame");
  if (coloured && !pictureShown) js_markTime("firstPicture");
  frameShown = true;
  pictureShown = pictureShown || coloured;
}

// ---- The platform interface ------------------------------------------------

WebPlatform::WebPlatform() : impl_(std::make_unique<Impl>()) {}
WebPlatform::~WebPlatform() = default;

bool WebPlatform::createWindow(const std::string&, int clientWidth, int clientHeight) {
  Impl& m = *impl_;
  if (clientWidth <= 0 || clientHeight <= 0) return false;
  m.width = clientWidth;
  m.height = clientHeight;
  m.pixels.assign(size_t(clientWidth) * size_t(clientHeight) * kBytesPerPixel, 0);
  js_openCanvas(kCanvas, clientWidth, clientHeight);
  m.fitToStage();
  m.listen();
  m.windowOpen = true;
  // The client area is the whole canvas, and the page starts with the focus.
  m.push(kMsgMove, 0, 0);
  m.push(kMsgSetFocus, 0, 0);
  return true;
}

void WebPlatform::destroyWindow() {
  if (!impl_->windowOpen) return;
  emscripten_html5_remove_all_event_listeners();
  impl_->windowOpen = false;
}

DesktopInfo WebPlatform::desktop() const {
  // Bytes red, green, blue, then a fourth the display leaves 0: the order the
  // canvas takes them in.
  return DesktopInfo{impl_->width, impl_->height, PixelFormat{32, 0x0000FF, 0x00FF00, 0xFF0000}};
}

bool WebPlatform::lockSurface(LockedSurface& out) {
  if (impl_->pixels.empty()) return false;
  out.pixels = impl_->pixels.data();
  out.pitch = impl_->width * kBytesPerPixel;
  return true;
}

void WebPlatform::unlockSurface(int firstRow, int lastRow) {
  Impl& m = *impl_;
  firstRow = std::max(firstRow, 0);
  lastRow = std::min(lastRow, m.height - 1);
  if (firstRow > lastRow) return;
  m.dirtyFirst = std::min(m.dirtyFirst, firstRow);
  m.dirtyLast = std::max(m.dirtyLast, lastRow);
}

Message WebPlatform::getMessage() {
  if (impl_->queue.empty()) return Message{kMsgPaint, 0, 0, {}};
  Message m = std::move(impl_->queue.front());
  impl_->queue.pop_front();
  return m;
}

void WebPlatform::postMessage(const Message& message) { impl_->queue.push_back(message); }

int WebPlatform::runMessageLoop(const std::function<void(const Message&)>& handle) {
  impl_->handle = handle;
  // Frame rate 0: the browser's animation callback. The last argument unwinds
  // the caller's frames and leaves the page to call us from now on.
  emscripten_set_main_loop_arg(frameCallback, impl_.get(), 0, EM_TRUE);
  return 0;  // not reached
}

void WebPlatform::startTimer(int periodMs) { impl_->pacer.start(emscripten_get_now(), periodMs); }
void WebPlatform::stopTimer() { impl_->pacer.stop(); }

void WebPlatform::showSystemPointer(bool visible) { js_setCursorHidden(kCanvas, visible ? 0 : 1); }

void WebPlatform::warpPointer(int clientX, int clientY) {
  impl_->push(kMsgMouseMove, 0, packPoint(clientX, clientY));
}

void WebPlatform::messageBox(const std::string& text, const std::string& caption) {
  js_showMessage(text.c_str(), caption.c_str());
}

}  // namespace platform
