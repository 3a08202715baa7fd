/*
 * Opens, reads, creates, removes and renames the player's files on Windows and POSIX. Every public
 * routine goes through one small layer: openName opens a descriptor with one of three flag sets,
 * isRegular checks it with fstat, and stream turns it into a FILE, closing the descriptor on
 * failure. Every failure writes a text into g_lastError, and lastFileError returns that text until
 * the next failure replaces it.
 */
#include "platform/file_access.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace platform {
namespace {

std::string g_lastError;  // one thread: the game's

// Stores the system's text for an errno value; a later success never clears the message.
void noteError(int error) { g_lastError = std::strerror(error); }

#ifdef _WIN32
constexpr int kReadFlags = _O_RDONLY | _O_BINARY | _O_NOINHERIT;
constexpr int kCreateFlags = _O_WRONLY | _O_BINARY | _O_NOINHERIT | _O_CREAT | _O_EXCL;
constexpr int kWriteFlags = _O_WRONLY | _O_BINARY | _O_NOINHERIT | _O_CREAT;
int openName(const std::string& path, int flags) { return _open(path.c_str(), flags, _S_IREAD | _S_IWRITE); }
bool isRegular(int fd, int64_t* modified = nullptr) {
  struct _stat64 st;
  if (_fstat64(fd, &st) != 0) return false;
  // The time is stored before the type is checked, so a caller also gets it for a file that is
  // then refused as not regular.
  if (modified) *modified = int64_t(st.st_mtime);
  return (st.st_mode & _S_IFMT) == _S_IFREG;
}
int closeName(int fd) { return _close(fd); }
bool truncateOpen(int fd) { return _chsize_s(fd, 0) == 0; }
std::FILE* streamOf(int fd, const char* mode) { return _fdopen(fd, mode); }
#else
// O_NONBLOCK: opening a FIFO must not wait for its other end; it is refused right
// after. O_NOCTTY: a terminal never becomes the game's.
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
constexpr int kWriteFlags = O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
int openName(const std::string& path, int flags) { return ::open(path.c_str(), flags, 0644); }
bool isRegular(int fd, int64_t* modified = nullptr) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return false;
  if (modified) *modified = int64_t(st.st_mtime);
  return S_ISREG(st.st_mode);
}
int closeName(int fd) { return ::close(fd); }
bool truncateOpen(int fd) { return ::ftruncate(fd, 0) == 0; }
std::FILE* streamOf(int fd, const char* mode) {
  // Back to blocking reads and writes, which a regular file never waits on anyway.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return ::fdopen(fd, mode);
}
#endif

// Opens with `flags` and keeps the descriptor only for a regular file.
int openRegular(const std::string& path, int flags) {
  const int fd = openName(path, flags);
  if (fd < 0) {
    noteError(errno);
    return -1;
  }
  if (!isRegular(fd)) {
    g_lastError = "not a regular file";
    closeName(fd);
    return -1;
  }
  return fd;
}

// Takes ownership of fd: on failure the descriptor is closed. A negative fd, from an earlier
// failure that was already noted, yields null without touching g_lastError.
std::FILE* stream(int fd, const char* mode) {
  if (fd < 0) return nullptr;
  std::FILE* f = streamOf(fd, mode);
  if (!f) {
    noteError(errno);
    closeName(fd);
  }
  return f;
}

}  // namespace

ReadResult readRegularFile(const std::string& path, size_t limit, std::vector<uint8_t>& bytes, int64_t* modified) {
  bytes.clear();
  const int fd = openName(path, kReadFlags);
  if (fd < 0) {
    noteError(errno);
    return errno == ENOENT ? ReadResult::kMissing : ReadResult::kFailed;
  }
  if (!isRegular(fd, modified)) {
    g_lastError = "not a regular file";
    closeName(fd);
    return ReadResult::kNotRegular;
  }
  std::FILE* f = stream(fd, "rb");
  if (!f) return ReadResult::kFailed;
  // Read in pieces up to one byte past the limit, which tells a file that is too
  // long (its size as the system tells it is not trusted: it may be growing).
  constexpr size_t kPiece = 64 * 1024;
  size_t got = 0;
  bool failed = false;
  while (got <= limit) {
    // Take a limit of 100: the first read asks for 101 bytes. A 100-byte file returns 100, ends
    // the loop with got at 100 and is accepted. A 150-byte file fills all 101, leaving got at 101,
    // which is refused below.
    const size_t want = std::min(kPiece, limit + 1 - got);
    bytes.resize(got + want);
    const size_t n = std::fread(bytes.data() + got, 1, want, f);
    got += n;
    // A short read is the end of the file unless ferror says otherwise.
    if (n < want) {
      failed = std::ferror(f) != 0;
      break;
    }
  }
  std::fclose(f);
  if (failed) {
    g_lastError = "read error";
    bytes.clear();
    return ReadResult::kFailed;
  }
  if (got > limit) {
    g_lastError = "longer than " + std::to_string(limit) + " bytes";
    bytes.clear();
    return ReadResult::kTooLarge;
  }
  // Drops the unused tail of the last piece's buffer.
  bytes.resize(got);
  return ReadResult::kOk;
}

std::FILE* openRegularForReading(const std::string& path) { return stream(openRegular(path, kReadFlags), "rb"); }

std::FILE* createExclusively(const std::string& path) {
  const int fd = openName(path, kCreateFlags);
  if (fd < 0) {
    noteError(errno);
    return nullptr;
  }
  // No regular-file check is needed here, because the exclusive create only succeeds on a name it
  // has just made.
  return stream(fd, "wb");
}

std::FILE* openRegularForWriting(const std::string& path) {
  const int fd = openRegular(path, kWriteFlags);
  // Truncation waits until the descriptor is known to be a regular file, so opening a FIFO, device
  // or directory cuts nothing.
  if (fd >= 0 && !truncateOpen(fd)) {
    noteError(errno);
    closeName(fd);
    return nullptr;
  }
  return stream(fd, "wb");
}

bool pathExists(const std::string& path) {
#ifdef _WIN32
  struct _stat64 st;
  return _stat64(path.c_str(), &st) == 0;
#else
  struct stat st;
  // lstat looks at the name itself, so a link whose target is gone still counts as existing.
  return ::lstat(path.c_str(), &st) == 0;
#endif
}

bool removeName(const std::string& path) {
#ifdef _WIN32
  if (_unlink(path.c_str()) == 0) return true;
#else
  if (::unlink(path.c_str()) == 0) return true;
#endif
  // A name that was already absent counts as removed.
  if (errno == ENOENT) return true;
  noteError(errno);
  return false;
}

bool replaceFile(const std::string& from, const std::string& to) {
#ifdef _WIN32
  // MoveFileExA replaces an existing target and returns only once the move is written through. Its
  // error is not passed to strerror, so the message text is fixed.
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
  g_lastError = "cannot replace " + to;
  return false;
#else
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  noteError(errno);
  return false;
#endif
}

std::string lastFileError() { return g_lastError; }

}  // namespace platform
