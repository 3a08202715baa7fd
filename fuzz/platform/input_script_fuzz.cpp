// The headless runner's input script: any bytes are parsed, and what parses is
// delivered through the headless backend's message queue.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless_platform.h"
#include "platform/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<platform::ScriptEvent> events;
  std::string error;
  const bool ok = platform::parseInputScript(std::string_view(reinterpret_cast<const char*>(data), size), events, error);
  if (!ok && error.rfind("line ", 0) != 0) __builtin_trap();  // every refusal names its line
  platform::HeadlessPlatform::Options options;
  options.tickLimit = 2000;  // a script may name any tick; the fuzzer looks at the first ones
  options.desktop = {16, 16, {}};  // no frames are presented here
  platform::HeadlessPlatform p(options, std::move(events));
  p.startTimer(20);
  for (int i = 0; i < 20000; ++i) {
    const platform::Message m = p.getMessage();
    if (m.msg == platform::kMsgClose || m.msg == platform::kMsgQuit) break;
  }
  return 0;
}
