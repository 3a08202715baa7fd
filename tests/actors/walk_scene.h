// A small synthetic scene for walking: two floor areas side by side and a third,
// unreachable one. Area 0 has a block cut into it from the top (x 60..100,
// y 100..160); the edge x = 160 is the passage between areas 0 and 1, and the
// right edge of area 1 is an exit out of the scene.
//
//    0      60    100     160              300
// 100 +------+      +------+-----------------+
//     |      | block|      |                 |
// 160 |      +------+      G0 G1   area 1     exit
//     |  N0          N1    |                 |
// 200 +--------------------+-----------------+
#pragma once
#include "actor_fixture.h"

namespace actors_test {

struct WalkScene {
  // Routines on the trigger edges; they act on `walker` and count exits.
  static inline Actor* walker = nullptr;
  static inline int exits = 0;
  static int32_t intoArea1() {
    walker->view().setArea(1);
    return 1;
  }
  static int32_t intoArea0() {
    walker->view().setArea(0);
    return 1;
  }
  static int32_t exitRight() {
    ++exits;
    return 1;
  }

  Barrier area0[8] = {
      edge(0, 100, 60, 100),                      // top, left of the block
      edge(60, 100, 60, 160),                     // block, left side
      edge(60, 160, 100, 160),                    // block, underside
      edge(100, 160, 100, 100),                   // block, right side
      edge(100, 100, 160, 100),                   // top, right of the block
      edge(160, 100, 160, 200, intoArea1, 0),     // passage into area 1
      edge(160, 200, 0, 200),                     // bottom
      edge(0, 200, 0, 100),                       // left
  };
  Barrier area1[4] = {
      edge(160, 100, 300, 100),                   // top
      edge(300, 100, 300, 200, exitRight, 0),     // exit
      edge(300, 200, 160, 200),                   // bottom
      edge(160, 200, 160, 100, intoArea0, 0),     // passage back into area 0
  };
  Barrier area2[4] = {
      edge(200, 20, 260, 20), edge(260, 20, 260, 60), edge(260, 60, 200, 60), edge(200, 60, 200, 20),
  };
  const Barrier* list0[9] = {&area0[0], &area0[1], &area0[2], &area0[3], &area0[4], &area0[5], &area0[6], &area0[7],
                             nullptr};
  const Barrier* list1[5] = {&area1[0], &area1[1], &area1[2], &area1[3], nullptr};
  const Barrier* list2[5] = {&area2[0], &area2[1], &area2[2], &area2[3], nullptr};
  BarrierList table[4] = {list0, list1, list2, nullptr};

  // Gates: N0 and N1 round the block's lower corners, G0 and G1 either side of
  // the passage.
  GateNode n0{56, 164, 56, 164, 1, {nodeId(0, 1)}, {48}};
  GateNode n1{104, 164, 104, 164, 2, {nodeId(0, 0), nodeId(0, 2)}, {48, 61}};
  GateNode g0{156, 120, 156, 180, 2, {nodeId(0, 1), nodeId(1, 0)}, {61, 8}};
  GateNode g1{164, 120, 164, 180, 1, {nodeId(0, 2)}, {8}};
  NodeList nodes0{3, {&n0, &n1, &g0}};
  NodeList nodes1{1, {&g1}};
  NodeList nodes2{0, {}};
  NodeList* areas[4] = {&nodes0, &nodes1, &nodes2, nullptr};
  WalkGraph graph{areas};

  static constexpr NodeId kN0 = nodeId(0, 0), kN1 = nodeId(0, 1), kG0 = nodeId(0, 2), kG1 = nodeId(1, 0);

  void attach(Character& c) {
    c.control.barriers = table;
    c.control.walkGraph = &graph;
    walker = &c.actor;
    exits = 0;
  }
};

}  // namespace actors_test
