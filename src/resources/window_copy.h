// The sliding-window copy both unpacking methods share: bytes are copied one at a
// time from window[source] to window[r], so a source just behind r repeats a
// pattern and a source ahead of r reads bytes left there by earlier output (the
// window is not cleared between items). Done in runs for speed, same result.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace resources::detail {

// Copies n bytes forward from src to dst inside one window, byte-by-byte semantics.
inline void copyForward(uint8_t* dst, const uint8_t* src, size_t n) {
  if (src >= dst || src + n <= dst) {
    std::memmove(dst, src, n);  // no byte is read after being written
    return;
  }
  while (n > 0) {  // src < dst < src + n: a repeating pattern, doubling each step
    size_t run = std::min(n, size_t(dst - src));
    std::memcpy(dst, src, run);
    dst += run;
    n -= run;
  }
}

// Output through a window of kSize bytes: bytes go to window[r]; every time r
// reaches kSize the whole window is copied to the output and r restarts at 0.
template <size_t kSize>
struct WindowOutput {
  uint8_t* window;
  uint8_t* out;
  size_t r = 0;

  void put(uint8_t byte) {
    window[r++] = byte;
    if (r == kSize) flush();
  }
  // Copies `length` bytes from window[source], source advancing modulo kSize.
  void copy(size_t source, size_t length) {
    while (length > 0) {
      size_t run = std::min({length, kSize - r, kSize - source});
      if (run < 16) {  // short runs: the plain byte loop is the rule itself
        for (size_t i = 0; i < run; ++i) window[r + i] = window[source + i];
      } else {
        copyForward(window + r, window + source, run);
      }
      r += run;
      source = (source + run) & (kSize - 1);
      length -= run;
      if (r == kSize) flush();
    }
  }
  void flush() {
    if (r == 0) return;  // `out` may be null for an empty item
    std::memcpy(out, window, r);
    out += r;
    r = 0;
  }
};

}  // namespace resources::detail
