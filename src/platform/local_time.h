// Times shown to the player, in his time zone.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// "YYYY-MM-DD HH:MM" in local time for a time in seconds since 1970 (UTC); "?"
// for a time the system cannot show.
std::string localDateTime(int64_t secondsSince1970);

}  // namespace platform
