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
// (so screenshots land there). `options` are added to the command line. The game
// sees no locale and keeps its settings in dir/config, so that neither the
// machine's language nor a choice of an earlier run changes what it shows;
// `environment` ("LANG=ru_RU.UTF-8", ...) is set after that.
inline ReplayResult runReplay(const TempDir& dir, const std::string& script, const std::string& options,
                              const std::string& environment = "") {
  dir.write("script.txt", script);
  const std::string binary = KALIVERA_BINARY;
  const std::string data = binary.substr(0, binary.rfind('/'));
  const std::string command = "cd '" + dir.dir() + "' && LC_ALL= LC_MESSAGES= LANG= XDG_CONFIG_HOME='" + dir.dir() +
                              "config' " + environment + " '" + binary + "' --headless --input script.txt --data '" +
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
