// The scene kit on a small scene of its own (painted layers, no data): what it
// builds from a scene's tables, its defaults, and its helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/barrier.h"
#include "actors/hero.h"
#include "actors/walk_areas.h"

#include <cmath>
#include "story/kit/scene_kit.h"
#include "support/scene_fixture.h"
#include "support/story_fixture.h"

using namespace scenetest;
namespace kit = story::kit;

namespace {

// ---- The test scene: a floor, a door of two frames, a crate to take ---------------

enum Word : int32_t { kDoorOpen, kCrateTaken, kCounter, kWordCount };
// Compile-time guard: the build stops unless story::wordsFit accepts kWordCount (3) words for
// scene kSz04, so every Word index used below has room in that scene's area.
static_assert(story::wordsFit(story::kSz04, kWordCount));

enum Layer : int { kFloorLayer, kDoorLayer, kCrateLayer, kLayerCount };
// One painted rectangle per layer, indexed by Layer; sizing the array by kLayerCount keeps the
// enum and the table the same length.
const kit::Layer kLayers[kLayerCount] = {
    {.painted = {0, 0, 320, 240}},
    {.painted = {100, 50, 20, 40}},
    {.painted = {200, 150, 10, 10}},
};

// A function-local static, because the handlers below must be plain functions with no captures;
// the fixture's constructor clears it so each test sees only its own calls.
std::vector<std::string>& log() {
  static std::vector<std::string> l;
  return l;
}
int32_t lookFloor() {
  log().push_back("look floor");
  return 0;
}
int32_t handDoor() {
  log().push_back("hand door");
  return 0;
}
int32_t ownHeroLook() {
  log().push_back("hero");
  return 0;
}
// The room's near-edge routine. Its result of 1 is what room[3]->routine() is expected to pass
// back, and "warning" is the only log entry DoorsAreWallsUntilTheirWordIsSet expects.
int32_t warning() {
  log().push_back("warning");
  return 1;
}

// Rows follow the hero's row 0 in order, so the floor becomes row 1 and the door row 2. The floor
// fills only the field after its target (look). The door leaves two fields empty and fills the
// fourth, which EmptyCellsAnswerWithTheDefaults reads back as hand[2].
const kit::Hotspot kHotspots[] = {
    {kit::layer(kFloorLayer), lookFloor},
    {kit::layer(kDoorLayer), {}, {}, handDoor},
};
// A kit::hero() target takes row 0 itself instead of adding a row. The floor therefore stays row 1
// and row 2 is left empty, as ASceneMayGiveTheHeroARowOfItsOwn checks.
const kit::Hotspot kHotspotsWithHero[] = {
    {kit::hero(), ownHeroLook},
    {kit::layer(kFloorLayer), lookFloor},
};

// Each vertex carries the routine for the edge running from it to the next vertex, and the last
// edge closes back to the first. For example, edge 1 runs from (0,100) to (300,100), giving length
// 300, sin 0, cos 1. Only kit::wall edges come out solid.
const kit::Vertex kRoom[] = {
    {0, 200, kit::exitTo<story::kSz03>},      // left: the market
    {0, 100, kit::wall},                      // far
    {300, 100, kit::doorInto<kDoorOpen, 1>},  // right: the door, into the closet
    {300, 200, warning},                      // near
};
const kit::Vertex kCloset[] = {{300, 160, kit::gateInto<0>}, {300, 120, kit::wall}, {340, 120, kit::wall},
                               {340, 160, kit::doorTo<kDoorOpen, story::kSz05>}};
// An area's place in this array is its number: the room is 0 and the closet is 1, which is what
// doorInto<kDoorOpen, 1> and gateInto<0> refer to.
const kit::WalkArea kAreas[] = {kRoom, kCloset};

// Rows match the previous scene's number held in sceneControl().sceneNumber. 3 picks the first row
// and 32 the second; 7 and 0 match neither and fall through to the kAnywhere row.
const kit::Entry kEntries[] = {
    {story::kSz03, 8, 150, 2},
    {story::kSz16a, 20, 160, 6},  // number 32, shared with the wedding
    {kit::kAnywhere, 120, 140, 4},
};

// These count calls to the scene's freshEntry and started hooks. The fixture zeroes them before
// each test.
int32_t g_fresh = 0, g_started = 0;
int32_t countFresh() {
  ++g_fresh;
  return 0;
}
int32_t countStarted() {
  ++g_started;
  return 0;
}

const kit::Scene kRoomScene{
    .id = story::kSz04,
    .layers = kLayers,
    .hotspots = kHotspots,
    .heroAreas = kAreas,
    .heroBehind = 1,
    .entries = kEntries,
    .freshEntry = countFresh,
    .started = countStarted,
};
// This is the mutable copy that startRoom hands to kit::start. Tests change its fields before
// entering, and the fixture reloads it from kRoomScene so no change carries over into the next
// test.
kit::Scene g_scene = kRoomScene;
void startRoom(scene::ScriptContext& context) { kit::start(context, g_scene); }

class KitTest : public SceneFixture {
 protected:
  KitTest() {
    log().clear();
    g_fresh = g_started = 0;
    g_scene = kRoomScene;
    // Points the engine's hero link at actors::heroActor before any entry, so the hotspot table's
    // row 0 can be compared against it.
    scene::engineLinks().heroActor = actors::heroActor;
  }
  // Sets the previous scene number and the restored flag that kit::start reads, then pushes room_,
  // which runs startRoom. Each call must be matched by stack_->pop() before the next one.
  void enter(int32_t previous, int32_t restored = 0) {
    scene::sceneControl().sceneNumber = previous;
    scene::sceneControl().restored = restored;
    stack_->push(&room_);
  }
  // Reads scene SZ04's word i straight from the story state, as a little-endian 32-bit value at
  // areaOffset + 4*i. For example, kCounter (2) is at areaOffset + 8.
  int32_t area(int i) const {
    return common::readLe32s(stack_->storyState() + story::kSceneSpecs[story::kSz04].areaOffset + 4 * i);
  }
  // Writes the same bytes that area() reads. This lets a test open the door without running any
  // scene code.
  void setArea(int i, int32_t v) {
    common::writeLe32(stack_->storyState() + story::kSceneSpecs[story::kSz04].areaOffset + 4 * i, uint32_t(v));
  }
  actors::ActorStateView hero() const { return actors::heroActor()->view(); }
  scene::GameScene room_{"BEGIN.VOL", "SZ04.SZN", startRoom};
};

TEST_F(KitTest, TheHeroIsPlacedByTheSceneHeCameFromOrTheDefaultRow) {
  struct Case {
    int32_t previous;
    int32_t x, y, facing;
  };
  // Each case is the previous scene's number followed by the x, y and facing expected from the
  // entry table.
  const Case cases[] = {{3, 8, 150, 2}, {32, 20, 160, 6}, {7, 120, 140, 4}, {0, 120, 140, 4}};
  for (const Case& c : cases) {
    enter(c.previous);
    EXPECT_EQ(hero().x(), c.x) << "from " << c.previous;
    EXPECT_EQ(hero().y(), c.y) << "from " << c.previous;
    EXPECT_EQ(hero().facing(), c.facing) << "from " << c.previous;
    EXPECT_EQ(hero().spriteSet(), c.facing);
    // Whatever number enter() stored, kit::start replaces it with the scene's own number taken
    // from its id.
    EXPECT_EQ(scene::sceneControl().sceneNumber, 4) << "the number comes from the scene table";
    stack_->pop();
  }
  // Every entry here is fresh (not restored), so the fresh hook and the started hook both run once
  // for each of the four cases.
  EXPECT_EQ(g_fresh, 4);
  EXPECT_EQ(g_started, 4);
}

TEST_F(KitTest, ARestoredEntryLeavesTheHeroAndTheWordsAndKeepsHisArea) {
  enter(3);
  stack_->pop();
  // The hero actor outlives the popped scene. Moving him here stands for the state a saved game
  // would bring back.
  hero().setX(200);
  hero().setArea(1);
  enter(3, 1);
  EXPECT_EQ(hero().x(), 200);
  EXPECT_EQ(hero().area(), 1);
  EXPECT_EQ(g_fresh, 1) << "a restore is not a fresh entry";
  stack_->pop();
  hero().setArea(9);  // a saved game holding an area the scene lacks
  enter(3, 1);
  // An area number beyond the scene's two areas falls back to area 0.
  EXPECT_EQ(hero().area(), 0);
}

TEST_F(KitTest, TheOutlinesBecomeClosedAreasWithTheirEdgeKinds) {
  enter(3);
  const actors::BarrierTable table = actors::heroControl().barriers;
  ASSERT_NE(table, nullptr);
  const actors::BarrierList room = actors::areaBarriers(table, 0), closet = actors::areaBarriers(table, 1);
  ASSERT_NE(room, nullptr);
  ASSERT_NE(closet, nullptr);
  // Only two outlines were given, so the table ends at area 2.
  EXPECT_EQ(actors::areaBarriers(table, 2), nullptr);
  // Each edge runs from its corner to the next; the last closes the outline.
  struct Case {
    int edge;
    int32_t x, y;
    float length, sin, cos;
    int32_t solid;
  };
  // Each case lists edge, x, y, length, sin, cos and solid. Edge 3, for instance, runs from
  // (300,200) back to (0,200): length 300, cos -1.
  const Case cases[] = {
      {0, 0, 200, 100, -1, 0, 0}, {1, 0, 100, 300, 0, 1, 1}, {2, 300, 100, 100, 1, 0, 0}, {3, 300, 200, 300, 0, -1, 0}};
  for (const Case& c : cases) {
    const actors::Barrier& b = *room[c.edge];
    EXPECT_EQ(b.x, c.x) << c.edge;
    EXPECT_EQ(b.y, c.y) << c.edge;
    EXPECT_FLOAT_EQ(b.length, c.length) << c.edge;
    EXPECT_FLOAT_EQ(b.sin, c.sin) << c.edge;
    EXPECT_FLOAT_EQ(b.cos, c.cos) << c.edge;
    EXPECT_EQ(b.solid, c.solid) << c.edge;
  }
  // A null entry ends each area's edge list.
  EXPECT_EQ(room[4], nullptr);
  // Inside lies on the right of every edge.
  for (int i = 0; i < 4; ++i) EXPECT_GT(room[i]->distance(150, 150), 0) << i;
}

// A door routine returns 1 whether or not its word is set; only its side effects reveal which case
// ran.
TEST_F(KitTest, DoorsAreWallsUntilTheirWordIsSet) {
  enter(3);
  const actors::BarrierList room = actors::areaBarriers(actors::heroControl().barriers, 0);
  const actors::BarrierList closet = actors::areaBarriers(actors::heroControl().barriers, 1);
  // Closed: the door stops him and nothing changes.
  EXPECT_EQ(room[2]->routine(), 1);
  EXPECT_EQ(hero().area(), 0);
  EXPECT_EQ(closet[3]->routine(), 1);
  EXPECT_EQ(scene::sceneControl().requestFlags[0], 0);
  // Open: through the door into the closet, and on to the next scene.
  setArea(kDoorOpen, 1);
  EXPECT_EQ(room[2]->routine(), 1);
  EXPECT_EQ(hero().area(), 1);
  EXPECT_EQ(closet[3]->routine(), 1);
  EXPECT_EQ(scene::sceneControl().requestFlags[0], 1);
  EXPECT_STREQ(scene::sceneControl().names.sceneFile, "SZ05.SZN");
  // Back through the gate; the exit on the left; the scene's own edge routine.
  EXPECT_EQ(closet[0]->routine(), 1);
  EXPECT_EQ(hero().area(), 0);
  EXPECT_EQ(room[0]->routine(), 1);
  EXPECT_STREQ(scene::sceneControl().names.sceneFile, "SZ03.SZN");
  EXPECT_EQ(room[3]->routine(), 1);
  EXPECT_EQ(log(), std::vector<std::string>{"warning"});
}

TEST_F(KitTest, EmptyCellsAnswerWithTheDefaults) {
  enter(3);
  const scene::ScriptServices& s = scene::scriptServices();
  const actors::Actor* const* rows = scene::sceneEngineTable().hotspots;
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows[0], actors::heroActor()) << "row 0 is the hero";
  EXPECT_EQ(rows[1], kit::layerActor(kFloorLayer));
  EXPECT_EQ(rows[2], kit::layerActor(kDoorLayer));
  EXPECT_EQ(rows[3], nullptr);
  // An empty hero look falls back to story::heroDescription, while an empty look on any other row
  // stays null.
  EXPECT_EQ(s.look[0], story::heroDescription);
  EXPECT_EQ(s.look[1], lookFloor);
  EXPECT_EQ(s.look[2], nullptr) << "an empty look does nothing";
  EXPECT_EQ(s.hand[2], handDoor);
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(s.talk[row], story::cantDo) << row;
    // Items 0 and 25 are the first and last of the item columns; every empty cell in them holds
    // story::cantDoItem.
    EXPECT_EQ(s.items[0][row], story::cantDoItem) << row;
    EXPECT_EQ(s.items[25][row], story::cantDoItem) << row;
  }
  EXPECT_EQ(s.hand[1], story::cantDo);
}

TEST_F(KitTest, ASceneMayGiveTheHeroARowOfItsOwn) {
  g_scene.hotspots = kHotspotsWithHero;
  enter(3);
  const scene::ScriptServices& s = scene::scriptServices();
  EXPECT_EQ(scene::sceneEngineTable().hotspots[0], actors::heroActor());
  EXPECT_EQ(s.look[0], ownHeroLook);
  EXPECT_EQ(s.look[1], lookFloor);
  EXPECT_EQ(scene::sceneEngineTable().hotspots[2], nullptr);
}

TEST_F(KitTest, ASceneThatAnswersNothingLeavesEveryColumnEmpty) {
  // With answers off, the column pointers stay null, but the hotspot rows are still built.
  g_scene.answers = false;
  enter(3);
  const scene::ScriptServices& s = scene::scriptServices();
  EXPECT_EQ(s.look, nullptr);
  EXPECT_EQ(s.talk, nullptr);
  EXPECT_EQ(s.hand, nullptr);
  EXPECT_EQ(s.items[0], nullptr);
  EXPECT_EQ(scene::sceneEngineTable().hotspots[0], actors::heroActor()) << "the rows stay";
}

TEST_F(KitTest, AWalkUpGivesTheHeroHisProgramAndKeepsTheItem) {
  enter(3);
  given().clear();
  constexpr kit::Spot kCrateSpot{196, 120, 3};
  // The second template argument becomes the final word of the hero's program block, after
  // CmdCustom.
  kit::walkUp<kCrateSpot, 2>();
  kit::walkUpWithItem<kCrateSpot, 1>(150, 130, 17);
  ASSERT_EQ(given().size(), 2u);
  for (const GivenCommand& g : given()) {
    EXPECT_EQ(g.actor, actors::heroActor());
    EXPECT_EQ(g.opcode, actors::CmdProgram);
    EXPECT_EQ(g.level, 7) << "a click elsewhere cancels it";
  }
  EXPECT_EQ(given()[0].block, (std::vector<int32_t>{7, 0, 8, 3, actors::CmdWalkTo, 196, 120, actors::CmdTurn, 3,
                                                    actors::CmdCustom, 2}));
  EXPECT_EQ(given()[1].block.back(), 1);
  // walkUpWithItem also records the item (17) so a later step can read it back through
  // kit::pendingItem().
  EXPECT_EQ(kit::pendingItem(), 17);
}

// Walk-ups whose item travels in the number of the routine they end with.
std::vector<int32_t>& workedItems() {
  static std::vector<int32_t> items;
  return items;
}
int32_t work(int32_t item) {
  workedItems().push_back(item);
  return 0;
}
// Returns 77 so a scene's own routines can be told apart from the item routines appended after
// them.
int32_t ownRoutine(actors::Actor*, uint32_t, int32_t, uint8_t*) { return 77; }
// Appends kItemCount routines after the two given ones. Item n sits at index 2 + n - 1, so item 1
// is at 2 and item 26 at 27.
constexpr auto kWithItems = kit::withItemSteps<work>({ownRoutine, ownRoutine});
static_assert(kWithItems.size() == 2 + scene::kItemCount);

TEST_F(KitTest, AWalkUpWithAnItemCarriesItInItsRoutinesNumber) {
  enter(3);
  given().clear();
  constexpr kit::Spot kShelfSpot{100, 140, 2};
  kit::walkUpWithItemStep<kShelfSpot, 2>(150, 130, 17);
  // Item 0 stands for no item, so no command is given and the size stays 1.
  kit::walkUpWithItemStep<kShelfSpot, 2>(150, 130, 0);  // no item: nothing
  ASSERT_EQ(given().size(), 1u);
  // The routine number is the base plus the item minus one: 2 + 17 - 1 = 18.
  EXPECT_EQ(given()[0].block.back(), 2 + 17 - 1);
  workedItems().clear();
  EXPECT_EQ(kWithItems[0](actors::heroActor(), 0, 0, nullptr), 77);
  for (int32_t item : {1, 17, 26})
    EXPECT_EQ(kWithItems[size_t(2 + item - 1)](actors::heroActor(), 0, 0, nullptr), actors::kResultDone);
  EXPECT_EQ(workedItems(), (std::vector<int32_t>{1, 17, 26}));
  // Offered an interruption while the hero walks up, it gives way without the work.
  EXPECT_EQ(kWithItems[2](actors::heroActor(), 7, 0, nullptr), actors::kResultDone);
  EXPECT_EQ(workedItems().size(), 3u);
}

// Two handlers in one table: the second's 26 routines follow the first's.
int32_t otherWork(int32_t item) {
  workedItems().push_back(100 + item);
  return 0;
}
// The inner call yields 1 + 26 routines and the outer call appends 26 more. The first handler's
// item 5 is at index 5, the second's item 5 at 31, and the second's item 26 at 52.
constexpr auto kTwoHandlers = kit::withItemSteps<otherWork>(kit::withItemSteps<work>({ownRoutine}));
static_assert(kTwoHandlers.size() == 1 + 2 * scene::kItemCount);

TEST_F(KitTest, ASecondItemHandlersRoutinesFollowTheFirsts) {
  workedItems().clear();
  EXPECT_EQ(kTwoHandlers[0](actors::heroActor(), 0, 0, nullptr), 77);
  kTwoHandlers[1 + 5 - 1](actors::heroActor(), 0, 0, nullptr);                       // the first's item 5
  kTwoHandlers[1 + scene::kItemCount + 5 - 1](actors::heroActor(), 0, 0, nullptr);   // the second's item 5
  kTwoHandlers[1 + 2 * scene::kItemCount - 1](actors::heroActor(), 0, 0, nullptr);  // the second's item 26
  EXPECT_EQ(workedItems(), (std::vector<int32_t>{5, 105, 126}));
}

// areaWord and setAreaWord act on the current scene's area.
TEST_F(KitTest, SceneAreaWordsStayInsideTheScenesArea) {
  enter(3);
  story::setAreaWord(kCounter, 7);
  EXPECT_EQ(area(kCounter), 7);
  EXPECT_EQ(story::areaWord(kCounter), 7);
  // SZ04 has six words; the word after them belongs to SZ05.
  const int32_t beyond = story::kSceneSpecs[story::kSz04].areaSize / 4;
#ifdef NDEBUG
  // Puts 99 in SZ05's first word so the test can tell whether an out-of-range write reached it.
  common::writeLe32(stack_->storyState() + story::kSceneSpecs[story::kSz05].areaOffset, 99);
  EXPECT_EQ(story::areaWord(beyond), 0) << "outside the area reads nothing";
  story::setAreaWord(beyond, 5);
  EXPECT_EQ(common::readLe32s(stack_->storyState() + story::kSceneSpecs[story::kSz05].areaOffset), 99)
      << "and writes nothing";
#else
  // Debug builds stop at the out-of-range index instead of returning 0.
  EXPECT_DEATH(story::areaWord(beyond), "outside the scene's area");
#endif
}

// One area whose far side steps down round a chest: a walk from one side of it
// to the other cannot go straight, only round the waypoints below it.
const kit::Vertex kNotched[] = {
    {0, 200, kit::wall}, {0, 100, kit::wall},   {120, 100, kit::wall}, {120, 160, kit::wall},
    {180, 160, kit::wall}, {180, 100, kit::wall}, {300, 100, kit::wall}, {300, 200, kit::wall},
};
const kit::WalkArea kNotchedAreas[] = {kNotched};
// Waypoints below the chest's notch. The path found uses the first two; (150,190) goes unused.
const kit::Point kCorners[] = {{110, 170}, {190, 170}, {150, 190}};

TEST_F(KitTest, WaypointsLetAWalkTurnRoundTheCornersOfOneArea) {
  g_scene.heroAreas = kNotchedAreas;
  g_scene.heroPathSearch = true;
  enter(3);
  actors::GatePath path;
  const actors::BarrierTable table = actors::heroControl().barriers;
  // Area 0, from (40,120) to (260,120). The notch blocks the straight line, and without waypoints
  // the search returns a negative cost.
  EXPECT_LT(actors::searchPath(table, actors::heroControl().walkGraph, 0, 40, 120, 0, 260, 120, &path), 0)
      << "no way round without them";
  stack_->pop();
  g_scene.heroWaypoints = kCorners;
  enter(3);
  const int32_t cost =
      actors::searchPath(actors::heroControl().barriers, actors::heroControl().walkGraph, 0, 40, 120, 0, 260, 120, &path);
  // The straight distance is 260 - 40 = 220, so going round the corners must cost more.
  EXPECT_GT(cost, 220) << "longer than the straight line";
  ASSERT_EQ(path.count, 2) << "round the two corners below the chest";
  int32_t x = 0, y = 0;
  ASSERT_TRUE(actors::gateMidpoint(actors::heroControl().walkGraph, path.gates[0], &x, &y));
  EXPECT_EQ(x, 110);
  EXPECT_EQ(y, 170);
  ASSERT_TRUE(actors::gateMidpoint(actors::heroControl().walkGraph, path.gates[1], &x, &y));
  EXPECT_EQ(x, 190);
  // A straight walk still goes straight.
  EXPECT_EQ(actors::searchPath(actors::heroControl().barriers, actors::heroControl().walkGraph, 0, 40, 120, 0, 60,
                               190, &path),
            int32_t(std::hypot(20.0, 70.0)));
  EXPECT_EQ(path.count, 0);
}

int32_t meetSomebody(actors::Actor*) { return 0; }

TEST_F(KitTest, ACharactersMeetRoutineIsItsControls) {
  // The character's walkArea gives its control a barrier table, and .meet is copied to
  // control->meet.
  static const kit::Character kWalker[] = {{.slot = 1, .behind = kit::kHidden, .walkArea = kRoom, .meet = meetSomebody}};
  g_scene.characters = kWalker;
  enter(3);
  ASSERT_NE(kit::characterActor(0), nullptr);
  ASSERT_NE(kit::characterActor(0)->control, nullptr);
  EXPECT_EQ(kit::characterActor(0)->control->meet, meetSomebody);
  EXPECT_NE(kit::characterActor(0)->control->barriers, nullptr);
}

// Taking a thing: the Tsar's hall's door (layer 9, two frames, its word 9) stands
// in for a thing of two frames.
class PickUpTest : public StoryFixture {};

TEST_F(PickUpTest, AThingIsTakenOnceAndStaysTaken) {
  constexpr int kDoor = 9;
  constexpr int32_t kItem = 5;
  enter(story::kSz29, 27);
  current().dropTimers();
  // Frame 0 means the thing is still in place. Taking it sets frame 1 and word 9.
  ASSERT_EQ(kit::frameOf(kDoor), 0);
  int32_t results[2] = {};
  act([&] { results[0] = kit::pickUp<kDoor, kItem>(actors::heroActor(), 0, 0, nullptr); });
  EXPECT_EQ(outcome(), "ok");
  act([&] { results[1] = kit::pickUp<kDoor, kItem>(actors::heroActor(), 0, 0, nullptr); });
  EXPECT_EQ(outcome(), "nothing");
  EXPECT_EQ(results[0], actors::kResultDone);
  // The second attempt finds the word already set, reports "nothing" and ends without giving the
  // item again.
  EXPECT_EQ(results[1], actors::kResultEnded);
  EXPECT_EQ(kit::frameOf(kDoor), 1);
  EXPECT_EQ(areaWord(story::kSz29, 9), 1) << "the word keeps it taken";
  // Counts the item in the quick slot and in every inventory cell, so a second copy anywhere would
  // make the total 2.
  int copies = panel_->quickItem() == kItem;
  for (int c = 0; c < scene::kInventoryColumns; ++c)
    for (int r = 0; r < scene::kInventoryRows; ++r) copies += inventory_->cell(c, r).item == kItem;
  EXPECT_EQ(copies, 1);
  // Offered an interruption while the hero walks up, the step gives way.
  EXPECT_EQ((kit::pickUp<kDoor, kItem>(actors::heroActor(), 7, 0, nullptr)), actors::kResultDone);
}

}  // namespace
