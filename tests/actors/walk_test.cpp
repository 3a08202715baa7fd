// Walk areas and the gate search: inside tests, paths, nearest points, chasing.
#include "walk_scene.h"

namespace actors_test {
namespace {

// Copies exactly count gate ids, so the comparison ignores stale slots past the end.
std::vector<NodeId> gatesOf(const GatePath& p) { return std::vector<NodeId>(p.gates, p.gates + p.count); }

class WalkTest : public ActorWorld {
 protected:
  void SetUp() override {
    ActorWorld::SetUp();
    // The actor starts at (40, 120), inside area 0 and left of the block.
    setUpCharacter(a, 1, 40, 120);
    world.attach(a);
    layers({&a.actor});
  }
  // The parameters of the command on top of a's stack.
  std::vector<int32_t> topParams(int32_t* opcode) {
    // The top command is the entry at depth - 1.
    const CommandRef top = commandAt(a.state(), a.state().depth() - 1);
    *opcode = top.opcode;
    std::vector<int32_t> out;
    // Parameters follow three header words, as in the records here, whose third word is the
    // parameter count.
    for (int i = 0; i < top.params; ++i) out.push_back(a.state().arg(top.offset + 3 + i));
    return out;
  }
  // A command for walk-to to push its sub-commands on.
  void giveWalkRecord() {
    // The record declares two parameters, both 0; walkTo needs a command beneath it for its
    // sub-commands.
    const int32_t block[] = {7, 0, 2, 0, 0};
    ASSERT_TRUE(pushRecord(a.state(), CmdWalkTo, block));
  }

  WalkScene world;
  Character a;
};

// Each point is checked against all three areas. (80, 130) lies in the block, which is cut out of
// area 0, so it counts for no area. A null edge list counts as outside.
TEST_F(WalkTest, InsideByArea) {
  struct Case {
    int32_t x, y;
    int in0, in1, in2;
  } cases[] = {
      {40, 120, 1, 0, 0},  {80, 130, 0, 0, 0},  {80, 180, 1, 0, 0}, {200, 150, 0, 1, 0},
      {230, 40, 0, 0, 1},  {-5, 150, 0, 0, 0},  {80, 230, 0, 0, 0}, {310, 150, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(insideArea(world.list0, c.x, c.y), c.in0) << c.x << "," << c.y;
    EXPECT_EQ(insideArea(world.list1, c.x, c.y), c.in1) << c.x << "," << c.y;
    EXPECT_EQ(insideArea(world.list2, c.x, c.y), c.in2) << c.x << "," << c.y;
  }
  EXPECT_EQ(insideArea(nullptr, 40, 120), 0);
}

// The cost adds the leg from the start to the first gate, the graph's link costs and the leg from
// the last gate to the goal. For "around the block" that is 46 + 48 + 46, where 48 is N0's link to
// N1. Crossing the passage adds the N1–G0 link of 61 and the G0–G1 link of 8. A -1 result comes
// with no gates.
TEST_F(WalkTest, SearchFindsTheCheapestChainOfGates) {
  struct Case {
    const char* name;
    int32_t startArea, sx, sy, goalArea, gx, gy;
    int32_t cost;
    std::vector<NodeId> gates;
  } cases[] = {
      {"same area in plain sight: the goal links to the start", 0, 120, 180, 0, 140, 180, 20, {}},
      {"around the block", 0, 40, 120, 0, 120, 120, 46 + 48 + 46, {WalkScene::kN0, WalkScene::kN1}},
      {"across the passage", 0, 40, 120, 1, 296, 120, 46 + 48 + 61 + 8 + 138,
       {WalkScene::kN0, WalkScene::kN1, WalkScene::kG0, WalkScene::kG1}},
      {"back again", 1, 296, 120, 0, 40, 120, 46 + 48 + 61 + 8 + 138,
       {WalkScene::kG1, WalkScene::kG0, WalkScene::kN1, WalkScene::kN0}},
      {"an area no gate leads to", 0, 40, 120, 2, 228, 40, -1, {}},
      {"a start area the graph lacks", 5, 40, 120, 0, 120, 120, -1, {}},
  };
  for (const Case& c : cases) {
    GatePath path;
    EXPECT_EQ(searchPath(world.table, &world.graph, c.startArea, c.sx, c.sy, c.goalArea, c.gx, c.gy, &path), c.cost)
        << c.name;
    EXPECT_EQ(gatesOf(path), c.gates) << c.name;
  }
}

// Two searches run first, one crossing areas and one inside area 0. Afterwards every node count,
// the slot past area 0's last node and every link count must still be as walk_scene.h built them.
TEST_F(WalkTest, SearchLeavesTheGraphAsItFoundIt) {
  GatePath path;
  ASSERT_GE(searchPath(world.table, &world.graph, 0, 40, 120, 1, 296, 120, &path), 0);
  ASSERT_GE(searchPath(world.table, &world.graph, 0, 120, 180, 0, 140, 180, &path), 0);
  EXPECT_EQ(world.nodes0.count, 3);
  EXPECT_EQ(world.nodes1.count, 1);
  EXPECT_EQ(world.nodes0.nodes[3], nullptr);
  EXPECT_EQ(world.n0.linkCount, 1);
  EXPECT_EQ(world.n1.linkCount, 2);
  EXPECT_EQ(world.g0.linkCount, 2);
  EXPECT_EQ(world.g1.linkCount, 1);
}

// Counts above kMaxAreaNodes or kMaxGateLinks make the search fail outright.
TEST_F(WalkTest, SearchRefusesGraphsThatOverflowTheirRoom) {
  GatePath path;
  world.nodes0.count = kMaxAreaNodes + 1;
  EXPECT_EQ(searchPath(world.table, &world.graph, 0, 40, 120, 1, 296, 120, &path), -1);
  world.nodes0.count = 3;
  world.n1.linkCount = kMaxGateLinks + 1;
  EXPECT_EQ(searchPath(world.table, &world.graph, 0, 40, 120, 1, 296, 120, &path), -1);
  world.n1.linkCount = 2;
  // Replacing N1's link to G0 cuts the only way into area 1. The crossing search fails, but the
  // search around the block still costs 140.
  world.n1.links[1] = nodeId(7, 3);  // names no node: the link is ignored
  EXPECT_EQ(searchPath(world.table, &world.graph, 0, 40, 120, 1, 296, 120, &path), -1);
  EXPECT_EQ(searchPath(world.table, &world.graph, 0, 40, 120, 0, 120, 120, &path), 46 + 48 + 46);
  EXPECT_EQ(searchPath(world.table, nullptr, 0, 40, 120, 0, 120, 120, &path), -1);
}

// Results land on x multiples of 4 and y multiples of 2. A point past a corner is moved along the
// nearer edge, so (-20, 230) gives (4, 198) rather than the corner itself. A point in the block
// goes to (56, 130), just left of the block's side at x = 60.
TEST_F(WalkTest, NearestPointSnapsToTheGridAndLeavesCorners) {
  struct Case {
    const char* name;
    int32_t tx, ty, x, y;
  } cases[] = {
      {"below the lowest edge", 80, 230, 80, 198},
      {"past the bottom-left corner: nudged back along the bottom", -20, 230, 4, 198},
      {"past the top-left corner: nudged forward along the top", -10, 96, 4, 102},
      {"inside the block", 80, 130, 56, 130},
      {"beyond the exit", 420, 120, 296, 120},
  };
  for (const Case& c : cases) {
    int32_t x = -1, y = -1;
    EXPECT_EQ(nearestPoint(c.tx, c.ty, &a.actor, &x, &y), 0) << c.name;
    EXPECT_EQ(x, c.x) << c.name;
    EXPECT_EQ(y, c.y) << c.name;
    EXPECT_EQ(x % 4, 0);
    EXPECT_EQ(y % 2, 0);
  }
  a.control.barriers = nullptr;
  int32_t x, y;
  // With no barriers, nearestPoint returns 1.
  EXPECT_EQ(nearestPoint(80, 230, &a.actor, &x, &y), 1);
}

TEST_F(WalkTest, GateMidpoints) {
  int32_t x, y;
  ASSERT_TRUE(gateMidpoint(&world.graph, WalkScene::kG0, &x, &y));
  EXPECT_EQ(x, 156);
  EXPECT_EQ(y, 150);
  // Only the end points are given: (10 + 3) / 2 and (51 + 40) / 2 truncate to (6, 45).
  world.n0 = GateNode{10, 51, 3, 40};
  ASSERT_TRUE(gateMidpoint(&world.graph, WalkScene::kN0, &x, &y));
  EXPECT_EQ(x, 6);
  EXPECT_EQ(y, 45);
  // Area 0 has three nodes, so index 3 is past its end.
  EXPECT_FALSE(gateMidpoint(&world.graph, nodeId(0, 3), &x, &y));
  EXPECT_FALSE(gateMidpoint(&world.graph, nodeId(9, 0), &x, &y));
  EXPECT_FALSE(gateMidpoint(nullptr, WalkScene::kG0, &x, &y));
}

TEST_F(WalkTest, WalkToPushesTheGatesGoalSideFirst) {
  giveWalkRecord();
  EXPECT_EQ(walkTo(&a.actor, 296, 120), 0);
  int32_t op;
  // The search found N0, N1, G0, G1; the pushed command holds them reversed, the goal side first.
  EXPECT_EQ(topParams(&op), (std::vector<int32_t>{WalkScene::kG1, WalkScene::kG0, WalkScene::kN1, WalkScene::kN0}));
  EXPECT_EQ(op, CmdFollowPath);
  EXPECT_EQ(a.state().goalX(), 296);
  EXPECT_EQ(a.state().goalY(), 120);
}

TEST_F(WalkTest, WalkToAPointOutsideEveryAreaGoesToTheNearestPointThenOn) {
  giveWalkRecord();
  // (80, 230) is below area 0. The walk heads for the nearest point (80, 198), and the
  // WalkDirection command beneath it with direction 4 carries on toward the click.
  EXPECT_EQ(walkTo(&a.actor, 80, 230), 0);
  int32_t op;
  EXPECT_EQ(topParams(&op), (std::vector<int32_t>{WalkScene::kN0}));
  EXPECT_EQ(op, CmdFollowPath);
  EXPECT_EQ(a.state().goalX(), 80);
  EXPECT_EQ(a.state().goalY(), 198);
  const CommandRef below = commandAt(a.state(), a.state().depth() - 2);
  EXPECT_EQ(below.opcode, CmdWalkDirection);
  EXPECT_EQ(a.state().arg(below.offset + 3), 4) << "then on toward the click";
}

TEST_F(WalkTest, WalkToAnUnreachableAreaStandsStill) {
  giveWalkRecord();
  // Area 2 has no gates, so walkTo returns kResultEnded and pushes a stop in place of a path.
  EXPECT_EQ(walkTo(&a.actor, 228, 40), kResultEnded);
  int32_t op;
  EXPECT_EQ(topParams(&op), (std::vector<int32_t>{kDirectionStop}));
  EXPECT_EQ(op, CmdWalkDirection);
}

TEST_F(WalkTest, OverlappingAreasCheaperWinsAndTiesGoToTheFirstListed) {
  // Areas 0 (x 0..100) and 1 (x 60..200) overlap; a pair of gates at (88, 150)
  // and (90, 150) joins them. The actor stands in area 1 at (180, 150); the click
  // at (80, 150) lies in both: straight on it costs 100, through the gates
  // 90 + link + 8.
  Barrier left[4] = {edge(0, 100, 100, 100), edge(100, 100, 100, 200), edge(100, 200, 0, 200), edge(0, 200, 0, 100)};
  Barrier right[4] = {edge(60, 100, 200, 100), edge(200, 100, 200, 200), edge(200, 200, 60, 200),
                      edge(60, 200, 60, 100)};
  const Barrier* l[] = {&left[0], &left[1], &left[2], &left[3], nullptr};
  const Barrier* r[] = {&right[0], &right[1], &right[2], &right[3], nullptr};
  BarrierList table[] = {l, r, nullptr};
  struct Case {
    int32_t linkCost;
    std::vector<int32_t> gates;
  } cases[] = {{2, {int32_t(nodeId(0, 0)), int32_t(nodeId(1, 0))}}, {4, {}}};
  for (const Case& c : cases) {
    GateNode inLeft{88, 150, 88, 150, 1, {nodeId(1, 0)}, {c.linkCost}};
    GateNode inRight{90, 150, 90, 150, 1, {nodeId(0, 0)}, {c.linkCost}};
    NodeList n0{1, {&inLeft}}, n1{1, {&inRight}};
    NodeList* areas[] = {&n0, &n1, nullptr};
    WalkGraph graph{areas};
    a.control.barriers = table;
    a.control.walkGraph = &graph;
    setUpCharacter(a, 1, 180, 150, 6, 1);
    giveWalkRecord();
    EXPECT_EQ(walkTo(&a.actor, 80, 150), 0);
    int32_t op;
    EXPECT_EQ(topParams(&op), c.gates) << "link cost " << c.linkCost;
  }
}

TEST_F(WalkTest, ChaseHeadsForTheTargetOrTheFarSideOfThePassage) {
  Character t;
  struct Case {
    const char* name;
    int32_t mx, my, marea, tx, ty, tarea;
    int32_t result, dir, x, y;
  } cases[] = {
      {"already there, counting the 8-pixel offset", 108, 150, 0, 100, 150, 0, -1, 8, -1, -1},
      {"straight on in the same area", 60, 180, 0, 132, 180, 0, 0, 2, 132, 180},
      {"through the passage", 140, 150, 0, 252, 150, 1, 1, -1, 164, 150},
      {"no way", 40, 120, 0, 228, 40, 2, -1, -1, -1, -1},
  };
  for (const Case& c : cases) {
    setUpCharacter(a, 1, c.mx, c.my, 4, c.marea);
    setUpCharacter(t, 2, c.tx, c.ty, 4, c.tarea);
    int32_t dir = -1, x = -1, y = -1;
    EXPECT_EQ(chase(&a.actor, &t.actor, &dir, &x, &y), c.result) << c.name;
    EXPECT_EQ(dir, c.dir) << c.name;
    EXPECT_EQ(x, c.x) << c.name;
    EXPECT_EQ(y, c.y) << c.name;
  }
}

}  // namespace
}  // namespace actors_test
