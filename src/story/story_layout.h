// Where each scene keeps its private words in the 8000-byte story state, and the
// numbers scenes write into the scene control (SZ16A shares 32 with SZ32).
#pragma once
#include <cstdint>

namespace story {

constexpr int kHeroStateOffset = 0;
constexpr int kActorSlotSize = 1000;
constexpr int kActorSlotCount = 4;  // slots 1..4 at bytes 1000..4999
constexpr int kActorCountOffset = 7000;
constexpr int kHeroIndexOffset = 7004;
constexpr int kGlobalFlagCount = 4;  // the words of the shared flags the story uses

struct SceneAreaRow {
  const char* sceneFile;
  int32_t number;  // written to the scene control by the scene's start
  int32_t offset;  // its SceneArea in the story state
  int32_t size;    // bytes
};

// One row per scene, in the order of the scene table.
constexpr SceneAreaRow kSceneAreas[] = {
    {"MAIN.SZN", 0, 7000, 28},  {"SZ01.SZN", 1, 7028, 4},   {"SZ02.SZN", 2, 7032, 4},
    {"SZ03.SZN", 3, 7036, 12},  {"SZ04.SZN", 4, 7048, 24},  {"SZ05.SZN", 5, 7072, 12},
    {"SZ06.SZN", 6, 7084, 48},  {"SZ07.SZN", 7, 7132, 60},  {"SZ08.SZN", 8, 7192, 8},
    {"SZ09.SZN", 9, 7200, 16},  {"SZ10.SZN", 10, 7216, 4},  {"SZ11.SZN", 11, 7220, 20},
    {"SZ12.SZN", 12, 7240, 8},  {"SZ13.SZN", 13, 7248, 8},  {"SZ14.SZN", 14, 7256, 8},
    {"SZ15.SZN", 15, 7264, 24}, {"SZ16.SZN", 16, 7288, 16}, {"SZ16A.SZN", 32, 7716, 12},
    {"SZ17.SZN", 17, 7304, 28}, {"SZ18.SZN", 18, 7332, 28}, {"SZ19.SZN", 19, 7360, 8},
    {"SZ20.SZN", 20, 7368, 48}, {"SZ21.SZN", 21, 7416, 32}, {"SZ22.SZN", 22, 7448, 24},
    {"SZ23.SZN", 23, 7472, 28}, {"SZ24.SZN", 24, 7500, 12}, {"SZ25.SZN", 25, 7512, 20},
    {"SZ26.SZN", 26, 7532, 36}, {"SZ27.SZN", 27, 7568, 28}, {"SZ28.SZN", 28, 7596, 20},
    {"SZ29.SZN", 29, 7616, 60}, {"SZ30.SZN", 30, 7676, 20}, {"SZ31.SZN", 31, 7696, 20},
    {"SZ32.SZN", 32, 7728, 272},
};

// The row of a scene file, or null.
const SceneAreaRow* sceneAreaRow(const char* sceneFile);

}  // namespace story
