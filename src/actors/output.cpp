/*
 * Turns an actor's state into screen output and single steps: a frame is taken from its sprite set
 * into its rectangle and the old and new areas are redrawn, an animation advances a step counter,
 * and a turn moves one table step per call. A move checks barriers and neighbours before changing
 * the position; when it cannot go on, it pushes a turn or blocked command that the command stack
 * runs next. chooseDirection and findBlocker give the direction toward a target or toward a
 * neighbour in the same band.
 */
#include "actors/output.h"

#include <algorithm>
#include <cstdlib>

#include "actors/barrier.h"
#include "actors/commands.h"
#include "actors/layer_list.h"
#include "actors/scene_hooks.h"
#include "actors/scene_picture.h"
#include "common/error_report.h"
#include "common/le.h"
#include "gfx/draw.h"
#include "resources/resource_manager.h"
#include "screens/screen_stack.h"

namespace actors {

// Default step per direction, with 0 up and the rest clockwise: direction 2 moves 4 right,
// direction 0 moves 2 up.
const int8_t kStepDx[8] = {0, 4, 4, 4, 0, -4, -4, -4};
const int8_t kStepDy[8] = {-2, -4, 0, 4, 2, 4, 0, -4};

// A turn takes the shorter way; for the opposite direction it goes clockwise from
// 0..5 and counter-clockwise from 6 and 7.
const uint8_t kTurnTable[8][8] = {
    {0, 1, 1, 1, 1, 7, 7, 7},  // from up
    {0, 1, 2, 2, 2, 2, 0, 0},  // from up-right
    {1, 1, 2, 3, 3, 3, 3, 1},  // from right
    {2, 2, 2, 3, 4, 4, 4, 4},  // from down-right
    {5, 3, 3, 3, 4, 5, 5, 5},  // from down
    {6, 6, 4, 4, 4, 5, 6, 6},  // from down-left
    {7, 7, 5, 5, 5, 5, 6, 7},  // from left
    {0, 0, 0, 6, 6, 6, 6, 7},  // from up-left
};

namespace {

bool isDirection(int32_t d) { return d >= 0 && d < 8; }

enum class FrameOutcome { kSet, kNoState, kNoSet, kNoFrame };

// Puts the state's frame into the actor's picture and rectangle; the rectangle it
// had before goes to *old.
FrameOutcome takeFrame(Actor* actor, common::ScreenRect* old) {
  if (!actor || !actor->state) return FrameOutcome::kNoState;
  const ActorStateView s = actor->view();
  const int32_t set = s.spriteSet();
  if (set < 0 || set >= kSpriteSetSlots || !actor->spriteSets[set]) return FrameOutcome::kNoSet;
  if (!actor->rect || s.frame() < 0) return FrameOutcome::kNoFrame;
  const uint8_t* header = nullptr;
  const uint8_t* pixels =
      resources::Zagr_sprt_volume(actor->spriteSets[set], s.frame(), &header, actor->frameBuffer, actor->frameBufferSize);
  if (!pixels || !header) return FrameOutcome::kNoFrame;
  *old = *actor->rect;
  actor->picture = pixels;
  // The frame header holds four 16-bit little-endian words: x and y offsets, which are added to
  // the state's position, then width and height.
  actor->rect->x = int16_t(common::readLe16s(header) + s.x());
  actor->rect->y = int16_t(common::readLe16s(header + 2) + s.y());
  actor->rect->width = common::readLe16s(header + 4);
  actor->rect->height = common::readLe16s(header + 6);
  return FrameOutcome::kSet;
}

void redrawUnion(const common::ScreenRect& a, const common::ScreenRect& b) {
  // Uses the bounding box with inclusive corners, so vacated and newly covered pixels are
  // repainted together; x 10 and x 14, each with width 20, give columns 10 to 33.
  actors::redrawSceneRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x + a.width - 1, b.x + b.width - 1),
                       std::max(a.y + a.height - 1, b.y + b.height - 1));
}

int32_t stopWith(const char* text) {
  common::showError(text);
  screens::stopGame();
  return kResultFailed;
}

// Shows the next frame of the walking cycle of direction d, which runs through
// frames 1 to count - 1 again and again (frame 0 is the standing pose).
void animateInPlace(Actor* actor, int32_t d) {
  // On the end result the step counter is reset and the animation is run again, which lands on
  // step 1, the first walking frame.
  if (resultClass(output_animate(actor, d)) == kResultEnded) {
    actor->view().setStep(0);
    output_animate(actor, d);
  }
}

int32_t pushOne(Actor* actor, int32_t opcode, int32_t param) {
  // The leading 1 is the parameter count that pushCommand expects.
  const int32_t params[2] = {1, param};
  return pushCommand(actor, opcode, params);
}

// The step hits a solid edge: the actor stands where it is and the edge's routine
// runs. A routine that swaps the control's step routine keeps the walk going.
int32_t hitWall(Actor* actor, const Barrier& wall) {
  const ActorStateView s = actor->view();
  s.setStep(0);
  s.setFrame(0);
  output_sprite(actor);
  // A changed step routine after the edge's routine is read as the request to keep walking, so the
  // command stays.
  const StepDelta before = actor->control->stepDelta;
  if (wall.routine) wall.routine();
  return (actor->control && actor->control->stepDelta != before) ? 0 : kResultEnded;
}

bool blockedAt(Actor* actor, int32_t nx, int32_t ny) {
  int32_t roster = 0;
  const int32_t toward = findBlocker(actor, nx, ny, &roster);
  if (toward < 0) return false;
  // CmdBlocked is pushed first so that it runs after the turn toward the blocker.
  pushOne(actor, CmdBlocked, roster);
  pushOne(actor, CmdTurn, toward);  // on top: the turn runs first
  return true;
}

}  // namespace

void stepFor(const Actor* actor, int32_t d, int32_t* dx, int32_t* dy) {
  *dx = 0;
  *dy = 0;
  if (!isDirection(d)) return;
  if (actor && actor->control && actor->control->stepDelta) {
    actor->control->stepDelta(d, dx, dy);
    return;
  }
  *dx = kStepDx[d];
  *dy = kStepDy[d];
}

int32_t output_sprite(Actor* actor) {
  common::ScreenRect old;
  switch (takeFrame(actor, &old)) {
    case FrameOutcome::kNoState:
      common::showError(" output_sprite 1 ");
      return 1;
    case FrameOutcome::kNoSet:
      common::showError(" output_sprite 2 ");
      return 1;
    case FrameOutcome::kNoFrame:
      // A missing frame is only reported through the return value.
      return 1;
    case FrameOutcome::kSet:
      break;
  }
  redrawUnion(old, *actor->rect);
  return 0;
}

int32_t DefineScrn(Actor* actor) {
  common::ScreenRect old;
  const FrameOutcome r = takeFrame(actor, &old);
  if (r == FrameOutcome::kNoState) common::showError(" DefineScrn 1 ");
  if (r == FrameOutcome::kNoSet) common::showError(" DefineScrn 2 ");
  return 0;
}

int32_t output_animate(Actor* actor, int32_t n) {
  if (!actor || !actor->state) return stopWith(" output_animate 1 ");
  const AnimationRecord* anim = (n >= 0 && n < kAnimationSlots) ? actor->animations[n] : nullptr;
  if (!anim) return stopWith(" output_animate 2 ");
  const ActorStateView s = actor->view();
  // The step counts unsigned, so a stored -1 becomes 0. With stepCount 4 and step 3 the step
  // becomes 4 and the result is kResultEnded, while the frame stays as it was.
  const uint32_t step = uint32_t(s.step()) + 1u;
  s.setStep(int32_t(step));
  s.setSpriteSet(anim->spriteSet);
  if (step >= uint32_t(anim->stepCount)) return kResultEnded;
  // Without a frame table the frame equals the step; without a result table the state's default
  // result is returned.
  s.setFrame(anim->frames ? anim->frames[step] : int32_t(step));
  const int32_t result = anim->results ? anim->results[step] : s.defaultResult();
  const common::Routine callback = anim->callbacks ? anim->callbacks[step] : nullptr;
  output_sprite(actor);
  if (callback) callback();
  return result;
}

int32_t output_rotate(Actor* actor, int32_t d) {
  if (!actor || !actor->control || !actor->state) return stopWith(" output_rotate 1 ");
  if (actor->control->rotateOverride) return actor->control->rotateOverride(actor, d);
  if (!isDirection(d)) return kResultFailed;
  const ActorStateView s = actor->view();
  if (s.frame() != 0 || s.step() != 0) {
    // Mid-step or mid-animation: only come back to the standing frame.
    s.setFrame(0);
    s.setStep(0);
    s.setFlag(kFlagStanding);
    output_sprite(actor);
    // The default result, returned while the actor does not yet face d, keeps the turn command for
    // another call.
    return d == s.facing() ? kResultDone : s.defaultResult();
  }
  if (d == s.facing()) return kResultDone;
  // Example: facing up (0) and asked for down (4), the table gives 1, so this call shows up-right.
  const int32_t next = kTurnTable[s.facing()][d];
  s.setSpriteSet(next);
  // The low four flag bits take the new direction and the standing flag is set.
  s.setFlags((s.flags() & 0xFFF0u) | uint32_t(next) | kFlagStanding);
  output_sprite(actor);
  return s.defaultResult();
}

int32_t output_move(Actor* actor, int32_t d) {
  if (!actor || !actor->state) {
    common::showError(" output_move 1 ");
    return kResultEnded;
  }
  if (!actor->control) {
    common::showError(" output_move 2 ");
    return kResultEnded;
  }
  const ActorStateView s = actor->view();
  if (!isDirection(d)) {
    // Any value outside 0..7 means stand: an actor already standing is done at once, and any other
    // is reset to frame 0 and redrawn.
    if (s.has(kFlagStanding)) return kResultDone;
    s.setStep(0);
    s.setFrame(0);
    s.setFlag(kFlagStanding);
    output_sprite(actor);
    return kResultDone;
  }
  if (d != s.facing()) {
    pushOne(actor, CmdTurn, d);  // the move is tried again once the turn is done
    return 0;
  }
  s.clearFlag(kFlagStanding);
  // A veto keeps the actor in place while the walking frames still play.
  if (actor->control->moveVeto && actor->control->moveVeto(d, s.step())) {
    animateInPlace(actor, d);
    return s.defaultResult();
  }
  int32_t dx, dy;
  stepFor(actor, d, &dx, &dy);
  if (dx == 0 && dy == 0) {
    animateInPlace(actor, d);
    return s.defaultResult();
  }
  const int32_t nx = wrapAdd(s.x(), dx), ny = wrapAdd(s.y(), dy);
  const Barrier* edge = nullptr;
  if (crossesBarrier(actor, s.x(), s.y(), nx, ny, &edge)) {
    if (edge->solid) return hitWall(actor, *edge);
    int32_t roster = 0;
    if (findBlocker(actor, nx, ny, &roster) < 0) {
      const int32_t area = s.area();
      // An edge that is not solid runs its routine only when no neighbour blocks the new spot; a
      // nonzero answer ends the move unless the walk area changed, in which case 0 keeps the
      // command.
      if (edge->routine && edge->routine() != 0) return s.area() == area ? kResultEnded : 0;
    }
  }
  if (blockedAt(actor, nx, ny)) return kResultEnded;
  s.setX(nx);
  s.setY(ny);
  // Swaps repeat until the band is in order, with the guard bounding the work as in
  // placeInLayerList.
  for (int guard = 0; guard < kMaxLayers * kMaxLayers && depthSortStep(actor); ++guard) {
  }
  animateInPlace(actor, d);
  return s.defaultResult();
}

int32_t chooseDirection(const Actor* actor, int32_t tx, int32_t ty) {
  const ActorStateView s = actor ? actor->view() : ActorStateView();
  const int32_t x = s.x(), y = s.y();
  // On the same column the result is up or down, and the actor's own spot gives 4.
  if (x == tx) return y > ty ? 0 : 4;
  if (y == ty) return x > tx ? 6 : 2;
  // Each quadrant lists its diagonal, then its vertical, then its horizontal direction; quadrant 0
  // is target up-right, 1 down-right, 2 down-left and 3 up-left.
  static const int32_t kCandidates[4][3] = {{1, 0, 2}, {3, 4, 2}, {5, 4, 6}, {7, 0, 6}};
  const int quadrant = tx > x ? (ty < y ? 0 : 1) : (ty < y ? 3 : 2);
  int32_t c[3] = {kCandidates[quadrant][0], kCandidates[quadrant][1], kCandidates[quadrant][2]};
  // Under 4 pixels of vertical distance the diagonal is replaced by the vertical candidate, which
  // is then tried twice.
  if (std::abs(int64_t(ty) - y) < 4) c[0] = c[1];
  for (int32_t dir : c) {
    int32_t dx, dy;
    stepFor(actor, dir, &dx, &dy);
    if (dx == 0 && dy == 0) return dir;
    const Barrier* edge = nullptr;
    const int32_t sx = wrapAdd(x, dx), sy = wrapAdd(y, dy);
    // The step itself is tested first and, if clear, the line from the stepped spot to the target;
    // the first candidate without a solid edge wins, and c[0] is the fallback.
    if (!crossesBarrier(actor, x, y, sx, sy, &edge)) crossesBarrier(actor, sx, sy, tx, ty, &edge);
    if (!edge || !edge->solid) return dir;
  }
  return c[0];
}

namespace {

// Does `other` stand in the way of `mover` at its new position (nx, ny)? When it
// does, the direction toward it.
int32_t blockingDirection(const Actor* mover, const Actor* other, int32_t nx, int32_t ny) {
  if (!other->rect) return -1;
  const common::ScreenRect m = *mover->rect, o = *other->rect;
  const int32_t otherFoot = o.y + o.height - 1;
  const int64_t newFoot = int64_t(ny) + m.height - 1;
  // Only actors whose foot line lies within 4 pixels of the mover's new foot line can block.
  if (std::abs(newFoot - otherFoot) >= 4) return -1;
  // The mover's new span, narrowed by 8 pixels on each side, must overlap the other's columns.
  if (int64_t(nx) + m.width - 1 - 8 < o.x || int64_t(nx) + 8 > o.x + o.width - 1) return -1;
  // The direction comes from the mover's current rectangle; e.g. a centre at 100 against another
  // spanning 60..119 with centre 89 lies more than 8 right of it, giving 7 when the mover's foot
  // is lower and 5 otherwise.
  const int32_t mc = m.x + (m.width >> 1), oc = o.x + (o.width >> 1);
  if (mc <= o.x) return 2;
  if (mc >= o.x + o.width - 1) return 6;
  const bool below = m.y + m.height - 1 > otherFoot;
  if (mc < oc - 8) return below ? 1 : 3;
  if (mc > oc + 8) return below ? 7 : 5;
  return below ? 0 : 4;
}

}  // namespace

int32_t findBlocker(const Actor* actor, int32_t nx, int32_t ny, int32_t* roster) {
  const LayerList& list = layerList();
  const int i = list.indexOf(actor);
  if (!actor || i < 0 || !actor->rect) return -1;
  const int n = list.count();
  const auto test = [&](int j) {
    const int32_t dir = blockingDirection(actor, list.entries[j], nx, ny);
    if (dir >= 0 && roster) *roster = rosterIndex(list.entries[j]);
    return dir;
  };
  // The band is walked as in the depth sort: toward the back first, then toward the front,
  // stopping at a null or stateless entry.
  for (int j = i - 1; j >= 0 && list.entries[j] && list.entries[j]->state; --j)
    if (const int32_t dir = test(j); dir >= 0) return dir;
  for (int j = i + 1; j < n && list.entries[j] && list.entries[j]->state; ++j)
    if (const int32_t dir = test(j); dir >= 0) return dir;
  return -1;
}

}  // namespace actors
