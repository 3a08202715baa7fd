// The engine's long-lived objects, built in this order once the program directory
// is known and destroyed in the reverse order at exit. Screens that read pictures
// from res06.vol do so while they are built, before the window exists.
#pragma once

#include "common/data_files.h"
#include "display/display_device.h"
#include "resources/resource_manager.h"
#include "scene/choice_menu.h"
#include "scene/control_panel.h"
#include "scene/inventory_window.h"
#include "scene/pointer_cursor.h"
#include "scene/save_menu.h"
#include "screens/key_help_screen.h"
#include "screens/picture_screen.h"
#include "screens/screen_stack.h"
#include "story/scene_registry.h"

namespace shell {

struct GameObjects {
  GameObjects() { panel.setPictureScreen(&picture); }

  display::DisplayDevice display;
  resources::ResourceManager resources{common::programDirectory()};
  screens::ScreenStack stack;
  scene::ChoiceMenu choiceMenu;
  scene::SaveMenu saveMenu;
  scene::ControlPanel panel;
  scene::InventoryWindow inventory;
  scene::PointerCursor pointer;
  story::SceneRecords scenes;
  screens::KeyHelpScreen keyHelp;
  screens::PictureScreen picture;
};

}  // namespace shell
