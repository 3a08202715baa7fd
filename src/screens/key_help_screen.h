// The key help: a small framed box over the darkened scene that lists the game's
// keys in the current language. Opened with F1 in a scene or the first
// panel button; any click, Enter or Esc closes it.
#pragma once
#include "screens/screen_object.h"

namespace screens {

class KeyHelpScreen : public ScreenObject {
 public:
  KeyHelpScreen();
  ~KeyHelpScreen() override;
  void draw() override;
  void handleMessage(uint32_t msg, uint32_t wparam, int32_t lparam) override;
};

KeyHelpScreen* keyHelpScreen();

}  // namespace screens
