/*
 * Keeps up to four scene characters in fixed slots, each holding the actor and everything its
 * pointers refer to: screen rectangle, frame buffer, per-direction walking records and walk
 * control. loadCharacters must run first: it binds each slot to its table entry, its state slot
 * and its tick routine, and loads its sprites. On a fresh entry placeCharacters then writes every
 * state slot; on a restored one settleCharacters rewrites only those that do not fit.
 * showCharacters makes pictures current and fills the draw list, and forgetCharacters drops the
 * sprite pointers and empties the count.
 */
#include "story/kit/characters.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "actors/layer_list.h"
#include "actors/scene_picture.h"
#include "actors/state_check.h"
#include "actors/walk_graph.h"
#include "scene/script_model.h"
#include "story/kit/context.h"
#include "story/kit/items.h"

namespace story::kit {
namespace {

// Which of the four walking sets each direction shows: up; up-right, right,
// down-right; down; down-left, left, up-left.
constexpr int kSetOfDirection[8] = {0, 1, 1, 1, 2, 3, 3, 3};

// The actor's rect, frameBuffer, animations 0..7 and control pointers all point at this slot's own
// members, and control.walkGraph points at graph, so they stay valid only until the slot is loaded
// again.
struct CharacterSlot {
  const Character* spec = nullptr;
  actors::Actor actor;
  common::ScreenRect rect;
  std::vector<uint8_t> frameBuffer;
  // Record d names sprite set d with the frame count of the walking set that direction uses;
  // direction 2 (right) gets set 2, whose sprites are walk[1]'s.
  std::array<actors::AnimationRecord, 8> walking{};
  actors::ActorControl control;
  actors::NodeList nodes;  // its one walk area has no gates: every walk goes straight
  // The walk graph's area list: nodes, then a null.
  std::array<actors::NodeList*, 2> graphAreas{};
  actors::WalkGraph graph;
};

// Only the first g_count slots are in use.
std::array<CharacterSlot, kMaxCharacters> g_characters;
int g_count = 0;

// Any index outside 0..g_count-1, negative included, yields null, so the public calls do nothing
// for it.
CharacterSlot* slot(int character) {
  return character >= 0 && character < g_count ? &g_characters[size_t(character)] : nullptr;
}

template <int I>
int32_t tick() {
  scene::SceneEngineTable& engine = scene::sceneEngineTable();
  return engine.runCommands ? engine.runCommands(&g_characters[I].actor) : 0;
}
// Routine i serves slot i, so this list needs one entry per slot, four in all.
constexpr common::Routine kTicks[kMaxCharacters] = {tick<0>, tick<1>, tick<2>, tick<3>};

// The frame buffer must hold the largest frame of any set the character may show, so this is the
// maximum over every present walking set and both action sets; a character with none gets 0.
uint32_t largestBuffer(const Character& c) {
  uint32_t b = 0;
  for (const layout::SpriteItem* s : c.walk)
    if (s) b = std::max(b, s->buffer);
  if (c.action) b = std::max(b, c.action->buffer);
  if (c.action2) b = std::max(b, c.action2->buffer);
  return b;
}

// Walking sets load only when walk[0] is present. Each of the eight directions maps to one of four
// loaded sets: direction 5 (down-left) gives kSetOfDirection[5] = 3, so it shows walk[3]. A
// missing set leaves a null sprite set and a record of 0 frames.
void loadSets(CharacterSlot& s) {
  const Character& c = *s.spec;
  if (c.walk[0]) {
    const uint8_t* sets[4] = {};
    for (int i = 0; i < 4; ++i) sets[i] = c.walk[size_t(i)] ? loadSprites(*c.walk[size_t(i)]) : nullptr;
    for (int d = 0; d < 8; ++d) {
      const int i = kSetOfDirection[d];
      s.actor.spriteSets[d] = sets[i];
      s.walking[size_t(d)] = actors::AnimationRecord{d, c.walk[size_t(i)] ? c.walk[size_t(i)]->frames : 0};
      s.actor.animations[d] = &s.walking[size_t(d)];
    }
  }
  if (c.action) s.actor.spriteSets[8] = loadSprites(*c.action);
  if (c.action2) s.actor.spriteSets[9] = loadSprites(*c.action2);
  // Action k becomes animation kActionAnimationBase + k; the loop stops at kAnimationSlots, so
  // extra actions are left out. The pointers refer into the scene's table, which must outlive the
  // scene.
  for (size_t k = 0; k < c.actions.size() && actors::kActionAnimationBase + k < size_t(actors::kAnimationSlots); ++k)
    s.actor.animations[actors::kActionAnimationBase + k] = &c.actions[k];
}

// The control is reset on every load; without a walk area the character gets no barriers and no
// walk graph.
void setUpControl(CharacterSlot& s) {
  s.control = actors::ActorControl{};
  s.control.meet = s.spec->meet;
  if (!s.spec->walkArea.empty()) {
    const WalkArea areas[] = {s.spec->walkArea};
    s.control.barriers = detail::buildAreas(areas);
    // The node list is emptied, so the graph has one area and no nodes.
    s.nodes = actors::NodeList{};
    s.graphAreas = {&s.nodes, nullptr};
    s.graph = actors::WalkGraph{s.graphAreas.data()};
    s.control.walkGraph = &s.graph;
  }
  s.actor.control = &s.control;
}

// The character's slot cleared and the character at its place.
void place(CharacterSlot& s) {
  const Character& c = *s.spec;
  // A character without a state slot is left unplaced.
  if (!s.actor.state) return;
  std::memset(s.actor.state, 0, size_t(actors::kStateSlotBytes));
  const actors::ActorStateView v = s.actor.view();
  // The low three bits carry the facing: facing 4 adds 0b100 to the declared flags.
  v.setFlags(c.flags | uint32_t(c.facing & 7));
  v.setDefaultResult(c.stepDelay);
  // A walker shows the set numbered by its facing, which loadSets mapped to that direction's
  // walking sprites; any other character shows its declared set, such as 8.
  v.setSpriteSet(c.set == kWalkingSet ? c.facing : c.set);
  v.setScratch(c.scratch);
  v.setX(c.place.x);
  v.setY(c.place.y);
}

}  // namespace

actors::Actor* characterActor(int character) {
  CharacterSlot* s = slot(character);
  return s ? &s->actor : nullptr;
}

int characterCount() { return g_count; }

void moveCharacter(int character, int32_t x, int32_t y) {
  CharacterSlot* s = slot(character);
  if (!s) return;
  // Copied before the state changes so that the old area can be redrawn after defineScreen.
  const common::ScreenRect before = s->rect;
  const actors::ActorStateView v = s->actor.view();
  v.setArea(0);
  v.setX(x);
  v.setY(y);
  actors::placeInLayerList(&s->actor, s->spec->behind);
  scene::SceneEngineTable& engine = scene::sceneEngineTable();
  if (engine.defineScreen) engine.defineScreen(&s->actor);
  // Where it was and where it is now show the change.
  for (const common::ScreenRect& r : {before, s->rect})
    if (r.width > 0 && r.height > 0) actors::redrawSceneRect(r.x, r.y, r.x + r.width - 1, r.y + r.height - 1);
}

namespace detail {

void loadCharacters(std::span<const Character> characters) {
  // Entries beyond four are ignored. Each slot keeps a pointer into the caller's span, which must
  // stay alive while the scene is on screen.
  g_count = int(std::min<size_t>(characters.size(), g_characters.size()));
  for (int i = 0; i < g_count; ++i) {
    CharacterSlot& s = g_characters[size_t(i)];
    s.spec = &characters[size_t(i)];
    s.actor = actors::Actor{};
    s.rect = common::ScreenRect{};
    s.actor.rect = &s.rect;
    s.actor.state = actorSlot(s.spec->slot);
    s.actor.tick = kTicks[i];
    s.frameBuffer.assign(largestBuffer(*s.spec), 0);
    s.actor.frameBuffer = s.frameBuffer.data();
    s.actor.frameBufferSize = uint32_t(s.frameBuffer.size());
    loadSets(s);
    setUpControl(s);
  }
}

void placeCharacters() {
  for (int i = 0; i < g_count; ++i) place(g_characters[size_t(i)]);
}

int settleCharacters() {
  int settled = 0;
  for (int i = 0; i < g_count; ++i) {
    CharacterSlot& s = g_characters[size_t(i)];
    // Slots without state, or whose state fits, are left as they are.
    if (!s.actor.state || actors::fitsActor(&s.actor)) continue;
    place(s);
    ++settled;
  }
  return settled;
}

void showCharacters() {
  scene::SceneEngineTable& engine = scene::sceneEngineTable();
  for (int i = 0; i < g_count; ++i) {
    CharacterSlot& s = g_characters[size_t(i)];
    // Only characters with a walk area are put back into area 0; kHidden ones are kept out of the
    // draw list.
    if (!s.spec->walkArea.empty()) s.actor.view().setArea(0);
    if (engine.defineScreen) engine.defineScreen(&s.actor);
    if (s.spec->behind != kHidden) actors::placeInLayerList(&s.actor, s.spec->behind);
  }
}

void forgetCharacters() {
  for (int i = 0; i < g_count; ++i) {
    CharacterSlot& s = g_characters[size_t(i)];
    // Only the pointers are cleared; the sprite blocks were kept by loadSprites and are freed with
    // the scene's other items.
    for (const uint8_t*& set : s.actor.spriteSets) set = nullptr;
  }
  g_count = 0;
}

}  // namespace detail
}  // namespace story::kit
