/*
 * Tracks held key codes: a repeat passes only while the key is held, a release only after a press,
 * and out-of-range codes never pass.
 */
#include "platform/held_keys.h"

namespace platform {

bool HeldKeys::acceptDown(uint32_t key, bool repeat) {
  if (key >= down_.size()) return false;
  if (repeat) return down_.test(key);
  down_.set(key);
  return true;
}

bool HeldKeys::acceptUp(uint32_t key) {
  if (key >= down_.size() || !down_.test(key)) return false;
  down_.reset(key);
  return true;
}

}  // namespace platform
