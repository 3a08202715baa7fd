// The story's way through the palace played by the real program, as far as the
// written scenes reach: from the stable with the stableman's letter across the
// courtyard and the square into the cathedral, where the Scripture's page is read,
// and on through the backyard to the storeroom door; then the end of the errand,
// from a game saved in the stable with Kate's reply and the guests' gum: the
// medal for the reply and the honey cake for the gum. Scene, items and words are
// checked after each step.
#include <gtest/gtest.h>

#include <string>

#include "palace_scenes.h"
#include "support/runner_lines.h"

using namespace palacetest;
using testsupport::RunnerLines;
using testsupport::runReplay;
using testsupport::Script;

namespace {

constexpr int kStableArea = 7448, kCourtyardArea = 7360, kCathedralArea = 7264;
constexpr int kStableTalks = kStableArea, kStableReply = kStableArea + 8;
constexpr int kMatronsGum = kCourtyardArea + 4;
constexpr int kPagesViewed = kCathedralArea + 4, kPageShown = kCathedralArea + 12;
constexpr int32_t kMedal = 16, kLetter = 25, kReply = 26, kGum = 14, kHoneyCake = 13;

// The state line's items: the one on the panel and those in the inventory's cells.
bool holds(const nlohmann::json& state, int item) {
  if (state["quickItem"] == item) return true;
  for (const nlohmann::json& cell : state["inventory"])
    if (cell == item) return true;
  return false;
}

const nlohmann::json& stateAt(const RunnerLines& out, int tick) {
  static const nlohmann::json none = nlohmann::json::object();
  const nlohmann::json* s = out.state(tick);
  EXPECT_NE(s, nullptr) << "no state at tick " << tick;
  return s ? *s : none;
}

// Walkthrough steps 20 to 22, from the stable with the first items.
TEST(PalaceWalkthrough, FromTheStableToTheScriptureAndTheStoreroomDoor) {
  testsupport::TempDir dir;
  Script s;
  // 20: two talks with the stableman, the letter.
  s.add(5, "act talk 5");
  for (int t = 180; t < 260; t += 6) s.add(t, "key Enter");
  s.add(280, "act talk 5").add(380, "state").add(380, "word " + std::to_string(kStableTalks)).add(381, "key Enter");
  // 21: out through the wide door, across the courtyard and through its arch,
  // into the cathedral; a talk with the priest, the Scripture read and closed.
  chooseWalk(s, 400);
  s.add(500, "key Left").add(640, "state");
  s.add(650, "click 160 236").add(800, "state");
  s.add(810, "key Enter");  // Ned's first remark on the square
  s.add(830, "click 96 140").add(1000, "state");
  s.add(1010, "act talk 4").add(1200, "state");
  for (int t = 1201; t <= 1221; t += 10) s.add(t, "key Enter");
  s.add(1240, "act hand 2").add(1420, "word " + std::to_string(kPageShown));
  s.add(1430, "click 100 100").add(1450, "word " + std::to_string(kPageShown));
  s.add(1450, "word " + std::to_string(kPagesViewed));
  chooseWalk(s, 1460);
  s.add(1560, "click 160 236").add(1700, "state");
  // 22: off the square's right side into the backyard, and in at the low door.
  s.add(1710, "click 319 200").add(1950, "state");
  s.add(1960, "act hand 4").add(2300, "state");
  const auto r = runReplay(dir, s.text(), "--seed 2 --start-scene RES03.VOL/SZ22.SZN");
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);

  const nlohmann::json& letter = stateAt(out, 380);
  EXPECT_EQ(letter["scene"], "SZ22.SZN");
  EXPECT_EQ(letter["text"][1], " STABLEMAN:");
  EXPECT_TRUE(holds(letter, kLetter));
  EXPECT_EQ(out.word(380, kStableTalks), 2);

  EXPECT_EQ(stateAt(out, 640)["scene"], "SZ19.SZN");
  EXPECT_EQ(stateAt(out, 640)["hero"], (nlohmann::json{{"x", 288}, {"y", 140}, {"area", 0}, {"facing", 6}}));
  EXPECT_EQ(stateAt(out, 800)["scene"], "SZ10.SZN");
  EXPECT_EQ(stateAt(out, 1000)["scene"], "SZ15.SZN");
  EXPECT_EQ(stateAt(out, 1200)["text"][1], " NED:") << "the talk with the priest";
  EXPECT_EQ(out.word(1420, kPageShown), 1) << "the page is up";
  EXPECT_EQ(out.word(1450, kPageShown), 0) << "and closed by the click";
  EXPECT_EQ(out.word(1450, kPagesViewed), 1);
  EXPECT_EQ(stateAt(out, 1700)["scene"], "SZ10.SZN");
  EXPECT_EQ(stateAt(out, 1950)["scene"], "SZ16.SZN");

  const nlohmann::json& door = stateAt(out, 2300);
  EXPECT_EQ(door["scene"], "SZ23.SZN");
  for (int item : {1, 2, 3, kLetter}) EXPECT_TRUE(holds(door, item)) << item << " in " << door["inventory"];
}

class PalaceErrand : public PalaceFixture {};

// Walkthrough step 31, from a game saved on the square with the stableman's
// letter: out to the town gate, on down to the market place, and the letter given
// to Kate when she crosses the square.
TEST_F(PalaceErrand, TheLetterForKateAcrossTheMarketPlace) {
  constexpr int kKateX = 1024;  // her slot's x
  testsupport::TempDir dir;
  enter(story::kSz10, 23);
  current().dropTimers();
  setAreaWord(story::kSz10, 0, 1);  // Ned has made his remark on the square
  setStoryWord(kStableTalks, 2);
  for (int32_t item : {kLetter, 4, 14}) scene::giveItem(item);
  saveInto(dir.dir(), 13);
  leave();

  Script s;
  s.add(30, "key Enter");  // Ned's first remark on the square
  restoreSlot(s, 40);
  chooseWalk(s, 70);
  s.add(170, "click 160 239").add(400, "state");
  s.add(410, "click 120 239").add(560, "state");  // off the gate's near side, down to the market
  // Kate comes by when her countdown ends: a first run finds when she is on the
  // square, a second gives her the letter then.
  Script probe = s;
  for (int t = 560; t < 1600; t += 4) probe.add(t, "word " + std::to_string(kKateX));
  const auto first = runReplay(dir, probe.text(), "--seed 4 --start-scene RES00.VOL/SZ10.SZN");
  ASSERT_EQ(first.exitCode, 0) << (first.lines.empty() ? "" : first.lines.back());
  const RunnerLines probed(first.lines);
  EXPECT_EQ(stateAt(probed, 400)["scene"], "SZ07.SZN");
  EXPECT_EQ(stateAt(probed, 560)["scene"], "SZ03.SZN") << stateAt(probed, 560);
  EXPECT_TRUE(holds(stateAt(probed, 560), kLetter)) << stateAt(probed, 560);
  int kate = -1;
  for (int t = 560; t < 1600 && kate < 0; t += 4)
    if (const int x = probed.word(t, kKateX).value_or(-1); x > 40 && x < 240) kate = t;
  ASSERT_GT(kate, 0) << "Kate should cross the square within 1000 ticks";

  s.add(kate, "give 25 6");
  s.add(kate + 200, "state");
  for (int t = kate + 201; t <= kate + 231; t += 10) s.add(t, "key Enter");
  s.add(kate + 250, "state");
  const auto r = runReplay(dir, s.text(), "--seed 4 --start-scene RES00.VOL/SZ10.SZN");
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  EXPECT_EQ(stateAt(out, kate + 200)["text"][1], " NED:") << "Ned hands over the letter";
  const nlohmann::json& reply = stateAt(out, kate + 250);
  EXPECT_EQ(reply["scene"], "SZ03.SZN");
  EXPECT_EQ(reply["text"], nullptr);
  EXPECT_FALSE(holds(reply, kLetter));
  for (int item : {10, kReply, 4, 14}) EXPECT_TRUE(holds(reply, item)) << item << " in " << reply["inventory"];
}

// Walkthrough step 34, from a game saved in the stable on the way up from Harry's
// passage with Kate's reply and the gum: the reply for the medal, then the gum
// for the honey cake in the courtyard.
TEST_F(PalaceErrand, TheReplyForTheMedalAndTheGumForTheHoneyCake) {
  testsupport::TempDir dir;
  enter(story::kSz22, 30);
  current().dropTimers();
  setStoryWord(kStableTalks, 2);       // he gave the letter on an earlier visit
  setStoryWord(kStableArea + 4, 1);
  for (int32_t item : {1, kReply, kGum}) scene::giveItem(item);
  saveInto(dir.dir(), 13);  // the slot the restore menu opens on
  leave();

  Script s;
  restoreSlot(s, 40);
  s.add(60, "state");
  s.add(70, "give 26 5");
  s.add(300, "state").add(300, "word " + std::to_string(kStableReply));
  for (int t = 301; t <= 321; t += 10) s.add(t, "key Enter");
  s.add(340, "state");
  chooseWalk(s, 350);
  s.add(450, "key Left").add(600, "state");
  s.add(610, "give 14 3");
  s.add(900, "state").add(900, "word " + std::to_string(kMatronsGum));
  for (int t = 901; t <= 921; t += 10) s.add(t, "key Enter");
  s.add(940, "state");
  const auto r = runReplay(dir, s.text(), "--seed 4 --start-scene RES03.VOL/SZ22.SZN");
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);

  const nlohmann::json& restored = stateAt(out, 60);
  EXPECT_EQ(restored["scene"], "SZ22.SZN");
  EXPECT_TRUE(holds(restored, kReply));
  EXPECT_EQ(stateAt(out, 300)["text"][1], " NED:") << "Ned hands over the reply";
  EXPECT_EQ(out.word(300, kStableReply), 1);
  const nlohmann::json& medal = stateAt(out, 340);
  EXPECT_EQ(medal["text"], nullptr);
  EXPECT_TRUE(holds(medal, kMedal));
  EXPECT_FALSE(holds(medal, kReply));

  EXPECT_EQ(stateAt(out, 600)["scene"], "SZ19.SZN");
  EXPECT_EQ(stateAt(out, 900)["text"][1], " NED:") << "Ned offers the gum";
  EXPECT_EQ(out.word(900, kMatronsGum), 1);
  const nlohmann::json& cake = stateAt(out, 940);
  EXPECT_TRUE(holds(cake, kHoneyCake));
  EXPECT_FALSE(holds(cake, kGum));
  for (int item : {1, kMedal}) EXPECT_TRUE(holds(cake, item)) << item << " in " << cake["inventory"];
}

}  // namespace
