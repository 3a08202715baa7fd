// What the tests of the scenes around the palace (the square, the cathedral, the
// backyard, the courtyard, the stable) share: a fixture that checks a scene's
// hotspot rows, arrivals and edges from tables, and the replay helpers that choose
// a verb, build a saved game to start from, and compare a screenshot with the
// reviewed one in golden/.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "actors/barrier.h"
#include "actors/commands.h"
#include "actors/hero.h"
#include "scene/save_file.h"
#include "support/replay.h"
#include "support/screenshot.h"
#include "support/script.h"
#include "story/kit/scene_kit.h"
#include "support/story_fixture.h"

namespace palacetest {

using scenetest::StoryFixture;

// One row of a scene's table: what look, talk, hand and `item` answer, with the
// pointer at (x, y) for a row whose answer depends on where it points.
struct RowAnswers {
  int row;
  const char* look;
  const char* talk;
  const char* hand;
  const char* item;
  int x = 160, y = 120;
};

// Where the hero stands on arrival from a scene number.
struct Arrival {
  int32_t from;
  int32_t x, y, facing;
};

class PalaceFixture : public StoryFixture {
 protected:
  // What a click answered, as outcome() tells it; when the click only walked the
  // hero up to something, he is put at the spot and the walk's routine runs, and
  // the answer reads "walk-up X,Y: " and what the routine did.
  std::string answer() {
    const std::string first = outcome();
    const scenetest::GivenCommand* walk = walkUpGiven();
    if (first != "nothing" || !walk) return first;
    const int32_t x = walk->block[5], y = walk->block[6], facing = walk->block[8], routine = walk->block[10];
    story::kit::placeHero(x, y, facing);
    arrive(routine);
    return "walk-up " + std::to_string(x) + "," + std::to_string(y) + ": " + outcome();
  }
  // Runs scene routine `routine` as the hero's command would at the end of a walk.
  void arrive(int32_t routine) {
    scenetest::given().clear();
    act([routine] {
      int32_t record[16] = {};
      const scene::SceneEngineTable& engine = scene::sceneEngineTable();
      if (routine >= 0 && routine < engine.routineCount)
        engine.routines[routine](actors::heroActor(), 0, 0, reinterpret_cast<uint8_t*>(record));
    });
  }
  // The hero's walk-up program among the commands given since they were last
  // cleared (walk to x, y; turn; run a routine), or null.
  static const scenetest::GivenCommand* walkUpGiven() {
    for (auto it = scenetest::given().rbegin(); it != scenetest::given().rend(); ++it)
      if (it->actor == actors::heroActor() && it->opcode == actors::CmdProgram && it->block.size() == 11 &&
          it->block[4] == actors::CmdWalkTo && it->block[9] == actors::CmdCustom)
        return &*it;
    return nullptr;
  }

  // Enters the scene, silences its own timed events, and checks every row with
  // item `item` for the item column.
  void checkRows(story::SceneId id, const std::vector<RowAnswers>& rows, int32_t item = 1) {
    enter(id, 0);
    current().dropTimers();
    scene::giveItem(item);
    for (const RowAnswers& r : rows) {
      SCOPED_TRACE(std::string(story::kSceneSpecs[id].sceneFile) + " row " + std::to_string(r.row));
      pointAt(r.x, r.y);
      scenetest::given().clear();
      look(r.row);
      EXPECT_EQ(answer(), r.look) << "look";
      scenetest::given().clear();
      talk(r.row);
      EXPECT_EQ(answer(), r.talk) << "talk";
      scenetest::given().clear();
      hand(r.row);
      EXPECT_EQ(answer(), r.hand) << "hand";
      scenetest::given().clear();
      use(item, r.row);
      EXPECT_EQ(answer(), r.item) << "item " << item;
    }
    EXPECT_TRUE(scenetest::errors().empty()) << scenetest::errors().front();
  }

  void checkArrivals(story::SceneId id, std::initializer_list<Arrival> arrivals) {
    for (const Arrival& a : arrivals) {
      SCOPED_TRACE("from scene " + std::to_string(a.from));
      hero().setX(77);
      enter(id, a.from);
      EXPECT_EQ(hero().x(), a.x);
      EXPECT_EQ(hero().y(), a.y);
      EXPECT_EQ(hero().facing(), a.facing);
      EXPECT_EQ(hero().area(), 0);
      leave();
    }
  }

  // The hero's edges in area `area`, in outline order: the scene file each one
  // asks for, "" for a wall, or "-" for an edge of the scene's own that stops him
  // now but may let him by another time.
  void checkEdges(story::SceneId id, const std::vector<std::string>& targets, int area = 0) {
    enter(id, 0);
    const actors::BarrierList edges = actors::heroControl().barriers[area];
    ASSERT_NE(edges, nullptr);
    for (size_t i = 0; i < targets.size(); ++i) {
      SCOPED_TRACE("edge " + std::to_string(i));
      scene::sceneControl().names = {};
      scene::sceneControl().requestFlags[0] = 0;
      ASSERT_NE(edges[i], nullptr);
      EXPECT_EQ(edges[i]->routine(), 1);
      const bool leads = scene::sceneControl().requestFlags[0] != 0;
      const bool own = targets[i] == "-";
      EXPECT_EQ(leads ? std::string(scene::sceneControl().names.sceneFile) : "", own ? "" : targets[i]);
      EXPECT_EQ(edges[i]->solid != 0, !leads && !own);
    }
    EXPECT_EQ(edges[targets.size()], nullptr) << "more edges than the table lists";
  }

  // Lets the scene run `ticks` ticks, closing every page it shows.
  void run(int ticks) {
    for (int i = 0; i < ticks; ++i) {
      if (current().textRequested()) closeText();
      stack_->tick();
    }
  }

  // Writes a saved game of the scene on screen into slot `slot` of `directory`
  // (the save menu opens on slot 13, in the middle of its diamond).
  void saveInto(const std::string& directory, int slot = 1) {
    scene::setSaveDirectory(directory);
    ASSERT_TRUE(scene::saveGame(slot, "test"));
    scene::setSaveDirectory(dir_.dir());
  }
};

// The walk verb chosen on the control panel (Esc, then F7); done by tick 41.
inline testsupport::Script& chooseWalk(testsupport::Script& s, int tick = 1) {
  s.add(tick, "key Esc");
  s.add(tick + 39, "key F7");
  return s;
}

// Restores the game in slot 1 of the replay's directory at `tick`: the saved
// scene is on screen at tick + kRestoreTicks.
inline testsupport::Script& restoreSlot(testsupport::Script& s, int tick) {
  return testsupport::restoreGame(s, tick);
}

// Compares the screenshot `shot` of a replay with golden/<name>.tga; on a
// difference the fresh one is kept as <name>_fresh.tga in the test's directory.
inline void expectLooksAsReviewed(const testsupport::TempDir& dir, const std::string& shot, const std::string& name) {
  const std::filesystem::path golden =
      std::filesystem::path(__FILE__).parent_path() / "golden" / (name + ".tga");
  const testsupport::Screenshot fresh = testsupport::Screenshot::read(dir.file(shot));
  ASSERT_TRUE(fresh.ok()) << shot;
  const testsupport::Screenshot expected = testsupport::Screenshot::read(golden.string());
  const bool same = expected.ok() && fresh.samePalette(expected) && fresh.differingPixels(expected) == 0;
  if (!same)
    std::filesystem::copy_file(dir.file(shot), name + "_fresh.tga", std::filesystem::copy_options::overwrite_existing);
  ASSERT_TRUE(expected.ok()) << golden << " is missing; the fresh shot is " << name << "_fresh.tga";
  EXPECT_TRUE(fresh.samePalette(expected)) << "the palette changed; the fresh shot is " << name << "_fresh.tga";
  EXPECT_EQ(fresh.differingPixels(expected), 0u) << "pixels differ; the fresh shot is " << name << "_fresh.tga";
}

}  // namespace palacetest
