// The whole story played through the real program, from the title to the
// wedding: the opening plays out in full, then the 39 steps of the winning
// walkthrough, each checked for its scene, Ned's items, the shared flags and the
// story words it changes; a game saved in each of the three stretches (the town,
// under the town, the palace) and, just before the Tsar, the first of them
// restored and the story finished again from there. The same walk in Russian ends
// in the same state; the shortest route and the one without the Scripture's page
// (the name then picked from the Tsar's list by its text) reach the wedding too.
//
// The steps say what the player does and what to wait for (a page, a scene, Ned
// standing still); see walkthrough_script.h.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/replay.h"
#include "walkthrough_script.h"

namespace {

using walkthrough::Walk;
using Items = std::vector<int>;

// Story-state words the steps change (byte offsets; each scene's words start at
// its SceneArea).
constexpr int kKateCountdown = 7036 + 4, kBagManCountdown = 7048 + 8;
constexpr int kSlot1X = 1024;  // x of the character in actor slot 1
constexpr int kTaproomKnife = 7084, kTaproomMilk = 7088, kTaproomPassport = 7092;
constexpr int kBarnTaken = 7192, kBarnShaft = 7196;
constexpr int kRiverBoard = 7220, kSnake = 7256, kHarryTalks = 7676, kHarryApple = 7680, kHarryDoor = 7684;
constexpr int kStableTalks = 7448, kScripturePages = 7268, kScriptureShown = 7276;
constexpr int kFire = 7696, kBearGone = 7472;
constexpr const char* kTrueName = "Снежана";

// ---- The steps ------------------------------------------------------------------

// 0-16: the opening, the town, and down the barn's shaft. With `russian`, the
// language is switched on the control panel as soon as the market place is on.
void playTown(Walk& w, bool russian = false) {
  w.step(0).scene("SZ03.SZN", 6000).still();
  if (russian) w.in("key Esc", 40).in("click 304 184", 10);  // the language button; the panel slides out
  w.end();
  // Katherine comes by once her countdown has run out.
  w.step(1).waitWord(kKateCountdown, '=', -1, 3000).waitWord(kSlot1X, '>', -1, 1000).waitWord(kSlot1X, '<', 320, 1000);
  w.act("talk", 6).pages(2).end();
  w.step(2).key("Up").scene("SZ07.SZN").end();
  w.step(3).give(2, 8).pages(2).end();
  w.step(4).give(24, 6).page().end();
  w.step(5).key("Down").scene("SZ03.SZN").key("Left").scene("SZ05.SZN").act("hand", 2).scene("SZ06.SZN");
  w.step(6).pages(3).end({kTaproomPassport});
  // The guard goes back to his post first, out of Ned's way.
  w.step(7).pause(80).act("hand", 4).page().act("hand", 5).page().act("talk", 8).page().end(
      {kTaproomKnife, kTaproomMilk});
  w.step(8).walkTo(290, 190).scene("SZ05.SZN").key("Right").scene("SZ03.SZN").key("Right").scene("SZ04.SZN").end();
  w.step(9).act("talk", 5).pages(2).give(9, 5).pages(2).end();
  w.step(10).waitWord(kBagManCountdown, '=', -1, 3000).waitWord(kSlot1X, '>', -1, 1000).waitWord(kSlot1X, '<', 320,
                                                                                                  1000);
  w.give(3, 6).pages(3).end();
  w.step(11).give(15, 3).page().act("hand", 3).scene("SZ08.SZN").end();
  w.step(12).act("hand", 2).page().act("hand", 3).page().act("look", 4).page().end({kBarnTaken, kBarnShaft});
  w.step(13).key("Down").pause(18).key("Right").scene("SZ04.SZN").key("Left").scene("SZ03.SZN");
  w.key("Left").scene("SZ05.SZN").key("Left").scene("SZ09.SZN").end();
  w.step(14).act("talk", 5).pages(2).give(12, 5).pages(2).end();
  w.step(15).walkTo(282, 140).scene("SZ12.SZN").give(8, 2).page().end();
  w.step(16).key("Left").scene("SZ09.SZN").key("Right").scene("SZ05.SZN").key("Right").scene("SZ03.SZN");
  w.key("Right").scene("SZ04.SZN").act("hand", 3).scene("SZ08.SZN").act("hand", 4).scene("SZ11.SZN").end(
      {kRiverBoard, kSnake, kHarryTalks, kHarryDoor});
}

// 17-19: the board, the snake, Harry, up into the stable.
void playUnderground(Walk& w) {
  w.step(17).give(11, 2).page().walkTo(250, 190).still().key("Right").scene("SZ14.SZN").end({kRiverBoard});
  w.step(18).act("talk", 4).pages(2).give(5, 4).page().walkTo(94, 146).scene("SZ30.SZN").end({kSnake});
  w.step(19).act("talk", 6).page().give(19, 2).page().act("hand", 3).scene("SZ22.SZN").end({kHarryTalks, kHarryDoor});
}

// 20-22: the letter, the Scripture's page (when `scripture`), the way into the palace.
void playToThePalace(Walk& w, bool scripture) {
  w.step(20).act("talk", 5).pages(2).act("talk", 5).page().end({kStableTalks});
  w.step(21).walkPointer().key("Left").scene("SZ19.SZN").click(160, 236).scene("SZ10.SZN").page();
  if (scripture) {
    w.click(96, 140).scene("SZ15.SZN").act("talk", 4).pages(2).act("hand", 2).waitWord(kScriptureShown, '=', 1, 900);
    w.click(100, 100).waitWord(kScriptureShown, '=', 0, 300).walkPointer().click(160, 236).scene("SZ10.SZN");
  }
  w.end({kScripturePages});
  w.step(22).click(319, 200).scene("SZ16.SZN").act("hand", 4).scene("SZ23.SZN").end();
}

// 23-30: the tar and the grid, the fire, the cellar, the wine, the key of the chest
// room and the gum (when `extras`), the honey, the bear and the gold.
void playPalace(Walk& w, bool extras) {
  w.step(23);
  if (extras) w.act("hand", 3).page();
  w.act("hand", 5).page().walkTo(56, 120).scene("SZ31.SZN").end();
  w.step(24).give(1, 2).page().key("Right").scene("SZ20.SZN").end({kFire});
  w.step(25).act("hand", 3).page().act("hand", 7).page().act("hand", 7).page().walkTo(270, 0).scene("SZ17.SZN").end();
  w.step(26).page().give(17, 13).page().end();
  if (extras) {
    w.step(27).act("hand", 8).scene("SZ28.SZN").act("hand", 3).page().walkTo(150, 236).scene("SZ17.SZN").end();
    w.step(28).act("hand", 6).scene("SZ26.SZN").act("talk", 4).page().end();
  } else {
    w.step(28).act("hand", 6).scene("SZ26.SZN").end();
  }
  w.step(29).key("Right").scene("SZ18.SZN").act("hand", 9).scene("SZ24.SZN").key("Right").scene("SZ25.SZN");
  w.act("hand", 3).page().key("Left").scene("SZ24.SZN").key("Left").scene("SZ18.SZN").end();
  w.step(30).act("hand", 4).scene("SZ23.SZN").give(6, 7).page().still().act("hand", 2).page().end({kBearGone});
}

// 31-36: Katherine's errand, the kerchief taken back, Harry's ring, the medal, the
// honey cake, the rusty key, the key on a string and back up into the bear's room.
void playErrand(Walk& w) {
  w.step(31).key("Left").scene("SZ16.SZN").key("Left").scene("SZ10.SZN").walkTo(160, 239).scene("SZ07.SZN");
  w.click(120, 239).scene("SZ03.SZN").waitWord(kSlot1X, '>', 40, 3000).waitWord(kSlot1X, '<', 240, 1000);
  w.give(25, 6).pages(2).end();
  w.step(32).key("Right").scene("SZ04.SZN").act("hand", 3).scene("SZ08.SZN").act("hand", 4).scene("SZ11.SZN");
  w.act("hand", 3).page().walkTo(250, 190).still().key("Right").scene("SZ14.SZN").walkTo(94, 146).scene("SZ30.SZN");
  w.end();
  w.step(33).give(10, 6).pages(3).act("talk", 6).page().act("talk", 6).page().act("hand", 3).scene("SZ22.SZN");
  w.end({kHarryApple});
  w.step(34).give(26, 5).pages(2).walkPointer().key("Left").scene("SZ19.SZN").give(14, 3).pages(2).end();
  w.step(35).walkTo(160, 236).scene("SZ10.SZN").walkTo(160, 239).scene("SZ07.SZN").click(120, 239).scene("SZ03.SZN");
  w.key("Left").scene("SZ05.SZN").give(16, 4).pages(2).end();
  // Into the yard by the gate; the rusty key to the lid walks Ned straight up to
  // the well's rim.
  w.step(36).walkTo(40, 190).still().key("Left").scene("SZ09.SZN");
  w.give(21, 3).page().act("hand", 3).scene("SZ13.SZN").act("hand", 4).page().give(22, 2).page();
  w.act("hand", 2).scene("SZ23.SZN").end();
}

// 37-38: the deacon and the clerk, into the Tsar's hall.
void playToTheTsar(Walk& w) {
  w.step(37).key("Right").scene("SZ18.SZN").act("hand", 6).scene("SZ26.SZN").give(24, 5).page().scene("SZ27.SZN");
  w.end();
  w.step(38).act("talk", 5).page().give(4, 5).page().scene("SZ29.SZN").end();
}

// 39: the boyars' gossip, the Tsar's question, the name picked from his list by
// its text, his verdict, and the wedding.
void playTheQuestion(Walk& w, const std::string& name = kTrueName) {
  w.step(39).pages(6).choose(name).page().scene("SZ32.SZN", 3000).look("wedding");
}

// ---- What each step leaves --------------------------------------------------------

struct StepEnd {
  int step;
  const char* scene;
  Items items;                            // sorted
  std::array<int, 4> flags;               // the shared flags
  std::vector<std::pair<int, int>> words;  // story-state words: offset, value
};

// After each step of the walkthrough (items as the story map lists them).
const StepEnd kWalkthrough[] = {
    {0, "SZ03.SZN", {1, 2, 3}, {0, 0, 0, 0}, {}},
    {1, "SZ03.SZN", {1, 2, 3}, {0, 0, 0, 0}, {}},
    {2, "SZ07.SZN", {1, 2, 3}, {0, 0, 0, 0}, {}},
    {3, "SZ07.SZN", {1, 3, 24}, {0, 0, 0, 0}, {}},
    {4, "SZ07.SZN", {1, 3, 9}, {0, 0, 0, 0}, {}},
    {6, "SZ06.SZN", {1, 3, 9}, {0, 0, 0, 0}, {{kTaproomPassport, 1}}},
    {7, "SZ06.SZN", {1, 3, 5, 9, 15}, {0, 0, 0, 0}, {{kTaproomKnife, 1}, {kTaproomMilk, 1}}},
    {8, "SZ04.SZN", {1, 3, 5, 9, 15}, {0, 0, 0, 0}, {}},
    {9, "SZ04.SZN", {1, 3, 5, 15, 19}, {0, 0, 0, 0}, {}},
    {10, "SZ04.SZN", {1, 5, 15, 19}, {0, 0, 1, 0}, {}},
    {11, "SZ08.SZN", {1, 5, 19}, {0, 0, 1, 0}, {}},
    {12, "SZ08.SZN", {1, 5, 11, 12, 19}, {0, 0, 1, 0}, {{kBarnTaken, 3}, {kBarnShaft, 1}}},
    {13, "SZ09.SZN", {1, 5, 11, 12, 19}, {0, 0, 1, 0}, {}},
    {14, "SZ09.SZN", {1, 5, 8, 11, 19}, {0, 0, 1, 0}, {}},
    {15, "SZ12.SZN", {1, 5, 11, 19, 24}, {0, 0, 1, 0}, {}},
    {16, "SZ11.SZN", {1, 5, 11, 19, 24}, {0, 0, 1, 0}, {{kRiverBoard, 0}, {kSnake, 0}, {kHarryTalks, 0}, {kHarryDoor, 0}}},
    {17, "SZ14.SZN", {1, 5, 19, 24}, {0, 0, 1, 0}, {{kRiverBoard, 1}}},
    {18, "SZ30.SZN", {1, 19, 24}, {0, 0, 1, 1}, {{kSnake, 3}}},
    {19, "SZ22.SZN", {1, 19, 24}, {0, 0, 1, 1}, {{kHarryTalks, 1}, {kHarryDoor, 1}}},
    {20, "SZ22.SZN", {1, 19, 24, 25}, {0, 0, 1, 1}, {{kStableTalks, 2}}},
    {21, "SZ10.SZN", {1, 19, 24, 25}, {0, 0, 1, 1}, {{kScripturePages, 1}}},
    {22, "SZ23.SZN", {1, 19, 24, 25}, {0, 0, 1, 1}, {}},
    {23, "SZ31.SZN", {1, 7, 19, 24, 25}, {0, 0, 1, 1}, {}},
    {24, "SZ20.SZN", {7, 19, 24, 25}, {1, 0, 1, 1}, {{kFire, 1}}},
    {25, "SZ17.SZN", {7, 17, 18, 19, 24, 25}, {1, 0, 1, 1}, {}},
    {26, "SZ17.SZN", {7, 18, 19, 24, 25}, {1, 1, 1, 1}, {}},
    {27, "SZ17.SZN", {7, 18, 19, 20, 24, 25}, {1, 1, 1, 1}, {}},
    {28, "SZ26.SZN", {7, 14, 18, 19, 20, 24, 25}, {1, 1, 1, 1}, {}},
    {29, "SZ18.SZN", {6, 7, 14, 18, 19, 20, 24, 25}, {1, 1, 1, 1}, {}},
    {30, "SZ23.SZN", {4, 7, 14, 18, 19, 20, 24, 25}, {1, 1, 1, 1}, {{kBearGone, 1}}},
    {31, "SZ03.SZN", {4, 7, 10, 14, 18, 19, 20, 24, 26}, {1, 1, 1, 1}, {}},
    {32, "SZ30.SZN", {1, 4, 7, 10, 14, 18, 19, 20, 24, 26}, {0, 1, 1, 1}, {}},
    {33, "SZ22.SZN", {1, 4, 7, 14, 18, 19, 20, 23, 24, 26}, {0, 1, 1, 1}, {{kHarryApple, 1}}},
    {34, "SZ19.SZN", {1, 4, 7, 13, 16, 18, 19, 20, 23, 24}, {0, 1, 1, 1}, {}},
    {35, "SZ05.SZN", {1, 4, 7, 13, 18, 19, 20, 21, 23, 24}, {0, 1, 1, 1}, {}},
    {36, "SZ23.SZN", {1, 4, 7, 13, 18, 19, 20, 21, 22, 23, 24}, {0, 1, 1, 1}, {}},
    {37, "SZ27.SZN", {1, 4, 7, 13, 18, 19, 20, 21, 22, 23}, {0, 1, 1, 1}, {}},
    {38, "SZ29.SZN", {1, 7, 13, 18, 19, 20, 21, 22, 23}, {0, 1, 1, 1}, {}},
};

// The first line of the pages steps show where the story map quotes them.
struct PageSeen {
  int step;
  int index;  // the step's page, counted from 0
  const char* line;  // a line of it, as shown
};
const PageSeen kPages[] = {
    {1, 1, " KATHERINE:"},
    {3, 1, " MERCHANT:"},
    {6, 0, " GUARD:"},
    {11, 0, "Now you have what you"},
    {14, 1, " BOY:"},
    {18, 2, "\"Now enter any"},
    {24, 0, "Come on guys enjoy"},
    {26, 1, " GUARD:"},
    {30, 1, "A pot of gold!"},
    {37, 0, " DEACON:"},
    {38, 1, "\"That's just the thing!"},
};

// ---- Reading a run ----------------------------------------------------------------

// The step ends of one run, in order, with the pages and words printed on the way.
struct Played {
  std::vector<walkthrough::Seen> lines;
  std::vector<std::string> errors;
  int exitCode = -1;

  // The end of the n-th passage through `step` (a step played again after a
  // restore comes twice), or null.
  const nlohmann::json* end(int step, int n = 0) const {
    for (const walkthrough::Seen& s : lines)
      if (s.mark.step == step && s.mark.what == "end" && n-- == 0) return &s.line;
    return nullptr;
  }
  std::optional<int> word(int step, int offset, int n = 0) const {
    const std::string what = "word " + std::to_string(offset);
    for (const walkthrough::Seen& s : lines)
      if (s.mark.step == step && s.mark.what == what && n-- == 0) return s.line["value"].get<int>();
    return std::nullopt;
  }
  std::vector<const nlohmann::json*> pages(int step) const {
    std::vector<const nlohmann::json*> out;
    for (const walkthrough::Seen& s : lines)
      if (s.mark.step == step && s.mark.what == "page") out.push_back(&s.line);
    return out;
  }
  const nlohmann::json* marked(const std::string& what, int n = 0) const {
    for (const walkthrough::Seen& s : lines)
      if (s.mark.what == what && n-- == 0) return &s.line;
    return nullptr;
  }
};

Played play(const Walk& w, const std::string& options, const testsupport::TempDir& dir) {
  const auto r = testsupport::runReplay(dir, w.script().text(), options);
  Played p;
  p.exitCode = r.exitCode;
  p.lines = walkthrough::readBack(w, r.lines, p.errors);
  return p;
}

// Every step end of `table` in the run's n-th passage: scene, items, flags, words.
void expectSteps(const Played& p, const std::vector<StepEnd>& table, int n = 0) {
  for (const StepEnd& e : table) {
    SCOPED_TRACE("step " + std::to_string(e.step) + (n ? " (played again)" : ""));
    const nlohmann::json* s = p.end(e.step, n);
    ASSERT_NE(s, nullptr) << "the run did not get this far";
    EXPECT_EQ((*s)["scene"], e.scene);
    EXPECT_EQ(testsupport::heldBy(*s), e.items);
    EXPECT_EQ((*s)["flags"], nlohmann::json(e.flags));
    for (const auto& [offset, value] : e.words) EXPECT_EQ(p.word(e.step, offset, n), value) << "word " << offset;
  }
}

// The Tsar's list offered the true name and the run ended at the wedding, with the
// items the hero brought.
void expectTheWedding(const Played& p, const Items& items, int n = 0) {
  const nlohmann::json* choice = p.marked("choice", n);
  ASSERT_NE(choice, nullptr) << "the Tsar's list never opened";
  const nlohmann::json& answers = (*choice)["choice"]["answers"];
  EXPECT_EQ(answers.size(), 7u);
  EXPECT_NE(answers.dump().find(kTrueName), std::string::npos) << answers;
  const nlohmann::json* wedding = p.marked("wedding", n);
  ASSERT_NE(wedding, nullptr) << "no wedding";
  EXPECT_EQ((*wedding)["scene"], "SZ32.SZN");
  EXPECT_EQ(testsupport::heldBy(*wedding), items);
}

const Items kAtTheWedding = {1, 7, 13, 18, 19, 20, 21, 22, 23};

std::vector<StepEnd> stepsFrom(int first, int last) {
  std::vector<StepEnd> out;
  for (const StepEnd& e : kWalkthrough)
    if (e.step >= first && e.step <= last) out.push_back(e);
  return out;
}

// ---- The runs ---------------------------------------------------------------------

// The winning walkthrough from the title to the Tsar's hall with a save in each
// stretch, the first save restored there, and the story from that save on to the
// wedding.
TEST(WholeGame, FromTheTitleToTheTsarThenFromTheTownsSaveToTheWedding) {
  Walk w;
  playTown(w);
  w.save("town");  // slot 13, the one the menu highlights at first
  playUnderground(w);
  w.save("underground", 1);  // slot 19, the next cell to the right in the menu
  playToThePalace(w, true);
  playPalace(w, true);
  w.save("palace", 1);  // slot 23
  playErrand(w);
  playToTheTsar(w);
  w.restore(2);  // back two slots: the town's save
  w.step(16).end({kRiverBoard, kSnake, kHarryTalks, kHarryDoor});
  playUnderground(w);
  playToThePalace(w, true);
  playPalace(w, true);
  playErrand(w);
  playToTheTsar(w);
  playTheQuestion(w);
  testsupport::TempDir dir;
  const Played p = play(w, "--seed 7", dir);
  ASSERT_EQ(p.exitCode, 0) << (p.errors.empty() ? "" : p.errors.back());
  expectSteps(p, stepsFrom(0, 38));
  for (const PageSeen& page : kPages) {
    const auto pages = p.pages(page.step);
    ASSERT_GT(pages.size(), size_t(page.index)) << "step " << page.step;
    const nlohmann::json& text = (*pages[size_t(page.index)])["text"];
    bool shown = false;
    for (const nlohmann::json& line : text) shown = shown || line.get<std::string>() == page.line;
    EXPECT_TRUE(shown) << "step " << page.step << ": " << text;
  }
  // Three saves in three slots; the restored game goes on from the river cave.
  for (int slot : {13, 19, 23}) EXPECT_TRUE(std::filesystem::exists(dir.file("save" + std::to_string(slot)))) << slot;
  expectSteps(p, stepsFrom(16, 38), 1);
  expectTheWedding(p, kAtTheWedding);
}

// The same walkthrough with the language switched to Russian at the first chance:
// the same steps lead to the same scenes, items, flags and words, and the wedding.
TEST(WholeGame, InRussianTheSameStepsEndInTheSameState) {
  Walk w;
  playTown(w, /*russian=*/true);
  playUnderground(w);
  playToThePalace(w, true);
  playPalace(w, true);
  playErrand(w);
  playToTheTsar(w);
  playTheQuestion(w);
  testsupport::TempDir dir;
  const Played p = play(w, "--seed 7", dir);
  ASSERT_EQ(p.exitCode, 0) << (p.errors.empty() ? "" : p.errors.back());
  const nlohmann::json* first = p.end(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ((*first)["language"], 0) << "switched to Russian";
  expectSteps(p, stepsFrom(0, 38));
  expectTheWedding(p, kAtTheWedding);
  const auto pages = p.pages(24);
  ASSERT_FALSE(pages.empty());
  EXPECT_NE((*pages[0])["text"].dump().find("Грейтесь"), std::string::npos) << (*pages[0])["text"];
}

// The shortest way to the wedding: no talks that are not needed, no Katherine,
// no man with the bag, no letter, no Scripture, no tar, no chest room, no gum, no
// errand; the second money goes to the deacon, the gold to the clerk, and the name
// is found in the Tsar's list by its text (wherever the list puts it).
TEST(WholeGame, TheShortestRouteWithoutTheScripturesPage) {
  Walk w;
  w.step(0).scene("SZ03.SZN", 6000).end();
  w.step(2).key("Up").scene("SZ07.SZN");
  w.step(3).give(2, 8).pages(2);
  w.step(4).give(24, 6).page().end();
  w.step(5).key("Down").scene("SZ03.SZN").key("Left").scene("SZ05.SZN").act("hand", 2).scene("SZ06.SZN");
  w.step(6).pages(3);
  w.step(7).pause(80).act("hand", 4).page().act("hand", 5).page().end();
  w.step(8).walkTo(290, 190).scene("SZ05.SZN").key("Right").scene("SZ03.SZN").key("Right").scene("SZ04.SZN");
  w.step(9).give(9, 5).pages(2);
  w.step(11).give(15, 3).page().act("hand", 3).scene("SZ08.SZN");
  w.step(12).act("hand", 2).page().act("hand", 3).page().act("look", 4).page();
  w.step(13).key("Down").pause(18).key("Right").scene("SZ04.SZN").key("Left").scene("SZ03.SZN");
  w.key("Left").scene("SZ05.SZN").key("Left").scene("SZ09.SZN");
  w.step(14).give(12, 5).pages(2);
  w.step(15).walkTo(282, 140).scene("SZ12.SZN").give(8, 2).page().end();
  w.step(16).key("Left").scene("SZ09.SZN").key("Right").scene("SZ05.SZN").key("Right").scene("SZ03.SZN");
  w.key("Right").scene("SZ04.SZN").act("hand", 3).scene("SZ08.SZN").act("hand", 4).scene("SZ11.SZN");
  w.step(17).give(11, 2).page().walkTo(250, 190).still().key("Right").scene("SZ14.SZN");
  w.step(18).give(5, 4).page().walkTo(94, 146).scene("SZ30.SZN");
  w.step(19).give(19, 2).page().act("hand", 3).scene("SZ22.SZN").end();
  w.step(21).walkPointer().key("Left").scene("SZ19.SZN").click(160, 236).scene("SZ10.SZN").page();
  w.step(22).click(319, 200).scene("SZ16.SZN").act("hand", 4).scene("SZ23.SZN");
  playPalace(w, /*extras=*/false);
  w.step(37).walkTo(290, 190).still().key("Right").scene("SZ18.SZN").act("hand", 6).scene("SZ26.SZN");
  w.give(24, 5).page().scene("SZ27.SZN").end();
  w.step(38).act("talk", 5).page().give(4, 5).page().scene("SZ29.SZN").end();
  playTheQuestion(w);
  testsupport::TempDir dir;
  const Played p = play(w, "--seed 7", dir);
  ASSERT_EQ(p.exitCode, 0) << (p.errors.empty() ? "" : p.errors.back());
  const std::vector<StepEnd> ends = {
      {4, "SZ07.SZN", {1, 3, 9}, {0, 0, 0, 0}, {}},
      {7, "SZ06.SZN", {1, 3, 5, 9, 15}, {0, 0, 0, 0}, {}},
      {15, "SZ12.SZN", {1, 3, 5, 11, 19, 24}, {0, 0, 0, 0}, {}},
      {19, "SZ22.SZN", {1, 3, 19, 24}, {0, 0, 0, 1}, {}},
      {24, "SZ20.SZN", {3, 19, 24}, {1, 0, 0, 1}, {{kFire, 1}}},
      {26, "SZ17.SZN", {3, 18, 19, 24}, {1, 1, 0, 1}, {}},
      {30, "SZ23.SZN", {3, 4, 18, 19, 24}, {1, 1, 0, 1}, {{kBearGone, 1}}},
      {37, "SZ27.SZN", {3, 4, 18, 19}, {1, 1, 0, 1}, {}},
      {38, "SZ29.SZN", {3, 18, 19}, {1, 1, 0, 1}, {}},
  };
  expectSteps(p, ends);
  expectTheWedding(p, {3, 18, 19});
}

}  // namespace
