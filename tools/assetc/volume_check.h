// Reads a built volume archive back through the game's own resource code: every
// scene file opens, every item loads, every frame of every sprite set comes out.
#pragma once
#include <string>

namespace assetc {

// False with *error naming the first scene file, item or frame that fails;
// *summary counts what was read.
bool verifyVolume(const std::string& path, std::string* summary, std::string* error);

}  // namespace assetc
