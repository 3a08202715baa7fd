// The keys the game has seen go down. A key that was already held when the
// window opened (F6 from the run before, say) reaches the window only as
// auto-repeats of a press the game never saw: those are not the game's, and
// neither is that key's release.
#pragma once
#include <bitset>
#include <cstdint>

namespace platform {

class HeldKeys {
 public:
  // Whether a key-down (a virtual key) goes to the game: a first press always
  // does and is remembered; a repeat only when the game saw the key go down.
  bool acceptDown(uint32_t key, bool repeat);
  // Whether a key-up goes to the game: only of a key whose press it saw.
  bool acceptUp(uint32_t key);

 private:
  std::bitset<256> down_;
};

}  // namespace platform
