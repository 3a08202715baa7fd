// Walk areas and the path search. An actor always stands in one area (its state's
// area word) and its steps are tested only against that area's edges. To walk to
// a point the engine searches the scene's gate graph for the cheapest chain of
// gates, then hands the chain to the command machinery as a CmdFollowPath.
#pragma once
#include <cstdint>

#include "actors/actor.h"
#include "actors/barrier.h"
#include "actors/walk_graph.h"

namespace actors {

constexpr int kMaxPathNodes = 48;  // nodes of a partial path, start and goal included

// A chain of gates from the start side to the goal side.
struct GatePath {
  int32_t count = 0;
  NodeId gates[kMaxPathNodes] = {};
};

// 1 when (x, y) lies inside the area enclosed by `list`: the four straight lines
// from the point to far above, right, below and left each cross one of its edges.
// 0 for a null list.
int32_t insideArea(BarrierList list, int32_t x, int32_t y);

// The cheapest chain of gates from (sx, sy) in area startArea to (gx, gy) in area
// goalArea. Returns the cost and fills *path (gates only, start side first), or -1
// when there is no way, when an area or the graph is malformed (more nodes or
// links than the fixed room) or when the search work space would overflow. Uses
// shared static work space: one search at a time. The graph is left as it was,
// apart from the nodes' best-cost work fields.
int32_t searchPath(BarrierTable barriers, WalkGraph* graph, int32_t startArea, int32_t sx, int32_t sy,
                   int32_t goalArea, int32_t gx, int32_t gy, GatePath* path);

// The point of the actor's walk areas nearest to (tx, ty), moved onto the step grid
// (x a multiple of 4, y of 2) on the walkable side and out of inner corners.
// Returns 0 with the point, 1 when none can be found (no control, no barrier
// table, no edges, or a corner that cannot be left).
int32_t nearestPoint(int32_t tx, int32_t ty, const Actor* actor, int32_t* outX, int32_t* outY);

// The middle of gate `id` of `graph` (halving with truncation). False for an id
// that names no node.
bool gateMidpoint(const WalkGraph* graph, NodeId id, int32_t* outX, int32_t* outY);

// The worker of CmdWalkTo: searches a way to (tx, ty) and pushes the commands that
// walk it. Returns 0 when sub-commands were pushed, kResultEnded when there is no
// way (the actor then stays).
int32_t walkTo(Actor* actor, int32_t tx, int32_t ty);

// For scene routines that make one actor follow another. Returns -1 when there is
// no way or the follower is already there (then *dir = 8); 0 when the target is
// reachable straight on (*x, *y = its position, *dir toward it); 1 when the actor
// should head for the intermediate point (*x, *y) first.
int32_t chase(Actor* actor, const Actor* target, int32_t* dir, int32_t* outX, int32_t* outY);

}  // namespace actors
