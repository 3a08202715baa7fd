/*
 * Implements the headless Platform as a queue of Messages fed by the input script on a virtual
 * clock. getMessage alone advances the clock. Whenever the queue is empty, it releases the script
 * events due at the current tick, adds one timer message if the timer runs, and steps tick_. A
 * wait event halts that release until resumeScript shifts the rest of the script by the ticks
 * spent waiting. The desktop is a zeroed pixel buffer that lockSurface hands out.
 */
#include "platform/headless_platform.h"

#include <cstdio>

namespace platform {

HeadlessPlatform::HeadlessPlatform(const Options& options, std::vector<ScriptEvent> script)
    : options_(options), script_(std::move(script)) {
  // Bits per pixel are rounded up to whole bytes: 24 bits give 3, so a 640-wide desktop has a
  // pitch of 640 * 3 + 12 = 1932.
  int bytes = (options_.desktop.format.bitsPerPixel + 7) / 8;
  if (options_.desktop.width < 0) options_.desktop.width = 0;
  if (options_.desktop.height < 0) options_.desktop.height = 0;
  // A pitch wider than the row, as real surfaces have, so that a conversion that
  // ignores the pitch shows up in tests.
  pitch_ = options_.desktop.width * bytes + 12;
  pixels_.assign(size_t(pitch_) * size_t(options_.desktop.height), 0);
}

bool HeadlessPlatform::createWindow(const std::string&, int, int) {
  windowOpen_ = true;
  // The position message is queued before the focus message, so it is read first.
  queueClientPosition();
  postMessage(Message{kMsgSetFocus, 0, 0, {}});
  return true;
}

void HeadlessPlatform::destroyWindow() { windowOpen_ = false; }

void HeadlessPlatform::queueClientPosition() {
  // The client origin is the window's position plus the frame width and the caption height of
  // kMetrics.
  int x = options_.windowX + kMetrics.frameWidth;
  int y = options_.windowY + kMetrics.captionHeight;
  postMessage(Message{kMsgMove, 0, packPoint(x, y), {}});
}

void HeadlessPlatform::moveWindow(int x, int y) {
  options_.windowX = x;
  options_.windowY = y;
  queueClientPosition();
}

bool HeadlessPlatform::lockSurface(LockedSurface& out) {
  // A second lock before an unlock is refused, as is a desktop of zero size.
  if (locked_ || pixels_.empty()) return false;
  locked_ = true;
  ++locks_;
  out.pixels = pixels_.data();
  out.pitch = pitch_;
  return true;
}

void HeadlessPlatform::unlockSurface(int, int) { locked_ = false; }

void HeadlessPlatform::postMessage(const Message& message) { queue_.push_back(message); }

void HeadlessPlatform::startTimer(int) { timerRunning_ = true; }
void HeadlessPlatform::stopTimer() { timerRunning_ = false; }

void HeadlessPlatform::warpPointer(int clientX, int clientY) {
  postMessage(Message{kMsgMouseMove, 0, packPoint(clientX, clientY), {}});
}

void HeadlessPlatform::messageBox(const std::string& text, const std::string& caption) {
  lastBox_ = text;
  std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
}

bool HeadlessPlatform::scriptFinished() const {
  if (options_.tickLimit >= 0) return tick_ >= options_.tickLimit;
  return next_ >= script_.size() && !held_ && !waiting_;
}

void HeadlessPlatform::resumeScript() {
  if (!waiting_) return;
  waiting_ = false;
  // tick_ minus the wait's own script tick is the total delay so far. A wait at script tick 100
  // that is resumed at tick 130 gives 30, so an event scripted for tick 105 is then released at
  // tick 135.
  shift_ = tick_ - waitTick_;
}

void HeadlessPlatform::queueScriptEvent(const ScriptEvent& ev) {
  const int32_t at = packPoint(ev.x, ev.y);
  switch (ev.verb) {
    case ScriptVerb::Move:
      postMessage({kMsgMouseMove, 0, at, {}});
      break;
    case ScriptVerb::Click:
      postMessage({kMsgMouseMove, 0, at, {}});
      postMessage({kMsgLButtonDown, kButtonLeft, at, {}});
      postMessage({kMsgLButtonUp, 0, at, {}});
      break;
    case ScriptVerb::RClick:
      postMessage({kMsgMouseMove, 0, at, {}});
      postMessage({kMsgRButtonDown, kButtonRight, at, {}});
      postMessage({kMsgRButtonUp, 0, at, {}});
      break;
    case ScriptVerb::Key:
      postMessage({kMsgKeyDown, ev.virtualKey, 1, {}});
      // The character message follows only when the event carries one; a negative character posts
      // none.
      if (ev.character >= 0) postMessage({kMsgChar, uint32_t(ev.character), 1, {}});
      postMessage({kMsgKeyUp, ev.virtualKey, int32_t(0xC0000001u), {}});
      break;
    case ScriptVerb::Text:
      for (char c : ev.text) postMessage({kMsgChar, uint32_t(uint8_t(c)), 1, {}});
      break;
    case ScriptVerb::FocusOff:
      postMessage({kMsgKillFocus, 0, 0, {}});
      break;
    case ScriptVerb::FocusOn:
      postMessage({kMsgSetFocus, 0, 0, {}});
      break;
    case ScriptVerb::Shot:
      postMessage({kMsgRunnerShot, 0, 0, ev.text});
      break;
    case ScriptVerb::Word:
      postMessage({kMsgRunnerWord, uint32_t(ev.x), 0, {}});
      break;
    case ScriptVerb::State:
      postMessage({kMsgRunnerState, 0, 0, {}});
      break;
    case ScriptVerb::Quit:
      postMessage({kMsgClose, 0, 0, {}});
      break;
    case ScriptVerb::Act:
      postMessage({kMsgRunnerAct, uint32_t(ev.x), ev.y, {}, ev.line});
      break;
    case ScriptVerb::Give:
      postMessage({kMsgRunnerGive, uint32_t(ev.x), ev.y, {}, ev.line});
      break;
    case ScriptVerb::Choose:
      postMessage({kMsgRunnerChoose, 0, 0, ev.text, ev.line});
      break;
    case ScriptVerb::Wait:
      postMessage({kMsgRunnerWait, uint32_t(ev.x), ev.y, ev.text, ev.line, {ev.offset, ev.comparison, ev.value}});
      // Setting waiting_ also stops the release loop in getMessage right after this event, even if
      // later events are due on the same tick.
      waiting_ = true;
      waitTick_ = ev.tick;
      break;
    case ScriptVerb::Down:
      postMessage({kMsgLButtonDown, kButtonLeft, at, {}});
      break;
    case ScriptVerb::Up:
      postMessage({kMsgLButtonUp, 0, at, {}});
      break;
    case ScriptVerb::RDown:
      postMessage({kMsgRButtonDown, kButtonRight, at, {}});
      break;
    case ScriptVerb::RUp:
      postMessage({kMsgRButtonUp, 0, at, {}});
      break;
    case ScriptVerb::KeyDown:
      postMessage({kMsgKeyDown, ev.virtualKey, 1, {}});
      break;
    case ScriptVerb::KeyUp:
      postMessage({kMsgKeyUp, ev.virtualKey, int32_t(0xC0000001u), {}});
      break;
    case ScriptVerb::Char:
      postMessage({kMsgChar, uint32_t(ev.character), 1, {}});
      break;
    case ScriptVerb::Seed:
      break;  // read by the shell before the run
  }
}

Message HeadlessPlatform::getMessage() {
  while (queue_.empty()) {
    // Reached when the timer is stopped and the script is used up, so no later tick could bring a
    // message.
    if (closing_ || (!timerRunning_ && next_ >= script_.size())) {
      // Nothing will ever arrive again: ask to close (once), then keep quitting.
      if (!closing_) {
        closing_ = true;
        return Message{kMsgClose, 0, 0, {}};
      }
      return Message{kMsgQuit, 0, 0, {}};
    }
    if (scriptFinished()) {
      closing_ = true;
      return Message{kMsgClose, 0, 0, {}};
    }
    // Each due event is judged by its shifted tick and goes through queueScriptEvent in script
    // order, before this tick's timer message.
    while (!waiting_ && next_ < script_.size() && script_[next_].tick + shift_ <= tick_)
      queueScriptEvent(script_[next_++]);
    if (timerRunning_) postMessage(Message{kMsgTimer, 1, 0, {}});
    ++tick_;
  }
  Message m = std::move(queue_.front());
  queue_.pop_front();
  return m;
}

}  // namespace platform
