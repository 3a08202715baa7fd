/*
 * Runs a scene's idle loops and its occasional appearance through screens::schedule. setUpTimers
 * stores the tables, startCountdown seeds the appearance countdown on a fresh entry, and
 * startTimers schedules each idle and runs the first appearance check. Each idle<I> advances its
 * target one frame and then schedules itself again. schedule takes plain routines, so there is one
 * template instance per slot index.
 */
#include "story/kit/timers.h"

#include <algorithm>
#include <array>
#include <utility>

#include "scene/script_model.h"
#include "screens/entry_points.h"
#include "screens/random.h"
#include "story/kit/characters.h"
#include "story/kit/commands.h"
#include "story/kit/context.h"
#include "story/kit/layers.h"

namespace story::kit {
namespace {

constexpr size_t kMaxIdles = 8;

std::span<const Idle> g_idles;
const Appearance* g_appearance = nullptr;

int32_t nextDelay(const Idle& idle) {
  const int32_t spread = idle.spread > 0 ? screens::random(idle.spread) : 0;
  // Never below 1, so a zero or negative delay still waits before the next run.
  return std::max(1, idle.delay + spread);
}

void advance(const Idle& idle) {
  if (idle.frames <= 0) return;
  if (idle.target.kind == Target::kLayer) {
    // Cycles through the idle's frames: with 3 frames, frame 2 goes to 0. setFrame also redraws
    // the layer.
    setFrame(idle.target.index, (frameOf(idle.target.index) + 1) % idle.frames);
    return;
  }
  actors::Actor* a = actorOf(idle.target);
  if (!a || !a->state) return;
  const actors::ActorStateView v = a->view();
  if (v.depth() != 0) return;  // busy with a command
  v.setFrame((v.frame() + 1) % idle.frames);
  scene::SceneEngineTable& engine = scene::sceneEngineTable();
  if (engine.outputSprite) engine.outputSprite(a);
}

template <size_t I>
int32_t idle() {
  // After a scene with fewer idles takes over, a still-scheduled instance past the new count
  // returns without rescheduling and so stops.
  if (I >= g_idles.size()) return 0;
  advance(g_idles[I]);
  screens::schedule(idle<I>, nextDelay(g_idles[I]));
  return 0;
}

template <size_t... I>
constexpr std::array<common::Routine, sizeof...(I)> idleRoutines(std::index_sequence<I...>) {
  return {idle<I>...};
}
constexpr auto kIdleRoutines = idleRoutines(std::make_index_sequence<kMaxIdles>());

int32_t appearance() {
  const Appearance* a = g_appearance;
  // A nonzero stop word ends the loop. A countdown of 2 runs 2, 1, 0 at 8-tick steps, routes the
  // character on 0, and then sets -1 so that a negative countdown never fires again.
  if (!a || areaWord(a->stopWord) != 0) return 0;
  const int32_t countdown = areaWord(a->countdownWord);
  if (countdown > 0) {
    setAreaWord(a->countdownWord, countdown - 1);
    screens::schedule(appearance, 8);
  } else if (countdown == 0) {
    setAreaWord(a->countdownWord, -1);
    route(characterActor(a->character), a->routes[screens::random(1) == 0 ? 0 : 1]);
  }
  return 0;
}

}  // namespace

namespace detail {

void setUpTimers(std::span<const Idle> idles, const Appearance* appearance) {
  // Only kMaxIdles routine instances exist, so further idles are dropped.
  g_idles = idles.first(std::min(idles.size(), kMaxIdles));
  g_appearance = appearance;
}

void startCountdown() {
  if (g_appearance) setAreaWord(g_appearance->countdownWord, 1 + screens::random(g_appearance->randomSteps));
}

void startTimers() {
  if (g_appearance) appearance();
  for (size_t i = 0; i < g_idles.size(); ++i) screens::schedule(kIdleRoutines[i], nextDelay(g_idles[i]));
}

}  // namespace detail
}  // namespace story::kit
