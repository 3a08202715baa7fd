// The engine's long-lived objects, built in this order once the program directory
// is known and destroyed in the reverse order at exit. Screens that read pictures
// from res06.vol do so while they are built, before the window exists.
#pragma once

#include "display/display_device.h"
#include "screens/picture_screen.h"
#include "screens/screen_stack.h"

namespace shell {

struct GameObjects {
  display::DisplayDevice display;
  screens::ScreenStack stack;
  screens::PictureScreen picture;
};

}  // namespace shell
