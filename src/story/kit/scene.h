// A scene as its tables: what the kit's start routine loads, lays out and installs,
// in the order every scene starts (context, pictures and sets, leave routine,
// routine table, hotspots, layers, the hero and the characters placed on a fresh
// entry, the draw list, the palette, the scene number, the init routines), so that
// a scene file holds only its tables and its own routines:
//
//   const kit::Scene kMarket{
//       .id = kSz03, .palette = &layout::sz03::kPalette, .layers = kLayers,
//       .characters = kCharacters, .hotspots = kHotspots, .heroAreas = kHeroAreas,
//       .heroBehind = 2, .entries = kEntries, .routines = kRoutines, .freshEntry = resetVisit};
//   void startSz03(scene::ScriptContext& context) { kit::start(context, kMarket); }
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "actors/walk_graph.h"
#include "scene/game_scene.h"
#include "scene/script_model.h"
#include "story/kit/characters.h"
#include "story/kit/hotspots.h"
#include "story/kit/layers.h"
#include "story/kit/layout.h"
#include "story/kit/timers.h"
#include "story/kit/walk_areas.h"
#include "story/scene_table.h"

namespace story::kit {

// Where the hero stands when he arrives, by the scene he came from (its number, as
// the scene control held it); the row kAnywhere serves every other arrival (the
// opening, a start-over, the punishment, a start in the scene).
constexpr SceneId kAnywhere = SceneId(-1);
struct Entry {
  SceneId from;
  int32_t x, y, facing;
  int32_t area = 0;
};

// The row of `entries` for an arrival from scene number `previous`, or the
// kAnywhere row, or null.
const Entry* entryFor(std::span<const Entry> entries, int32_t previous);

using InitRoutine = int32_t (*)(int32_t index);

struct Scene {
  SceneId id;
  const layout::PaletteItem* palette = nullptr;
  std::span<const Layer> layers{};
  std::span<const int> shownLayers{};     // the layers in the draw list at the start, if not all
  bool noLayersShown = false;             // none of them at the start (a scene that shows them later)
  std::span<const Character> characters{};
  std::span<const Hotspot> hotspots{};
  bool answers = true;                    // false: clicks on it do nothing at all
  std::span<const WalkArea> heroAreas{};  // the hero's walk areas by number; none: he stays where he is
  bool heroPathSearch = false;            // a click walks him by path search (one area, no gates)
  std::span<const Point> heroWaypoints{};  // with path search: corners his walks may turn round (at most 10)
  actors::WalkGraph* heroGraph = nullptr;  // or through the gates between his areas (scene data)
  int32_t heroBehind = 0;                 // layers behind the hero in the draw list; kHidden: not in it
  std::span<const Entry> entries{};       // none: the hero is left as he is
  std::span<const scene::SceneRoutine> routines{};  // run by his and the characters' commands by index
  scene::AnswerRoutine answer = nullptr;  // an answer scene's: the choice list's answer
  std::span<const Idle> idles{};          // idle loops, started with the scene
  const Appearance* appearance = nullptr;  // a character who crosses the scene now and then
  std::array<InitRoutine, 5> init{};      // called with their index at the end of the start
  common::Routine loaded = nullptr;       // after the tables' items: the scene's own items, painted layers
  common::Routine freshEntry = nullptr;   // after the hero and characters are placed: the scene's own words
  common::Routine started = nullptr;      // at the very end: the first timed routines
  common::Routine leaving = nullptr;      // when the next scene starts, before the kit frees what it loaded
};

// The start routine of a scene.
void start(scene::ScriptContext& context, const Scene& scene);

// The palette the scene showed (its own, or one it set since).
const uint8_t* scenePalette();

// Places the hero as a fresh entry does: at (x, y) in `area`, standing, facing.
void placeHero(int32_t x, int32_t y, int32_t facing, int32_t area = 0);

// True while a text request of the scene on screen waits or its box is open.
bool textOpen();
// How many actors the last restored entry had to place afresh, because their saved
// states did not fit them (0 for every save the game wrote).
int settledActors();

}  // namespace story::kit
