#include "story/kit/scene.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "actors/barrier.h"
#include "actors/hero.h"
#include "actors/commands.h"
#include "actors/layer_list.h"
#include "actors/state_check.h"
#include "actors/walk_graph.h"
#include "common/instance.h"
#include "display/display_device.h"
#include "story/kit/context.h"
#include "story/kit/items.h"

namespace story::kit {
namespace {

const Scene* g_scene = nullptr;
const uint8_t* g_palette = nullptr;

int32_t doNothingAt(int32_t) { return 0; }

// Colours under which the error box of a scene without its palette can be read
// (the colours before it may all be black: the game starts so): dark grey, the
// box's text and frame colours light.
std::array<uint8_t, 768> readableColours() {
  std::array<uint8_t, 768> rgb{};
  for (int i = 1; i < 256; ++i) rgb[size_t(3 * i)] = rgb[size_t(3 * i + 1)] = rgb[size_t(3 * i + 2)] = 56;
  const auto set = [&](int i, uint8_t r, uint8_t g, uint8_t b) {
    rgb[size_t(3 * i)] = r;
    rgb[size_t(3 * i + 1)] = g;
    rgb[size_t(3 * i + 2)] = b;
  };
  set(16, 224, 176, 64);   // frame gold
  set(17, 240, 232, 200);  // text cream
  set(24, 232, 200, 96);   // highlight gold
  return rgb;
}

bool anItemWasRefused() {
  for (const LoadRecord& r : loadRecords())
    if (!r.ok) return true;
  return false;
}

// Shows the scene's palette, or the readable colours. After a refused item the
// error box must be seen at once: the palette is shown at full brightness even
// where the scene would come up from black (the title does).
void showScenePalette(const uint8_t* palette) {
  static const std::array<uint8_t, 768> readable = readableColours();
  showPalette(palette ? palette : readable.data());
  if (!palette || anItemWasRefused())
    if (auto* d = common::Instance<display::DisplayDevice>::get()) d->applyBrightness();
}

int32_t leave() {
  const Scene* s = g_scene;
  g_scene = nullptr;
  if (s && s->leaving) s->leaving();
  detail::forgetHotspots();
  detail::forgetCharacters();
  detail::forgetLayers();
  detail::forgetAreas();
  detail::setUpTimers({}, nullptr);
  freeLoaded();
  g_palette = nullptr;
  return 0;
}

scene::GameScene* sceneObject(const Scene& s) {
  const scene::SceneRow* row = scene::findScene(kSceneSpecs[s.id].volume, kSceneSpecs[s.id].sceneFile);
  return row ? dynamic_cast<scene::GameScene*>(row->scene) : nullptr;
}

// The hero's one area when he walks by path search: no gates, so the search only
// adds its start and goal.
actors::NodeList g_heroNodes;
actors::NodeList* const g_heroGraphAreas[] = {&g_heroNodes, nullptr};
actors::WalkGraph g_heroGraph{g_heroGraphAreas};

// The waypoints of a scene of one area: point nodes, each linked to every other it
// sees across the area, so that a walk may turn round the corners between them.
std::array<actors::GateNode, actors::kMaxAreaNodes> g_waypoints;

void setUpWaypoints(std::span<const Point> points, actors::BarrierList edges) {
  const int n = int(std::min<size_t>(points.size(), g_waypoints.size()));
  for (int i = 0; i < n; ++i) {
    actors::GateNode& node = g_waypoints[size_t(i)];
    node = actors::GateNode{};
    node.x1 = node.x2 = points[size_t(i)].x;
    node.y1 = node.y2 = points[size_t(i)].y;
    g_heroNodes.nodes[i] = &node;
  }
  g_heroNodes.count = n;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      actors::GateNode &a = g_waypoints[size_t(i)], &b = g_waypoints[size_t(j)];
      if (actors::firstCrossed(edges, a.x1, a.y1, b.x1, b.y1, true) ||
          actors::firstCrossed(edges, b.x1, b.y1, a.x1, a.y1, true))
        continue;
      const int32_t cost = int32_t(std::hypot(double(a.x1 - b.x1), double(a.y1 - b.y1)));
      a.links[a.linkCount] = actors::nodeId(0, j);
      a.costs[a.linkCount++] = cost;
      b.links[b.linkCount] = actors::nodeId(0, i);
      b.costs[b.linkCount++] = cost;
    }
}

void setUpHeroControl(const Scene& s) {
  if (s.heroAreas.empty()) return;
  actors::heroControl().barriers = detail::buildAreas(s.heroAreas);
  g_heroNodes = actors::NodeList{};
  if (s.heroPathSearch && !s.heroWaypoints.empty())
    setUpWaypoints(s.heroWaypoints, actors::areaBarriers(actors::heroControl().barriers, 0));
  actors::heroControl().walkGraph = s.heroGraph ? s.heroGraph : s.heroPathSearch ? &g_heroGraph : nullptr;
}

void placeHeroOnEntry(const Scene& s) {
  if (const Entry* e = entryFor(s.entries, script().previousScene)) placeHero(e->x, e->y, e->facing, e->area);
}

// The hero's area as his state holds it (a restored one may hold anything).
int32_t heroArea(const Scene& s) {
  const int32_t area = script().hero ? script().hero->view().area() : 0;
  return area >= 0 && size_t(area) < s.heroAreas.size() ? area : 0;
}

int g_settled = 0;

// A restored entry: Ned or a character whose saved state does not fit what this
// scene gave him (a set, a frame, an animation a command needs) stands afresh
// where he was, or at his place, with no commands.
void settleRestoredActors(const Scene& s) {
  g_settled = detail::settleCharacters();
  actors::Actor* hero = script().hero;
  if (!hero || !hero->state || s.heroAreas.empty() || actors::fitsActor(hero)) return;
  const actors::ActorStateView v = hero->view();
  actors::clearCommands(v);
  placeHero(v.x(), v.y(), v.facing(), heroArea(s));
  ++g_settled;
}

}  // namespace

int settledActors() { return g_settled; }

const Entry* entryFor(std::span<const Entry> entries, int32_t previous) {
  for (const Entry& e : entries)
    if (e.from != kAnywhere && kSceneSpecs[e.from].number == previous) return &e;
  for (const Entry& e : entries)
    if (e.from == kAnywhere) return &e;
  return nullptr;
}

void placeHero(int32_t x, int32_t y, int32_t facing, int32_t area) {
  actors::Actor* hero = script().hero;
  if (!hero || !hero->state) return;
  const actors::ActorStateView v = hero->view();
  v.setX(x);
  v.setY(y);
  v.setSpriteSet(facing);
  v.setFrame(0);
  v.setStep(0);
  v.setArea(area);
  v.setFlags(actors::kFlagPoseNormal | actors::kFlagDepthSorted | actors::kFlagStanding | uint32_t(facing & 7));
  v.setDefaultResult(2);
}

void start(scene::ScriptContext& context, const Scene& s) {
  beginScene(context, s.id);
  g_scene = &s;
  clearLoadRecords();
  detail::setHeroBehind(s.heroBehind);
  g_palette = s.palette ? loadPalette(*s.palette) : nullptr;
  detail::loadLayers(s.layers);
  detail::loadCharacters(s.characters);
  detail::setUpTimers(s.idles, s.appearance);
  context.control->leaveRoutine = leave;
  context.engine->routines = s.routines.empty() ? nullptr : s.routines.data();
  context.engine->routineCount = int32_t(s.routines.size());
  if (s.answer)
    if (scene::GameScene* object = sceneObject(s)) object->setAnswerRoutine(s.answer);
  if (s.loaded) s.loaded();
  detail::installHotspots(s.hotspots, s.answers);
  if (s.noLayersShown) showLayers({});
  else if (!s.shownLayers.empty()) showLayers(s.shownLayers);
  else detail::installAllLayers();
  setUpHeroControl(s);
  g_settled = 0;
  if (context.restored) settleRestoredActors(s);
  if (!context.restored) {
    placeHeroOnEntry(s);
    detail::placeCharacters();
    if (s.freshEntry) s.freshEntry();
    detail::startCountdown();
  }
  actors::Actor* hero = script().hero;
  if (hero && hero->state && !s.heroAreas.empty()) {
    if (s.heroBehind != kHidden) actors::setHeroArea(heroArea(s), s.heroBehind);
    if (context.engine->defineScreen) context.engine->defineScreen(hero);
  }
  detail::showCharacters();
  showScenePalette(g_palette);
  finishStart();
  for (int i = 0; i < 5; ++i) (s.init[size_t(i)] ? s.init[size_t(i)] : doNothingAt)(i);
  detail::startTimers();
  if (s.started) s.started();
}

const uint8_t* scenePalette() { return g_palette; }

bool textOpen() {
  const scene::GameScene* object = g_scene ? sceneObject(*g_scene) : nullptr;
  return object && object->textRequested();
}

}  // namespace story::kit
