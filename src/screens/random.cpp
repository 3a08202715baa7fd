/*
 * One shared state feeds every draw, and random scales its 15-bit output down to 0..n.
 */
#include "screens/random.h"

namespace screens {
namespace {
uint32_t g_state = 1;

int32_t nextRaw() {
  g_state = g_state * 214013u + 2531011u;
  return int32_t((g_state >> 16) & 0x7FFF);
}
}  // namespace

void seedRandom(uint32_t seed) { g_state = seed; }

int32_t random(int32_t n) {
  if (n < 0) n = 0;
  if (n > 32766) n = 32766;
  int32_t r = nextRaw() / (32767 / (n + 1));
  // With n = 9 the divisor is 3276, so a raw 32767 gives 10, which is clamped to 9.
  if (r > n) r = n;
  return r;
}

}  // namespace screens
