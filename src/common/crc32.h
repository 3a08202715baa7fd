// CRC-32 (the polynomial 0xEDB88320, reflected, initial and final value all ones),
// as zip and PNG use it: the integrity word of save files.
#pragma once
#include <cstddef>
#include <cstdint>

namespace common {

uint32_t crc32(const uint8_t* bytes, size_t size);

}  // namespace common
