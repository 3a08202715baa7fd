/*
 * Turns the window's messages into lines of the headless input script and writes them to a file.
 * open writes the seed header. note runs for each message before it is handled and stamps input
 * lines with the tick count. finish appends a state line and closes the file. note and finish do
 * nothing when no file is open.
 */
#include "shell/input_recorder.h"

#include "platform/input_script.h"

namespace shell {
namespace {

std::string point(const char* verb, int32_t lparam) {
  return std::string(verb) + " " + std::to_string(platform::pointX(lparam)) + " " +
         std::to_string(platform::pointY(lparam));
}

std::string verbOf(const platform::Message& m, bool focused) {
  using namespace platform;
  switch (m.msg) {
    case kMsgMouseMove: return point("move", m.lparam);
    case kMsgLButtonDown: return point("down", m.lparam);
    case kMsgLButtonUp: return point("up", m.lparam);
    case kMsgRButtonDown: return point("rdown", m.lparam);
    case kMsgRButtonUp: return point("rup", m.lparam);
    case kMsgKeyDown: return "keydown " + keyNameOf(m.wparam);
    case kMsgKeyUp: return "keyup " + keyNameOf(m.wparam);
    // Only characters 1 to 255 are written; any other value gives an empty verb, which note drops.
    case kMsgChar: return m.wparam >= 1 && m.wparam <= 255 ? "char " + std::to_string(m.wparam) : "";
    // A focus message is written only when it changes the state in `focused`: a set-focus while
    // already focused writes nothing.
    case kMsgSetFocus: return focused ? "" : "focus on";
    case kMsgKillFocus: return focused ? "focus off" : "";
    default: return "";
  }
}

}  // namespace

std::string recordedLine(int64_t tick, const platform::Message& m, bool focused) {
  const std::string verb = verbOf(m, focused);
  // The tick is prefixed only to a real verb, so a message that is not input stays empty.
  return verb.empty() ? verb : std::to_string(tick) + " " + verb;
}

InputRecorder::~InputRecorder() {
  if (file_) std::fclose(file_);
}

bool InputRecorder::open(const std::string& path, uint32_t seed, const std::string& startOptions) {
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    std::fprintf(stderr, "kalivera: cannot write the recording %s\n", path.c_str());
    return false;
  }
  std::fprintf(file_, "0 seed %u\n# recorded by kalivera; replay: kalivera --headless --input FILE%s%s\n", seed,
               startOptions.empty() ? "" : " ", startOptions.c_str());
  return true;
}

void InputRecorder::note(const platform::Message& m, bool focused) {
  if (!file_) return;
  const std::string line = recordedLine(tick_, m, focused);
  if (!line.empty()) std::fprintf(file_, "%s\n", line.c_str());
  // The tick is counted after the message's own line is written, and only for timer 1. Input that
  // follows the third tick is therefore stamped 3.
  if (m.msg == platform::kMsgTimer && m.wparam == 1) ++tick_;
}

void InputRecorder::finish(const std::function<void(std::FILE*)>& printState) {
  if (!file_) return;
  // The final tick count places the replay's state print at the point where the game closed.
  std::fprintf(file_, "%lld state\n# state: ", (long long)tick_);
  printState(file_);
  std::fclose(file_);
  file_ = nullptr;
}

}  // namespace shell
