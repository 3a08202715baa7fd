// Where the story keeps its state in the 8000-byte story state: the hero's actor
// state, the four actor-state slots the scenes share, the two words of the layer
// list. Each scene's own words (its SceneArea) are placed by the scene table.
#pragma once

namespace story {

constexpr int kHeroStateOffset = 0;
constexpr int kActorSlotSize = 1000;
constexpr int kActorSlotCount = 4;  // slots 1..4 at bytes 1000..4999
constexpr int kActorCountOffset = 7000;
constexpr int kHeroIndexOffset = 7004;
constexpr int kGlobalFlagCount = 4;  // the words of the shared flags the story uses

}  // namespace story
