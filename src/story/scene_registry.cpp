#include "story/scene_registry.h"

#include "story/scenes.h"

namespace story {

using scene::SceneVariant;

const SceneSpec kSceneSpecs[kSceneCount] = {
    {"BEGIN.VOL", "MAIN.SZN", SceneVariant::Cut, startMain, nullptr},
    {"BEGIN.VOL", "SZ01.SZN", SceneVariant::Cut, startSz01, nullptr},
    {"BEGIN.VOL", "SZ02.SZN", SceneVariant::Cut, startSz02, nullptr},
    {"BEGIN.VOL", "SZ03.SZN", SceneVariant::Play, startSz03, nullptr},
    {"BEGIN.VOL", "SZ04.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"BEGIN.VOL", "SZ05.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES00.VOL", "SZ06.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES00.VOL", "SZ07.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES00.VOL", "SZ08.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES00.VOL", "SZ09.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES00.VOL", "SZ10.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES00.VOL", "SZ11.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES00.VOL", "SZ12.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES01.VOL", "SZ13.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES01.VOL", "SZ14.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES01.VOL", "SZ15.SZN", SceneVariant::Hook, startPlaceholder, nullptr},
    {"RES01.VOL", "SZ16.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES01.VOL", "SZ16A.SZN", SceneVariant::Play, startSz16a, nullptr},
    {"RES02.VOL", "SZ17.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES02.VOL", "SZ18.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES02.VOL", "SZ19.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES02.VOL", "SZ20.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES02.VOL", "SZ21.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES03.VOL", "SZ22.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES03.VOL", "SZ23.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES03.VOL", "SZ24.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES03.VOL", "SZ25.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES03.VOL", "SZ26.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES04.VOL", "SZ27.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES04.VOL", "SZ28.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES04.VOL", "SZ29.SZN", SceneVariant::Answer, startSz29, nullptr},
    {"RES04.VOL", "SZ30.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES05.VOL", "SZ31.SZN", SceneVariant::Play, startPlaceholder, nullptr},
    {"RES05.VOL", "SZ32.SZN", SceneVariant::Play, startSz32, nullptr},
};

SceneRecords::SceneRecords() {
  for (int i = 0; i < kSceneCount; ++i) {
    const SceneSpec& s = kSceneSpecs[i];
    scenes_[size_t(i)] = std::make_unique<scene::GameScene>(s.volume, s.sceneFile, s.start, s.variant, s.answer);
    rows_[size_t(i)] = scene::SceneRow{s.volume, s.sceneFile, scenes_[size_t(i)].get()};
  }
  scene::installSceneTable(rows_.data(), kSceneCount);
}

SceneRecords::~SceneRecords() { scene::installSceneTable(nullptr, 0); }

}  // namespace story
