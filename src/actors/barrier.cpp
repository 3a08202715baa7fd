/*
 * Finds the edge of an actor's current walk area that a straight step crosses. The area's edge
 * list is looked up in the barrier table of the actor's control, and each edge is then tested in
 * list order, using the signed distance and the position along the edge that Barrier defines.
 */
#include "actors/barrier.h"

#include <cmath>

namespace actors {

// Scene tables are small; an area list longer than this is taken as malformed.
constexpr int kMaxAreas = 256;

BarrierList areaBarriers(BarrierTable table, int32_t area) {
  // An area past the table's end meets the null end marker while the entries before it are
  // counted; area 2, for example, needs table[0] and table[1] both non-null.
  if (!table || area < 0 || area >= kMaxAreas) return nullptr;
  for (int32_t i = 0; i < area; ++i)
    if (!table[i]) return nullptr;
  return table[area];
}

bool segmentCrosses(const Barrier& b, int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool fromStartOnly) {
  const float d0 = b.distance(float(x0), float(y0));
  const float d1 = b.distance(float(x1), float(y1));
  // A crossing needs a start on the walkable side or on the edge, and an end on the other side or
  // on it; a step from outside inward never counts.
  if (d1 > 0.0f || d0 < 0.0f) return false;
  const float s0 = b.along(float(x0), float(y0));
  const float s1 = b.along(float(x1), float(y1));
  if (s0 < 0.0f && s1 < 0.0f) return false;
  const float dd = d1 - d0;
  if (std::fabs(dd) < 0.01f) return false;
  // Example: an edge from (0,0) along x (cos 1, sin 0) with length 10, and a step from (5,2) to
  // (5,-2), give d0 2, d1 -2, s0 and s1 both 5. So w is 5, which lies within the length, and the
  // step crosses.
  const float w = s0 - (s1 - s0) * d0 / dd;  // where the segment meets the edge's line
  if (w > b.length) return false;
  return !fromStartOnly || w >= 0.0f;
}

const Barrier* firstCrossed(BarrierList list, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                            bool fromStartOnly) {
  if (!list) return nullptr;
  for (const Barrier* const* b = list; *b; ++b)
    if (segmentCrosses(**b, x0, y0, x1, y1, fromStartOnly)) return *b;
  return nullptr;
}

int32_t crossesBarrier(const Actor* actor, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                       const Barrier** crossed) {
  if (crossed) *crossed = nullptr;
  if (!actor || !actor->state || !actor->control) return 0;
  const Barrier* b =
      firstCrossed(areaBarriers(actor->control->barriers, actor->view().area()), x0, y0, x1, y1, false);
  if (!b) return 0;
  if (crossed) *crossed = b;
  return 1;
}

}  // namespace actors
