// Runs the game headless with an input script and collects what it prints: the
// replay tests' way to play the real program end to end.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace testsupport {

struct ReplayResult {
  int exitCode = -1;
  std::vector<std::string> lines;  // standard output, one entry per line
};

// Writes `script` to a file in `dir` and runs the game on it from that directory
// (so screenshots land there). `options` are added to the command line.
inline ReplayResult runReplay(const TempDir& dir, const std::string& script, const std::string& options) {
  dir.write("script.txt", script);
  const std::string binary = KALIVERA_BINARY;
  const std::string data = binary.substr(0, binary.rfind('/'));
  const std::string command = "cd '" + dir.dir() + "' && '" + binary + "' --headless --input script.txt --data '" +
                              data + "' --save-dir '" + dir.dir() + "' " + options + " 2>&1";
  ReplayResult r;
  std::FILE* p = ::popen(command.c_str(), "r");
  if (!p) return r;
  char buffer[4096];
  std::string line;
  while (std::fgets(buffer, sizeof buffer, p)) {
    line += buffer;
    if (!line.empty() && line.back() == '\n') {
      line.pop_back();
      r.lines.push_back(line);
      line.clear();
    }
  }
  if (!line.empty()) r.lines.push_back(line);
  const int status = ::pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace testsupport
