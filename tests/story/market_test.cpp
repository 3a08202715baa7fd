// The market place: its script entered through the real game scene with the
// built data (unit tests), and the real program played headless (replays).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "actors/barrier.h"
#include "actors/commands.h"
#include "actors/hero.h"
#include "common/instance.h"
#include "resources/resource_manager.h"
#include "support/scene_fixture.h"
#include "story/hero_setup.h"
#include "story/scenes.h"
#include "support/replay.h"

using namespace scenetest;
using testsupport::jsonField;
using testsupport::runReplay;

namespace {

constexpr int kMarketArea = 7036;
constexpr int kKatherineRow = 6;
constexpr int kKatherineSlot = 1;

std::string dataDirectory() {
  const std::string binary = KALIVERA_BINARY;
  return binary.substr(0, binary.rfind('/') + 1);
}

class MarketTest : public SceneFixture {
 protected:
  MarketTest() : resources_(dataDirectory()) {
    scene::engineLinks() = scene::realEngineLinks();
    story::loadHeroFromTitleVolume();
  }
  // The market frees what it loaded, as when the next scene is entered.
  ~MarketTest() override { story::endRun(); }

  // Enters the market as if the hero came from scene `previous`.
  void enter(int32_t previous, int32_t restored = 0) {
    scene::sceneControl().sceneNumber = previous;
    scene::sceneControl().restored = restored;
    stack_->push(&market_);
  }
  int32_t word(int offset) const { return common::readLe32s(stack_->storyState() + offset); }
  void setWord(int offset, int32_t v) { common::writeLe32(stack_->storyState() + offset, uint32_t(v)); }
  int32_t area(int i) const { return word(kMarketArea + 4 * i); }
  actors::ActorStateView hero() const { return actors::heroActor()->view(); }
  actors::ActorStateView katherine() const {
    return actors::ActorStateView(stack_->storyState() + 1000 * kKatherineSlot);
  }
  // Runs a handler the way the engine does, inside the scene's update (where the
  // scripts' requests reach it).
  template <typename F>
  void act(F handler) {
    static std::function<void()> pending;
    pending = handler;
    market_.schedule([]() -> int32_t {
      pending();
      return 0;
    }, 1);
    stack_->tick();
  }
  // The sound and page count of the text the last handler asked for, once shown.
  std::string spoken() {
    for (int i = 0; i < 3 && !market_.textBox(); ++i) stack_->tick();
    scene::TextBox* box = market_.textBox();
    return box && box->pageCount() > 0 ? box->sound() + "/" + std::to_string(box->pageCount()) : "(nothing)";
  }
  void closeText() {
    for (int i = 0; i < 6 && market_.textBox() && market_.textBox()->pageCount() > 0; ++i) {
      press(*stack_, platform::kVkReturn);
      stack_->tick();
    }
  }
  bool has(int32_t item) { return scene::hasItem(item) != 0; }
  // How many places hold the item: the inventory's cells, the panel's quick item
  // and the pointer.
  int copies(int32_t item) {
    int n = (panel_->quickItem() == item) + (pointer_->heldItem() == item);
    for (int c = 0; c < scene::kInventoryColumns; ++c)
      for (int r = 0; r < scene::kInventoryRows; ++r) n += inventory_->cell(c, r).item == item;
    return n;
  }
  const scene::ItemHandler* itemColumn(int32_t item) const { return scene::scriptServices().items[item - 1]; }

  resources::ResourceManager resources_;
  scene::GameScene market_{"BEGIN.VOL", "SZ03.SZN", story::startSz03};
};

TEST_F(MarketTest, TheHeroArrivesAtTheEdgeHeCameThrough) {
  struct Case {
    int32_t previous;
    int32_t x, y, facing;
  } cases[] = {
      {4, 300, 138, 6},   // the side street: the right side, facing left
      {5, 0, 138, 2},     // the drinking-house street: the left side, facing right
      {7, 172, 138, 4},   // the town gate: the far side, facing down
      {2, 144, 138, 0},   // the end of the opening
      {32, 144, 138, 0},  // the punishment yard
      {31, 144, 138, 0},  // a start-over after the fire passage
  };
  for (const Case& c : cases) {
    hero().setX(77);
    hero().setFrame(3);
    enter(c.previous);
    EXPECT_EQ(hero().x(), c.x) << "from scene " << c.previous;
    EXPECT_EQ(hero().y(), c.y) << "from scene " << c.previous;
    EXPECT_EQ(hero().facing(), c.facing) << "from scene " << c.previous;
    EXPECT_EQ(hero().spriteSet(), c.facing) << "from scene " << c.previous;
    EXPECT_EQ(hero().frame(), 0) << "from scene " << c.previous;
    EXPECT_EQ(hero().area(), 0);
    EXPECT_EQ(scene::sceneControl().sceneNumber, 3);
    stack_->pop();
  }
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(MarketTest, AFreshEntryPlacesKatherineOffScreenAndStartsTheCountdown) {
  setWord(kMarketArea + 8, 1);                  // the letter was given on an earlier visit
  katherine().setX(40);
  enter(2);
  EXPECT_EQ(area(2), 0);
  EXPECT_EQ(katherine().x(), 360);
  EXPECT_EQ(katherine().y(), 260);
  EXPECT_EQ(katherine().scratch(), 0x9F00);
  EXPECT_EQ(katherine().defaultResult(), 6);
  // Set to 1 + random(100), then counted down once at once by the appearance routine.
  EXPECT_GE(area(1), 0);
  EXPECT_LE(area(1), 100);
  // The hero and Katherine stand behind the square and the gate, before the stall.
  const actors::LayerList& list = actors::layerList();
  ASSERT_EQ(list.count(), 7);
  const int heroAt = list.indexOf(actors::heroActor());
  EXPECT_TRUE(heroAt == 2 || heroAt == 3) << heroAt;
  for (int i = 0; i < 7; ++i) {
    if (i == 2 || i == 3) EXPECT_NE(list.entries[i]->state, nullptr) << "entry " << i << " is a character";
    else EXPECT_EQ(list.entries[i]->state, nullptr) << "entry " << i << " is a layer";
  }
}

TEST_F(MarketTest, ARestoredEntryLeavesTheHeroKatherineAndTheCountdownAlone) {
  enter(2);
  stack_->pop();
  hero().setX(212);
  hero().setY(120);
  katherine().setX(100);
  setWord(kMarketArea + 4, 17);
  setWord(kMarketArea + 8, 1);
  enter(5, 1);
  EXPECT_EQ(hero().x(), 212);
  EXPECT_EQ(hero().y(), 120);
  EXPECT_EQ(katherine().x(), 100);
  EXPECT_EQ(area(2), 1);
  EXPECT_EQ(area(1), 17);  // the letter stops the countdown
}

TEST_F(MarketTest, KatherineSetsOffOnceOnOneOfHerTwoRoutesWhenTheCountdownRunsOut) {
  enter(2);
  setWord(kMarketArea + 4, 2);
  given().clear();
  for (int i = 0; i < 40; ++i) stack_->tick();
  ASSERT_EQ(given().size(), 1u);
  const GivenCommand& g = given()[0];
  EXPECT_EQ(g.opcode, actors::CmdRoute);
  EXPECT_EQ(g.level, 7);
  ASSERT_GE(g.block.size(), 6u);
  const bool rightToLeft = g.block[3] == 0 && g.block[5] == 6 && g.block[6] == 352 && g.block[7] == 120;
  const bool leftToRight = g.block[3] == 1 && g.block[5] == 8 && g.block[6] == -32 && g.block[7] == 128;
  EXPECT_TRUE(rightToLeft || leftToRight);
  EXPECT_EQ(g.block[4], 2);  // parked at the end
  EXPECT_EQ(area(1), -1);
  for (int i = 0; i < 40; ++i) stack_->tick();
  EXPECT_EQ(given().size(), 1u) << "she crosses at most once a visit";
}

TEST_F(MarketTest, TheLetterStopsTheCountdown) {
  enter(2);
  setWord(kMarketArea + 4, 2);
  setWord(kMarketArea + 8, 1);
  given().clear();
  for (int i = 0; i < 40; ++i) stack_->tick();
  EXPECT_TRUE(given().empty());
  EXPECT_EQ(area(1), 2);
}

TEST_F(MarketTest, KatherinesSceneRoutinesPlaceAndParkHer) {
  enter(2);
  const scene::SceneEngineTable& engine = scene::sceneEngineTable();
  ASSERT_EQ(engine.routineCount, 3);
  actors::Actor* girl = actors::layerList().entries[3] == actors::heroActor() ? actors::layerList().entries[2]
                                                                                : actors::layerList().entries[3];
  uint8_t record[16] = {};
  struct Case {
    int index;
    int32_t x, y;
  } cases[] = {{0, 352, 120}, {1, -32, 128}, {2, 360, 260}};
  for (const Case& c : cases) {
    katherine().setScratch(0x4000 | 0x0100);
    EXPECT_EQ(engine.routines[c.index](girl, 0, 0, record), actors::kResultDone);
    EXPECT_EQ(katherine().x(), c.x) << "routine " << c.index;
    EXPECT_EQ(katherine().y(), c.y) << "routine " << c.index;
    EXPECT_EQ(katherine().scratch(), c.index == 2 ? 0x0100 : 0x4100) << "routine " << c.index;
  }
}

TEST_F(MarketTest, TalkingTwiceGivesTheIntroductionThenTheShortDialogue) {
  enter(2);
  const auto talk = [] { scene::scriptServices().talk[kKatherineRow](); };
  act(talk);
  EXPECT_EQ(spoken(), "sz03s01.wav/2");
  EXPECT_EQ(area(0), 1);
  closeText();
  act(talk);
  EXPECT_EQ(spoken(), "sz03s03.wav/2");
  closeText();
  // The introduction is heard once per game, even after leaving and coming back.
  stack_->pop();
  enter(4);
  act(talk);
  EXPECT_EQ(spoken(), "sz03s03.wav/2");
}

TEST_F(MarketTest, GivingTheLetterTakesItAndGivesTheAppleAndTheReplyOnce) {
  enter(2);
  scene::giveItem(25);
  ASSERT_TRUE(has(25));
  act([this] { itemColumn(25)[kKatherineRow](150, 140, 25); });
  EXPECT_EQ(spoken(), "sz03s02.wav/2");
  closeText();
  EXPECT_FALSE(has(25));
  EXPECT_EQ(copies(25), 0);
  EXPECT_EQ(copies(10), 1);
  EXPECT_EQ(copies(26), 1);
  EXPECT_EQ(area(2), 1);
  // The talk afterwards is still the introduction: the two are independent.
  act([] { scene::scriptServices().talk[kKatherineRow](); });
  EXPECT_EQ(spoken(), "sz03s01.wav/2");
}

TEST_F(MarketTest, AnyOtherItemIsRefusedAndChangesNothing) {
  enter(2);
  for (int32_t item : {1, 2, 3, 10, 26}) {
    scene::giveItem(item);
    act([this, item] { itemColumn(item)[kKatherineRow](150, 140, item); });
    EXPECT_EQ(spoken(), "sz03s04.wav/1") << "item " << item;
    closeText();
    EXPECT_TRUE(has(item)) << "item " << item;
    EXPECT_EQ(area(2), 0);
  }
  EXPECT_FALSE(has(25));
}

TEST_F(MarketTest, LookingDescribesTheSquareTheStallAndTheGirl) {
  enter(2);
  const std::map<int, std::string> expected = {
      {1, "sz03l01.wav/1"}, {2, "sz03l01.wav/1"}, {3, "sz03l03.wav/1"},
      {4, "sz03l03.wav/1"}, {5, "sz03l03.wav/1"}, {6, "sz03l02.wav/1"},
  };
  for (const auto& [row, sound] : expected) {
    act([row = row] { scene::scriptServices().look[row](); });
    EXPECT_EQ(spoken(), sound) << "row " << row;
    closeText();
  }
}

TEST_F(MarketTest, HandAndTalkElsewhereAreRefusedAndHandOnKatherineIsRebuffed) {
  enter(2);
  const scene::ScriptServices& services = scene::scriptServices();
  for (int row = 0; row <= kKatherineRow; ++row) {
    for (const scene::VerbColumn column : {services.hand, services.talk}) {
      if (row == kKatherineRow && column == services.talk) continue;  // her dialogue, above
      act([column, row] { column[row](); });
      const std::string said = spoken();
      closeText();
      if (row == kKatherineRow) {
        EXPECT_EQ(said, "/1") << "a rebuff (they have no sound)";
      } else {
        EXPECT_TRUE(std::regex_match(said, std::regex("no0[0-3]\\.wav/1"))) << "row " << row << ": " << said;
      }
    }
  }
  EXPECT_EQ(area(0), 0);
}

TEST_F(MarketTest, TheThreeSidesLeadOnAndTheFrontEdgesOnlyBlock) {
  enter(2);
  const actors::BarrierList edges = actors::heroControl().barriers[0];
  ASSERT_NE(edges, nullptr);
  struct Case {
    const char* volume;
    const char* sceneFile;
  } cases[] = {{"BEGIN.VOL", "SZ05.SZN"}, {"RES00.VOL", "SZ07.SZN"}, {"BEGIN.VOL", "SZ04.SZN"},
               {"BEGIN.VOL", "SZ03.SZN"}, {"BEGIN.VOL", "SZ03.SZN"}};
  for (int i = 0; i < 5; ++i) {
    scene::sceneControl().names = {"BEGIN.VOL", "SZ03.SZN"};
    scene::sceneControl().requestFlags[0] = 0;
    ASSERT_NE(edges[i], nullptr);
    EXPECT_EQ(edges[i]->routine(), 1) << "edge " << i;
    EXPECT_STREQ(scene::sceneControl().names.volume, cases[i].volume) << "edge " << i;
    EXPECT_STREQ(scene::sceneControl().names.sceneFile, cases[i].sceneFile) << "edge " << i;
    EXPECT_EQ(scene::sceneControl().requestFlags[0] != 0, i < 3) << "edge " << i;
    EXPECT_EQ(edges[i]->solid != 0, i >= 3) << "edge " << i;
  }
  EXPECT_EQ(edges[5], nullptr);
}

}  // namespace

// ---- The real program ------------------------------------------------------------

namespace {

// Values of the `word` lines, by tick and offset.
std::map<std::pair<int, int>, int> words(const testsupport::ReplayResult& r) {
  std::map<std::pair<int, int>, int> out;
  for (const std::string& line : r.lines)
    if (!jsonField(line, "offset").empty())
      out[{std::stoi(jsonField(line, "tick")), std::stoi(jsonField(line, "offset"))}] =
          std::stoi(jsonField(line, "value"));
  return out;
}

std::string stateAt(const testsupport::ReplayResult& r, int tick) {
  for (const std::string& line : r.lines)
    if (jsonField(line, "tick") == std::to_string(tick) && !jsonField(line, "scene").empty()) return line;
  return "";
}

}  // namespace

TEST(MarketReplay, EachSideLeadsToItsSceneAndTheSideStreetLeadsBackToTheRightEdge) {
  struct Case {
    const char* key;
    const char* volume;
    const char* scene;
  } cases[] = {{"Right", "\"BEGIN.VOL\"", "\"SZ04.SZN\""},
               {"Left", "\"BEGIN.VOL\"", "\"SZ05.SZN\""},
               {"Up", "\"RES00.VOL\"", "\"SZ07.SZN\""}};
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    const auto r = runReplay(dir, std::string("1 key ") + c.key + "\n300 state\n",
                             "--seed 3 --start-scene BEGIN.VOL/SZ03.SZN");
    ASSERT_EQ(r.exitCode, 0);
    const std::string s = stateAt(r, 300);
    EXPECT_EQ(jsonField(s, "volume"), c.volume) << c.key << ": " << s;
    EXPECT_EQ(jsonField(s, "scene"), c.scene) << c.key << ": " << s;
  }
  // Out through the right side and back: he comes in at the right edge, facing left.
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "1 key Right\n300 key Left\n600 state\n", "--seed 3 --start-scene BEGIN.VOL/SZ03.SZN");
  ASSERT_EQ(r.exitCode, 0);
  const std::string s = stateAt(r, 600);
  EXPECT_EQ(jsonField(s, "scene"), "\"SZ03.SZN\"") << s;
  EXPECT_EQ(jsonField(s, "hero"), "{\"x\":300,\"y\":138,\"area\":0,\"facing\":6}") << s;
}

TEST(MarketReplay, ARestoredGamePutsKatherineBackOnHerRoute) {
  // With this seed she sets off at once from the left. The game is saved (F4)
  // while she crosses, she walks on and is parked off the screen, and the save
  // is restored (F5): she is back where she was and walks on to the right.
  testsupport::TempDir dir;
  const auto r = runReplay(dir,
                           "250 key F4\n260 key Enter\n270 text market\n280 key Enter\n290 key Enter\n"
                           "300 word 1024\n300 word 1028\n300 word 7040\n"
                           "800 word 1024\n800 word 1028\n"
                           "810 key F5\n820 key Enter\n830 key Enter\n840 key Enter\n"
                           "845 state\n845 word 1024\n845 word 1028\n845 word 7040\n"
                           "950 word 1024\n1400 word 1024\n1400 word 1028\n",
                           "--seed 7 --start-scene BEGIN.VOL/SZ03.SZN");
  ASSERT_EQ(r.exitCode, 0);
  const auto all = words(r);
  const auto w = [&all](int tick, int offset) {
    const auto it = all.find({tick, offset});
    return it == all.end() ? -9999 : it->second;
  };
  const int savedX = w(300, 1024);
  ASSERT_GT(savedX, 0) << "she should be crossing the square when the game is saved";
  ASSERT_LT(savedX, 300);
  EXPECT_EQ(w(300, 7040), -1);
  EXPECT_EQ(w(800, 1024), 360) << "parked after her route";
  EXPECT_EQ(w(800, 1028), 260);
  EXPECT_EQ(jsonField(stateAt(r, 845), "scene"), "\"SZ03.SZN\"");
  EXPECT_LE(std::abs(w(845, 1024) - savedX), 8) << "restored near " << savedX;
  EXPECT_EQ(w(845, 1028), w(300, 1028));
  EXPECT_EQ(w(845, 7040), -1) << "the countdown is not started again";
  EXPECT_GT(w(950, 1024), w(845, 1024) + 16) << "she walks on";
  EXPECT_EQ(w(1400, 1024), 360) << "and is parked at the end of her route";
  EXPECT_EQ(w(1400, 1028), 260);
}

// The reviewed picture of the market place: Katherine crossing, Ned at his
// starting place. (The first palette of a run shows black until it is applied
// again, so the replay opens and closes the picture screen first.)
TEST(MarketReplay, TheMarketPlaceLooksAsReviewed) {
  const std::filesystem::path golden =
      std::filesystem::path(__FILE__).parent_path() / "golden" / "market.tga";
  std::ifstream in(golden, std::ios::binary);
  ASSERT_TRUE(in) << golden;
  const std::vector<uint8_t> expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "1 key Esc\n40 key F3\n120 click 300 20\n400 shot market.tga\n",
                           "--seed 7 --start-scene BEGIN.VOL/SZ03.SZN");
  ASSERT_EQ(r.exitCode, 0);
  const std::vector<uint8_t> shot = dir.read("market.tga");
  ASSERT_EQ(shot.size(), expected.size());
  constexpr size_t kPixels = 18 + 768;
  const bool samePalette = std::equal(shot.begin(), shot.begin() + kPixels, expected.begin());
  size_t differing = 0;
  for (size_t i = kPixels; i < shot.size(); ++i) differing += shot[i] != expected[i];
  if (!samePalette || differing) {
    std::ofstream(std::filesystem::current_path() / "market_fresh.tga", std::ios::binary)
        .write(reinterpret_cast<const char*>(shot.data()), std::streamsize(shot.size()));
  }
  EXPECT_TRUE(samePalette) << "the palette changed; the fresh shot is market_fresh.tga in the test's directory";
  EXPECT_EQ(differing, 0u) << "pixels differ; the fresh shot is market_fresh.tga in the test's directory";
}
