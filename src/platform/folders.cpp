/*
 * Answers the Folders questions from the running system and creates nested directories. writable
 * and makeDirectories rely on isDirectory, which follows links through stat. readText goes through
 * readRegularFile with a 64 KiB limit, so a file that is missing, not regular, unreadable or
 * longer than that gives nothing.
 */
#include "platform/folders.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#ifdef _WIN32
#include <direct.h>
#include <io.h>
#else
#include <unistd.h>
#endif

#include "platform/file_access.h"

namespace platform {
namespace {

constexpr size_t kMaxTextFile = 64 * 1024;

bool isDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == S_IFDIR;
}

bool makeOne(const std::string& path, unsigned mode) {
#ifdef _WIN32
  (void)mode;
  return _mkdir(path.c_str()) == 0 || errno == EEXIST;
#else
  // An existing name counts as success here; makeDirectories checks afterwards whether it really
  // is a directory.
  return ::mkdir(path.c_str(), mode_t(mode)) == 0 || errno == EEXIST;
#endif
}

}  // namespace

bool SystemFolders::writable(const std::string& directory) const {
  const std::string path = directory.empty() ? "." : directory;
  if (!isDirectory(path)) return false;
#ifdef _WIN32
  return _access(path.c_str(), 2) == 0;
#else
  // The effective user decides, as it does when the file is created; a folder on
  // a read-only file system is refused whoever asks.
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
#endif
}

const char* SystemFolders::variable(const char* name) const { return std::getenv(name); }

std::optional<std::string> SystemFolders::readText(const std::string& path) const {
  std::vector<uint8_t> bytes;
  if (readRegularFile(path, kMaxTextFile, bytes) != ReadResult::kOk) return std::nullopt;
  return std::string(bytes.begin(), bytes.end());
}

bool makeDirectories(const std::string& directory, unsigned mode) {
  if (directory.empty()) return false;
  // Every prefix that ends before a separator, then the whole path.
  for (size_t at = directory.find_first_of("/\\", 1); at != std::string::npos;
       at = directory.find_first_of("/\\", at + 1)) {
    const std::string prefix = directory.substr(0, at);
    // A prefix ending in ':' is a drive such as C: and is not made. Failures of makeOne are
    // ignored, because the final isDirectory check decides the result.
    if (!prefix.empty() && prefix.back() != ':' && !isDirectory(prefix)) makeOne(prefix, mode);
  }
  std::string whole = directory;
  while (whole.size() > 1 && (whole.back() == '/' || whole.back() == '\\')) whole.pop_back();
  if (!isDirectory(whole)) makeOne(whole, mode);
  return isDirectory(whole);
}

}  // namespace platform
