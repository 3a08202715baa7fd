// The engine's long-lived objects (display, resource manager, screen stack, panels)
// exist once per run. Each registers itself here while it lives, so other modules
// reach "the" object without a web of constructor arguments; a test builds its own
// objects and they register in the same way. The most recently built one is current.
#pragma once

namespace common {

template <class T>
class Instance {
 public:
  static T* get() { return current_; }
  static void install(T* object) { current_ = object; }
  static void uninstall(T* object) {
    if (current_ == object) current_ = nullptr;
  }

 private:
  static inline T* current_ = nullptr;
};

}  // namespace common
