// What the palace's two wings (SZ17, the painted gallery; SZ18, the arcade round
// the court) share: nine carved doors along the back wall, three of which open on
// other rooms, by hand or with any key; and two guards, one patrolling the gallery
// and one at the stair-head, who grow suspicious of a stranger on a countdown the
// player can see (the sergeant's look and words change as it runs) and seize him
// when it runs out, when the patrol walks into him, when he lays a hand on a guard
// or offers any bribe but wine. The cask of wine sets the shared flag that calms
// the guards of both wings for good.
//
// Each wing's file holds its tables (its layers, areas and entries, and which
// doors lead where) and starts through wings::start; the handlers, routines and
// timed life below serve whichever wing is on screen.
#pragma once
#include <cstdint>

#include "story/kit/scene_kit.h"

namespace story::wings {

// The SceneArea words of both wings.
enum Word : int32_t {
  kSuspicion,    // the countdown in 8-tick steps; -1 when none runs (this visit)
  kCalled,       // 1 once the sergeant has called out (this visit)
  kCalmTalk,     // which thanks the next talk gets once the guards are calm
  kDoorOpening,  // the door being opened, 1..9 (this visit)
  kPatrolLeg,    // 0 walking to the right end, 1 to the left end
  kSeizing,      // 1 while the hero is being seized (this visit)
  kSpare,
  kWordCount
};

constexpr int kDoorCount = 9;
constexpr int32_t kCalmFlag = 1;  // the shared flag the wine sets
constexpr int32_t kWine = 17;

// The layers every wing lists in this order: the far picture, the nine doors, the
// balustrade and the front arch; the hotspot rows in this order: the far picture,
// the doors, the balustrade, the patrolling guard, the sergeant, the front arch.
enum Layer : int { kFarLayer, kFirstDoorLayer, kFrontLayer = kFirstDoorLayer + kDoorCount, kArchLayer, kLayerCount };
enum Character : int { kPatrol, kSergeant };
constexpr int32_t kBehind = kFrontLayer;  // everybody walks behind the balustrade and before the doors

// The countdown's thresholds: at most this many steps left, the sergeant grows
// wary, then angry; at 0 the hero is seized.
constexpr int32_t kWaryAt = 16, kAngryAt = 8;
constexpr int32_t kCountdownBase = 24, kCountdownSpread = 12;
// The patrol's two ends (his origin), and the sergeant's pictures.
constexpr kit::Point kPatrolLeft{24, 122}, kPatrolRight{272, 122};
enum SergeantPose : int32_t { kAtEase, kLooksAbout, kWary, kAngry, kCalling };

// A wing: its scene, and where each door leads (a door to kMain is locked).
struct Wing {
  SceneId id;
  SceneId doorTo[kDoorCount];
};

// The door a wing's door n (1..9) leads to, or kMain when it is locked.
constexpr SceneId doorTarget(const Wing& wing, int n) { return wing.doorTo[n - 1]; }

// The start routine of a wing.
void start(scene::ScriptContext& context, const Wing& wing, const kit::Scene& scene);

// What the countdown shows: -1 none, 0 watching, 1 wary, 2 angry.
int32_t stage(int32_t stepsLeft);

// ---- Handlers and routines for the wings' tables ------------------------------------

int32_t lookAtDoor();
template <int N>
int32_t handDoor();
template <int N>
int32_t itemOnDoor(int32_t x, int32_t y, int32_t item);

int32_t lookAtGuard();
int32_t talkToGuard();
int32_t handOnGuard();
int32_t itemOnGuard(int32_t x, int32_t y, int32_t item);
// The patrol's meet routine: his walk blocked by the hero.
int32_t patrolMeets(actors::Actor* other);

// The routine table: the step at each door, doors 1..9.
extern const scene::SceneRoutine kRoutines[kDoorCount];

// The spot before door n, facing it.
constexpr kit::Spot doorSpot(int n) { return kit::Spot{8 + 32 * (n - 1), 108, 0}; }

namespace detail {
void walkToDoor(int n, int32_t item);
}

template <int N>
int32_t handDoor() {
  detail::walkToDoor(N, 0);
  return 0;
}

template <int N>
int32_t itemOnDoor(int32_t x, int32_t y, int32_t item) {
  if (item >= 18 && item <= 22) {  // any key acts on a door as the hand does
    detail::walkToDoor(N, item);
    return 0;
  }
  return cantDoItem(x, y, item);
}

// Freshly entered, timed, left: the scene's routines.
int32_t freshEntry();
int32_t started();

}  // namespace story::wings
