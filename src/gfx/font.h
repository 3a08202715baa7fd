// The game's 8 x 8 font in code page 866 order; bit k of a row byte is column k (bit 0 leftmost).
#pragma once
#include <cstdint>
namespace gfx { extern const uint8_t kFont8x8[256][8]; }
