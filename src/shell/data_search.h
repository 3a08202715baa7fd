// Where the game looks for its data when no --data folder is given.
#pragma once
#include <string>
#include <vector>

namespace shell {

// The folders to look in, in order, each ending in '/' (empty: the current
// directory): the program's own folder, then PROGRAM/../share/kalivera/ (an
// installed tree, wherever its root was unpacked; left out when the program's
// folder is unknown), then `installedFolder` (the
// data folder of the install, when the build knows one and it is not the same).
// The program's folder is that of `commandPath` when it holds a '/', else that
// of `programFile` (the running program's file, empty when unknown).
std::vector<std::string> dataFolders(const std::string& commandPath, const std::string& programFile,
                                     const std::string& installedFolder);

// The first folder that holds the game data (begin.vol, in any case), or the
// first folder when none does.
std::string firstFolderWithData(const std::vector<std::string>& folders);

// The folders for this run of this build.
std::vector<std::string> dataFoldersOfThisProgram(const std::string& commandPath);

}  // namespace shell
