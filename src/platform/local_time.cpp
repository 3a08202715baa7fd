/*
 * Formats a time in seconds since 1970 as local "YYYY-MM-DD HH:MM". It fills a caller's tm with
 * localtime_s on Windows and localtime_r elsewhere.
 */
#include "platform/local_time.h"

#include <cstdio>
#include <ctime>

namespace platform {

std::string localDateTime(int64_t secondsSince1970) {
  const std::time_t t = std::time_t(secondsSince1970);
  std::tm parts{};
#ifdef _WIN32
  if (localtime_s(&parts, &t) != 0) return "?";
#else
  if (!localtime_r(&t, &parts)) return "?";
#endif
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                parts.tm_hour, parts.tm_min);
  return text;
}

}  // namespace platform
