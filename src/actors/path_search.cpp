// The gate search. Within an area it goes depth first, bounded by the best total
// found so far and by each node's best cost; crossings into other areas wait in
// a small ring queue, so areas are taken in breadth-first order. All work space
// is static: a temporary start and goal node and the queue of partial paths.
#include <algorithm>
#include <cmath>

#include "actors/walk_areas.h"

namespace actors {
namespace {

constexpr int kQueueSlots = 10;

struct PartialPath {
  uint32_t cost = 0;
  int32_t n = 0;
  NodeId nodes[kMaxPathNodes] = {};
};

struct SearchWork {
  WalkGraph* graph = nullptr;
  BarrierTable barriers = nullptr;
  GateNode start;
  GateNode goal;
  NodeId startId = 0;
  NodeId goalId = 0;
  uint32_t bestTotal = kNoCost;
  PartialPath queue[kQueueSlots];
  int head = 0;
  int tail = 0;
};

SearchWork g_work;

// The node list of `area`, or null when the graph ends before it.
NodeList* areaNodes(WalkGraph* graph, int area) {
  if (!graph || !graph->areas || area < 0 || area >= kMaxGraphAreas) return nullptr;
  for (int i = 0; i < area; ++i)
    if (!graph->areas[i]) return nullptr;
  return graph->areas[area];
}

GateNode* nodeAt(NodeId id) {
  NodeList* list = areaNodes(g_work.graph, nodeArea(id));
  if (!list || nodeIndex(id) >= list->count) return nullptr;
  return list->nodes[nodeIndex(id)];
}

// Every area's count and every node's link count must fit the fixed room; the
// best costs are reset on the way.
bool prepareGraph(WalkGraph* graph) {
  if (!graph || !graph->areas) return false;
  for (int a = 0; a < kMaxGraphAreas && graph->areas[a]; ++a) {
    NodeList* list = graph->areas[a];
    if (list->count < 0 || list->count > kMaxAreaNodes) return false;
    for (int i = 0; i < list->count; ++i) {
      GateNode* n = list->nodes[i];
      if (!n || n->linkCount < 0 || n->linkCount > kMaxGateLinks) return false;
      n->best = kNoCost;
    }
  }
  return true;
}

bool sees(BarrierList edges, int32_t px, int32_t py, int32_t ex, int32_t ey) {
  return (px == ex && py == ey) || !firstCrossed(edges, px, py, ex, ey, true);
}

// Far points (a corrupted position) cost no more than "no cost yet".
int32_t halfCost(int32_t px, int32_t py, const GateNode& n) {
  const auto length = [](double dx, double dy) { return int64_t(std::min(std::hypot(dx, dy), double(kNoCost))); };
  const int64_t d1 = length(double(px) - n.x1, double(py) - n.y1);
  const int64_t d2 = length(double(px) - n.x2, double(py) - n.y2);
  return int32_t((d1 + d2) / 2);
}

bool addLink(GateNode& a, NodeId to, int32_t cost) {
  if (a.linkCount < 0 || a.linkCount >= kLinkSlots) return false;
  a.links[a.linkCount] = to;
  a.costs[a.linkCount] = cost;
  ++a.linkCount;
  return true;
}

// Adds the point node `p` to `area` and links it with every node there that it
// sees. Returns false (nothing added) when the area is missing or full.
bool addPointNode(GateNode& p, int area, NodeId* id) {
  NodeList* list = areaNodes(g_work.graph, area);
  if (!list || list->count < 0 || list->count >= kNodeSlots) return false;
  const int index = list->count;
  *id = nodeId(area, index);
  list->nodes[index] = &p;
  list->count = index + 1;
  const BarrierList edges = areaBarriers(g_work.barriers, area);
  for (int i = 0; i < index; ++i) {
    GateNode& n = *list->nodes[i];
    if (!sees(edges, p.x1, p.y1, n.x1, n.y1) || !sees(edges, p.x1, p.y1, n.x2, n.y2)) continue;
    if (p.linkCount >= kLinkSlots || n.linkCount >= kLinkSlots) continue;
    const int32_t cost = halfCost(p.x1, p.y1, n);
    addLink(p, nodeId(area, i), cost);
    addLink(n, *id, cost);
  }
  return true;
}

// Takes the point node out of its area; the nodes it linked drop their last link
// (which is the link to it, as point nodes are always added last).
void removePointNode(GateNode& p, NodeId id) {
  for (int i = 0; i < p.linkCount; ++i) {
    GateNode* n = nodeAt(p.links[i]);
    if (n && n != &p && n->linkCount > 0 && n->links[n->linkCount - 1] == id) --n->linkCount;
  }
  NodeList* list = areaNodes(g_work.graph, nodeArea(id));
  if (list && list->count == nodeIndex(id) + 1) {
    list->nodes[nodeIndex(id)] = nullptr;
    --list->count;
  }
  p.linkCount = 0;
}

void initPoint(GateNode& p, int32_t x, int32_t y, uint32_t best) {
  p = GateNode{};
  p.x1 = p.x2 = x;
  p.y1 = p.y2 = y;
  p.best = best;
}

// Files a partial path that crosses into another area: it replaces a waiting
// path that ends at the same node, or joins the queue at the tail. A full queue
// refuses it.
void enqueue(const PartialPath& t) {
  const NodeId last = t.nodes[t.n - 1];
  for (int s = (g_work.tail + kQueueSlots - 1) % kQueueSlots; s != g_work.head;
       s = (s + kQueueSlots - 1) % kQueueSlots) {
    PartialPath& q = g_work.queue[s];
    if (q.n > 0 && q.nodes[q.n - 1] == last) {
      q = t;
      return;
    }
  }
  const int next = (g_work.tail + 1) % kQueueSlots;
  if (next == g_work.head) return;
  g_work.queue[g_work.tail] = t;
  g_work.tail = next;
}

bool extend(const PartialPath& p, NodeId node, uint32_t cost, PartialPath* t) {
  if (p.n >= kMaxPathNodes) return false;
  *t = p;
  t->nodes[t->n++] = node;
  t->cost = cost;
  return true;
}

// Expands node `a`, reached along `p` at cost c, coming from `from`. Returns 0 when
// p was completed to the goal (p then holds the best completion found here).
int expand(NodeId a, NodeId from, uint32_t c, PartialPath& p) {
  GateNode* A = nodeAt(a);
  if (!A || A->best < c || g_work.bestTotal <= c) return -1;
  A->best = c;
  p.cost = c;
  if (a == g_work.goalId) return 0;
  for (int i = 0; i < A->linkCount; ++i) {
    if (A->links[i] == from) continue;
    const uint32_t e = c + uint32_t(A->costs[i]);
    GateNode* n = nodeAt(A->links[i]);
    if (n && e < g_work.bestTotal && n->best >= e) n->best = e;
  }
  PartialPath best;
  bool haveBest = false;
  for (int i = A->linkCount - 1; i >= 0; --i) {
    const NodeId to = A->links[i];
    if (to == from) continue;
    const uint32_t e = c + uint32_t(A->costs[i]);
    GateNode* n = nodeAt(to);
    if (!n || e >= g_work.bestTotal) continue;
    PartialPath t;
    if (nodeArea(to) != nodeArea(a)) {
      if (n->best < e || g_work.bestTotal <= c) continue;
      n->best = e;
      if (extend(p, to, e, &t)) enqueue(t);
    } else if (extend(p, to, e, &t) && expand(to, a, e, t) == 0 && (!haveBest || t.cost < best.cost)) {
      best = t;
      haveBest = true;
      if (t.cost < g_work.bestTotal) g_work.bestTotal = t.cost;
    }
  }
  if (!haveBest) return -1;
  p = best;
  return 0;
}

}  // namespace

int32_t searchPath(BarrierTable barriers, WalkGraph* graph, int32_t startArea, int32_t sx, int32_t sy,
                   int32_t goalArea, int32_t gx, int32_t gy, GatePath* path) {
  if (path) path->count = 0;
  if (!prepareGraph(graph)) return -1;
  g_work.graph = graph;
  g_work.barriers = barriers;
  g_work.bestTotal = kNoCost;
  initPoint(g_work.start, sx, sy, 0);
  initPoint(g_work.goal, gx, gy, kNoCost);
  if (!addPointNode(g_work.start, startArea, &g_work.startId)) return -1;
  if (!addPointNode(g_work.goal, goalArea, &g_work.goalId)) {
    removePointNode(g_work.start, g_work.startId);
    return -1;
  }

  PartialPath& first = g_work.queue[0];
  first.cost = 0;
  first.n = 1;
  first.nodes[0] = g_work.startId;
  g_work.head = 0;
  g_work.tail = 1;
  bool found = false;
  PartialPath kept;
  while (g_work.head != g_work.tail) {
    PartialPath& r = g_work.queue[g_work.head];
    const NodeId last = r.nodes[r.n - 1];
    if (expand(last, last, r.cost, r) == 0 && (!found || r.cost < kept.cost)) {
      kept = r;
      found = true;
    }
    g_work.head = (g_work.head + 1) % kQueueSlots;
  }

  removePointNode(g_work.goal, g_work.goalId);
  removePointNode(g_work.start, g_work.startId);
  if (!found || kept.n < 2) return -1;
  if (path) {
    path->count = kept.n - 2;
    for (int i = 0; i < path->count; ++i) path->gates[i] = kept.nodes[i + 1];
  }
  return int32_t(kept.cost);
}

bool gateMidpoint(const WalkGraph* graph, NodeId id, int32_t* outX, int32_t* outY) {
  const NodeList* list = areaNodes(const_cast<WalkGraph*>(graph), nodeArea(id));
  if (!list || nodeIndex(id) >= list->count || nodeIndex(id) >= kNodeSlots) return false;
  const GateNode* n = list->nodes[nodeIndex(id)];
  if (!n) return false;
  const int32_t xl = n->x1 < n->x2 ? n->x1 : n->x2, xh = n->x1 < n->x2 ? n->x2 : n->x1;
  const int32_t yl = n->y1 < n->y2 ? n->y1 : n->y2, yh = n->y1 < n->y2 ? n->y2 : n->y1;
  *outX = xl + (xh - xl) / 2;
  *outY = yl + (yh - yl) / 2;
  return true;
}

}  // namespace actors
