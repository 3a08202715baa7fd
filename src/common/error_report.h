// The engine's uniform report for faults the game survives: a short text such as
// " Zagr_sprt_volume 2 " or "BAD TABLE". The screen stack installs the sink that
// shows it as a four-line box in the current game scene; with no sink installed
// (or no game scene current) the report is dropped.
#pragma once
#include <cstdint>

namespace common {

using ErrorSink = void (*)(const char* text);

// Shows the text through the installed sink; always returns 0 (the failure value
// the engine routines pass on).
int32_t showError(const char* text);

// Installs the sink and returns the previous one (tests install a recorder).
ErrorSink setErrorSink(ErrorSink sink);

}  // namespace common
