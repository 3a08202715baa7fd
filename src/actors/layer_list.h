// The scene's drawing order: up to 20 actors, back to front. The count and the
// hero's index live in the story state (bytes 7000 and 7004), so they are saved.
// Layer actors (no state) divide the list into bands; within a band, depth-sorted
// characters are kept in order of their foot lines.
#pragma once
#include <cstdint>

#include "actors/actor.h"
#include "common/le.h"

namespace actors {

constexpr int kMaxLayers = 20;
constexpr int kLayerCountOffset = 7000;
constexpr int kHeroIndexOffset = 7004;

struct LayerList {
  Actor* entries[kMaxLayers] = {};
  common::WordRef countWord;      // story state byte 7000
  common::WordRef heroIndexWord;  // story state byte 7004

  // The count as stored, limited to 0..20: a restored story state may hold anything.
  int count() const;
  void setCount(int n) const { countWord.set(n); }
  Actor* at(int i) const { return (i >= 0 && i < count()) ? entries[i] : nullptr; }
  // The index of `actor`, or -1.
  int indexOf(const Actor* actor) const;
};

// The current scene's list. Its words are bound to the story state on first use.
LayerList& layerList();

// One step of the depth sort for an actor that has moved: swaps it with the first
// depth-sorted neighbour of its band that is on the wrong side of it (toward the
// back first, then toward the front), keeping the hero's index. Returns 1 after a
// swap, 0 when nothing moved (also without a control, or when not in the list).
int32_t depthSortStep(Actor* actor);

// Puts the actor behind the k-th layer actor from the back (k = 0: behind
// everything; k past the last layer: at the end), removing it first; a
// depth-sorted character is then moved within its band. Returns 0, or k when the
// list is full (the actor is then not in the list).
int32_t placeInLayerList(Actor* actor, int32_t k);

// Sets the hero's walk area and places him as placeInLayerList does. Returns 0.
int32_t setHeroArea(int32_t area, int32_t k);

// The foot line of an actor's current picture (rectangle y + height - 1).
int32_t footLine(const Actor* actor);

}  // namespace actors
