/*
 * Holds the two sinks and the innermost live ErrorCapture in file-level pointers. A capture
 * installs its own keep function as the sink and chains to the capture it hides, so captures must
 * end in reverse order of creation.
 */
#include "common/error_report.h"

namespace common {
namespace {
ErrorSink g_sink = nullptr;
ErrorSink g_detailSink = nullptr;
ErrorCapture* g_capture = nullptr;
}

int32_t showError(const char* text) {
  if (g_sink && text) g_sink(text);
  return 0;
}

ErrorSink setErrorSink(ErrorSink sink) {
  ErrorSink old = g_sink;
  g_sink = sink;
  return old;
}

void reportDetail(const char* text) {
  if (g_detailSink && text) g_detailSink(text);
}

ErrorSink setDetailSink(ErrorSink sink) {
  ErrorSink old = g_detailSink;
  g_detailSink = sink;
  return old;
}

ErrorCapture::ErrorCapture() : previousSink_(setErrorSink(keep)), previous_(g_capture) { g_capture = this; }

ErrorCapture::~ErrorCapture() {
  g_capture = previous_;
  setErrorSink(previousSink_);
}

void ErrorCapture::keep(const char* text) {
  if (!g_capture || !text) return;
  if (!g_capture->texts_.empty()) g_capture->texts_ += "; ";
  g_capture->texts_ += text;
}

}  // namespace common
