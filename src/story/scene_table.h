// The game's 34 scenes, one row each, in the order the scene switch searches
// them: the names under which a scene is asked for, its game-scene variant and
// start routine, the number its start writes into the scene control, the words it
// keeps in the story state (its SceneArea), and the place's name. Every fact about
// a scene that the engine or the tests need is written here once.
#pragma once
#include <cstdint>

#include "scene/game_scene.h"
#include "story/scenes.h"

namespace story {

// Scene ids: the rows of the table.
enum SceneId : int {
  kMain, kSz01, kSz02, kSz03, kSz04, kSz05, kSz06, kSz07, kSz08, kSz09, kSz10, kSz11,
  kSz12, kSz13, kSz14, kSz15, kSz16, kSz16a, kSz17, kSz18, kSz19, kSz20, kSz21, kSz22,
  kSz23, kSz24, kSz25, kSz26, kSz27, kSz28, kSz29, kSz30, kSz31, kSz32, kSceneCount
};

struct SceneSpec {
  const char* volume;
  const char* sceneFile;
  scene::SceneVariant variant;
  scene::StartRoutine start;
  int32_t number;      // written to the scene control; SZ16A shares 32 with SZ32
  int32_t areaOffset;  // its SceneArea in the story state
  int32_t areaSize;    // bytes
  const char* place;   // what the place is, in English
  const char* placeRu;  // the same in Russian (UTF-8)
};

using scene::SceneVariant;
inline constexpr SceneVariant kCut = SceneVariant::Cut, kPlay = SceneVariant::Play, kHook = SceneVariant::Hook,
                              kAnswer = SceneVariant::Answer;

inline constexpr SceneSpec kSceneSpecs[kSceneCount] = {
    {"BEGIN.VOL", "MAIN.SZN", kCut, startMain, 0, 7000, 28, "the title", "заставка"},
    {"BEGIN.VOL", "SZ01.SZN", kCut, startSz01, 1, 7028, 4, "the history of old Russia", "история древней Руси"},
    {"BEGIN.VOL", "SZ02.SZN", kCut, startSz02, 2, 7032, 4, "the princess's appeal", "мольба царевны"},
    {"BEGIN.VOL", "SZ03.SZN", kPlay, startSz03, 3, 7036, 12, "the market place", "рыночная площадь"},
    {"BEGIN.VOL", "SZ04.SZN", kPlay, startSz04, 4, 7048, 24, "a dead-end side street", "глухой переулок"},
    {"BEGIN.VOL", "SZ05.SZN", kPlay, startSz05, 5, 7072, 12, "a street with a drinking house",
     "улица с кабаком"},
    {"RES00.VOL", "SZ06.SZN", kPlay, startSz06, 6, 7084, 48, "inside the drinking house", "в кабаке"},
    {"RES00.VOL", "SZ07.SZN", kPlay, startSz07, 7, 7132, 60, "the town gate", "городские ворота"},
    {"RES00.VOL", "SZ08.SZN", kPlay, startSz08, 8, 7192, 8, "a barn with ropes and boards",
     "сарай с верёвками и досками"},
    {"RES00.VOL", "SZ09.SZN", kPlay, startSz09, 9, 7200, 16, "a yard with a locked well",
     "двор с запертым колодцем"},
    {"RES00.VOL", "SZ10.SZN", kPlay, startSz10, 10, 7216, 4, "the palace square", "дворцовая площадь"},
    {"RES00.VOL", "SZ11.SZN", kPlay, startSz11, 11, 7220, 20, "an underground river", "подземная река"},
    {"RES00.VOL", "SZ12.SZN", kPlay, startSz12, 12, 7240, 8, "a yard with a new well",
     "двор с новым колодцем"},
    {"RES01.VOL", "SZ13.SZN", kPlay, startSz13, 13, 7248, 8, "an underground corridor", "подземный коридор"},
    {"RES01.VOL", "SZ14.SZN", kPlay, startSz14, 14, 7256, 8, "the underground labyrinth",
     "подземный лабиринт"},
    {"RES01.VOL", "SZ15.SZN", kHook, startSz15, 15, 7264, 24, "inside the cathedral", "в соборе"},
    {"RES01.VOL", "SZ16.SZN", kPlay, startSz16, 16, 7288, 16, "the palace backyard", "задний двор дворца"},
    {"RES01.VOL", "SZ16A.SZN", kPlay, startSz16a, 32, 7716, 12, "the punishment yard", "место наказания"},
    {"RES02.VOL", "SZ17.SZN", kPlay, startSz17, 17, 7304, 28, "the palace's left wing", "левое крыло дворца"},
    {"RES02.VOL", "SZ18.SZN", kPlay, startSz18, 18, 7332, 28, "the palace court", "дворцовые палаты"},
    {"RES02.VOL", "SZ19.SZN", kPlay, startSz19, 19, 7360, 8, "the courtyard behind the palace",
     "двор за дворцом"},
    {"RES02.VOL", "SZ20.SZN", kPlay, startSz20, 20, 7368, 48, "the wine cellar", "винный погреб"},
    {"RES02.VOL", "SZ21.SZN", kPlay, startSz21, 21, 7416, 32, "the dungeon", "темница"},
    {"RES03.VOL", "SZ22.SZN", kPlay, startSz22, 22, 7448, 24, "the Tsar's stable", "царская конюшня"},
    {"RES03.VOL", "SZ23.SZN", kPlay, startSz23, 23, 7472, 28, "a vaulted chamber", "сводчатая палата"},
    {"RES03.VOL", "SZ24.SZN", kPlay, startSz24, 24, 7500, 12, "an empty room", "пустая горница"},
    {"RES03.VOL", "SZ25.SZN", kPlay, startSz25, 25, 7512, 20, "the dining room", "трапезная"},
    {"RES03.VOL", "SZ26.SZN", kPlay, startSz26, 26, 7532, 36, "the suitors' hall", "зал женихов"},
    {"RES04.VOL", "SZ27.SZN", kPlay, startSz27, 27, 7568, 28, "the clerk's office", "приказная изба"},
    {"RES04.VOL", "SZ28.SZN", kPlay, startSz28, 28, 7596, 20, "a room with two chests",
     "горница с сундуками"},
    {"RES04.VOL", "SZ29.SZN", kAnswer, startSz29, 29, 7616, 60, "the Tsar's hall", "царская палата"},
    {"RES04.VOL", "SZ30.SZN", kPlay, startSz30, 30, 7676, 20, "a dark passage", "тёмный ход"},
    {"RES05.VOL", "SZ31.SZN", kPlay, startSz31, 31, 7696, 20, "a passage of fire and water",
     "ход огня и воды"},
    {"RES05.VOL", "SZ32.SZN", kPlay, startSz32, 32, 7728, 272, "the wedding", "свадьба"},
};

namespace scene_table_detail {

// The SceneAreas lie in the story state above the actor slots and do not overlap
// (the title's first eight bytes are the list words it shares, by design).
consteval bool areasFit() {
  for (int i = 0; i < kSceneCount; ++i) {
    const SceneSpec& a = kSceneSpecs[i];
    if (a.areaOffset < 7000 || a.areaSize < 0 || a.areaOffset + a.areaSize > 8000) return false;
    for (int j = i + 1; j < kSceneCount; ++j) {
      const SceneSpec& b = kSceneSpecs[j];
      if (a.areaOffset < b.areaOffset + b.areaSize && b.areaOffset < a.areaOffset + a.areaSize) return false;
    }
  }
  return true;
}

}  // namespace scene_table_detail

static_assert(scene_table_detail::areasFit(), "every SceneArea lies in the story state, apart from the others");

// True when a scene's words fit its SceneArea: scripts assert it for their word list.
constexpr bool wordsFit(SceneId id, int32_t words) { return words >= 0 && words * 4 <= kSceneSpecs[id].areaSize; }

}  // namespace story
