// Every way to lose, played through the real program: each row of a table starts
// from a game saved where the loss happens, holding what the hero would hold there,
// does what loses, and checks what is said, where he ends up and what he still
// holds. Offences end in the punishment yard and then the market place, captures
// in the dungeon (both ways out of it are played by
// DungeonReplay.EscapesFromTheDungeon). Last, one dead end played from end to end:
// the milk given to the beggar leaves the snake hungry for good, until a fall into
// the chasm starts the story over (the other falls are played by the underground
// walkthrough's tests) and the town, the milk on the drinking house's table
// included, plays as if new.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "underground_fixture.h"

using namespace scenetest;
using testsupport::RunnerLines;
using testsupport::Script;
using testsupport::heldBy;

namespace {

constexpr int32_t kKerchief = 1, kWatch = 2, kDisk = 3, kGold = 4, kMilk = 5, kTar = 7, kPassport = 9,
                  kBoard = 11, kRope = 12, kPresent = 13, kWine = 17, kHeavyKey = 18, kSilverKey = 19, kChestKey = 20,
                  kStringKey = 22, kRing = 23, kMoney = 24;
constexpr int kYardCameFrom = 7716;  // the punishment yard's word 0: the scene number he came from

// A word of a scene's SceneArea in a saved game.
struct Word {
  story::SceneId scene;
  int index;
  int32_t value;
};
// An event of the replay, at a tick counted from the start of the run (the saved
// game is on screen from tick 16).
using Event = std::pair<int, std::string>;

struct Loss {
  const char* what;
  story::SceneId savedIn;  // the saved game: the scene, and the number of the scene he came from
  int32_t from;
  std::vector<int32_t> items;      // what he holds in it
  std::vector<Event> play;         // what he does
  const char* losesIn;             // the scene on screen when he is taken
  std::vector<std::string> said;   // the pages shown there since the restore; "..." first: the last ones
  std::vector<int32_t> kept;       // what he holds afterwards
  std::vector<Word> words = {};    // words of the saved game that differ from a fresh entry
  int32_t heroX = -1, heroY = -1;  // where he stands, when not where he came in
  int ticks = 1200;                // how long the run lasts
  int seed = 3;                    // the run's random numbers
};

std::vector<int32_t> sorted(std::vector<int32_t> v) {
  std::sort(v.begin(), v.end());
  return v;
}

std::string startOf(story::SceneId id) {
  return std::string(story::kSceneSpecs[id].volume) + "/" + story::kSceneSpecs[id].sceneFile;
}
int32_t numberOf(const std::string& sceneFile) {
  for (const story::SceneSpec& spec : story::kSceneSpecs)
    if (sceneFile == spec.sceneFile) return spec.number;
  return -1;
}
int wordOffset(story::SceneId id, int index) { return story::kSceneSpecs[id].areaOffset + 4 * index; }

class Losses : public UndergroundTest {
 protected:
  // Writes the row's saved game and plays it: the restore, the row's events, then
  // Enter every few ticks to close whatever page comes; a state line every tick,
  // and at the end the punishment yard's word that tells where he came from.
  RunnerLines play(const Loss& loss) {
    enter(loss.savedIn, loss.from);
    for (const Word& w : loss.words) setAreaWord(w.scene, w.index, w.value);
    if (loss.heroX >= 0) {
      hero().setX(loss.heroX);
      hero().setY(loss.heroY);
    }
    holdExactly(loss.items);
    saveForReplay("loss");
    leave();
    Script s;
    testsupport::restoreGame(s, 1);
    int last = testsupport::kRestoreTicks + 1;
    for (const Event& e : loss.play) {
      s.add(e.first, e.second);
      last = std::max(last, e.first);
    }
    for (int t = 20; t < loss.ticks; ++t) s.add(t, "state");
    for (int t = last + 12; t < loss.ticks; t += 6) s.add(t, "key Enter");
    s.add(loss.ticks, "word " + std::to_string(kYardCameFrom));
    const auto r = replay(s, startOf(loss.savedIn), loss.seed);
    EXPECT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
    return RunnerLines(r.lines);
  }

  // The pages shown in `scene` before `tick`, each as its first two lines that are
  // not blank (the speaker and the start of what he says).
  static std::vector<std::string> pagesShown(const RunnerLines& out, const std::string& scene, int tick) {
    std::vector<std::string> pages;
    std::string open;
    for (const auto& [t, j] : out.states()) {
      if (t >= tick || j["scene"] != scene) continue;
      std::string page;
      int lines = 0;
      if (j["text"].is_array())
        for (const auto& line : j["text"]) {
          std::string text = line.get<std::string>();
          text.erase(0, text.find_first_not_of(' '));
          if (text.empty() || lines == 2) continue;
          page += (lines++ ? " " : "") + text;
        }
      if (!page.empty() && page != open) pages.push_back(page);
      open = page;
    }
    return pages;
  }
  // The pages the row expects: all of them, or with "..." first, the last ones.
  static void expectSaid(const Loss& loss, const RunnerLines& out, int tick) {
    std::vector<std::string> shown = pagesShown(out, loss.losesIn, tick);
    std::vector<std::string> said = loss.said;
    if (!said.empty() && said.front() == "...") {
      said.erase(said.begin());
      if (shown.size() > said.size()) shown.erase(shown.begin(), shown.end() - std::ptrdiff_t(said.size()));
    }
    EXPECT_EQ(shown, said);
  }
  // The scene shown on the last state line before `tick`.
  static std::string sceneBefore(const RunnerLines& out, int tick) {
    std::string scene;
    for (const auto& [t, j] : out.states())
      if (t < tick) scene = j["scene"];
    return scene;
  }
  // The first tick at or after `from` that shows `sceneFile`, or -1.
  static int firstTickIn(const RunnerLines& out, const std::string& sceneFile, int from) {
    for (const auto& [t, j] : out.states())
      if (t >= from && j["scene"] == sceneFile) return t;
    return -1;
  }
};

// ---- Offences: the punishment yard, then the market place ---------------------------------

// The rows of the two palace wings: the guards of either wing seize him the same
// four ways while the wine has not calmed them (shared flag 1 is 0 in every save).
constexpr int kPatrolRow = 12, kSergeantRow = 13;
const std::string kPatrolRowText = std::to_string(kPatrolRow), kSergeantRowText = std::to_string(kSergeantRow);
const std::vector<int32_t> kInThePalace = {kKerchief, kTar, kSilverKey, kMoney, kHeavyKey};
constexpr const char* kCall = "GUARD: \"Hey, you!  What are you";
constexpr const char* kSeize = "GUARD: \"I warned you!  Seize him!\"";
constexpr const char* kBribing = "GUARD: \"What's this?!  Bribing!\"";
// The wing's words for a hero who has heard the call, the countdown far from its
// end: nothing but the patrol can take him for a good while.
std::vector<Word> longCountdown(story::SceneId wing) { return {{wing, 0, 40}, {wing, 1, 1}}; }
// The sergeant's call read, then `event`.
std::vector<Event> then(const std::string& event) { return {{40, "key Enter"}, {60, event}}; }

const Loss kOffences[] = {
    {.what = "the drinking house's guard finds no passport",
     .savedIn = story::kSz05, .from = 3, .items = {kKerchief, kDisk, kMoney},
     .play = {{30, "act hand 2"}},  // in at the drinking house's door
     .losesIn = "SZ06.SZN",
     .said = {"GUARD: \"Stop right there, stranger!", "NED: \"Papers?  I... er... left them",
              "GUARD: \"No passport?  A tramp in the"},
     .kept = {kKerchief, kDisk, kMoney}},
    {.what = "a hand on the town gate's alarm bell",
     .savedIn = story::kSz07, .from = 3, .items = {kKerchief, kDisk, kPassport, kMoney},
     .play = {{30, "act hand 3"}},
     .losesIn = "SZ07.SZN", .said = {"GUARDS: \"Alarm!  Who rang the bell?"},
     .kept = {kKerchief, kDisk, kPassport, kMoney}},
    {.what = "through the bribed grid to the inner watch",
     .savedIn = story::kSz07, .from = 3, .items = {kKerchief, kDisk, kPassport, kMoney},
     // the money for the guard, then the walk verb and up the bridge into the gateway
     .play = {{30, "give 24 7"}, {200, "key Enter"}, {220, "key Esc"}, {260, "key F7"}, {300, "click 176 110"}},
     .losesIn = "SZ07.SZN",
     .said = {"GUARD: \"That's better.  Pass and be", "WATCHMAN: \"And who let you in?  No"},
     .kept = {kKerchief, kDisk, kPassport}},
    {.what = "the left wing's suspicion runs out", .savedIn = story::kSz17, .from = 10, .items = kInThePalace,
     .play = {}, .losesIn = "SZ17.SZN",
     .said = {kCall, "GUARD: \"Still hanging about?  Clear", "GUARD: \"Last warning, stranger!  One", kSeize},
     .kept = kInThePalace},
    {.what = "the right wing's suspicion runs out", .savedIn = story::kSz18, .from = 10, .items = kInThePalace,
     .play = {}, .losesIn = "SZ18.SZN",
     .said = {kCall, "GUARD: \"Still hanging about?  Clear", "GUARD: \"Last warning, stranger!  One", kSeize},
     .kept = kInThePalace},
    {.what = "the left wing's patrol walks into him", .savedIn = story::kSz17, .from = 10, .items = kInThePalace,
     .play = {}, .losesIn = "SZ17.SZN", .said = {kSeize}, .kept = kInThePalace,
     .words = longCountdown(story::kSz17), .heroX = 148, .heroY = 122},  // in the patrol's way
    {.what = "the right wing's patrol walks into him", .savedIn = story::kSz18, .from = 10, .items = kInThePalace,
     .play = {}, .losesIn = "SZ18.SZN", .said = {kSeize}, .kept = kInThePalace,
     .words = longCountdown(story::kSz18), .heroX = 148, .heroY = 122},
    {.what = "a hand on the left wing's patrol", .savedIn = story::kSz17, .from = 10, .items = kInThePalace,
     .play = then("act hand " + kPatrolRowText), .losesIn = "SZ17.SZN", .said = {kCall, kSeize},
     .kept = kInThePalace},
    {.what = "a hand on the right wing's sergeant", .savedIn = story::kSz18, .from = 10, .items = kInThePalace,
     .play = then("act hand " + kSergeantRowText), .losesIn = "SZ18.SZN", .said = {kCall, kSeize},
     .kept = kInThePalace},
    {.what = "money offered to the left wing's sergeant", .savedIn = story::kSz17, .from = 10,
     .items = kInThePalace, .play = then("give 24 " + kSergeantRowText), .losesIn = "SZ17.SZN",
     .said = {kCall, kBribing, kSeize}, .kept = kInThePalace},  // refused, the money stays his
    {.what = "the heavy key offered to the right wing's patrol", .savedIn = story::kSz18, .from = 10,
     .items = kInThePalace, .play = then("give 18 " + kPatrolRowText), .losesIn = "SZ18.SZN",
     .said = {kCall, kBribing, kSeize}, .kept = kInThePalace},
    {.what = "a second word with the cellar's sleeping guard",
     .savedIn = story::kSz20, .from = 17, .items = {kKerchief, kWine, kMoney},
     .play = {{30, "act talk 7"}, {300, "key Enter"}, {320, "act talk 7"}},
     .losesIn = "SZ20.SZN",
     .said = {"He is fast asleep.  Better not wake him.", "CELLAR GUARD: \"Who's there?  A thief in"},
     .kept = {kKerchief, kWine, kMoney}},
    {.what = "into the Tsar's door before the clerk is paid",
     .savedIn = story::kSz27, .from = 26, .items = {kKerchief, kGold, kTar, kHeavyKey, kPresent},
     .play = {{30, "key Right"}},
     .losesIn = "SZ27.SZN", .said = {"CLERK: \"Write it down: for forcing"},
     .kept = {kKerchief, kGold, kTar, kHeavyKey, kPresent}},
    // The list opens once the Tsar has asked; the first Enter that reaches it takes
    // the first name, which is not hers in a game of this seed.
    {.what = "a wrong name for the Tsar",
     .savedIn = story::kSz29, .from = 27, .items = {kKerchief, kTar, kHeavyKey, kRing, kPresent, kStringKey},
     .play = {},
     .losesIn = "SZ29.SZN", .said = {"...", "TSAR: \"You are wrong, my lad."},
     .kept = {kKerchief, kTar, kHeavyKey, kRing, kPresent, kStringKey},
     .words = {{story::kSz29, 0, 0}},  // the question comes soon
     .ticks = 2400, .seed = 4},
};

TEST_F(Losses, EveryOffenceEndsInThePunishmentYardThenTheMarketPlaceWithEveryItemKept) {
  for (const Loss& loss : kOffences) {
    SCOPED_TRACE(loss.what);
    const RunnerLines out = play(loss);
    ASSERT_NE(out.state(20), nullptr);
    EXPECT_EQ(heldBy(*out.state(20)), sorted(loss.items)) << "the saved game restored";
    const int yard = firstTickIn(out, "SZ16A.SZN", 20);
    ASSERT_GT(yard, 0) << "never taken to the punishment yard; last in " << out.last()["scene"];
    EXPECT_EQ(sceneBefore(out, yard), loss.losesIn);
    expectSaid(loss, out, yard);
    EXPECT_EQ(out.word(loss.ticks, kYardCameFrom), numberOf(loss.losesIn)) << "the edict for where he was";
    EXPECT_EQ(heldBy(*out.state(yard)), sorted(loss.kept)) << "in the yard";
    const int market = firstTickIn(out, "SZ03.SZN", yard);
    ASSERT_GT(market, 0) << "never sent on to the market place";
    EXPECT_EQ(heldBy(*out.state(market)), sorted(loss.kept)) << "at the market place";
    const nlohmann::json& after = out.last();
    EXPECT_EQ(after["scene"], "SZ03.SZN");
    EXPECT_EQ(after["hero"], (nlohmann::json{{"x", 144}, {"y", 138}, {"area", 0}, {"facing", 0}}));
  }
}

// ---- Captures: the dungeon ------------------------------------------------------------------

const Loss kCaptures[] = {
    {.what = "caught on the backyard's balcony trellis",
     .savedIn = story::kSz16, .from = 10, .items = {kKerchief, kSilverKey, kChestKey, kMoney},
     .play = {{30, "act hand 2"}},
     .losesIn = "SZ16.SZN", .said = {"Ned climbs the trellis...", "GUARDS: \"A thief at the Princess's"},
     .kept = {kKerchief, kSilverKey, kChestKey, kMoney}},
    {.what = "the cellar's great casks tasted",
     .savedIn = story::kSz20, .from = 17, .items = {kTar, kSilverKey, kMoney, kWine},
     .play = {{30, "act hand 2"}},
     .losesIn = "SZ20.SZN",
     .said = {"Ned turns a tap... Mmm!  And another one... hic!", "CELLAR GUARD: \"Sentinels!!!"},
     .kept = {kTar, kSilverKey, kMoney, kWine}},
    {.what = "the Tsar's dinner eaten",
     .savedIn = story::kSz25, .from = 24, .items = {kKerchief, kTar, kHeavyKey, kMoney},
     .play = {{30, "act hand 2"}},
     .losesIn = "SZ25.SZN", .said = {"Ned can't resist and bites into a pie..."},
     .kept = {kKerchief, kTar, kHeavyKey, kMoney}},
};

TEST_F(Losses, EveryCaptureEndsInTheDungeonWithEveryItemKept) {
  for (const Loss& loss : kCaptures) {
    SCOPED_TRACE(loss.what);
    const RunnerLines out = play(loss);
    ASSERT_NE(out.state(20), nullptr);
    EXPECT_EQ(heldBy(*out.state(20)), sorted(loss.items)) << "the saved game restored";
    const int dungeon = firstTickIn(out, "SZ21.SZN", 20);
    ASSERT_GT(dungeon, 0) << "never thrown into the dungeon";
    EXPECT_EQ(sceneBefore(out, dungeon), loss.losesIn);
    expectSaid(loss, out, dungeon);
    const nlohmann::json& last = out.last();
    EXPECT_EQ(last["scene"], "SZ21.SZN") << "he stays there until he gets out himself";
    EXPECT_EQ(heldBy(last), sorted(loss.kept));
  }
}

// ---- A dead end, and the start-over that ends it -------------------------------------------

// The beggar keeps whatever he is given. Given the milk before the snake is fed,
// the game cannot be won: the pot on the drinking house's table was the only one,
// and the snake lets nobody on without food. A fall into the chasm starts the
// story over, and with it the town: the merchant buys the watch again, Andron
// sells another passport, the guard of the drinking house asks for it again, and
// the milk stands on the table again.
TEST_F(Losses, TheMilkGivenToTheBeggarIsADeadEndUntilAFallStartsTheStoryOver) {
  // On the way from the barn to the boy's yard (the walkthrough's step 13), with
  // everything done in the town so far.
  enter(story::kSz05, 3);
  const std::vector<Word> town = {
      {story::kSz04, 0, 1}, {story::kSz04, 1, 1}, {story::kSz04, 2, -1}, {story::kSz04, 3, 1},  // the old woman, the bag
      {story::kSz04, 4, 1},                                                                     // the barn door forced
      {story::kSz06, 0, 1}, {story::kSz06, 1, 1}, {story::kSz06, 2, 1},  // the knife, the milk, the passport seen
      {story::kSz07, 0, 1}, {story::kSz07, 1, 1}, {story::kSz07, 2, 1}, {story::kSz07, 3, 1},  // passport, watch
      {story::kSz08, 0, 3}, {story::kSz08, 1, 1},                         // the rope, a board, the shaft
  };
  for (const Word& w : town) setAreaWord(w.scene, w.index, w.value);
  common::writeLe32(scene::saveRecord().globalFlags + 8, 1);  // the cat let out of the bag
  holdExactly({kKerchief, kMilk, kBoard, kRope, kSilverKey});
  saveForReplay("dead end");
  leave();

  const int milkWord = wordOffset(story::kSz06, 1), passportSold = wordOffset(story::kSz07, 1),
            boardWord = wordOffset(story::kSz11, 0), snakeWord = wordOffset(story::kSz14, 0);
  const auto words = [&](Script& s, int tick) {
    for (int offset : {milkWord, passportSold, boardWord, snakeWord}) s.add(tick, "word " + std::to_string(offset));
  };
  Script s;
  testsupport::restoreGame(s, 1);
  // The milk for the beggar; in at the drinking house: the table is bare.
  s.add(30, "give 5 4").add(200, "state").add(300, "key Enter");
  s.add(320, "act hand 2").add(600, "act look 3").add(680, "state").add(700, "key Enter");
  words(s, 700);
  // Out by the street door, through the market place and the lane into the barn,
  // and down its shaft.
  s.add(720, "key Esc").add(755, "click 304 54").add(795, "click 290 190");
  s.add(1050, "key Right").add(1200, "key Right").add(1400, "act hand 3").add(1650, "act hand 4");
  s.add(1790, "state");
  // The board across the chasm, over it into the labyrinth; the snake wants food,
  // and a doorway leads round in a circle.
  s.add(1800, "give 11 2").add(1975, "key Enter");
  s.add(1985, "key Esc").add(2020, "click 304 54").add(2060, "click 250 190").add(2240, "key Right");
  s.add(2480, "state").add(2490, "act talk 4").add(2780, "state").add(2770, "key Enter").add(2790, "key Enter");
  s.add(2810, "key Esc").add(2845, "click 304 54").add(2885, "click 94 146");
  s.add(2950, "state").add(2960, "key Enter");
  words(s, 2960);
  // Back up the sloping passage; the board taken back, and a step into the chasm.
  s.add(2970, "key Esc").add(3005, "click 304 54").add(3045, "click 2 200").add(3200, "key Left");
  s.add(3300, "state").add(3350, "act hand 2").add(3470, "state").add(3480, "key Enter");
  s.add(3500, "key Left").add(3520, "state").add(3530, "key Enter");
  s.add(3545, "state");
  words(s, 3545);
  // The story again: the watch for money, the money for a passport, the guard's
  // check, and the milk on the table.
  s.add(3550, "key Up").add(3620, "give 2 8").add(3830, "state");
  s.add(3820, "key Enter").add(3840, "key Enter").add(3850, "key Enter");
  s.add(3870, "give 24 6").add(4060, "state").add(4070, "key Enter").add(4080, "key Enter");
  s.add(4100, "key Down").add(4230, "key Left").add(4340, "act hand 2");
  s.add(4555, "state").add(4560, "key Enter").add(4580, "key Enter").add(4600, "key Enter");
  s.add(4620, "act look 3").add(4700, "state").add(4800, "key Enter");
  s.add(4820, "act hand 5").add(5000, "state");
  words(s, 5000);
  const auto r = replay(s, startOf(story::kSz05));
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  const auto at = [&out](int tick) -> const nlohmann::json& {
    static const nlohmann::json none = nlohmann::json::object(
        {{"scene", ""}, {"text", nullptr}, {"inventory", nlohmann::json::array()}, {"quickItem", 0}, {"itemFlag", 0},
         {"pointerMode", 0}, {"flags", nullptr}});
    const nlohmann::json* state = out.state(tick);
    EXPECT_NE(state, nullptr) << "no state at tick " << tick;
    return state ? *state : none;
  };
  const auto word = [&out](int tick, int offset) { return out.word(tick, offset).value_or(-9999); };
  using Items = std::vector<int32_t>;

  // The dead end.
  EXPECT_EQ(at(200)["text"][1], " BEGGAR:") << "he takes the milk";
  EXPECT_EQ(heldBy(at(200)), (Items{kKerchief, kBoard, kRope, kSilverKey}));
  EXPECT_EQ(at(680)["scene"], "SZ06.SZN");
  EXPECT_EQ(at(680)["text"][1], "A table with a crust of bread") << "no milk to be had here again";
  EXPECT_EQ(word(700, milkWord), 1);
  EXPECT_EQ(at(1790)["scene"], "SZ11.SZN");
  EXPECT_EQ(at(2480)["scene"], "SZ14.SZN");
  EXPECT_EQ(at(2780)["text"][1], " SNAKE:");
  EXPECT_EQ(at(2950)["scene"], "SZ14.SZN");
  EXPECT_EQ(at(2950)["text"][1], "Ned has walked in a circle.") << "unfed, the snake lets nobody on";
  EXPECT_EQ(word(2960, snakeWord) & 1, 0) << "not fed";
  EXPECT_EQ(word(2960, boardWord), 1) << "the board across the chasm";
  EXPECT_EQ(heldBy(at(2950)), (Items{kKerchief, kRope, kSilverKey})) << "no food left to give";
  EXPECT_EQ(at(3300)["scene"], "SZ11.SZN");
  EXPECT_EQ(heldBy(at(3470)), (Items{kKerchief, kBoard, kRope, kSilverKey})) << "the board taken back";
  EXPECT_EQ(at(3520)["text"][1], "Some time later the") << "the fall";

  // The start-over: the first three items, the shared flags and the scenes' words
  // cleared.
  const nlohmann::json& again = at(3545);
  EXPECT_EQ(again["scene"], "SZ03.SZN");
  EXPECT_EQ(heldBy(again), (Items{kKerchief, kWatch, kDisk}));
  EXPECT_EQ(again["flags"], (nlohmann::json{0, 0, 0, 0})) << "the cat's flag cleared too";
  for (int offset : {milkWord, passportSold, boardWord, snakeWord})
    EXPECT_EQ(word(3545, offset), 0) << "story-state word " << offset;

  // And the town plays again up to the milk.
  EXPECT_EQ(at(3830)["text"][1], " MERCHANT:");
  EXPECT_EQ(heldBy(at(3830)), (Items{kKerchief, kDisk, kMoney})) << "the watch sold again";
  EXPECT_EQ(at(4060)["text"][1], " ANDRON:");
  EXPECT_EQ(heldBy(at(4060)), (Items{kKerchief, kDisk, kPassport})) << "another passport";
  EXPECT_EQ(at(4555)["scene"], "SZ06.SZN");
  EXPECT_EQ(at(4555)["text"][1], " GUARD:") << "the guard asks for papers again";
  EXPECT_EQ(at(4700)["text"][1], "A table with a pot of milk on") << "the milk is back";
  EXPECT_EQ(heldBy(at(5000)), (Items{kKerchief, kDisk, kMilk, kPassport})) << "and taken";
  EXPECT_EQ(word(5000, milkWord), 1);
}

}  // namespace
