// Scene switching. The table of scenes (volume name, scene-file name and the
// game-scene object that plays it) is installed by the story's registry and
// searched from the first row. The current names say which scene to enter next;
// they start as "BEGIN.VOL" / "MAIN.SZN", the title.
#pragma once
#include <cstdint>

#include "screens/screen_object.h"

namespace scene {

constexpr int kSceneNameSize = 20;

struct SceneNames {
  char volume[kSceneNameSize];
  char sceneFile[kSceneNameSize];
};

struct SceneRow {
  const char* volume;
  const char* sceneFile;
  screens::ScreenObject* scene;
};

// The names of the scene last requested (or the first scene).
SceneNames& currentNames();
// The two request flags: [0] the change request, [1] the second flag raised with it.
int32_t* requestFlags();

// Installs the rows the switch searches (the story's registry does this at
// start-up; null and 0 uninstall them).
void installSceneTable(const SceneRow* rows, int count);
const SceneRow* findScene(const char* volume, const char* sceneFile);
// The installed rows, for the registry's users (state lines, tests).
int sceneTableSize();
const SceneRow* sceneTableRow(int index);

// Records the next scene by volume and scene-file name; the switch happens at the
// current game scene's next update. Returns 1.
int32_t requestScene(const char* volume, const char* sceneFile);

// Pops the top of the stack and pushes the scene named by the current names, if
// the scene table has it. Returns 0. The screen stack's start-up calls it too.
int32_t switchScene();

}  // namespace scene
