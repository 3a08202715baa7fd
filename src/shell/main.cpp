// kalivera: the game. Everything happens in runGame; see src/shell/game.cpp.
#include <string>
#include <vector>

#include "shell/game.h"

int main(int argc, char** argv) { return shell::runGame(std::vector<std::string>(argv, argv + argc)); }
