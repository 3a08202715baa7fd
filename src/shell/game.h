// Start-up and the whole run of the game, shared by the window build and the
// headless runner.
#pragma once
#include <string>
#include <vector>

namespace shell {

// Runs the game with the command line (argv[0] first). Returns the exit code.
int runGame(const std::vector<std::string>& commandLine);

}  // namespace shell
