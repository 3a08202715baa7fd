// The program directory and the game's data files beside the program. Data file
// names are found whatever the case of their letters on a case-sensitive file
// system ("begin.vol" finds BEGIN.VOL).
#pragma once
#include <string>
#include <string_view>

namespace common {

// The directory the data files are read from, ending in '/' (or empty: the current
// directory). Set once by the shell from the command line or --data.
const std::string& programDirectory();
void setProgramDirectory(std::string directory);

// The directory part of a command line's program path: everything up to and
// including the last '/' (after one leading double quote is skipped), or empty
// when the path holds no '/'.
std::string directoryOfCommand(std::string_view commandPath);

// The path of `name` in `directory`: the exact name if that file exists, else the
// first entry whose name matches without regard to case, else the exact name.
std::string findDataFile(const std::string& directory, std::string_view name);

}  // namespace common
