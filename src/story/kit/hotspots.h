// What a click does: one row per clickable actor, with the handler of each verb
// and the one handler for every item (it tests the item number it is given). The
// hero is row 0 (his description for look, Can't for the rest) unless the table
// gives him a row of its own first. An empty cell falls back to the default:
// nothing for look, Can't for hand, talk and items.
//
//   const kit::Hotspot kHotspots[] = {
//       // actor                     look                    talk              hand             items
//       {kit::layer(kSquare),      kit::say<kSquare>},
//       {kit::character(kKate),    kit::say<kGirl>,        talkToKatherine, rebuff,          giveToKatherine},
//   };
//
// The kit turns the rows into the engine's columns and keeps them for as long as
// the scene is on screen.
#pragma once
#include <cstdint>
#include <span>

#include "actors/actor.h"
#include "scene/script_model.h"

namespace story::kit {

struct Target {
  enum Kind : int { kHero, kLayer, kCharacter } kind = kHero;
  int index = 0;
};
constexpr Target hero() { return Target{Target::kHero, 0}; }
constexpr Target layer(int i) { return Target{Target::kLayer, i}; }
constexpr Target character(int i) { return Target{Target::kCharacter, i}; }

// The actor a target names in the scene on screen (null when there is none).
actors::Actor* actorOf(Target target);

struct Hotspot {
  Target actor;
  scene::VerbHandler look = nullptr;
  scene::VerbHandler talk = nullptr;
  scene::VerbHandler hand = nullptr;
  scene::ItemHandler items = nullptr;
};

// The row of an actor in the hotspot list of the scene on screen, or -1.
int hotspotRow(const actors::Actor* actor);

namespace detail {
// Installs the rows and their columns; `answers` false leaves every column empty
// (a scene where clicks do nothing).
void installHotspots(std::span<const Hotspot> rows, bool answers);
void forgetHotspots();
}  // namespace detail

}  // namespace story::kit
