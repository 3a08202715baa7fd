// Walk areas as outlines: the corners of an area in order, clockwise on the screen
// (left side upward, far side rightward, right side downward, near side back), each
// with the kind of the edge that runs from it to the next corner; the last edge
// closes the outline. The walkable side is then on the right of every edge.
//
//   const kit::Vertex kFloor[] = {
//       {-16, 156, kit::exitTo<kSz05>},  // left side: the drinking-house street
//       {-16, 106, kit::exitTo<kSz07>},  // far side: the town gate
//       {304, 106, kit::exitTo<kSz04>},  // right side: the side street
//       {312, 156, kit::wall},           // front, right half
//       {160, 182, kit::wall},           // front, left half
//   };
//
// Positions are the hero's origin (the top-left corner of his box; his feet are 51
// pixels lower). Edge kinds: kit::wall; kit::exitTo<scene>; kit::gateInto<area>
// (into another walk area of the scene); kit::doorTo<word, scene> and
// kit::doorInto<word, area> (a wall until the SceneArea word is set); or any
// routine of the scene's own (a fatal fall, a warning), which returns 1 to stop
// the hero there.
#pragma once
#include <cstdint>
#include <span>

#include "actors/actor.h"
#include "actors/layer_list.h"
#include "common/types.h"
#include "story/kit/context.h"

namespace story::kit {

struct Vertex {
  int32_t x, y;
  common::Routine edge;  // the kind of the edge from this corner to the next
};
using WalkArea = std::span<const Vertex>;

// A solid edge.
int32_t wall();

// How many layers stand behind the hero in the draw list (the scene's setting; a
// gate may give its own).
int32_t heroBehind();

template <SceneId Scene>
int32_t exitTo() {
  requestScene(Scene);
  return 1;
}

template <int32_t Area, int32_t Behind = -1>
int32_t gateInto() {
  actors::setHeroArea(Area, Behind < 0 ? heroBehind() : Behind);
  return 1;
}

template <int32_t Word, SceneId Scene>
int32_t doorTo() {
  return areaWord(Word) ? exitTo<Scene>() : 1;
}

template <int32_t Word, int32_t Area, int32_t Behind = -1>
int32_t doorInto() {
  return areaWord(Word) ? gateInto<Area, Behind>() : 1;
}

namespace detail {
// Builds the barrier table of the given areas in the kit's storage, valid until
// the scene leaves (forgetAreas).
actors::BarrierTable buildAreas(std::span<const WalkArea> areas);
void setHeroBehind(int32_t behind);
void forgetAreas();
}  // namespace detail

}  // namespace story::kit
