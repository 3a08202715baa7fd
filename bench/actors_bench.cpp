// Actor costs that every tick pays: a walk-to search on a scene graph of a
// realistic size, and one walking step with its barrier scan, blocking test,
// depth sort and redraw.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "actors/barrier.h"
#include "actors/commands.h"
#include "actors/layer_list.h"
#include "actors/output.h"
#include "actors/walk_areas.h"
#include "common/le.h"
#include "resources/item_block.h"
#include "resources/resource_manager.h"
#include "screens/screen_stack.h"

namespace {

using namespace actors;

Barrier edge(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t solid = 1) {
  const float dx = float(x1 - x0), dy = float(y1 - y0), len = std::sqrt(dx * dx + dy * dy);
  Barrier b;
  b.x = x0;
  b.y = y0;
  b.length = len;
  b.cos = dx / len;
  b.sin = dy / len;
  b.solid = solid;
  return b;
}

int32_t halfCost(const GateNode& a, const GateNode& b) {
  const auto d = [](int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    return int32_t(std::hypot(double(x1 - x0), double(y1 - y0)));
  };
  return (d(a.x1, a.y1, b.x1, b.y1) + d(a.x2, a.y2, b.x2, b.y2)) / 2;
}

// Four rectangular areas side by side, 72 pixels wide, joined by passages; each
// holds ten nodes: a gate on each side (one on the outer ends) and a grid of
// point nodes, all linked with each other.
struct FourAreaScene {
  static constexpr int kAreas = 4;
  Barrier edges[kAreas][4];
  const Barrier* lists[kAreas][5];
  BarrierList table[kAreas + 1];
  GateNode nodes[kAreas][kMaxAreaNodes];
  NodeList nodeLists[kAreas];
  NodeList* areas[kAreas + 1];
  WalkGraph graph{areas};

  FourAreaScene() {
    for (int a = 0; a < kAreas; ++a) {
      const int32_t x0 = 8 + 76 * a, x1 = x0 + 72;
      edges[a][0] = edge(x0, 60, x1, 60);
      edges[a][1] = edge(x1, 60, x1, 220, a == kAreas - 1);
      edges[a][2] = edge(x1, 220, x0, 220);
      edges[a][3] = edge(x0, 220, x0, 60, a == 0);
      for (int e = 0; e < 4; ++e) lists[a][e] = &edges[a][e];
      lists[a][4] = nullptr;
      table[a] = lists[a];
      GateNode* n = nodes[a];
      n[0] = GateNode{x0 + 4, 100, x0 + 4, 180};  // left gate
      n[1] = GateNode{x1 - 4, 100, x1 - 4, 180};  // right gate
      for (int i = 2; i < kMaxAreaNodes; ++i) {
        const int32_t px = x0 + 12 + 16 * ((i - 2) % 4), py = 80 + 40 * ((i - 2) / 4) + 20 * (i % 2);
        n[i] = GateNode{px, py, px, py};
      }
      for (int i = 0; i < kMaxAreaNodes; ++i)
        for (int j = 0; j < kMaxAreaNodes; ++j)
          if (i != j && n[i].linkCount < kMaxGateLinks - 1) {
            n[i].links[n[i].linkCount] = nodeId(a, j);
            n[i].costs[n[i].linkCount++] = halfCost(n[i], n[j]);
          }
      nodeLists[a].count = kMaxAreaNodes;
      for (int i = 0; i < kMaxAreaNodes; ++i) nodeLists[a].nodes[i] = &n[i];
      areas[a] = &nodeLists[a];
    }
    table[kAreas] = nullptr;
    areas[kAreas] = nullptr;
    for (int a = 0; a + 1 < kAreas; ++a) {  // right gate of a <-> left gate of a + 1
      GateNode& r = nodes[a][1];
      GateNode& l = nodes[a + 1][0];
      r.links[r.linkCount] = nodeId(a + 1, 0);
      r.costs[r.linkCount++] = 8;
      l.links[l.linkCount] = nodeId(a, 1);
      l.costs[l.linkCount++] = 8;
    }
  }
};

void BM_WalkToSearchFourAreas(benchmark::State& state) {
  FourAreaScene scene;
  GatePath path;
  int32_t cost = 0;
  for (auto _ : state) {
    cost = searchPath(scene.table, &scene.graph, 0, 20, 200, 3, 300, 70, &path);
    benchmark::DoNotOptimize(cost);
  }
  state.counters["cost"] = cost;
  state.counters["gates"] = path.count;
}
BENCHMARK(BM_WalkToSearchFourAreas);

uint8_t* makeSpriteSet(int count, int w, int h) {
  const size_t frameBytes = 8 + size_t(w) * size_t(h);
  uint8_t* set = resources::allocItem(3 + 2 * size_t(count) + frameBytes * size_t(count));
  set[0] = 4;
  common::writeLe16(set + 1, uint16_t(count));
  uint8_t* p = set + 3 + 2 * count;
  for (int f = 0; f < count; ++f) {
    common::writeLe16(set + 3 + 2 * f, uint16_t(frameBytes));
    common::writeLe16(p + 4, uint16_t(w));
    common::writeLe16(p + 6, uint16_t(h));
    std::memset(p + 8, 17 + f, size_t(w) * size_t(h));
    p += frameBytes;
  }
  return set;
}

// A walker among two other characters and three layers (one full-screen), in an
// area of eight edges; every iteration is one step to the right, after which the
// walker is put back so that the scene stays the same.
void BM_WalkingStep(benchmark::State& state) {
  screens::ScreenStack stack;
  resources::ResourceManager resources("");
  uint8_t* set = makeSpriteSet(12, 24, 40);
  std::vector<uint8_t> background(320 * 240, 3), stall(120 * 60, 5), cart(60 * 40, 6);
  common::ScreenRect layerRects[3] = {{0, 0, 320, 240}, {100, 150, 120, 60}, {200, 40, 60, 40}};
  Actor layers[3];
  const uint8_t* pictures[3] = {background.data(), stall.data(), cart.data()};
  for (int i = 0; i < 3; ++i) {
    layers[i].rect = &layerRects[i];
    layers[i].picture = pictures[i];
  }
  Barrier edges[8] = {edge(0, 100, 60, 100),  edge(60, 100, 60, 160),  edge(60, 160, 100, 160),
                      edge(100, 160, 100, 100), edge(100, 100, 300, 100), edge(300, 100, 300, 220),
                      edge(300, 220, 0, 220),  edge(0, 220, 0, 100)};
  const Barrier* list[9];
  for (int i = 0; i < 8; ++i) list[i] = &edges[i];
  list[8] = nullptr;
  const BarrierList table[] = {list, nullptr};
  ActorControl control;
  control.barriers = table;
  AnimationRecord walk[8];
  common::ScreenRect rects[3];
  Actor people[3];
  const int32_t xs[3] = {120, 40, 240}, ys[3] = {150, 170, 130};
  for (int p = 0; p < 3; ++p) {
    Actor& a = people[p];
    a.rect = &rects[p];
    a.state = stack.storyState() + 1000 * (p + 1);
    a.control = &control;
    for (int d = 0; d < 8; ++d) {
      a.spriteSets[d] = set;
      walk[d] = AnimationRecord{d, 7, nullptr, nullptr, nullptr};
      a.animations[d] = &walk[d];
    }
    const ActorStateView s = a.view();
    s.setFlags(2 | kFlagStanding | kFlagPoseNormal | kFlagDepthSorted);
    s.setSpriteSet(2);
    s.setX(xs[p]);
    s.setY(ys[p]);
    DefineScrn(&a);
  }
  LayerList& order = layerList();
  Actor* entries[] = {&layers[0], &people[2], &people[0], &people[1], &layers[1], &layers[2]};
  for (int i = 0; i < 6; ++i) order.entries[i] = entries[i];
  order.setCount(6);
  Actor* walker = &people[0];
  for (auto _ : state) {
    benchmark::DoNotOptimize(output_move(walker, 2));
    walker->view().setX(120);
  }
  resources::freeItem(set);
}
BENCHMARK(BM_WalkingStep);

}  // namespace
