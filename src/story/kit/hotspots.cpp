/*
 * Turns a scene's hotspot rows into the engine's parallel columns, indexed by row: a
 * null-terminated list of actors and arrays of look, talk, hand and item handlers. They live in
 * fixed arrays of 40 rows, which stay installed until forgetHotspots. The hero gets row 0 unless
 * the table's first row names him, and empty cells take the default handlers.
 */
#include "story/kit/hotspots.h"

#include <array>

#include "story/defaults.h"
#include "story/kit/characters.h"
#include "story/kit/context.h"
#include "story/kit/layers.h"

namespace story::kit {
namespace {

constexpr size_t kMaxRows = 40;

// The extra entry keeps the terminator even when all 40 rows are used.
std::array<actors::Actor*, kMaxRows + 1> g_rows{};  // null-terminated
std::array<scene::VerbHandler, kMaxRows> g_look{}, g_talk{}, g_hand{};
std::array<scene::ItemHandler, kMaxRows> g_items{};

}  // namespace

actors::Actor* actorOf(Target target) {
  switch (target.kind) {
    case Target::kHero: return script().hero;
    case Target::kLayer: return layerActor(target.index);
    case Target::kCharacter: return characterActor(target.index);
  }
  return nullptr;
}

int hotspotRow(const actors::Actor* actor) {
  // The search stops at the first null, the end of the installed rows.
  for (size_t r = 0; actor && r < kMaxRows && g_rows[r]; ++r)
    if (g_rows[r] == actor) return int(r);
  return -1;
}

namespace detail {

void installHotspots(std::span<const Hotspot> rows, bool answers) {
  g_rows.fill(nullptr);
  size_t n = 0;
  const bool ownHeroRow = !rows.empty() && rows[0].actor.kind == Target::kHero;
  // A row whose target has no actor is skipped and the later rows move up, so a row number may
  // differ from the table index. Rows past 40 are dropped.
  const auto add = [&n](actors::Actor* actor, const Hotspot& h) {
    if (n >= kMaxRows || !actor) return;
    g_rows[n] = actor;
    g_look[n] = h.look;
    g_talk[n] = h.talk ? h.talk : cantDo;
    g_hand[n] = h.hand ? h.hand : cantDo;
    g_items[n] = h.items ? h.items : cantDoItem;
    ++n;
  };
  if (!ownHeroRow) add(script().hero, Hotspot{hero(), heroDescription});
  for (const Hotspot& h : rows) add(actorOf(h.actor), h);
  scene::clearHotspotColumns();
  scene::ScriptServices& services = scene::scriptServices();
  // With answers false the columns stay as clearHotspotColumns left them.
  if (answers) {
    services.look = g_look.data();
    services.talk = g_talk.data();
    services.hand = g_hand.data();
    for (scene::ItemColumn& c : services.items) c = g_items.data();
  }
  // The actor list is installed either way, so hotspotRow still finds the rows.
  scene::sceneEngineTable().hotspots = g_rows.data();
}

void forgetHotspots() {
  g_rows.fill(nullptr);
  scene::sceneEngineTable().hotspots = nullptr;
  scene::clearHotspotColumns();
}

}  // namespace detail
}  // namespace story::kit
