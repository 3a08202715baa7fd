// Test support shared by the palace's inner scenes (the wings, the cellar, the
// bear's chamber, the empty room, the dining room, the suitors' hall, the office,
// the chest room): clicks that follow a walk-up to its end, pages checked against
// the text box's limits, tables of rows, entries and edges, saves built in the
// test for the replays, and the replays' common moves.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "actors/barrier.h"
#include "actors/commands.h"
#include "actors/hero.h"
#include "common/codepage.h"
#include "scene/inventory_window.h"
#include "scene/save_file.h"
#include "scene/save_menu.h"
#include "support/replay.h"
#include "support/runner_lines.h"
#include "support/screenshot.h"
#include "support/script.h"
#include "story/kit/scene_kit.h"
#include "support/story_fixture.h"

namespace palaceinner {

using scenetest::GivenCommand;
using scenetest::given;

// A page of the scene's own text boxes: at most 38 characters a line, 25 lines.
inline std::string pageFault(common::PageLines page) {
  if (!page) return "";
  int lines = 0;
  for (; page[lines]; ++lines)
    if (std::strlen(page[lines]) > 38) return std::string("line longer than 38: \"") + page[lines] + "\"";
  return lines > 25 ? "more than 25 lines" : "";
}

// Where a walk-up sends the hero: his spot, the way he faces, the routine run there.
struct WalkUp {
  int32_t x, y, facing, routine;
  bool operator==(const WalkUp&) const = default;
};

// One row of a scene's table: what look, talk, hand and an item answer, each after
// the walk-up it starts (if any) has arrived.
struct RowAnswers {
  int row;
  const char* look;
  const char* talk;
  const char* hand;
  const char* item;
};

class PalaceFixture : public scenetest::StoryFixture {
 protected:
  // Enters the scene; its own timed routines are dropped unless `timed`.
  void enterScene(story::SceneId id, int32_t previous, int32_t restored = 0, bool timed = false) {
    enter(id, previous, restored);
    if (!timed) current().dropTimers();
  }

  // The verbs as the engine calls them; a walk-up is followed to its end: its
  // routine is run as if the hero had arrived (the fixture records commands
  // rather than running them). The walk-up, if any, is kept in lastWalkUp().
  void look(int row) { click([row] { callVerb(scene::scriptServices().look, row); }); }
  void talk(int row) { click([row] { callVerb(scene::scriptServices().talk, row); }); }
  void hand(int row) { click([row] { callVerb(scene::scriptServices().hand, row); }); }
  void use(int32_t item, int row) {
    click([item, row] {
      if (const scene::ItemColumn c = scene::scriptServices().items[item - 1]) c[row](160, 120, item);
    });
  }
  const std::optional<WalkUp>& lastWalkUp() const { return walkUp_; }

  // What the click said or did (StoryFixture::outcome), after checking the page's size.
  std::string said() {
    const std::string fault = pageFault(current().shownPage());
    EXPECT_EQ(fault, "") << "page of " << story::kSceneSpecs[scene_].sceneFile;
    return common::utf8From866(outcome());
  }
  // The text shown now, every line joined, and that page closed (a page the
  // scene shows next stays open).
  std::string page() {
    const std::string text = common::utf8From866(shownText());
    const common::PageLines shown = current().shownPage();
    const std::string fault = pageFault(shown);
    EXPECT_EQ(fault, "");
    for (int i = 0; i < 8 && current().textRequested() && current().shownPage() == shown; ++i) {
      scenetest::press(*stack_, platform::kVkReturn);
      stack_->tick();
    }
    return text;
  }
  // Plays on, closing each page after it is read, until the scene asks for another
  // or `limit` ticks have passed; the pages read on the way.
  std::vector<std::string> playOn(int limit = 200) {
    std::vector<std::string> pages;
    for (int t = 0; t < limit && !scene::sceneControl().requestFlags[0]; ++t) {
      if (current().textRequested()) pages.push_back(page());
      else stack_->tick();
    }
    return pages;
  }

  // Every row and verb of a table, item `item` for the item column.
  void checkRows(story::SceneId id, int32_t previous, const std::vector<RowAnswers>& rows, int32_t item = 3) {
    enterScene(id, previous);
    for (const RowAnswers& r : rows) {
      SCOPED_TRACE(std::string(story::kSceneSpecs[id].sceneFile) + " row " + std::to_string(r.row));
      look(r.row);
      EXPECT_EQ(said(), r.look) << "look";
      talk(r.row);
      EXPECT_EQ(said(), r.talk) << "talk";
      hand(r.row);
      EXPECT_EQ(said(), r.hand) << "hand";
      use(item, r.row);
      EXPECT_EQ(said(), r.item) << "item " << item;
    }
    EXPECT_TRUE(scenetest::errors().empty()) << scenetest::errors().front();
  }

  // Items: give and count as the inventory holds them.
  void giveItems(std::initializer_list<int32_t> items) {
    for (int32_t i : items) scene::giveItem(i);
  }
  bool has(int32_t item) { return scene::hasItem(item) != 0; }
  int copies(int32_t item) {
    int n = (panel_->quickItem() == item) + (pointer_->heldItem() == item);
    for (int c = 0; c < scene::kInventoryColumns; ++c)
      for (int r = 0; r < scene::kInventoryRows; ++r) n += inventory_->cell(c, r).item == item;
    return n;
  }
  // The items held, in order of number.
  std::vector<int32_t> items() {
    std::vector<int32_t> v;
    for (int32_t i = 1; i <= scene::kItemCount; ++i)
      for (int k = copies(i); k > 0; --k) v.push_back(i);
    return v;
  }

  int32_t word(int i) const { return areaWord(scene_, i); }
  void setWord(int i, int32_t v) { setAreaWord(scene_, i, v); }
  int32_t flag(int i) const { return common::readLe32s(saveRecord().globalFlags + 4 * i); }
  void setFlag(int i, int32_t v) { common::writeLe32(saveRecord().globalFlags + 4 * i, uint32_t(v)); }

  // Ticks the scene (its timed routines too); text boxes are left open.
  void ticks(int n) {
    for (int i = 0; i < n; ++i) stack_->tick();
  }
  // The commands given to an actor since the list was last cleared.
  std::vector<GivenCommand> givenTo(const actors::Actor* actor) const {
    std::vector<GivenCommand> v;
    for (const GivenCommand& g : given())
      if (g.actor == actor) v.push_back(g);
    return v;
  }
  // Runs scene routine `index` of the scene's routine table for `actor`.
  int32_t runRoutine(int index, actors::Actor* actor) {
    int32_t result = 0;
    act([&] {
      uint8_t record[16] = {};
      result = scene::sceneEngineTable().routines[index](actor, 0, 0, record);
    });
    return result;
  }

  // The edges of the hero's area `area`: what crossing each does, as "go: SZnn.SZN",
  // "wall" or "stop: <page>" (a routine that stops him with a page).
  std::vector<std::string> edges(int area = 0) {
    std::vector<std::string> out;
    const actors::BarrierList list = actors::heroControl().barriers[area];
    for (int i = 0; list && list[i]; ++i) {
      scene::sceneControl().requestFlags[0] = 0;
      std::snprintf(scene::sceneControl().names.sceneFile, scene::kSceneNameSize, "%s", "none");
      const actors::Barrier* b = list[i];
      int32_t r = 0;
      act([&] { r = b->routine ? b->routine() : 1; });
      if (scene::sceneControl().requestFlags[0]) {
        out.push_back(std::string("go: ") + scene::sceneControl().names.sceneFile);
      } else if (current().textRequested()) {
        out.push_back("stop: " + page());
      } else {
        out.push_back(r ? "wall" : "open");
      }
      scene::sceneControl().requestFlags[0] = 0;
    }
    return out;
  }

  // Writes the game as it stands into the slot the save menu highlights first,
  // in `dir`: the save a replay restores with testsupport::restoreGame.
  void saveFor(const testsupport::TempDir& dir, const char* description = "test") {
    scene::setSaveDirectory(dir.dir());
    ASSERT_TRUE(scene::saveGame(saveMenu_->selected().slot, description));
    scene::setSaveDirectory(dir_.dir());
  }

 private:
  void click(const std::function<void()>& handler) {
    walkUp_.reset();
    given().clear();
    act(handler);
    for (const GivenCommand& g : given()) {
      const std::vector<int32_t>& b = g.block;
      if (g.actor != actors::heroActor() || g.opcode != actors::CmdProgram || b.size() < 11) continue;
      if (b[3] != 3 || b[4] != actors::CmdWalkTo || b[7] != actors::CmdTurn || b[9] != actors::CmdCustom) continue;
      walkUp_ = WalkUp{b[5], b[6], b[8], b[10]};
    }
    if (walkUp_) runRoutine(walkUp_->routine, actors::heroActor());
  }
  static void callVerb(scene::VerbColumn column, int row) {
    if (column && column[row]) column[row]();
  }
  std::optional<WalkUp> walkUp_;

 protected:
  story::SceneId scene_ = story::kMain;
  void enter(story::SceneId id, int32_t previous, int32_t restored = 0) {
    scene_ = id;
    StoryFixture::enter(id, previous, restored);
  }
};

// ---- Replays ------------------------------------------------------------------------

// The state printed at `tick`, or an empty object (a failed expectation then names it).
inline const nlohmann::json& stateAt(const testsupport::RunnerLines& out, int tick) {
  static const nlohmann::json none = nlohmann::json::object();
  const nlohmann::json* s = out.state(tick);
  EXPECT_NE(s, nullptr) << "no state at tick " << tick;
  return s ? *s : none;
}

// The items of a state line's inventory, the quick item among them, sorted.
inline std::vector<int> inventoryOf(const nlohmann::json& state) {
  std::vector<int> v;
  if (state.contains("quickItem") && state["quickItem"].is_number() && state["quickItem"].get<int>() > 0)
    v.push_back(state["quickItem"].get<int>());
  if (state.contains("inventory"))
    for (const auto& i : state["inventory"])
      if (i.get<int>() > 0) v.push_back(i.get<int>());
  std::sort(v.begin(), v.end());
  return v;
}

// The page on screen in a state line, its lines joined ("" when none).
inline std::string textOf(const nlohmann::json& state) {
  std::string t;
  if (!state.contains("text") || !state["text"].is_array()) return t;
  for (const auto& l : state["text"]) {
    std::string s = l.get<std::string>();
    const size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    if (a == std::string::npos) continue;
    s = s.substr(a, b - a + 1);
    t += t.empty() ? s : " " + s;
  }
  return t;
}

// The walk pointer chosen on the control panel: Esc, then its button once the
// panel has slid in; the pointer walks from tick + 80 on.
inline void walkMode(testsupport::Script& s, int tick) {
  s.add(tick, "key Esc").add(tick + 36, "click 304 54");
}

// A screenshot compared with its golden file beside the tests; a fresh shot is
// left in the test's directory when they differ.
inline void expectLooksAsReviewed(const testsupport::TempDir& dir, const std::string& shot, const char* sourceFile) {
  const std::filesystem::path golden = std::filesystem::path(sourceFile).parent_path() / "golden" / shot;
  const testsupport::Screenshot expected = testsupport::Screenshot::read(golden.string());
  ASSERT_TRUE(expected.ok()) << golden;
  const testsupport::Screenshot got = testsupport::Screenshot::read(dir.file(shot));
  ASSERT_TRUE(got.ok());
  const bool samePalette = got.samePalette(expected);
  const size_t differing = got.differingPixels(expected);
  const std::string fresh = shot.substr(0, shot.rfind('.')) + "_fresh.tga";
  if (!samePalette || differing)
    std::filesystem::copy_file(dir.file(shot), fresh, std::filesystem::copy_options::overwrite_existing);
  EXPECT_TRUE(samePalette) << "the palette changed; the fresh shot is " << fresh;
  EXPECT_EQ(differing, 0u) << "pixels differ; the fresh shot is " << fresh;
}

}  // namespace palaceinner
