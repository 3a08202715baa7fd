// The scene's drawing order: up to 20 actors, back to front. The count and the
// hero's index live in the story state (bytes 7000 and 7004), so they are saved.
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
};

// The current scene's list. Its words are bound to the story state on first use.
LayerList& layerList();

}  // namespace actors
