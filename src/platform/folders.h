// What the game asks the system about the folders it keeps the player's files in:
// whether it may write into a folder, the environment that names the player's
// folders, and small text files that describe them. The shell chooses the save
// and screenshot folders through this door; the system answers in a real run, a
// HeadlessFolders (headless_folders.h) answers as a test tells it to.
#pragma once
#include <optional>
#include <string>

namespace platform {

class Folders {
 public:
  virtual ~Folders() = default;
  // Whether this user may create files in the directory ("" : the current one).
  // False for a missing directory or anything that is not one.
  virtual bool writable(const std::string& directory) const = 0;
  // An environment variable; null when it is not set.
  virtual const char* variable(const char* name) const = 0;
  // A small text file (a regular file of at most 64 KiB); nothing when it is
  // missing, refused or unreadable.
  virtual std::optional<std::string> readText(const std::string& path) const = 0;
};

// The answers of the running system.
class SystemFolders : public Folders {
 public:
  bool writable(const std::string& directory) const override;
  const char* variable(const char* name) const override;
  std::optional<std::string> readText(const std::string& path) const override;
};

// Creates `directory` and every missing folder above it, each with `mode` (less
// the process's umask; ignored on Windows). True when it is a directory afterwards
// (one that existed already keeps its mode).
bool makeDirectories(const std::string& directory, unsigned mode);

}  // namespace platform
