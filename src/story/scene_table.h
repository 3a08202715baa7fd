// The table of scenes: volume name, scene-file name and the game-scene object that
// plays it, searched from the first row. The current names say which scene to
// enter next; they start as "BEGIN.VOL" / "MAIN.SZN", the title.
#pragma once
#include <cstdint>

#include "screens/screen_object.h"

namespace story {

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

// Installs the rows the switch searches (the registry does this at start-up).
void installSceneTable(const SceneRow* rows, int count);
const SceneRow* findScene(const char* volume, const char* sceneFile);

}  // namespace story
