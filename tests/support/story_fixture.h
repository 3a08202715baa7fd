// The game's own scenes entered in-process with the built data: every scene object
// of the scene table, Ned with his sets, and helpers that click a hotspot row with
// a verb or an item the way the engine does and tell what the scene said or did.
// Commands given to actors are recorded (SceneFixture) rather than run.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "actors/hero.h"
#include "common/le.h"
#include "resources/resource_manager.h"
#include "scene/game_scene.h"
#include "scene/inventory_window.h"
#include "story/defaults.h"
#include "story/hero_setup.h"
#include "story/scene_registry.h"
#include "support/scene_fixture.h"

namespace scenetest {

inline std::string builtDataDirectory() {
  const std::string binary = KALIVERA_BINARY;
  return binary.substr(0, binary.rfind('/') + 1);
}

// What a click did, as the content tables write it: the first line of the page
// shown that is not blank ("say: ..."), a default answer ("can't", "threat",
// "rebuff", "ok", "wrong key", "hero"), a scene asked for ("go: SZ03.SZN"), or
// "nothing".
class StoryFixture : public SceneFixture {
 protected:
  StoryFixture() : resources_(builtDataDirectory()) {
    scene::engineLinks() = scene::realEngineLinks();
    story::loadHeroFromTitleVolume();
  }
  ~StoryFixture() override { story::endRun(); }

  // Enters the scene as if the hero came from scene number `previous`.
  void enter(story::SceneId id, int32_t previous, int32_t restored = 0) {
    scene::sceneControl().sceneNumber = previous;
    scene::sceneControl().restored = restored;
    scene::sceneControl().names = {};
    std::snprintf(scene::sceneControl().names.volume, scene::kSceneNameSize, "%s", story::kSceneSpecs[id].volume);
    std::snprintf(scene::sceneControl().names.sceneFile, scene::kSceneNameSize, "%s",
                  story::kSceneSpecs[id].sceneFile);
    current_ = records_.at(id);
    stack_->push(current_);
  }
  void leave() {
    stack_->pop();
    current_ = nullptr;
  }
  scene::GameScene& current() { return *current_; }

  // Runs a handler the way the engine does, inside the scene's update (where the
  // scripts' requests reach it), and lets the text request become a box.
  void act(const std::function<void()>& handler) {
    static std::function<void()> pending;
    pending = handler;
    scene::sceneControl().requestFlags[0] = 0;
    current_->schedule([]() -> int32_t {
      pending();
      return 0;
    }, 1);
    stack_->tick();
  }
  void look(int row) { act([row] { callVerb(scene::scriptServices().look, row); }); }
  void talk(int row) { act([row] { callVerb(scene::scriptServices().talk, row); }); }
  void hand(int row) { act([row] { callVerb(scene::scriptServices().hand, row); }); }
  void use(int32_t item, int row) {
    act([item, row] {
      if (const scene::ItemColumn c = scene::scriptServices().items[item - 1]) c[row](160, 120, item);
    });
  }

  // What the last handler did (see above); the page is closed afterwards.
  std::string outcome() {
    const common::PageLines page = current_->shownPage();
    std::string result = "nothing";
    if (page) result = describePage(page);
    else if (scene::sceneControl().requestFlags[0]) result = std::string("go: ") + scene::sceneControl().names.sceneFile;
    closeText();
    return result;
  }
  void closeText() {
    for (int i = 0; i < 8 && current_->textRequested(); ++i) {
      press(*stack_, platform::kVkReturn);
      stack_->tick();
    }
  }

  // The default pool the page comes from, or its first line that is not blank
  // (with the next one when it names a speaker: "NED: \"Hi, lovely child!\"").
  static std::string describePage(common::PageLines page) {
    for (const auto& [pool, name] : kPools)
      for (int i = 0; i < story::poolSize(pool); ++i)
        if (page == story::poolPage(pool, i, true) || page == story::poolPage(pool, i, false)) return name;
    std::string said;
    for (int i = 0; page[i]; ++i) {
      const std::string line = trimmed(page[i]);
      if (line.empty()) continue;
      said += said.empty() ? line : " " + line;
      if (line.back() != ':') break;
    }
    return "say: " + said;
  }
  // Every line of the page shown now, joined by blanks ("" when none is shown).
  std::string shownText() const {
    const common::PageLines page = current_ ? current_->shownPage() : nullptr;
    std::string text;
    for (int i = 0; page && page[i]; ++i)
      if (const std::string line = trimmed(page[i]); !line.empty()) text += text.empty() ? line : " " + line;
    return text;
  }
  static std::string trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
  }

  int32_t storyWord(int offset) const { return common::readLe32s(stack_->storyState() + offset); }
  void setStoryWord(int offset, int32_t v) { common::writeLe32(stack_->storyState() + offset, uint32_t(v)); }
  // Word i of a scene's SceneArea.
  int32_t areaWord(story::SceneId id, int i) const { return storyWord(story::kSceneSpecs[id].areaOffset + 4 * i); }
  void setAreaWord(story::SceneId id, int i, int32_t v) { setStoryWord(story::kSceneSpecs[id].areaOffset + 4 * i, v); }
  actors::ActorStateView hero() const { return actors::heroActor()->view(); }
  actors::ActorStateView slot(int n) const { return actors::ActorStateView(stack_->storyState() + 1000 * n); }

  resources::ResourceManager resources_;
  story::SceneRecords records_;
  scene::GameScene* current_ = nullptr;

 private:
  static void callVerb(scene::VerbColumn column, int row) {
    if (column && column[row]) column[row]();
  }
  static inline const std::pair<story::Pool, const char*> kPools[] = {
      {story::Pool::kCant, "can't"},   {story::Pool::kOk, "ok"},          {story::Pool::kThreat, "threat"},
      {story::Pool::kRebuff, "rebuff"}, {story::Pool::kWrongKey, "wrong key"},
  };
};

}  // namespace scenetest
