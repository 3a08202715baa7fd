// Walk-ups that carry their item in the routine they end with, so that a game
// saved while the hero walks up with an item still knows the item when it is
// restored (the hero's commands are saved; kit::pendingItem is not). A scene puts
// the 26 routines of one handler into its routine table after its own:
//
//   int32_t feed(int32_t item);  // the work, once he is there
//   const auto kRoutines = kit::withItemSteps<feed>({kit::step<talkToSnake>});
//   {kit::character(kSnake), look, talk, hand, kit::walkUpWithItemStep<kSnakeSpot, 1>},
//
// where 1 is the index of the first item routine (the number of the scene's own).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "actors/commands.h"
#include "scene/script_model.h"
#include "story/kit/commands.h"

namespace story::kit {

using ItemWork = int32_t (*)(int32_t item);

// The routine that runs Work for one item at the end of a walk-up; offered an
// interruption, it gives way.
template <ItemWork Work, int32_t Item>
int32_t itemStep(actors::Actor*, uint32_t level, int32_t, uint8_t*) {
  if (level > 0) return actors::kResultDone;
  Work(Item);
  return actors::kResultDone;
}

namespace item_steps_detail {
template <ItemWork Work, size_t N, size_t... I>
constexpr std::array<scene::SceneRoutine, N + sizeof...(I)> join(const scene::SceneRoutine (&own)[N],
                                                                   std::index_sequence<I...>) {
  std::array<scene::SceneRoutine, N + sizeof...(I)> all{};
  for (size_t k = 0; k < N; ++k) all[k] = own[k];
  const scene::SceneRoutine items[] = {itemStep<Work, int32_t(I + 1)>...};
  for (size_t k = 0; k < sizeof...(I); ++k) all[N + k] = items[k];
  return all;
}
}  // namespace item_steps_detail

// The scene's own routines followed by Work's 26: routine own.size() + item - 1
// handles `item`.
template <ItemWork Work, size_t N>
constexpr std::array<scene::SceneRoutine, N + scene::kItemCount> withItemSteps(const scene::SceneRoutine (&own)[N]) {
  return item_steps_detail::join<Work>(own, std::make_index_sequence<scene::kItemCount>());
}

// The same after routines already joined (a second handler's 26 after the first's).
template <ItemWork Work, size_t N>
constexpr std::array<scene::SceneRoutine, N + scene::kItemCount> withItemSteps(
    const std::array<scene::SceneRoutine, N>& own) {
  scene::SceneRoutine plain[N];
  for (size_t k = 0; k < N; ++k) plain[k] = own[k];
  return item_steps_detail::join<Work>(plain, std::make_index_sequence<scene::kItemCount>());
}

// The item handler that walks the hero up to S and then runs routine First + item - 1.
template <Spot S, int32_t First>
int32_t walkUpWithItemStep(int32_t, int32_t, int32_t item) {
  if (item < 1 || item > scene::kItemCount) return 0;
  walkUp(S, First + item - 1);
  return 0;
}

}  // namespace story::kit
