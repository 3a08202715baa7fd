// What the tests of the scenes under the town share: the story fixture with
// helpers to hold exactly some items, to run a scene routine as the hero's
// program would at the end of a walk-up, to read the walk edges, to check the
// form of every page a scene shows, and to build a saved game that a replay of
// the real program restores to start from a state that other scenes would have
// made (items from the town, words of earlier visits).
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "actors/barrier.h"
#include "actors/commands.h"
#include "actors/hero.h"
#include "common/codepage.h"
#include "scene/save_file.h"
#include "support/replay.h"
#include "support/runner_lines.h"
#include "support/screenshot.h"
#include "support/script.h"
#include "support/story_fixture.h"

namespace scenetest {

// A command the scene gave the hero to walk up to a spot: where to and the routine
// run there (from its CmdProgram of walk, turn, routine), or ok false.
struct WalkUp {
  bool ok = false;
  int32_t x = 0, y = 0, facing = 0, routine = -1;
};

class UndergroundTest : public StoryFixture {
 protected:
  // The hero holds exactly these items (every copy of every other taken).
  static void holdExactly(const std::vector<int32_t>& items) {
    for (int32_t item = 1; item <= scene::kItemCount; ++item)
      for (int guard = 0; guard < 8 && scene::hasItem(item); ++guard) scene::takeItem(item);
    for (int32_t item : items) scene::giveItem(item);
  }
  // The items the hero holds, in item order (a copy counted once).
  static std::vector<int32_t> heldItems() {
    std::vector<int32_t> held;
    for (int32_t item = 1; item <= scene::kItemCount; ++item)
      if (scene::hasItem(item)) held.push_back(item);
    return held;
  }

  // The last walk-up given to the hero since `given()` was cleared.
  static WalkUp lastWalkUp() {
    WalkUp w;
    for (const GivenCommand& g : given()) {
      if (g.actor != actors::heroActor() || g.opcode != actors::CmdProgram || g.block.size() < 11) continue;
      const std::vector<int32_t>& b = g.block;  // level, progress, n, steps, then the steps
      if (b[3] != 3 || b[4] != actors::CmdWalkTo || b[7] != actors::CmdTurn || b[9] != actors::CmdCustom) continue;
      w = WalkUp{true, b[5], b[6], b[8], b[10]};
    }
    return w;
  }
  // Runs scene routine `index` as the end of the hero's program does.
  static int32_t runRoutine(int32_t index) {
    const scene::SceneEngineTable& engine = scene::sceneEngineTable();
    if (index < 0 || index >= engine.routineCount) return -1;
    uint8_t record[16] = {};
    return engine.routines[index](actors::heroActor(), 0, 0, record);
  }
  // Walks up (the last walk-up's routine run at once) and tells what was said.
  std::string arrive() {
    const WalkUp w = lastWalkUp();
    if (!w.ok) return "no walk-up";
    act([w] { runRoutine(w.routine); });
    return outcome();
  }

  // The edge of the hero's walk area `area` that starts at (x, y).
  static const actors::Barrier* edgeAt(int area, int32_t x, int32_t y) {
    const actors::BarrierList list = actors::areaBarriers(actors::heroControl().barriers, area);
    for (int i = 0; list && list[i]; ++i)
      if (list[i]->x == x && list[i]->y == y) return list[i];
    return nullptr;
  }
  // Crosses the edge as a step of the hero does: what its routine answered, and
  // the scene asked for (or "").
  std::pair<int32_t, std::string> cross(const actors::Barrier* edge) {
    scene::sceneControl().requestFlags[0] = 0;
    const int32_t answer = edge && edge->routine ? edge->routine() : 0;
    const std::string to = scene::sceneControl().requestFlags[0] ? scene::sceneControl().names.sceneFile : "";
    return {answer, to};
  }

  // Ticks the scene, closing each page a few ticks after it opens, until it asks
  // for another scene or `ticks` have passed. Returns the pages shown.
  std::vector<std::string> playOut(int ticks) {
    std::vector<std::string> pages;
    for (int t = 0; t < ticks && !scene::sceneControl().requestFlags[0]; ++t) {
      if (current().textRequested()) {
        if (pages.empty() || pages.back() != shownText()) pages.push_back(shownText());
        if (t % 3 == 0) press(*stack_, platform::kVkReturn);
      }
      stack_->tick();
    }
    return pages;
  }

  // One row of a content table: what look, talk, hand and item 1 answer.
  struct RowAnswers {
    int row;
    const char* look;
    const char* talk;
    const char* hand;
    const char* item;
  };
  // Clicks every verb and item 1 on each row of the scene on screen; walk-ups are
  // not followed (a walk-up answers "nothing").
  void checkRows(const std::vector<RowAnswers>& rows) {
    for (const RowAnswers& r : rows) {
      SCOPED_TRACE("row " + std::to_string(r.row));
      look(r.row);
      EXPECT_EQ(outcome(), r.look) << "look";
      talk(r.row);
      EXPECT_EQ(outcome(), r.talk) << "talk";
      hand(r.row);
      EXPECT_EQ(outcome(), r.hand) << "hand";
      if (!scene::hasItem(1)) scene::giveItem(1);
      use(1, r.row);
      EXPECT_EQ(outcome(), r.item) << "item 1";
    }
    EXPECT_TRUE(errors().empty()) << errors().front();
  }

  // The page on screen keeps the form of the game's pages: at most 38 characters
  // a line and 25 lines; in Russian, no line ends with a preposition and none
  // starts with a dash.
  void checkPageForm(const std::string& where) {
    const common::PageLines page = current().shownPage();
    if (!page) return;
    int lines = 0;
    for (; page[lines]; ++lines) {
      const std::string line = page[lines];
      EXPECT_LE(line.size(), 38u) << where << ": \"" << line << "\"";
      const std::string text = trimmed(line);
      if (text.empty()) continue;
      EXPECT_NE(text[0], '-') << where << ": a line starts with a dash: \"" << line << "\"";
      const size_t space = text.find_last_of(' ');
      const std::string last = common::utf8From866(space == std::string::npos ? text : text.substr(space + 1));
      for (const char* p : kPrepositions)
        EXPECT_NE(last, std::string(p)) << where << ": a line ends with a preposition: \"" << line << "\"";
    }
    EXPECT_LE(lines, 25) << where;
  }
  // Every verb and item 1..26 on every row, in both languages: each page shown
  // keeps the form. Clicks that walk up are followed to their routines.
  void checkEveryPage(story::SceneId id, int32_t from, int rows) {
    for (int32_t language : {1, 0}) {
      scene::languageFlag() = language;
      const std::string lang = language ? "English" : "Russian";
      const auto check = [&](const std::string& what) {
        checkPageForm(lang + " " + what);
        closeText();
        given().clear();
      };
      enter(id, from);
      current().dropTimers();
      for (int row = 0; row < rows; ++row) {
        const std::string r = "row " + std::to_string(row);
        look(row), check(r + " look");
        talk(row), check(r + " talk");
        hand(row), check(r + " hand");
        for (int32_t item = 1; item <= scene::kItemCount; ++item) {
          if (!scene::hasItem(item)) scene::giveItem(item);
          use(item, row);
          check(r + " item " + std::to_string(item));
        }
      }
      leave();
    }
    scene::languageFlag() = 1;
  }

  // Writes the slot the save menu highlights when it opens (the middle of its
  // diamond, 13) as the menu would, from the scene on screen; a replay run in
  // `dir_` restores it with testsupport::restoreGame.
  static constexpr int kHighlightedSlot = 13;
  void saveForReplay(const char* description) { ASSERT_TRUE(scene::saveGame(kHighlightedSlot, description)); }
  // Chooses the walk verb on the control panel as a player does (Esc, then its
  // button once the panel has slid in): clicks walk from the returned tick on.
  static int chooseWalk(testsupport::Script& s, int tick) {
    s.add(tick, "key Esc").add(tick + 35, "click 304 54");
    return tick + 75;
  }
  // Compares the shot NAME.tga the replay wrote with the reviewed one in
  // tests/story/golden; when they differ the fresh shot is kept as
  // NAME_fresh.tga in the test's directory for review.
  void expectLooksAsReviewed(const std::string& name) {
    const std::filesystem::path golden = std::filesystem::path(__FILE__).parent_path() / "golden" / (name + ".tga");
    const testsupport::Screenshot shot = testsupport::Screenshot::read(dir_.file(name + ".tga"));
    ASSERT_TRUE(shot.ok()) << "no shot " << name;
    const testsupport::Screenshot expected = testsupport::Screenshot::read(golden.string());
    const bool same = expected.ok() && shot.samePalette(expected) && shot.differingPixels(expected) == 0;
    if (!same)
      std::filesystem::copy_file(dir_.file(name + ".tga"), name + "_fresh.tga",
                                 std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(expected.ok()) << golden << " is missing; the fresh shot is " << name << "_fresh.tga";
    EXPECT_TRUE(shot.samePalette(expected)) << "the palette changed; the fresh shot is " << name << "_fresh.tga";
    EXPECT_EQ(shot.differingPixels(expected), 0u) << "pixels differ; the fresh shot is " << name << "_fresh.tga";
  }

  // Runs the real program in the save directory from the start of `scene` (the
  // saved game is restored by the script itself).
  testsupport::ReplayResult replay(const testsupport::Script& s, const std::string& startScene, int seed = 3) {
    return testsupport::runReplay(dir_, s.text(), "--seed " + std::to_string(seed) + " --start-scene " + startScene);
  }

 private:
  // The Russian prepositions that must not end a line.
  static inline const char* const kPrepositions[] = {
      "в", "во", "на", "по", "под", "над", "за", "из", "к", "ко", "с", "со", "у", "о", "об", "от", "до",
      "для", "без", "при", "про", "через", "перед", "между", "из-за", "из-под",
  };
};

}  // namespace scenetest
