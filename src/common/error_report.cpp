#include "common/error_report.h"

namespace common {
namespace {
ErrorSink g_sink = nullptr;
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

}  // namespace common
