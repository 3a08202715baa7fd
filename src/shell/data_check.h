// The start-up check of the game's data: every volume archive the scene table
// names, with the scene files the table asks of it, and res06.vol; each is opened
// and its directories read (a missing, short or broken archive would otherwise
// show a black screen later).
#pragma once
#include <string>

namespace shell {

struct DataFault {
  std::string path;  // the file at fault, as it was looked for in the directory
  std::string what;  // what is wrong with it
};

// The first fault of the data in `directory` (ending in '/', or empty for the
// current directory); an empty path when all is whole.
DataFault checkGameData(const std::string& directory);

}  // namespace shell
