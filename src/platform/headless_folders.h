// Folders as a test sets them up: which directories are writable, which
// environment variables are set, which small text files exist. Nothing on the
// machine is looked at.
#pragma once
#include <map>
#include <set>
#include <string>

#include "platform/folders.h"

namespace platform {

class HeadlessFolders : public Folders {
 public:
  HeadlessFolders& setWritable(const std::string& directory) {
    writable_.insert(directory);
    return *this;
  }
  HeadlessFolders& setVariable(const std::string& name, const std::string& value) {
    variables_[name] = value;
    return *this;
  }
  HeadlessFolders& setFile(const std::string& path, const std::string& text) {
    files_[path] = text;
    return *this;
  }

  bool writable(const std::string& directory) const override { return writable_.count(directory) > 0; }
  const char* variable(const char* name) const override {
    const auto it = variables_.find(name);
    return it == variables_.end() ? nullptr : it->second.c_str();
  }
  std::optional<std::string> readText(const std::string& path) const override {
    const auto it = files_.find(path);
    if (it == files_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::set<std::string> writable_;
  std::map<std::string, std::string> variables_;
  std::map<std::string, std::string> files_;
};

}  // namespace platform
