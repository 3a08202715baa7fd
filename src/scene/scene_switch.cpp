/*
 * Resolves scene names against an installed table of rows. requestScene writes the names into the
 * shared SceneControl and raises both request flags; switchScene later pops the stack's top and
 * pushes the scene of the first row that matches those names.
 */
#include "scene/scene_switch.h"

#include <cstring>

#include "scene/script_model.h"
#include "screens/screen_stack.h"

namespace scene {
namespace {

const SceneRow* g_rows = nullptr;
int g_rowCount = 0;

// Copies at most kSceneNameSize - 1 characters and always terminates; null becomes an empty name,
// and a longer name is cut, so it may then match no row.
void copyName(char (&dst)[kSceneNameSize], const char* src) {
  std::strncpy(dst, src ? src : "", kSceneNameSize - 1);
  dst[kSceneNameSize - 1] = 0;
}

}  // namespace

// The names and the flags live in the SceneControl record that the scripts share.
SceneNames& currentNames() { return sceneControl().names; }
int32_t* requestFlags() { return sceneControl().requestFlags; }

void installSceneTable(const SceneRow* rows, int count) {
  g_rows = rows;
  g_rowCount = count;
}

int sceneTableSize() { return g_rowCount; }
const SceneRow* sceneTableRow(int index) { return index >= 0 && index < g_rowCount ? &g_rows[index] : nullptr; }

// A linear search from row 0, so the first of any duplicate rows wins; with no table installed the
// count is 0 and the result is null.
const SceneRow* findScene(const char* volume, const char* sceneFile) {
  for (int i = 0; i < g_rowCount; ++i) {
    if (std::strcmp(g_rows[i].volume, volume) == 0 && std::strcmp(g_rows[i].sceneFile, sceneFile) == 0)
      return &g_rows[i];
  }
  return nullptr;
}

int32_t requestScene(const char* volume, const char* sceneFile) {
  SceneNames& names = currentNames();
  copyName(names.volume, volume);
  copyName(names.sceneFile, sceneFile);
  requestFlags()[0] = 1;
  requestFlags()[1] = 1;
  return 1;
}

int32_t switchScene() {
  screens::ScreenStack* s = screens::stack();
  if (!s) return 0;
  s->pop();
  // When no row matches, the top is still popped and nothing is pushed in its place.
  if (const SceneRow* row = findScene(currentNames().volume, currentNames().sceneFile)) s->push(row->scene, nullptr);
  return 0;
}

}  // namespace scene
