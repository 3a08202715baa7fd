// SZ32.SZN: the wedding. A tableau under the palace arches: the bride and groom,
// the Tsar and the priest play a short chain of animations, each started on the
// fifth frame of the one before, and the big picture turns to its second frame.
// Nothing follows: no exits, no texts, no hotspot reactions.
//
// SceneArea word 0: the frame of the big picture (0 before, 1 after the ceremony).
#include <algorithm>

#include "actors/barrier.h"
#include "actors/commands.h"
#include "actors/hero.h"
#include "actors/layer_list.h"
#include "actors/output.h"
#include "actors/scene_picture.h"
#include "gfx/draw.h"
#include "screens/entry_points.h"
#include "story/scenes.h"
#include "story/script_kit.h"

namespace story {
namespace {

constexpr int32_t kSceneNumber = 32;
constexpr int32_t kCeremonyDone = 0;  // SceneArea word

// ---- Layers ----------------------------------------------------------------------

struct LayerRow {
  const char* file;
  int16_t x, y, width, height;
};

enum Layer : int { kArches, kFloor, kCanopy, kColumns, kBigPicture, kLayerCount };
const LayerRow kLayers[kLayerCount] = {
    {"F0.VGA", 0, 0, 320, 240},      // the palace arches and the hall behind
    {"F1.VGA", 0, 168, 320, 72},     // the carpet and the steps in front
    {"POP.VGA", 112, 0, 96, 44},     // the canopy over the couple
    {"TWO.VGA", 0, 0, 40, 240},      // the near column, left
    {"BB.VGA", 214, 56, 106, 108},   // the icon wall: two pictures of 11448 bytes
};
constexpr int32_t kBigFrameBytes = 106 * 108;

common::ScreenRect g_rects[kLayerCount];
actors::Actor g_layers[kLayerCount];
const uint8_t* g_bigPicture = nullptr;
const uint8_t* g_palette = nullptr;

void showBigPicture() {
  if (!g_bigPicture) return;
  g_layers[kBigPicture].picture = g_bigPicture + size_t(std::clamp(areaWord(kCeremonyDone), 0, 1)) * kBigFrameBytes;
}

// ---- The four characters -----------------------------------------------------------

enum Character : int { kGroom, kBride, kTsar, kPriest, kCharacterCount };
const char* const kSets[kCharacterCount] = {"DD.VGA", "LL.VGA", "RR.VGA", "UU.VGA"};
constexpr int32_t kStepDelay[kCharacterCount] = {3, 4, 3, 1};
constexpr int32_t kBehindLayers[kCharacterCount] = {3, 3, 4, 4};
constexpr int32_t kSteps[kCharacterCount] = {7, 6, 6, 6};
// Each keeps its unpacked frame: the scene is recomposed from the actors' pictures
// at any time, so one buffer shared by the four would show the last one unpacked.
constexpr uint32_t kFrameBufferSize = 5384;

actors::Actor g_people[kCharacterCount];
common::ScreenRect g_peopleRects[kCharacterCount];
uint8_t g_frameBuffers[kCharacterCount][kFrameBufferSize];
const actors::ActorControl kStanding{};

int32_t tick0() { return actors::runCommands(&g_people[0]); }
int32_t tick1() { return actors::runCommands(&g_people[1]); }
int32_t tick2() { return actors::runCommands(&g_people[2]); }
int32_t tick3() { return actors::runCommands(&g_people[3]); }
constexpr common::Routine kTicks[kCharacterCount] = {tick0, tick1, tick2, tick3};

void play(Character c) {
  static const int32_t block[] = {int32_t(actors::kLevelOrdinary), 0, 1, 0};
  const actors::CommandPair pair{actors::CmdAnimate, block};
  actors::giveCommands(&g_people[c], int32_t(actors::kLevelOrdinary), 1, &pair);
}

// The chain: the groom's fifth frame starts the Tsar and the bride, the bride's
// starts the priest, and the priest's turns the big picture.
int32_t groomOnFive() {
  play(kTsar);
  play(kBride);
  return 0;
}
int32_t brideOnFive() {
  play(kPriest);
  return 0;
}
int32_t priestOnFive() {
  setAreaWord(kCeremonyDone, 1);
  showBigPicture();
  const LayerRow& r = kLayers[kBigPicture];
  actors::redrawSceneRect(r.x, r.y, r.x + r.width - 1, r.y + r.height - 1);
  return 0;
}

const common::Routine kGroomCalls[7] = {nullptr, nullptr, nullptr, nullptr, nullptr, groomOnFive, nullptr};
const common::Routine kBrideCalls[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, brideOnFive};
const common::Routine kTsarCalls[6] = {};
const common::Routine kPriestCalls[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, priestOnFive};
const actors::AnimationRecord kActions[kCharacterCount] = {
    {8, 7, nullptr, nullptr, kGroomCalls},
    {8, 6, nullptr, nullptr, kBrideCalls},
    {8, 6, nullptr, nullptr, kTsarCalls},
    {8, 6, nullptr, nullptr, kPriestCalls},
};

void placeCharacter(int c) {
  actors::ActorStateView s(actorSlot(c + 1));
  std::fill(s.bytes(), s.bytes() + actors::kStateSlotBytes, uint8_t(0));
  s.setX(56);
  s.setY(83);
  s.setFlags(actors::kFlagStanding | actors::kFlagDepthSorted | 4);
  s.setDefaultResult(kStepDelay[c]);
  s.setSpriteSet(8);
}

int32_t firstAnimation() {
  play(kGroom);
  return 0;
}

// A game saved in the first 40 ticks holds no command yet: the chain starts again.
bool chainNotStarted() {
  if (areaWord(kCeremonyDone)) return false;
  for (int c = 0; c < kCharacterCount; ++c)
    if (g_people[c].view().depth() != 0) return false;
  return true;
}

int32_t initChain(int32_t) {
  screens::schedule(firstAnimation, 40);
  return 0;
}

// The hero stands behind the arches and cannot walk: one closed area around him.
int32_t solid() { return 1; }
const actors::Barrier kPen[] = {
    {-4, 4, 8.f, 0.f, 1.f, solid, 1},
    {4, -4, 8.f, 1.f, 0.f, solid, 1},
    {4, 4, 8.f, 0.f, -1.f, solid, 1},
    {-4, 4, 8.f, -1.f, 0.f, solid, 1},
};
const actors::Barrier* const kPenArea[] = {&kPen[0], &kPen[1], &kPen[2], &kPen[3], nullptr};
const actors::BarrierList kBarriers[] = {kPenArea, nullptr};

int32_t leave() {
  freeLoaded();
  g_bigPicture = nullptr;
  g_palette = nullptr;
  return 0;
}

}  // namespace

void startSz32(scene::ScriptContext& context) {
  beginScene(context, "SZ32.SZN");
  g_palette = load("VEN.VGA");
  for (int i = 0; i < kLayerCount; ++i) {
    const LayerRow& r = kLayers[i];
    g_rects[i] = common::ScreenRect{r.x, r.y, r.width, r.height};
    g_layers[i] = actors::Actor{};
    g_layers[i].rect = &g_rects[i];
    g_layers[i].picture = load(r.file);
  }
  g_bigPicture = g_layers[kBigPicture].picture;
  load("B.VGA");
  load("S.VGA");
  for (int c = 0; c < kCharacterCount; ++c) {
    actors::Actor& a = g_people[c];
    a = actors::Actor{};
    g_peopleRects[c] = common::ScreenRect{};
    a.rect = &g_peopleRects[c];
    a.state = actorSlot(c + 1);
    a.tick = kTicks[c];
    a.control = &kStanding;
    a.frameBuffer = g_frameBuffers[c];
    a.frameBufferSize = kFrameBufferSize;
    a.spriteSets[8] = load(kSets[c]);
    a.animations[8] = &kActions[c];
  }
  context.control->leaveRoutine = leave;
  context.engine->routines = nullptr;
  context.engine->routineCount = 0;
  actors::Actor* hero = script().hero;
  actors::Actor* rows[] = {hero, nullptr};
  installHotspots(rows, nullptr, nullptr, nullptr, nullptr);
  actors::Actor* layers[kLayerCount];
  for (int i = 0; i < kLayerCount; ++i) layers[i] = &g_layers[i];
  setLayers(layers, kLayerCount);
  actors::heroControl().barriers = kBarriers;
  actors::heroControl().walkGraph = nullptr;
  if (!context.restored) {
    setAreaWord(kCeremonyDone, 0);
    actors::ActorStateView s = hero->view();
    std::fill(s.bytes(), s.bytes() + actors::kStateBytes, uint8_t(0));
    s.setFlags(actors::kFlagPoseNormal | actors::kFlagStanding);
    for (int c = 0; c < kCharacterCount; ++c) placeCharacter(c);
  }
  actors::setHeroArea(0, 0);
  actors::DefineScrn(hero);
  for (int c = 0; c < kCharacterCount; ++c) {
    actors::DefineScrn(&g_people[c]);
    actors::placeInLayerList(&g_people[c], kBehindLayers[c]);
  }
  showBigPicture();
  showPalette(g_palette);
  finishStart(kSceneNumber);
  if (!context.restored || chainNotStarted()) initChain(0);
}

}  // namespace story
