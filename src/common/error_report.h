// The engine's uniform report for faults the game survives: a short text such as
// " Zagr_sprt_volume 2 " or "BAD TABLE". The screen stack installs the sink that
// shows it as a four-line box in the current game scene; with no sink installed
// (or no game scene current) the report is dropped.
#pragma once
#include <cstdint>
#include <string>

namespace common {

using ErrorSink = void (*)(const char* text);

// Shows the text through the installed sink; always returns 0 (the failure value
// the engine routines pass on).
int32_t showError(const char* text);

// Installs the sink and returns the previous one (tests install a recorder).
ErrorSink setErrorSink(ErrorSink sink);

// A longer account of a fault for whoever runs the game from a terminal ("BEGIN.VOL
// / SZ03.SZN: P03-F0-1.VGA: 1 bytes, not 76800"); the shell installs a sink that
// writes it on standard error, otherwise it is dropped.
void reportDetail(const char* text);
ErrorSink setDetailSink(ErrorSink sink);

// While one lives, reports are kept here instead of being shown: a check that
// makes its own report once it knows what is wrong (captures may nest).
class ErrorCapture {
 public:
  ErrorCapture();
  ~ErrorCapture();
  ErrorCapture(const ErrorCapture&) = delete;
  ErrorCapture& operator=(const ErrorCapture&) = delete;

  // The texts reported so far, joined by "; " ("" when none).
  const std::string& texts() const { return texts_; }

 private:
  static void keep(const char* text);
  ErrorSink previousSink_;
  ErrorCapture* previous_;
  std::string texts_;
};

}  // namespace common
