// The edges that enclose walk areas. Each edge is one-sided: its walkable side
// is on the right of its direction in screen coordinates. Solid edges are walls;
// trigger edges carry a routine (a scene exit, a passage into another area).
// Every geometric test here runs in single precision, as the scene data was
// tuned for it.
#pragma once
#include <cstdint>

#include "actors/actor.h"
#include "common/types.h"

namespace actors {

struct Barrier {
  int32_t x = 0, y = 0;       // start point
  float length = 0;           // along the direction
  float sin = 0;              // y part of the unit direction
  float cos = 0;              // x part of the unit direction
  common::Routine routine = nullptr;  // called when a step crosses it (may be null)
  int32_t solid = 0;          // non-zero: a wall; 0: a trigger whose routine decides

  // Signed distance of a point, positive on the walkable side.
  float distance(float px, float py) const { return (py - float(y)) * cos - (px - float(x)) * sin; }
  // Position of a point along the edge.
  float along(float px, float py) const { return (px - float(x)) * cos + (py - float(y)) * sin; }
};

// The edge list of `area` in `table`, or null when the table is null, the area is
// negative or the table ends before it.
BarrierList areaBarriers(BarrierTable table, int32_t area);

// Does the segment (x0, y0)-(x1, y1) go from the walkable side of `b` (or from the
// edge itself) to the other side, within the edge? `fromStartOnly` adds the test
// that the crossing point lies at or past the edge's start (the inside test and
// the path search use it; walking steps do not).
bool segmentCrosses(const Barrier& b, int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool fromStartOnly);

// The first edge of `list` (in list order) that the segment crosses, or null.
const Barrier* firstCrossed(BarrierList list, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                            bool fromStartOnly);

// Called by the walking code for a step of `actor` in its current area. Returns 1
// and the crossed edge in *crossed, or 0 when nothing is crossed (also when the
// actor is null or has no state, no control, no barrier table or no list for its area).
int32_t crossesBarrier(const Actor* actor, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                       const Barrier** crossed);

}  // namespace actors
