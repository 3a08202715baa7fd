#include "platform/win32_platform.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <vector>

#include "platform/win32_input.h"
#include "platform/win32_screen.h"
#include "platform/win32_view.h"

namespace platform {
namespace {

constexpr wchar_t kClassName[] = L"KALIVERA";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr int kMaxWindowScale = 4;
constexpr int kMaxFullscreenScale = 64;
// A timer that wakes to the millisecond where the system's default timer is coarse;
// systems that do not know the flag refuse it and get the plain timer.
constexpr DWORD kHighResolutionTimer = 0x00000002;

// Text of the game (code page of the system) for the wide window functions.
std::wstring widen(const std::string& text) {
  if (text.empty()) return {};
  const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), nullptr, 0);
  std::wstring out(size_t(std::max(n, 0)), L'\0');
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), out.data(), n);
  return out;
}

// The program's directory as the system names it, ending in '\' (empty on failure).
std::wstring moduleDirectory() {
  std::wstring path(32768, L'\0');
  const DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
  if (n == 0 || n >= path.size()) return {};
  path.resize(n);
  const size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

}  // namespace

struct Win32Platform::Impl {
  Options options;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  bool classRegistered = false;
  HWND window = nullptr;
  bool shown = false;
  HANDLE timer = nullptr;
  bool timerRunning = false;
  bool tickDue = false;  // the wait took the timer's signal: a tick is owed
  DirectDrawScreen screen;
  std::vector<uint8_t> shadow;  // the frame as the display converted it, desktop format
  int shadowPitch = 0;
  bool recomposeAll = true;  // the off-screen surface must be rebuilt from the shadow
  std::deque<Message> queue;
  FrameView view;
  int windowScale = 1;
  bool fullscreen = false;
  RECT windowedRect{};
  bool pointerVisible = true;

  static LRESULT CALLBACK windowProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l);
  LRESULT handle(HWND hwnd, UINT msg, WPARAM w, LPARAM l);
  bool handleInput(UINT msg, WPARAM w, LPARAM l);
  void push(uint32_t msg, uint32_t w = 0, int32_t l = 0) { queue.push_back(Message{msg, w, l, {}}); }

  void showWindow();
  void layout();
  void present(int firstRow, int lastRow, bool showAll);
  void paint();
  void toggleFullscreen();
  POINT frameOnScreen() const;
  bool pointerOverClient() const;
  void applyPointer() const;
};

// ---- window procedure ------------------------------------------------------

LRESULT CALLBACK Win32Platform::Impl::windowProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  Impl* self = nullptr;
  if (msg == WM_NCCREATE) {
    self = static_cast<Impl*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->window = hwnd;
  } else {
    self = reinterpret_cast<Impl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  }
  return self ? self->handle(hwnd, msg, w, l) : DefWindowProcW(hwnd, msg, w, l);
}

LRESULT Win32Platform::Impl::handle(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  switch (msg) {
    case WM_SETFOCUS:
      push(kMsgSetFocus);
      return 0;
    case WM_KILLFOCUS:
      push(kMsgKillFocus);
      return 0;
    case WM_CLOSE:
      push(kMsgClose);  // the shell stops the timer and quits; the window goes at exit
      return 0;
    case WM_ERASEBKGND:
      return 1;  // painted with the frame in WM_PAINT
    case WM_PAINT:
      paint();
      push(kMsgPaint);
      return 0;
    case WM_SIZE:
      if (w != SIZE_MINIMIZED) layout();
      return 0;
    case WM_MOVE:
      InvalidateRect(hwnd, nullptr, FALSE);  // the frame is shown again at the new place
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(l) == HTCLIENT) {
        SetCursor(pointerVisible ? LoadCursorW(nullptr, IDC_ARROW) : nullptr);
        return TRUE;
      }
      break;
    case WM_SYSCOMMAND:
      if ((w & 0xFFF0) == SC_KEYMENU) return 0;  // Alt never opens the window menu
      break;
    default:
      if (handleInput(msg, w, l)) return 0;
      break;
  }
  return DefWindowProcW(hwnd, msg, w, l);
}

// Keys, characters and the mouse; true when the message was the game's or dropped.
bool Win32Platform::Impl::handleInput(UINT msg, WPARAM w, LPARAM l) {
  const InputTranslation t = translateInput(msg, uint64_t(w), int64_t(l), view);
  switch (t.action) {
    case InputTranslation::Action::Pass:
      return false;
    case InputTranslation::Action::Swallow:
      return true;
    case InputTranslation::Action::ToggleFullscreen:
      toggleFullscreen();
      if (options.fullscreenChanged) options.fullscreenChanged(fullscreen);
      return true;
    case InputTranslation::Action::Deliver:
      break;
  }
  // A button held down keeps the mouse's messages coming while it leaves the window.
  if (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN) SetCapture(window);
  if ((msg == WM_LBUTTONUP || msg == WM_RBUTTONUP) && !(w & (MK_LBUTTON | MK_RBUTTON))) ReleaseCapture();
  queue.push_back(t.message);
  return true;
}

// ---- presentation ----------------------------------------------------------

POINT Win32Platform::Impl::frameOnScreen() const {
  POINT at{view.left, view.top};
  ClientToScreen(window, &at);
  return at;
}

// The scale and place of the frame for the client area as it is now.
void Win32Platform::Impl::layout() {
  if (!window || IsIconic(window)) return;
  RECT client{};
  GetClientRect(window, &client);
  const int scale = fullscreen ? fittingScale(client.right, client.bottom, view.width, view.height, kMaxFullscreenScale)
                               : windowScale;
  view = centredView(client.right, client.bottom, view.width, view.height, scale);
  if (screen.format().bitsPerPixel >= 16) screen.prepare(view.width, view.height, scale);
  recomposeAll = true;
  InvalidateRect(window, nullptr, FALSE);
}

// Composes the changed rows (all of them after a change of scale or a lost surface)
// and copies them, or the whole frame, to the window.
void Win32Platform::Impl::present(int firstRow, int lastRow, bool showAll) {
  if (!window || shadow.empty()) return;
  if (recomposeAll) {
    firstRow = 0;
    lastRow = view.height - 1;
  }
  if (firstRow <= lastRow) {
    if (!screen.compose(shadow.data(), shadowPitch, firstRow, lastRow)) {
      recomposeAll = true;
      return;
    }
    recomposeAll = false;
  }
  if (showAll) {
    firstRow = 0;
    lastRow = view.height - 1;
  }
  if (firstRow <= lastRow && !screen.show(frameOnScreen(), firstRow, lastRow)) recomposeAll = true;
}

// Black around the frame, then the frame itself.
void Win32Platform::Impl::paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT client{};
  GetClientRect(window, &client);
  const LONG right = view.left + view.width * view.scale, bottom = view.top + view.height * view.scale;
  const RECT borders[4] = {{0, 0, client.right, view.top},
                           {0, bottom, client.right, client.bottom},
                           {0, view.top, view.left, bottom},
                           {right, view.top, client.right, bottom}};
  for (const RECT& r : borders) {
    if (r.left < r.right && r.top < r.bottom) FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
  EndPaint(window, &ps);
  present(1, 0, true);
}

// Alt+Enter: a borderless window over the whole monitor and back. The desktop keeps
// its mode; only the scale changes.
void Win32Platform::Impl::toggleFullscreen() {
  if (!fullscreen) {
    GetWindowRect(window, &windowedRect);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& r = monitor.rcMonitor;
    fullscreen = true;
    SetWindowLongPtrW(window, GWL_STYLE, WS_POPUP | WS_VISIBLE);
    SetWindowPos(window, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_FRAMECHANGED | SWP_SHOWWINDOW);
  } else {
    const RECT& r = windowedRect;
    fullscreen = false;
    SetWindowLongPtrW(window, GWL_STYLE, kWindowStyle | WS_VISIBLE);
    SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_FRAMECHANGED | SWP_NOZORDER | SWP_SHOWWINDOW);
  }
  layout();
}

void Win32Platform::Impl::showWindow() {
  shown = true;
  ShowWindow(window, SW_SHOW);
  if (options.fullscreen) toggleFullscreen();
  UpdateWindow(window);
  SetForegroundWindow(window);
  applyPointer();
}

// ---- pointer ---------------------------------------------------------------

bool Win32Platform::Impl::pointerOverClient() const {
  POINT p{};
  if (!window || !GetCursorPos(&p) || WindowFromPoint(p) != window) return false;
  ScreenToClient(window, &p);
  RECT client{};
  GetClientRect(window, &client);
  return PtInRect(&client, p) != 0;
}

void Win32Platform::Impl::applyPointer() const {
  if (pointerOverClient()) SetCursor(pointerVisible ? LoadCursorW(nullptr, IDC_ARROW) : nullptr);
}

// ---- the platform interface ------------------------------------------------

Win32Platform::Win32Platform(const Options& options) : impl_(std::make_unique<Impl>()) { impl_->options = options; }

Win32Platform::~Win32Platform() {
  destroyWindow();
  if (impl_->timer) CloseHandle(impl_->timer);
  if (impl_->classRegistered) UnregisterClassW(kClassName, impl_->instance);
}

bool Win32Platform::initialise() {
  Impl& m = *impl_;
  SetProcessDPIAware();  // whole desktop pixels: the scaled frame stays sharp
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = &Impl::windowProc;
  wc.hInstance = m.instance;
  wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  wc.lpszClassName = kClassName;
  m.classRegistered = RegisterClassExW(&wc) != 0;
  m.timer = CreateWaitableTimerExW(nullptr, nullptr, kHighResolutionTimer, TIMER_ALL_ACCESS);
  if (!m.timer) m.timer = CreateWaitableTimerW(nullptr, FALSE, nullptr);
  return m.classRegistered && m.timer;
}

std::string Win32Platform::programDirectory() {
  const std::wstring dir = moduleDirectory();
  if (dir.empty()) return {};
  const int n = WideCharToMultiByte(CP_ACP, 0, dir.data(), int(dir.size()), nullptr, 0, nullptr, nullptr);
  std::string out(size_t(std::max(n, 0)), '\0');
  if (n > 0) WideCharToMultiByte(CP_ACP, 0, dir.data(), int(dir.size()), out.data(), n, nullptr, nullptr);
  return out;
}

bool Win32Platform::enterProgramDirectory() {
  const std::wstring dir = moduleDirectory();
  return !dir.empty() && SetCurrentDirectoryW(dir.c_str()) != 0;
}

bool Win32Platform::createWindow(const std::string& title, int clientWidth, int clientHeight) {
  Impl& m = *impl_;
  m.view = centredView(clientWidth, clientHeight, clientWidth, clientHeight, 1);
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, kWindowStyle, FALSE, 0);
  const int frameWidth = frame.right - frame.left, frameHeight = frame.bottom - frame.top;
  RECT work{0, 0, 1024, 768};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int workWidth = work.right - work.left, workHeight = work.bottom - work.top;
  m.windowScale = m.options.scale > 0 ? m.options.scale
                                      : fittingScale(workWidth - frameWidth, workHeight - frameHeight, clientWidth,
                                                     clientHeight, kMaxWindowScale);
  const int width = clientWidth * m.windowScale + frameWidth, height = clientHeight * m.windowScale + frameHeight;
  const int x = work.left + std::max((workWidth - width) / 2, 0), y = work.top + std::max((workHeight - height) / 2, 0);
  if (!CreateWindowExW(0, kClassName, widen(title).c_str(), kWindowStyle, x, y, width, height, nullptr, nullptr,
                       m.instance, &m)) {
    m.window = nullptr;
    return false;
  }
  if (m.screen.open(m.window) && m.screen.format().bitsPerPixel >= 16) {
    m.shadowPitch = clientWidth * m.screen.bytesPerPixel();
    m.shadow.assign(size_t(m.shadowPitch) * size_t(clientHeight), 0);
  }
  m.layout();
  m.push(kMsgMove, 0, 0);  // the display writes the frame at the origin of its surface
  return true;
}

void Win32Platform::destroyWindow() {
  Impl& m = *impl_;
  m.screen.close();
  if (m.window) DestroyWindow(m.window);
  m.window = nullptr;
  m.shown = false;
  m.shadow.clear();
}

DesktopInfo Win32Platform::desktop() const {
  return DesktopInfo{impl_->view.width, impl_->view.height, impl_->screen.format()};
}

bool Win32Platform::lockSurface(LockedSurface& out) {
  if (impl_->shadow.empty()) return false;
  out.pixels = impl_->shadow.data();
  out.pitch = impl_->shadowPitch;
  return true;
}

void Win32Platform::unlockSurface(int firstRow, int lastRow) {
  Impl& m = *impl_;
  m.present(std::max(firstRow, 0), std::min(lastRow, m.view.height - 1), false);
}

Message Win32Platform::getMessage() {
  Impl& m = *impl_;
  if (!m.shown && m.window) m.showWindow();
  for (;;) {
    if (!m.queue.empty()) {
      Message msg = std::move(m.queue.front());
      m.queue.pop_front();
      return msg;
    }
    MSG msg;
    if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);  // key messages make character messages
      DispatchMessageW(&msg);
      continue;
    }
    // One timer message per period; a late machine gets one, not the missed ones.
    if (m.timerRunning && (m.tickDue || WaitForSingleObject(m.timer, 0) == WAIT_OBJECT_0)) {
      m.tickDue = false;
      return Message{kMsgTimer, 1, 0, {}};
    }
    // Sleeps until a message or the timer; waking for the timer resets it.
    const DWORD handles = m.timerRunning ? 1 : 0;
    const DWORD woke = MsgWaitForMultipleObjectsEx(handles, &m.timer, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (handles == 1 && woke == WAIT_OBJECT_0) m.tickDue = true;
  }
}

void Win32Platform::postMessage(const Message& message) { impl_->queue.push_back(message); }

void Win32Platform::startTimer(int periodMs) {
  Impl& m = *impl_;
  LARGE_INTEGER due{};
  due.QuadPart = -int64_t(periodMs) * 10000;  // relative, in 100 ns units
  m.timerRunning = SetWaitableTimer(m.timer, &due, periodMs, nullptr, nullptr, FALSE) != 0;
}

void Win32Platform::stopTimer() {
  Impl& m = *impl_;
  if (!m.timer) return;
  CancelWaitableTimer(m.timer);
  WaitForSingleObject(m.timer, 0);  // a tick that fell due meanwhile is dropped
  m.timerRunning = false;
  m.tickDue = false;
}

void Win32Platform::showSystemPointer(bool visible) {
  impl_->pointerVisible = visible;
  impl_->applyPointer();
}

void Win32Platform::warpPointer(int clientX, int clientY) {
  Impl& m = *impl_;
  if (!m.window) return;
  POINT at{m.view.left + clientX * m.view.scale + m.view.scale / 2, m.view.top + clientY * m.view.scale + m.view.scale / 2};
  ClientToScreen(m.window, &at);
  SetCursorPos(at.x, at.y);
}

void Win32Platform::messageBox(const std::string& text, const std::string& caption) {
  std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
  MessageBoxW(impl_->shown ? impl_->window : nullptr, widen(text).c_str(), widen(caption).c_str(), MB_OK);
}

}  // namespace platform
