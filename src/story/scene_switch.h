// Scene switching as the engine's start-up and the game scenes call it.
#pragma once
#include <cstdint>

namespace story {

// Records the next scene by volume and scene-file name; the switch happens at the
// current game scene's next update. Returns 1.
int32_t requestScene(const char* volume, const char* sceneFile);

// Pops the top of the stack and pushes the scene named by the current names, if
// the scene table has it. Returns 0.
int32_t switchScene();

}  // namespace story
