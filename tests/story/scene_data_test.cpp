// Every scene of the scene table against the data the build made: entered with
// the built archives, each script loads every item it names, and each item is
// what the scene's layout (its manifest) says: the palette's 768 bytes, a
// picture's width x height x frames, a sprite set's frames.
#include <gtest/gtest.h>

#include <string>

#include "story/kit/items.h"
#include "support/story_fixture.h"

using namespace scenetest;

namespace {

class SceneDataTest : public StoryFixture {};

TEST_F(SceneDataTest, EveryScriptFindsEachOfItsItemsAsItsLayoutSays) {
  for (int id = 0; id < story::kSceneCount; ++id) {
    const story::SceneSpec& spec = story::kSceneSpecs[id];
    SCOPED_TRACE(std::string(spec.volume) + " / " + spec.sceneFile);
    errors().clear();
    enter(story::SceneId(id), 3);
    const auto& loads = story::kit::loadRecords();
    EXPECT_FALSE(loads.empty()) << "the scene loaded nothing, not even its palette";
    for (const story::kit::LoadRecord& r : loads) EXPECT_TRUE(r.ok) << r.name << ": " << r.fault;
    EXPECT_TRUE(errors().empty()) << errors().front();
    leave();
  }
}

}  // namespace
