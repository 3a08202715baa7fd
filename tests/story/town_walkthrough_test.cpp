// The town played through the real program from a fresh game, the opening
// skipped: Katherine met on the square, the watch sold and the passport bought at
// the gate, the guard of the drinking house satisfied, the knife and the milk, the
// old woman's silver key, the cat let out of the bag, the barn forced, the rope and
// a board, the ladder from the boy and the digger's money; then the long way back
// to the barn and down its shaft, where the walk under the town begins. After each
// step the replay checks the scene, the items and the words on the page.
//
// Katherine and the man with the bag come on countdowns: a first run of the same
// input watches their places in the story state, and the steps with them wait for
// them to be in sight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/replay.h"
#include "support/runner_lines.h"
#include "support/script.h"
#include "support/temp_dir.h"

using testsupport::RunnerLines;
using testsupport::Script;
using testsupport::heldBy;
using testsupport::pageOf;

namespace {

constexpr const char* kFreshGame = "--seed 7";
constexpr int kSlot1X = 1024;                  // x of the character in actor slot 1
constexpr int kMarketCountdown = 7036 + 4;     // Katherine's countdown: -1 once she set off
constexpr int kLaneCountdown = 7048 + 8;       // the man with the bag's, the same way
constexpr int kTaproom = 7084, kBarn = 7192;   // the scenes' words
constexpr int kRiver = 7220, kLabyrinth = 7256, kPassage = 7676;

// The walk verb chosen on the control panel, then a click at (x, y).
void walkTo(Script& s, int tick, int x, int y) {
  s.add(tick, "key Esc").add(tick + 35, "click 304 54").add(tick + 75, "click " + std::to_string(x) + " " + std::to_string(y));
}
// Each page shown at one of the ticks is read and closed.
void readPages(Script& s, std::initializer_list<int> ticks) {
  for (int t : ticks) s.add(t, "state").add(t + 1, "key Enter");
}

// The first tick of the run at which the character of slot 1 has set off (its
// countdown word -1) and stands at x >= `fromX` on the screen, or -1.
int firstInSight(const RunnerLines& out, int countdownOffset, int fromX) {
  for (const auto& [key, x] : out.words()) {
    if (key.second != kSlot1X) continue;
    const auto countdown = out.word(key.first, countdownOffset);
    if (countdown && *countdown == -1 && x >= fromX && x < 320) return key.first;
  }
  return -1;
}

class TownWalkthrough : public ::testing::Test {
 protected:
  testsupport::ReplayResult play(const Script& s) { return testsupport::runReplay(dir_, s.text(), kFreshGame); }
  // A run of the script that also prints, every two ticks of [first, last], slot
  // 1's x and the countdown word; the first tick its character is in sight.
  int watch(Script s, int first, int last, int countdownOffset) {
    for (int t = first; t <= last; t += 2)
      s.add(t, "word " + std::to_string(kSlot1X)).add(t, "word " + std::to_string(countdownOffset));
    const auto r = play(s);
    EXPECT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
    return firstInSight(RunnerLines(r.lines), countdownOffset, 0);
  }
  testsupport::TempDir dir_;
};

// Steps 1 to 16 in one run. The ticks after each meeting count from the tick at
// which the character came in sight (`k` for Katherine, `b` for the man with the
// bag), so that a countdown of another length moves the rest along.
TEST_F(TownWalkthrough, FromTheMarketPlaceThroughTheTownAndDownTheBarnsShaft) {
  Script s;
  s.add(1, "key Esc");  // the opening skipped: the market place
  const int seen = watch(s, 2, 1200, kMarketCountdown);
  ASSERT_GT(seen, 0) << "Katherine never crossed the square";
  const int k = seen - 192;  // the script below was laid out for her coming in sight on tick 192
  // 1: a word with Katherine as she crosses.
  s.add(k + 200, "act talk 6");
  readPages(s, {k + 280, k + 300});
  // 2, 3, 4: off the far side to the gate; the watch to the merchant, the money to Andron.
  s.add(k + 420, "key Up").add(k + 470, "state");
  s.add(k + 480, "give 2 8");
  readPages(s, {k + 580, k + 600});
  s.add(k + 680, "give 24 6");
  readPages(s, {k + 840});
  // 5: back to the market, on to the drinking-house street, in at the door.
  s.add(k + 870, "key Down").add(k + 990, "state").add(k + 1000, "key Left").add(k + 1105, "state");
  s.add(k + 1110, "act hand 2").add(k + 1300, "state");
  // 6: the guard asks, Ned shows his passport, the guard lets him stay.
  readPages(s, {k + 1320, k + 1340, k + 1360});
  s.add(k + 1380, "word " + std::to_string(kTaproom + 8));
  // 7: the knife, the milk, the talkative man's tale.
  s.add(k + 1400, "act hand 4");
  readPages(s, {k + 1500});
  s.add(k + 1520, "act hand 5");
  readPages(s, {k + 1590});
  s.add(k + 1610, "act talk 8");
  readPages(s, {k + 1740});
  s.add(k + 1745, "word " + std::to_string(kTaproom)).add(k + 1745, "word " + std::to_string(kTaproom + 4));
  // 8: out by the street door, right to the market and right again to the lane.
  walkTo(s, k + 1760, 290, 190);
  s.add(k + 1990, "state").add(k + 2000, "key Right").add(k + 2095, "state").add(k + 2100, "key Right");
  s.add(k + 2265, "state");
  // 9: the old woman's request; the passport for the silver key.
  s.add(k + 2270, "act talk 5");
  readPages(s, {k + 2440, k + 2460});
  s.add(k + 2520, "give 9 5");
  readPages(s, {k + 2640, k + 2660});

  Script probe = s;
  const int bagManSeen = watch(probe, k + 2680, k + 4000, kLaneCountdown);
  ASSERT_GT(bagManSeen, 0) << "the man with the bag never came";
  const int b = bagManSeen - 3168;  // laid out for him coming in sight on tick 3168
  // 10: the floppy disk for the bag; the cat jumps out.
  s.add(b + 3180, "give 3 6");
  readPages(s, {b + 3270, b + 3290, b + 3310});
  // 11: the knife forces the barn door and breaks; in through it.
  s.add(b + 3340, "give 15 3");
  readPages(s, {b + 3450});
  s.add(b + 3470, "act hand 3").add(b + 3610, "state");
  // 12: the rope, a board, a close look into the dark corner.
  s.add(b + 3620, "act hand 2");
  readPages(s, {b + 3700});
  s.add(b + 3720, "act hand 3");
  readPages(s, {b + 3800});
  s.add(b + 3820, "act look 4");
  readPages(s, {b + 3880});
  s.add(b + 3895, "word " + std::to_string(kBarn)).add(b + 3895, "word " + std::to_string(kBarn + 4));
  // 13: out by the door, left through the lane, the market and the street to the boy.
  s.add(b + 3910, "key Down").add(b + 3930, "key Right").add(b + 4095, "state").add(b + 4100, "key Left");
  s.add(b + 4295, "state").add(b + 4300, "key Left").add(b + 4465, "state").add(b + 4470, "key Left");
  s.add(b + 4640, "state");
  // 14: the boy's secret; the rope for his ladder.
  s.add(b + 4620, "act talk 5");
  readPages(s, {b + 4810, b + 4830});
  s.add(b + 4900, "give 12 5");
  readPages(s, {b + 4970, b + 4990});
  // 15: through the gap in the back fence; the ladder down to the man in the pit.
  walkTo(s, b + 5120, 282, 140);
  s.add(b + 5335, "state");
  s.add(b + 5340, "give 8 2");
  readPages(s, {b + 5500});
  // 16: back through the boy's yard, the street, the market and the lane, into the
  // barn and down the shaft.
  s.add(b + 5520, "key Left").add(b + 5615, "state").add(b + 5620, "key Right").add(b + 5665, "state");
  s.add(b + 5670, "key Right").add(b + 5825, "state").add(b + 5830, "key Right").add(b + 5995, "state");
  s.add(b + 6000, "act hand 3").add(b + 6240, "state").add(b + 6250, "act hand 4");
  s.add(b + 6600, "state");
  for (int offset : {kRiver, kLabyrinth, kPassage, kPassage + 8}) s.add(b + 6600, "word " + std::to_string(offset));

  const auto r = play(s);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  const auto at = [&out](int tick) -> const nlohmann::json& {
    static const nlohmann::json none = nlohmann::json::object(
        {{"scene", ""}, {"text", nullptr}, {"inventory", nlohmann::json::array()}, {"quickItem", 0}, {"itemFlag", 0},
         {"pointerMode", 0}, {"hero", nullptr}, {"flags", nullptr}});
    const nlohmann::json* state = out.state(tick);
    EXPECT_NE(state, nullptr) << "no state at tick " << tick;
    return state ? *state : none;
  };
  const auto word = [&out](int tick, int offset) { return out.word(tick, offset).value_or(-9999); };
  using Items = std::vector<int>;

  EXPECT_EQ(at(k + 280)["text"][1], " NED:") << "1";
  EXPECT_EQ(at(k + 300)["text"][1], " KATHERINE:") << "1";
  EXPECT_EQ(at(k + 470)["scene"], "SZ07.SZN") << "2";
  EXPECT_EQ(at(k + 600)["text"][1], " MERCHANT:") << "3";
  EXPECT_EQ(heldBy(at(k + 600)), (Items{1, 3, 24})) << "3: the watch for money";
  EXPECT_EQ(at(k + 840)["text"][1], " ANDRON:") << "4";
  EXPECT_NE(pageOf(at(k + 840)).find("Take"), std::string::npos) << "4";
  EXPECT_EQ(heldBy(at(k + 840)), (Items{1, 3, 9})) << "4: the money for the passport";
  EXPECT_EQ(at(k + 990)["scene"], "SZ03.SZN") << "5";
  EXPECT_EQ(at(k + 1105)["scene"], "SZ05.SZN") << "5";
  EXPECT_EQ(at(k + 1300)["scene"], "SZ06.SZN") << "5: in at the door";
  EXPECT_EQ(at(k + 1320)["text"][1], " GUARD:") << "6: the guard asks for papers";
  EXPECT_EQ(at(k + 1340)["text"][2], "\"Here is my passport, with") << "6";
  EXPECT_EQ(at(k + 1360)["text"][3], "Drink, but keep the peace!\"") << "6";
  EXPECT_EQ(word(k + 1380, kTaproom + 8), 1) << "6: the passport seen";
  EXPECT_EQ(heldBy(at(k + 1360)), (Items{1, 3, 9})) << "6: shown, not taken";
  EXPECT_EQ(heldBy(at(k + 1500)), (Items{1, 3, 9, 15})) << "7: the knife";
  EXPECT_EQ(at(k + 1500)["hero"], (nlohmann::json{{"x", 96}, {"y", 150}, {"area", 0}, {"facing", 6}})) << "7";
  EXPECT_EQ(heldBy(at(k + 1590)), (Items{1, 3, 5, 9, 15})) << "7: the milk";
  EXPECT_EQ(at(k + 1590)["hero"], (nlohmann::json{{"x", 172}, {"y", 128}, {"area", 0}, {"facing", 4}})) << "7";
  EXPECT_EQ(at(k + 1740)["text"][1], " CHATTERBOX:") << "7";
  EXPECT_NE(pageOf(at(k + 1740)).find("secret doors"), std::string::npos) << "7";
  EXPECT_NE(pageOf(at(k + 1740)).find("dragon"), std::string::npos) << "7";
  EXPECT_EQ(word(k + 1745, kTaproom), 1) << "7: the knife taken";
  EXPECT_EQ(word(k + 1745, kTaproom + 4), 1) << "7: the milk taken";
  EXPECT_EQ(at(k + 1990)["scene"], "SZ05.SZN") << "8";
  EXPECT_EQ(at(k + 2095)["scene"], "SZ03.SZN") << "8";
  EXPECT_EQ(at(k + 2265)["scene"], "SZ04.SZN") << "8";
  EXPECT_EQ(at(k + 2460)["text"][1], " OLD WOMAN:") << "9: she wants a passport";
  EXPECT_EQ(at(k + 2660)["text"][1], " OLD WOMAN:") << "9: her directions";
  EXPECT_EQ(heldBy(at(k + 2660)), (Items{1, 3, 5, 15, 19})) << "9: the passport for the silver key";

  EXPECT_EQ(at(b + 3270)["text"][1], " MAN WITH A BAG:") << "10";
  EXPECT_EQ(at(b + 3310)["text"][2], "\"Free at last!  Free at") << "10: the cat jumps out";
  EXPECT_EQ(heldBy(at(b + 3310)), (Items{1, 5, 15, 19})) << "10: the disk for the bag";
  EXPECT_EQ(at(b + 3310)["flags"][2], 1) << "10: the cat is out";
  EXPECT_EQ(at(b + 3450)["text"][1], "Now you have what you") << "11";
  EXPECT_EQ(at(b + 3450)["text"][3], "broken.") << "11";
  EXPECT_EQ(heldBy(at(b + 3450)), (Items{1, 5, 19})) << "11: the knife broken";
  EXPECT_EQ(at(b + 3610)["scene"], "SZ08.SZN") << "11: in through the door";
  EXPECT_EQ(heldBy(at(b + 3700)), (Items{1, 5, 12, 19})) << "12: the rope";
  EXPECT_EQ(heldBy(at(b + 3800)), (Items{1, 5, 11, 12, 19})) << "12: a board";
  EXPECT_EQ(at(b + 3880)["text"][1], "Looking closely, Ned sees the") << "12";
  EXPECT_EQ(word(b + 3895, kBarn), 3) << "12: the rope and a board taken";
  EXPECT_EQ(word(b + 3895, kBarn + 4), 1) << "12: the shaft found";
  EXPECT_EQ(at(b + 4095)["scene"], "SZ04.SZN") << "13";
  EXPECT_EQ(at(b + 4295)["scene"], "SZ03.SZN") << "13";
  EXPECT_EQ(at(b + 4465)["scene"], "SZ05.SZN") << "13";
  EXPECT_EQ(at(b + 4640)["scene"], "SZ09.SZN") << "13";
  EXPECT_EQ(at(b + 4830)["text"][1], " BOY:") << "14";
  EXPECT_EQ(at(b + 4990)["text"][2].get<std::string>().rfind("\"That's just the thing!", 0), 0u) << "14";
  EXPECT_NE(pageOf(at(b + 4990)).find("Take the ladder."), std::string::npos) << "14";
  EXPECT_EQ(heldBy(at(b + 4990)), (Items{1, 5, 8, 11, 19})) << "14: the rope for the ladder";
  EXPECT_EQ(at(b + 5335)["scene"], "SZ12.SZN") << "15";
  EXPECT_EQ(at(b + 5500)["text"][1], " DIGGER:") << "15";
  EXPECT_NE(pageOf(at(b + 5500)).find("not every well can provide"), std::string::npos) << "15";
  EXPECT_EQ(heldBy(at(b + 5500)), (Items{1, 5, 11, 19, 24})) << "15: the ladder for money";

  EXPECT_EQ(at(b + 5615)["scene"], "SZ09.SZN") << "16";
  EXPECT_EQ(at(b + 5665)["scene"], "SZ05.SZN") << "16";
  EXPECT_EQ(at(b + 5825)["scene"], "SZ03.SZN") << "16";
  EXPECT_EQ(at(b + 5995)["scene"], "SZ04.SZN") << "16";
  EXPECT_EQ(at(b + 6240)["scene"], "SZ08.SZN") << "16";
  // Where the walk under the town starts: in the river cave come down the shaft,
  // with what it needs, nothing there done yet, the cat's flag the only one set.
  const nlohmann::json& cave = at(b + 6600);
  EXPECT_EQ(cave["scene"], "SZ11.SZN") << "16: down the shaft";
  EXPECT_EQ(heldBy(cave), (Items{1, 5, 11, 19, 24})) << "16";
  EXPECT_EQ(cave["flags"], (nlohmann::json{0, 0, 1, 0})) << "16";
  for (int offset : {kRiver, kLabyrinth, kPassage, kPassage + 8})
    EXPECT_EQ(word(b + 6600, offset), 0) << "16: story-state word " << offset;
}

}  // namespace
