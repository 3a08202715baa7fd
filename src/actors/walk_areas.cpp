#include "actors/walk_areas.h"

#include <cmath>

#include "actors/commands.h"
#include "actors/output.h"

namespace actors {

int32_t insideArea(BarrierList list, int32_t x, int32_t y) {
  if (!list) return 0;
  const int32_t ends[4][2] = {{x, -160}, {560, y}, {x, 380}, {-160, y}};
  for (const auto& e : ends)
    if (!firstCrossed(list, x, y, e[0], e[1], true)) return 0;
  return 1;
}

// ---------------------------------------------------------------------------
// Nearest point
// ---------------------------------------------------------------------------

namespace {

struct NearestEdge {
  const Barrier* edge = nullptr;
  BarrierList list = nullptr;
  float along = 0;
};

NearestEdge findNearestEdge(BarrierTable table, int32_t tx, int32_t ty) {
  NearestEdge best;
  float bestQ = 1000000000.0f;
  for (int area = 0; BarrierList list = areaBarriers(table, area); ++area) {
    for (const Barrier* const* e = list; *e; ++e) {
      const Barrier& b = **e;
      const float c = float(tx) - float(b.x), d = float(ty) - float(b.y);
      float s = c * b.cos + d * b.sin;
      const float across = d * b.cos - c * b.sin;
      float q = across * across;
      if (s < 0.0f) {
        q += s * s;
        s = 0.0f;
      } else if (s > b.length) {
        q += (s - b.length) * (s - b.length);
        s = b.length;
      }
      if (q < bestQ) {
        bestQ = q;
        best = {&b, list, s};
      }
    }
  }
  return best;
}

// Moves v onto the grid of `unit` on the side that `normal` points to.
int32_t snap(int32_t v, int32_t unit, float normal) {
  const int32_t m = v % unit, o = unit - m;
  if (normal > 0.0f) return v + o;
  if (normal == 0.0f) return m < o ? v - m : v + o;
  return v - (m == 0 ? unit : m);
}

float endX(const Barrier& b) { return float(b.x) + b.length * b.cos; }
float endY(const Barrier& b) { return float(b.y) + b.length * b.sin; }

float sign(float u) { return u < 0.0f ? -1.0f : 1.0f; }

// Nudges (f, h) along the edge, by grid steps in the direction (du, dv) grows by,
// until it lies on the walkable side of `other`. False when four rounds are not
// enough.
bool nudge(int32_t* f, int32_t* h, const Barrier& other, float du, float dv) {
  float a = other.distance(float(*f), float(*h));
  float u = du, v = dv;
  for (int k = 0; k < 4 && a <= 0.0f; ++k) {
    if (u >= 0.89f || u <= -0.89f) {
      *f += int32_t(4.0f * sign(u));
      u = du;
      a = other.distance(float(*f), float(*h));
      if (a > 0.0f) break;
    } else {
      u += du;
    }
    if (v >= 0.445f || v <= -0.445f) {
      *h += int32_t(2.0f * sign(v));
      v = dv;
      a = other.distance(float(*f), float(*h));
      if (a > 0.0f) break;
    } else {
      v += dv;
    }
  }
  return a > 0.0f;
}

bool near1(float a, float b) { return std::fabs(a - b) < 1.0f; }

}  // namespace

int32_t nearestPoint(int32_t tx, int32_t ty, const Actor* actor, int32_t* outX, int32_t* outY) {
  if (!actor || !actor->control || !actor->control->barriers) return 1;
  const NearestEdge n = findNearestEdge(actor->control->barriers, tx, ty);
  if (!n.edge) return 1;
  const Barrier& b = *n.edge;
  int32_t f = int32_t(float(b.x) + n.along * b.cos);
  int32_t h = int32_t(float(b.y) + n.along * b.sin);
  f = snap(f, 4, -b.sin);
  h = snap(h, 2, b.cos);

  // An inner corner at the edge's end: step back along the edge until the point
  // is on the walkable side of the next edge too.
  const float ex = endX(b), ey = endY(b);
  const Barrier* next = nullptr;
  for (const Barrier* const* e = n.list; *e && !next; ++e)
    if (near1(float((*e)->x), ex) && near1(float((*e)->y), ey)) next = *e;
  if (!next) {
    *outX = f;
    *outY = h;
    return 0;
  }
  const float rx = endX(*next) - float(b.x), ry = endY(*next) - float(b.y);
  const float along = rx * b.cos + ry * b.sin, across = ry * b.cos - rx * b.sin;
  if (along <= b.length && across > 0.0f && !nudge(&f, &h, *next, -b.cos, -b.sin)) return 1;

  // An inner corner at the edge's start: step forward past the previous edge.
  const Barrier* prev = nullptr;
  for (const Barrier* const* e = n.list; *e && !prev; ++e)
    if (near1(endX(**e), float(b.x)) && near1(endY(**e), float(b.y))) prev = *e;
  if (prev) {
    const float px = float(prev->x - b.x), py = float(prev->y - b.y);
    const float along0 = px * b.cos + py * b.sin, across0 = py * b.cos - px * b.sin;
    if (along0 >= 0.0f && across0 > 0.0f && !nudge(&f, &h, *prev, b.cos, b.sin)) return 1;
  }
  *outX = f;
  *outY = h;
  return 0;
}

// ---------------------------------------------------------------------------
// Walk-to and chase
// ---------------------------------------------------------------------------

namespace {

// The cheapest way from the actor to (tx, ty) over every area that holds the
// point; on equal cost the area listed first wins. The kept list is reversed:
// gates from the goal side to the start side, as CmdFollowPath takes them.
bool bestWay(Actor* actor, int32_t tx, int32_t ty, GatePath* reversed) {
  const BarrierTable table = actor->control->barriers;
  const ActorStateView s = actor->view();
  int32_t best = int32_t(kNoCost);
  bool found = false;
  for (int area = 0; BarrierList list = areaBarriers(table, area); ++area) {
    if (!insideArea(list, tx, ty)) continue;
    GatePath path;
    const int32_t cost = searchPath(table, actor->control->walkGraph, s.area(), s.x(), s.y(), area, tx, ty, &path);
    if (cost < 0 || cost >= best) continue;
    best = cost;
    found = true;
    reversed->count = path.count;
    for (int i = 0; i < path.count; ++i) reversed->gates[i] = path.gates[path.count - 1 - i];
  }
  return found;
}

bool pushFollowPath(Actor* actor, const GatePath& reversed) {
  int32_t params[1 + kMaxPathNodes];
  params[0] = reversed.count;
  for (int i = 0; i < reversed.count; ++i) params[1 + i] = int32_t(reversed.gates[i]);
  return pushCommand(actor, CmdFollowPath, params) == 0;
}

int32_t standStill(Actor* actor) {
  const int32_t params[2] = {1, kDirectionStop};
  pushCommand(actor, CmdWalkDirection, params);
  return kResultEnded;
}

// Direction from (a, b) toward (c, d), by the signs of the differences only.
int32_t roughDirection(int32_t a, int32_t b, int32_t c, int32_t d) {
  if (a == c) return d < b ? 0 : 4;
  if (b == d) return c < a ? 6 : 2;
  if (d < b) return c < a ? 7 : 1;
  return c < a ? 5 : 3;
}

void setGoal(ActorStateView s, int32_t x, int32_t y) {
  s.setGoalX(x / 4 * 4);  // goals lie on the step grid
  s.setGoalY(y / 2 * 2);
}

}  // namespace

int32_t walkTo(Actor* actor, int32_t tx, int32_t ty) {
  if (!actor || !actor->state || !actor->control) return kResultEnded;
  const ActorStateView s = actor->view();
  GatePath way;
  if (bestWay(actor, tx, ty, &way)) {
    setGoal(s, tx, ty);
    return pushFollowPath(actor, way) ? 0 : kResultFailed;
  }
  int32_t nx, ny;
  if (nearestPoint(tx, ty, actor, &nx, &ny) != 0) return standStill(actor);
  if (!bestWay(actor, nx, ny, &way)) return standStill(actor);
  const int32_t params[2] = {1, roughDirection(nx, ny, tx, ty)};
  if (pushCommand(actor, CmdWalkDirection, params) != 0) return kResultFailed;
  setGoal(s, nx, ny);
  return pushFollowPath(actor, way) ? 0 : kResultFailed;
}

int32_t chase(Actor* actor, const Actor* target, int32_t* dir, int32_t* outX, int32_t* outY) {
  if (!actor || !actor->state || !actor->control || !target || !target->state) return -1;
  const ActorStateView m = actor->view(), t = target->view();
  const int32_t sx = wrapAdd(m.x(), -8), sy = m.y();
  if (sx == t.x() && sy == t.y()) {
    *dir = kDirectionStop;
    return -1;
  }
  GatePath path;
  if (searchPath(actor->control->barriers, actor->control->walkGraph, m.area(), sx, sy, t.area(), t.x(), t.y(),
                 &path) < 0)
    return -1;
  // The first gate is the near side of the first passage; head for the far side.
  if (path.count <= 1) {
    *outX = t.x();
    *outY = t.y();
    *dir = chooseDirection(actor, t.x(), t.y());
    return 0;
  }
  return gateMidpoint(actor->control->walkGraph, path.gates[1], outX, outY) ? 1 : -1;
}

}  // namespace actors
