// The gates between walk areas, as a small graph the path search walks. A scene
// declares, for each area, the gate nodes that lie in it; a passage between two
// areas is a pair of nodes on either side of the trigger edge, linked to each
// other, and nodes of one area that see each other are linked too. Every link is
// stored in both of its nodes with the same cost.
//
// The graph is scene data the search writes to while it runs (best costs, and a
// temporary start and goal node added to their areas and removed again), so it
// is declared without const. Room is fixed: an area holds at most kMaxAreaNodes
// nodes of its own plus the two temporary ones, a node at most kMaxGateLinks
// links of its own plus two.
#pragma once
#include <cstdint>

namespace actors {

constexpr int kMaxAreaNodes = 10;
constexpr int kMaxGateLinks = 10;
constexpr int kNodeSlots = kMaxAreaNodes + 2;
constexpr int kLinkSlots = kMaxGateLinks + 2;
constexpr int kMaxGraphAreas = 255;

// area number x 256 + index in the area's node list.
using NodeId = uint32_t;
constexpr NodeId nodeId(int area, int index) { return NodeId(area) * 256u + NodeId(index); }
constexpr int nodeArea(NodeId id) { return int(id >> 8); }
constexpr int nodeIndex(NodeId id) { return int(id & 0xFF); }

constexpr uint32_t kNoCost = 32000;

struct GateNode {
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the gate segment; equal ends: a point
  int32_t linkCount = 0;
  NodeId links[kLinkSlots] = {};
  int32_t costs[kLinkSlots] = {};           // parallel to links
  uint32_t best = kNoCost;                  // search work: best cost found so far
};

struct NodeList {
  int32_t count = 0;                 // nodes in use
  GateNode* nodes[kNodeSlots] = {};
};

// The areas' node lists in area order, ended by null.
struct WalkGraph {
  NodeList* const* areas = nullptr;
};

}  // namespace actors
