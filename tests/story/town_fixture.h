// What the tests of the town's scenes share: a scene entered with the built data,
// its hotspot rows checked against a table, the hero's place on arrival, the
// edges of his walk areas, the scene routines run as the hero's or a character's
// commands would run them, the items he holds and the words the scene keeps.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/barrier.h"
#include "actors/commands.h"
#include "actors/hero.h"
#include "support/story_fixture.h"

namespace scenetest {

// One row of a scene's table: what look, talk, hand and item 1 answer.
struct RowAnswers {
  int row;
  const char* look;
  const char* talk;
  const char* hand;
  const char* item;
};

// Where the hero stands on arrival from a neighbour (its scene number).
struct Arrival {
  int32_t from;
  int32_t x, y, facing;
};

constexpr const char* kHeroLook = "say: This is Ned Crumbel, 21.";

class TownFixture : public StoryFixture {
 protected:
  explicit TownFixture(story::SceneId id) : id_(id) {}

  void enterFrom(int32_t previous, int32_t restored = 0) { enter(id_, previous, restored); }

  // Enters the scene, silences its timed events and checks every row's answers.
  void checkRows(const std::vector<RowAnswers>& rows) {
    enterFrom(0);
    current().dropTimers();
    for (const RowAnswers& r : rows) {
      SCOPED_TRACE(std::string(story::kSceneSpecs[id_].sceneFile) + " row " + std::to_string(r.row));
      look(r.row);
      EXPECT_EQ(outcome(), r.look) << "look";
      talk(r.row);
      EXPECT_EQ(outcome(), r.talk) << "talk";
      hand(r.row);
      EXPECT_EQ(outcome(), r.hand) << "hand";
      use(1, r.row);
      EXPECT_EQ(outcome(), r.item) << "item 1";
    }
    EXPECT_TRUE(errors().empty()) << errors().front();
  }

  // Enters from each neighbour and checks the hero's place, way and standing set.
  void checkArrivals(const std::vector<Arrival>& arrivals) {
    for (const Arrival& a : arrivals) {
      SCOPED_TRACE("from scene " + std::to_string(a.from));
      hero().setX(77);
      hero().setFrame(3);
      enterFrom(a.from);
      EXPECT_EQ(hero().x(), a.x);
      EXPECT_EQ(hero().y(), a.y);
      EXPECT_EQ(hero().facing(), a.facing);
      EXPECT_EQ(hero().spriteSet(), a.facing);
      EXPECT_EQ(hero().frame(), 0);
      EXPECT_EQ(scene::sceneControl().sceneNumber, story::kSceneSpecs[id_].number);
      leave();
    }
  }

  // Crosses edge `i` of the hero's walk area `area`: the scene asked for (empty when
  // none) and whether the edge is solid.
  struct Crossing {
    std::string scene;
    bool solid;
  };
  Crossing cross(int area, int i) {
    const actors::BarrierList edges = actors::areaBarriers(actors::heroControl().barriers, area);
    if (!edges) return {"no area", false};
    for (int k = 0; k <= i; ++k)
      if (!edges[k]) return {"no edge", false};
    scene::sceneControl().requestFlags[0] = 0;
    scene::sceneControl().names = {};
    const actors::Barrier* b = edges[i];
    const int32_t stops = b->routine ? b->routine() : 1;
    EXPECT_EQ(stops, 1) << "every edge stops the step that crosses it";
    return {scene::sceneControl().requestFlags[0] ? scene::sceneControl().names.sceneFile : "", b->solid != 0};
  }
  int edgeCount(int area) {
    const actors::BarrierList edges = actors::areaBarriers(actors::heroControl().barriers, area);
    int n = 0;
    while (edges && edges[n]) ++n;
    return n;
  }

  // The last command given to an actor, or null.
  const GivenCommand* lastGiven(const actors::Actor* actor) const {
    for (auto it = given().rbegin(); it != given().rend(); ++it)
      if (it->actor == actor) return &*it;
    return nullptr;
  }
  // The walk-up the hero was given: its spot, facing and scene routine; false when
  // his last command is no walk-up.
  struct WalkUp {
    int32_t x = 0, y = 0, facing = -1, routine = -1;
  };
  WalkUp lastWalkUp() const {
    const GivenCommand* g = lastGiven(actors::heroActor());
    if (!g || g->opcode != actors::CmdProgram || g->block.size() < 11) return {};
    const std::vector<int32_t>& b = g->block;
    if (b[4] != actors::CmdWalkTo || b[7] != actors::CmdTurn || b[9] != actors::CmdCustom) return {};
    return {b[5], b[6], b[8], b[10]};
  }

  // Runs scene routine `index` for an actor as its command would on arrival.
  int32_t runRoutine(int index, actors::Actor* actor = actors::heroActor()) {
    const scene::SceneEngineTable& engine = scene::sceneEngineTable();
    EXPECT_LT(index, engine.routineCount);
    if (index >= engine.routineCount) return 0;
    uint8_t record[32] = {};
    int32_t result = 0;
    act([&] { result = engine.routines[index](actor, 0, 0, record); });
    return result;
  }
  // The walk-up's routine run after a click: the page or scene it led to.
  std::string afterWalkUp() {
    const WalkUp w = lastWalkUp();
    if (w.routine < 0) return "no walk-up";
    runRoutine(w.routine);
    return outcome();
  }

  bool has(int32_t item) { return scene::hasItem(item) != 0; }
  int32_t area(int i) const { return areaWord(id_, i); }
  void setArea(int i, int32_t v) { setAreaWord(id_, i, v); }
  int32_t flag(int i) const { return common::readLe32s(saveRecord().globalFlags + 4 * i); }

  story::SceneId id_;
};

}  // namespace scenetest
