// Things the hero takes: a layer of two frames (the thing, and the place without
// it) whose word remembers that it was taken. As the last step of a walk-up:
//
//   const scene::SceneRoutine kRoutines[] = {kit::pickUp<kKnifeLayer, kKnife>};
//   {kit::layer(kKnifeLayer), kit::say<kKnifeLook>, {}, kit::walkUp<kKnifeSpot, 0>},
//
// The first time it shows the empty frame, gives the item and says one of the
// agreements (OK); afterwards the step ends and nothing happens. The layer must
// have a frame word (its Layer row's frameWord), which keeps it taken.
#pragma once
#include <cstdint>

#include "actors/actor.h"
#include "actors/actor_state.h"
#include "scene/script_model.h"
#include "story/defaults.h"
#include "story/kit/layers.h"

namespace story::kit {

template <int Layer, int32_t Item>
int32_t pickUp(actors::Actor*, uint32_t level, int32_t, uint8_t*) {
  if (level > 0) return actors::kResultDone;  // interrupted: give way
  if (frameOf(Layer) != 0) return actors::kResultEnded;
  setFrame(Layer, 1);
  scene::scriptServices().give(Item);
  okay();
  return actors::kResultDone;
}

}  // namespace story::kit
