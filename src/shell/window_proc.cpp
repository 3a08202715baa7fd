/*
 * Dispatches each platform message for the game window. Focus, move, close and timer messages
 * change the window's own state, and runner messages drive a headless run through the verbs, the
 * wait and the state printer. Everything else goes to the screen stack, but only while the window
 * has the focus.
 */
#include "shell/window_proc.h"

#include "common/le.h"
#include "platform/file_access.h"
#include "scene/scene_switch.h"

namespace shell {
namespace {

// Shared by every WindowProc. While it is null, printBasicState serves both the close record and
// the state request.
WindowProc::StatePrinter g_statePrinter = nullptr;

// The state line when no story layer has installed a fuller one.
void printBasicState(std::FILE* out, int64_t tick) {
  const scene::SceneNames& n = scene::currentNames();
  std::fprintf(out, "{\"tick\":%lld,\"volume\":\"%s\",\"scene\":\"%s\"}\n", (long long)tick, n.volume, n.sceneFile);
}

}  // namespace

void WindowProc::setStatePrinter(StatePrinter printer) { g_statePrinter = printer; }

void WindowProc::route(const platform::Message& m) {
  // Without the focus, the message is dropped here rather than held for later.
  if (focus_) objects_.stack.route(m.msg, m.wparam, m.lparam);
}

void WindowProc::printWord(uint32_t offset) {
  const uint8_t* story = objects_.stack.storyState();
  // The word is read as signed little-endian only when all four bytes lie inside the story state.
  // With a size S, offset S-4 reads the last word, while S-3 prints 0.
  const int32_t v = (offset + 4 <= uint32_t(screens::kStoryStateSize)) ? common::readLe32s(story + offset) : 0;
  std::printf("{\"tick\":%lld,\"offset\":%u,\"value\":%d}\n", (long long)ticks_, offset, v);
  std::fflush(stdout);
}

void WindowProc::handle(const platform::Message& m) {
  using namespace platform;
  // The message is noted before the switch, so the recorder sees the focus as it was before this
  // message changes it.
  if (recorder_) recorder_->note(m, focus_);
  switch (m.msg) {
    case kMsgMove:
      objects_.display.setClientOrigin(pointX(m.lparam), pointY(m.lparam));
      return;
    case kMsgPaint:
      return;
    case kMsgSetFocus:
      // The pointer comes back only if the focus took it away: a screen that hides
      // it (the opening, the picture screen) keeps it hidden.
      focus_ = true;
      if (auto* p = objects_.display.pointerPainter(); p && pointerHiddenByFocus_) p->showPointer();
      pointerHiddenByFocus_ = false;
      return;
    case kMsgKillFocus:
      focus_ = false;
      if (auto* p = objects_.display.pointerPainter(); p && p->pointerVisible()) {
        p->hidePointer();
        pointerHiddenByFocus_ = true;
      }
      return;
    case kMsgClose:
      if (recorder_)
        recorder_->finish([this](std::FILE* out) { (g_statePrinter ? g_statePrinter : printBasicState)(out, ticks_); });
      platform_.stopTimer();
      platform_.postMessage(Message{kMsgQuit, 0, 0, {}});
      return;
    case kMsgTimer:
      // Only timer 1 counts, and only with the focus, so ticks_ stands still while the window is
      // in the background. The stack ticks first, so the verbs and the wait see its new state.
      if (m.wparam == 1 && focus_) {
        ++ticks_;
        objects_.stack.tick();
        verbs_.afterTick();
        wait_.afterTick();
      }
      return;
    case kMsgRunnerShot:
      if (!writeScreenshot(m.text, objects_.display))
        std::fprintf(stderr, "kalivera: cannot write the screenshot %s: %s\n", m.text.c_str(),
                     platform::lastFileError().c_str());
      return;
    case kMsgRunnerWord:
      printWord(m.wparam);
      return;
    case kMsgRunnerAct:
      verbs_.startAct(int32_t(m.wparam), m.lparam, m.line);
      return;
    case kMsgRunnerGive:
      verbs_.startGive(int32_t(m.wparam), m.lparam, m.line);
      return;
    case kMsgRunnerChoose:
      verbs_.choose(m.text, m.line);
      return;
    case kMsgRunnerWait:
      wait_.start(m);
      return;
    case kMsgRunnerState:
      (g_statePrinter ? g_statePrinter : printBasicState)(stdout, ticks_);
      std::fflush(stdout);
      return;
    case kMsgMouseMove:
      if (auto* p = objects_.display.pointerPainter()) p->setPointerPosition(pointX(m.lparam), pointY(m.lparam));
      route(m);
      return;
    case kMsgKeyDown:
      if (m.wparam == kVkF6) {
        // F6 posts the close instead of quitting directly, so the close case still finishes the
        // recording and stops the timer before the quit.
        platform_.postMessage(Message{kMsgClose, 0, 0, {}});
        return;
      }
      // F11 still reaches route after the shot, so the screen stack sees the key as well.
      if (m.wparam == kVkF11) shots_.take(objects_.display);
      route(m);
      return;
    default:
      route(m);
      return;
  }
}

int WindowProc::run() {
  return platform_.runMessageLoop([this](const platform::Message& m) { handle(m); });
}

}  // namespace shell
