// The method-2 packer: the stream unpackLzss reads. Matches are written with the
// absolute window position of their source (the window restarts at 0 for every
// item), flags from the least significant bit up, lengths 3 to 273.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace resources {

// The packed stream (without the item envelope) for `size` bytes at `data`.
std::vector<uint8_t> packLzss(const uint8_t* data, size_t size);

}  // namespace resources
