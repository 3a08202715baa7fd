// A small world for actor tests: a screen stack with a fake game scene that keeps
// a timer table, a resource manager for frame look-ups, hand-built sprite sets,
// and characters whose states live in the story state's actor slots.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "actors/actor.h"
#include "actors/barrier.h"
#include "actors/commands.h"
#include "actors/hero.h"
#include "actors/layer_list.h"
#include "actors/output.h"
#include "actors/scene_hooks.h"
#include "actors/walk_areas.h"
#include "common/error_report.h"
#include "common/le.h"
#include "resources/item_block.h"
#include "resources/resource_manager.h"
#include "screens/screen_object.h"
#include "screens/screen_stack.h"

namespace actors_test {

using namespace actors;

// Every error text shown while a test runs.
inline std::vector<std::string>& errors() {
  static std::vector<std::string> texts;
  return texts;
}
inline void recordError(const char* text) { errors().push_back(text ? text : ""); }

// A game scene with the timer behaviour the engine's scene has: a routine
// scheduled with delay n runs in the n-th tick after the request.
class FakeScene : public screens::GameSceneBase {
 public:
  struct Slot {
    common::Routine routine;
    int32_t delay;
  };
  void schedule(common::Routine routine, int32_t delay) override { slots.push_back({routine, delay}); }
  void requestText(const char*, common::PageLines, common::PageLines, common::PageLines, common::PageLines,
                   common::PageLines) override {}
  bool textRequested() const override { return false; }

  // One tick: counts down and calls the routines that fall due.
  void tick() {
    std::vector<common::Routine> due;
    std::vector<Slot> keep;
    for (Slot& s : slots) {
      if (s.delay > 1) {
        --s.delay;
        keep.push_back(s);
      } else if (s.delay != 0) {
        due.push_back(s.routine);
      }
    }
    slots = keep;
    for (common::Routine r : due) r();
  }
  std::vector<Slot> slots;
};

// A sprite set of `count` frames of w x h pixels at offset (dx, dy); every pixel
// of frame f of set `tag` has the value tag * 16 + f + 1, so a test can tell from
// the SceneBuffer which frame is shown.
inline uint8_t* makeSpriteSet(int tag, int count, int w, int h, int dx = 0, int dy = 0) {
  const size_t frameBytes = 8 + size_t(w) * size_t(h);
  uint8_t* set = resources::allocItem(3 + 2 * size_t(count) + frameBytes * size_t(count));
  set[0] = 4;
  common::writeLe16(set + 1, uint16_t(count));
  uint8_t* p = set + 3 + 2 * count;
  for (int f = 0; f < count; ++f) {
    common::writeLe16(set + 3 + 2 * f, uint16_t(frameBytes));
    common::writeLe16(p, uint16_t(dx));
    common::writeLe16(p + 2, uint16_t(dy));
    common::writeLe16(p + 4, uint16_t(w));
    common::writeLe16(p + 6, uint16_t(h));
    std::memset(p + 8, tag * 16 + f + 1, size_t(w) * size_t(h));
    p += frameBytes;
  }
  return set;
}

inline int pixelOf(int tag, int frame) { return tag * 16 + frame + 1; }

constexpr int kFrameW = 16, kFrameH = 32, kFramesPerSet = 12, kWalkSteps = 7;

// A character: actor record, rectangle, control and walking animations.
struct Character {
  common::ScreenRect rect;
  ActorControl control;
  AnimationRecord walk[8];
  Actor actor;

  ActorStateView state() const { return actor.view(); }
};

class ActorWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    stack.push(&scene);
    common::setErrorSink(recordError);
    errors().clear();
    LayerList& list = layerList();
    for (Actor*& e : list.entries) e = nullptr;
    list.setCount(0);
    list.heroIndexWord.set(0);
    setSceneHooks(SceneHooks{});
    for (int d = 0; d < 8; ++d) sets[d] = makeSpriteSet(d, kFramesPerSet, kFrameW, kFrameH);
  }
  void TearDown() override {
    setSceneHooks(SceneHooks{});
    Actor* hero = heroActor();
    for (auto& s : hero->spriteSets) s = nullptr;
    for (auto& a : hero->animations) a = nullptr;
    hero->picture = nullptr;
    *hero->rect = common::ScreenRect{};
    heroControl().barriers = nullptr;
    heroControl().walkGraph = nullptr;
    for (uint8_t* s : sets) resources::freeItem(s);
  }

  uint8_t* slot(int i) { return stack.storyState() + 1000 * i; }

  // A standing, depth-sorted character in actor slot `slotIndex` at (x, y),
  // facing `dir`, in walk area `area`.
  void setUpCharacter(Character& c, int slotIndex, int32_t x, int32_t y, int32_t dir = 4, int32_t area = 0,
                      int32_t defaultResult = 0) {
    std::memset(slot(slotIndex), 0, kStateSlotBytes);
    c.actor.state = slot(slotIndex);
    c.actor.rect = &c.rect;
    c.actor.control = &c.control;
    for (int d = 0; d < 8; ++d) {
      c.actor.spriteSets[d] = sets[d];
      c.walk[d] = AnimationRecord{d, kWalkSteps, nullptr, nullptr, nullptr};
      c.actor.animations[d] = &c.walk[d];
    }
    const ActorStateView s = c.state();
    s.setFlags(uint32_t(dir) | kFlagStanding | kFlagPoseNormal | kFlagDepthSorted);
    s.setSpriteSet(dir);
    s.setX(x);
    s.setY(y);
    s.setArea(area);
    s.setDefaultResult(defaultResult);
    DefineScrn(&c.actor);
  }

  // Adds actors to the layer list, back to front.
  void layers(std::initializer_list<Actor*> actors) {
    LayerList& list = layerList();
    int n = 0;
    for (Actor* a : actors) list.entries[n++] = a;
    list.setCount(n);
  }

  uint8_t scenePixel(int x, int y) { return stack.sceneBuffer()[y * 320 + x]; }

  screens::ScreenStack stack;
  FakeScene scene;
  resources::ResourceManager resourceManager{""};
  uint8_t* sets[8] = {};
};

// Barriers: a unit direction from a start point to an end point.
inline Barrier edge(int32_t x0, int32_t y0, int32_t x1, int32_t y1, common::Routine routine = nullptr,
                    int32_t solid = 1) {
  const float dx = float(x1 - x0), dy = float(y1 - y0);
  const float len = std::sqrt(dx * dx + dy * dy);
  Barrier b;
  b.x = x0;
  b.y = y0;
  b.length = len;
  b.cos = dx / len;
  b.sin = dy / len;
  b.routine = routine;
  b.solid = solid;
  return b;
}

}  // namespace actors_test
