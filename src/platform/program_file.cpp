/*
 * Reads the program's path from the /proc/self/exe link on Linux; on other systems, or if reading
 * the link fails, it returns an empty string.
 */
#include "platform/program_file.h"

#include <filesystem>
#include <system_error>

namespace platform {

std::string runningProgramPath() {
#if defined(__linux__)
  std::error_code ec;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return path.string();
#endif
  return {};
}

}  // namespace platform
