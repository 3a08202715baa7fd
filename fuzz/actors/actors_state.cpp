// The first 932 bytes of the input become a character's actor state (the rest of
// its 1000-byte slot stays zero); its commands then run for up to 64 ticks among
// walls, a passage, a gate graph and a second character, and a give, a push and
// a redraw follow. Nothing may read or write outside its arrays.
#include <cmath>
#include <cstring>
#include <vector>

#include "actors/actor.h"
#include "actors/barrier.h"
#include "actors/commands.h"
#include "actors/layer_list.h"
#include "actors/output.h"
#include "actors/scene_hooks.h"
#include "actors/walk_areas.h"
#include "common/error_report.h"
#include "common/le.h"
#include "resources/item_block.h"
#include "resources/resource_manager.h"
#include "screens/screen_object.h"
#include "screens/screen_stack.h"

namespace {

using namespace actors;

// A scene whose timer holds up to 40 pending routines; further requests are dropped. Text requests
// are accepted and ignored.
class TimerScene : public screens::GameSceneBase {
 public:
  void schedule(common::Routine routine, int32_t delay) override {
    if (slots.size() < 40) slots.push_back({routine, delay});
  }
  void requestText(const char*, common::PageLines, common::PageLines, common::PageLines, common::PageLines,
                   common::PageLines) override {}
  bool textRequested() const override { return false; }
  // Delays above 1 count down by one. A nonzero delay of 1 or less fires this tick, and a delay of
  // 0 is dropped without running.
  void tick() {
    std::vector<common::Routine> due;
    std::vector<std::pair<common::Routine, int32_t>> keep;
    for (auto& [routine, delay] : slots) {
      if (delay > 1) keep.push_back({routine, delay - 1});
      else if (delay != 0) due.push_back(routine);
    }
    // Slots are replaced before the due routines run, so a routine that schedules another one adds
    // it to the new list instead of losing it.
    slots = keep;
    for (common::Routine r : due) r();
  }
  std::vector<std::pair<common::Routine, int32_t>> slots;
};

Barrier edge(int32_t x0, int32_t y0, int32_t x1, int32_t y1, common::Routine routine = nullptr, int32_t solid = 1) {
  const float dx = float(x1 - x0), dy = float(y1 - y0), len = std::sqrt(dx * dx + dy * dy);
  Barrier b;
  b.x = x0;
  b.y = y0;
  b.length = len;
  b.cos = dx / len;
  b.sin = dy / len;
  b.routine = routine;
  b.solid = solid;
  return b;
}

// The walker is global because the passage routines and the tick function take no actor argument
// and must still reach it.
Actor g_walker;
int32_t walkerTick() { return runCommands(&g_walker); }
// Crossing the passage edge of area 0 moves the walker into area 1; intoArea0 moves it back.
int32_t intoArea1() { g_walker.view().setArea(1); return 1; }
int32_t intoArea0() { g_walker.view().setArea(0); return 1; }
int32_t leave() { return 1; }
int32_t meet(Actor*) { return 0; }
// At a nonzero level, the routine returns 0 while the level is below the first 32-bit value in the
// record, and done otherwise. At level 0 it counts calls in the second value: the first two calls
// (progress 0 and 1) return 2, and the third returns done.
int32_t routine(Actor*, uint32_t level, int32_t, uint8_t* record) {
  if (level) return level < common::readLe32(record) ? 0 : kResultDone;
  const int32_t progress = common::readLe32s(record + 4);
  common::writeLe32(record + 4, uint32_t(progress + 1));
  return progress < 2 ? 2 : kResultDone;
}
void ignoreError(const char*) {}

struct World {
  screens::ScreenStack stack;
  TimerScene scene;
  resources::ResourceManager resources{""};
  uint8_t* set = nullptr;
  common::ScreenRect rects[2];
  Actor other;
  ActorControl control;
  AnimationRecord walk[8];
  AnimationRecord action{3, 5, nullptr, nullptr, nullptr};
  // Area 0 spans x 0 to 160, with a non-solid passage at x = 160 for y 100 to 160 and a
  // free-standing wall from (60, 150) to (100, 150). Each barrier list and the table end in
  // nullptr.
  Barrier area0[6] = {edge(0, 100, 160, 100), edge(160, 100, 160, 160, intoArea1, 0), edge(160, 160, 160, 220),
                      edge(160, 220, 0, 220), edge(0, 220, 0, 100), edge(60, 150, 100, 150)};
  Barrier area1[4] = {edge(160, 100, 300, 100), edge(300, 100, 300, 220, leave, 0), edge(300, 220, 160, 220),
                      edge(160, 220, 160, 100, intoArea0, 0)};
  const Barrier* list0[7] = {&area0[0], &area0[1], &area0[2], &area0[3], &area0[4], &area0[5], nullptr};
  const Barrier* list1[5] = {&area1[0], &area1[1], &area1[2], &area1[3], nullptr};
  BarrierList table[3] = {list0, list1, nullptr};
  // The point node and the gate of area 0 link to each other at cost 80. The gates on either side
  // of x = 160 link to each other at cost 8.
  GateNode n0{40, 160, 40, 160, 1, {nodeId(0, 1)}, {80}};
  GateNode g0{156, 110, 156, 150, 2, {nodeId(0, 0), nodeId(1, 0)}, {80, 8}};
  GateNode g1{164, 110, 164, 150, 1, {nodeId(0, 1)}, {8}};
  NodeList nodes0{2, {&n0, &g0}};
  NodeList nodes1{1, {&g1}};
  NodeList* areas[3] = {&nodes0, &nodes1, nullptr};
  WalkGraph graph{areas};
  CustomRoutine routines[1] = {routine};
  Actor* hotspots[2] = {&g_walker, &other};

  World() {
    stack.push(&scene);
    common::setErrorSink(ignoreError);
    // A sprite set of 12 frames, each 16 x 32. It holds a byte 4, a 16-bit count, one 16-bit size
    // per frame, and frames that keep width at offset 4, height at 6 and pixels from 8.
    set = resources::allocItem(3 + 2 * 12 + 12 * (8 + 16 * 32));
    set[0] = 4;
    common::writeLe16(set + 1, 12);
    uint8_t* p = set + 3 + 24;
    for (int f = 0; f < 12; ++f, p += 8 + 16 * 32) {
      common::writeLe16(set + 3 + 2 * f, 8 + 16 * 32);
      common::writeLe16(p + 4, 16);
      common::writeLe16(p + 6, 32);
      std::memset(p + 8, 20 + f, 16 * 32);
    }
    control.barriers = table;
    control.walkGraph = &graph;
    control.meet = meet;
    for (int d = 0; d < 8; ++d) walk[d] = AnimationRecord{d, 7, nullptr, nullptr, nullptr};
    setSceneHooks(SceneHooks{hotspots, 2, routines, 1, nullptr});
  }
  void dress(Actor& a, int slot, int r) {
    // Reassigning a fresh Actor clears whatever the previous input left in it. Slot `slot` of the
    // story state is used, so the walker owns bytes 1000 to 1999 and the other character 2000 to
    // 2999.
    a = Actor{};
    a.rect = &rects[r];
    a.state = stack.storyState() + 1000 * slot;
    a.control = &control;
    for (int d = 0; d < 8; ++d) {
      a.spriteSets[d] = set;
      a.animations[d] = &walk[d];
    }
    a.animations[9] = &action;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The world is built once and kept across inputs; every per-input change is undone below.
  static World world;
  uint8_t* story = world.stack.storyState();
  // Both characters' slots are cleared before the copy, so bytes from an earlier, longer input
  // cannot leak into this one.
  std::memset(story + 1000, 0, 2000);
  std::memcpy(story + 1000, data, size < size_t(kStateBytes) ? size : size_t(kStateBytes));
  world.dress(g_walker, 1, 0);
  g_walker.tick = walkerTick;
  world.dress(world.other, 2, 1);
  const ActorStateView o = world.other.view();
  o.setFlags(kFlagStanding | kFlagPoseNormal | kFlagDepthSorted);
  o.setX(120);
  o.setY(170);
  DefineScrn(&world.other);
  DefineScrn(&g_walker);
  LayerList& list = layerList();
  list.entries[0] = &world.other;
  list.entries[1] = &g_walker;
  list.setCount(2);
  // Routines still pending from the previous input are discarded.
  world.scene.slots.clear();

  runCommands(&g_walker);
  // Ticks run only while routines are pending, at most 64.
  for (int t = 0; t < 64 && !world.scene.slots.empty(); ++t) world.scene.tick();
  const int32_t block[] = {7, 0, 2, 280, 200};
  const CommandPair pair{CmdWalkTo, block};
  giveCommands(&g_walker, 7, 1, &pair);
  const int32_t params[] = {1, 3};
  pushCommand(&g_walker, CmdAnimate, params);
  for (int t = 0; t < 16 && !world.scene.slots.empty(); ++t) world.scene.tick();
  output_sprite(&g_walker);
  // The input's length serves as the layer-list position, so the range of values reaching it grows
  // with the input.
  placeInLayerList(&g_walker, int32_t(size));
  return 0;
}
