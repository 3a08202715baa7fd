// Where the running program's file is, as the operating system tells it.
#pragma once
#include <string>

namespace platform {

// The absolute path of the running program's file (links resolved), or empty
// where the system does not tell.
std::string runningProgramPath();

}  // namespace platform
