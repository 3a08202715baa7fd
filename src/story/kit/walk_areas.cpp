/*
 * Turns walk-area outlines into barrier tables kept in fixed static arrays. buildAreas appends
 * each area's edges, a null-ended list of pointers to them, and one null-ended list of those lists
 * as the table. The storage only grows until forgetAreas resets the counts, and after that the
 * next build writes over it.
 */
#include "story/kit/walk_areas.h"

#include <array>
#include <cmath>

#include "actors/barrier.h"

namespace story::kit {
namespace {

constexpr size_t kMaxEdges = 400;
constexpr size_t kMaxAreas = 40;
constexpr size_t kMaxTables = 12;

std::array<actors::Barrier, kMaxEdges> g_edges;
std::array<const actors::Barrier*, kMaxEdges + kMaxAreas> g_edgeLists;  // each area's edges, ended by null
std::array<actors::BarrierList, kMaxAreas + kMaxTables> g_areaLists;     // each table's areas, ended by null
size_t g_edgeCount = 0, g_edgeListCount = 0, g_areaListCount = 0;
int32_t g_heroBehind = 0;

// The edge from a to b; the walkable side lies on its right.
actors::Barrier edge(const Vertex& a, const Vertex& b) {
  const float dx = float(b.x - a.x), dy = float(b.y - a.y), length = std::sqrt(dx * dx + dy * dy);
  const bool solid = a.edge == wall;
  // A zero-length edge gets length 0 and the pair (0, 1), so nothing divides by zero.
  if (length == 0) return actors::Barrier{a.x, a.y, 0.f, 0.f, 1.f, a.edge, solid};
  return actors::Barrier{a.x, a.y, length, dy / length, dx / length, a.edge, solid};
}

}  // namespace

int32_t wall() { return 1; }

int32_t heroBehind() { return g_heroBehind; }

namespace detail {

actors::BarrierTable buildAreas(std::span<const WalkArea> areas) {
  if (g_areaListCount + areas.size() + 1 > g_areaLists.size()) return nullptr;
  const actors::BarrierTable table = &g_areaLists[g_areaListCount];
  for (const WalkArea& area : areas) {
    // An area that no longer fits stops the build; the table still ends with null and holds only
    // the areas before it.
    if (g_edgeCount + area.size() > g_edges.size() || g_edgeListCount + area.size() + 1 > g_edgeLists.size())
      break;
    g_areaLists[g_areaListCount++] = &g_edgeLists[g_edgeListCount];
    for (size_t i = 0; i < area.size(); ++i) {
      // The modulo closes the outline: with four corners the edges run 0-1, 1-2, 2-3 and 3-0.
      g_edges[g_edgeCount] = edge(area[i], area[(i + 1) % area.size()]);
      g_edgeLists[g_edgeListCount++] = &g_edges[g_edgeCount++];
    }
    g_edgeLists[g_edgeListCount++] = nullptr;
  }
  g_areaLists[g_areaListCount++] = nullptr;
  return table;
}

void setHeroBehind(int32_t behind) { g_heroBehind = behind; }

void forgetAreas() {
  g_edgeCount = g_edgeListCount = g_areaListCount = 0;
}

}  // namespace detail
}  // namespace story::kit
