// The engine's random numbers: the standard library's linear congruential
// generator (multiplier 214013, increment 2531011, bits 16 to 30 of the state).
#pragma once
#include <cstdint>

namespace screens {

void seedRandom(uint32_t seed);
// An integer from 0 to n inclusive; n must lie in 0..32766 (other values are
// clamped into that range so that the divisor is never 0).
int32_t random(int32_t n);

}  // namespace screens
