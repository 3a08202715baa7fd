/*
 * Keeps the program directory in a file-level string and resolves data file names inside a
 * directory, trying the exact name before a case-blind scan of the directory's entries.
 */
#include "common/data_files.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace common {
namespace {
std::string g_programDirectory;

bool sameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Characters go through uint8_t before tolower, because a negative char is outside tolower's
  // defined input range.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(uint8_t(a[i])) != std::tolower(uint8_t(b[i]))) return false;
  return true;
}
}  // namespace

const std::string& programDirectory() { return g_programDirectory; }
void setProgramDirectory(std::string directory) { g_programDirectory = std::move(directory); }

std::string directoryOfCommand(std::string_view path) {
  if (path.find('/') == std::string_view::npos) return {};
  if (!path.empty() && path.front() == '"') path.remove_prefix(1);
  size_t last = path.rfind('/');
  if (last == std::string_view::npos) return {};
  return std::string(path.substr(0, last + 1));
}

std::string findDataFile(const std::string& directory, std::string_view name) {
  namespace fs = std::filesystem;
  std::string exact = directory + std::string(name);
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  const fs::path dir = directory.empty() ? fs::path(".") : fs::path(directory);
  // Any error stops the scan silently. An empty directory is listed as "." but the returned path
  // keeps the empty prefix, so "begin.vol" yields "BEGIN.VOL".
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (sameNoCase(entry, name)) return directory + entry;
  }
  return exact;
}

}  // namespace common
