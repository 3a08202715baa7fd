// Typed text arrives as UTF-8; the game reads characters in code page 1251.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Converts one Unicode code point to its code page 1251 byte; -1 when it has none.
int unicodeToCp1251(uint32_t codePoint);

// Converts UTF-8 text to code page 1251 bytes. Characters without a 1251 byte and
// malformed sequences are skipped; `ok` (when given) tells whether all converted.
std::string utf8ToCp1251(std::string_view utf8, bool* ok = nullptr);

// Converts code page 1251 bytes to UTF-8, for texts typed in the game that go out
// to a terminal; the one unused byte (0x98) becomes '?'.
std::string cp1251ToUtf8(std::string_view cp1251);

}  // namespace platform
