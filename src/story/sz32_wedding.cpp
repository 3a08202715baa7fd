// SZ32.SZN: the wedding. A tableau under the palace arches: the bride and groom,
// the Tsar and the priest play a short chain of animations, each started on the
// fifth frame of the one before, and the big picture turns to its second frame.
// Nothing follows: no exits, no texts, no hotspot reactions.
#include <algorithm>
#include <iterator>

#include "layout/sz32.h"
#include "story/kit/scene_kit.h"

namespace story {
namespace {

using namespace layout::sz32;

enum Word : int32_t {
  kCeremonyDone,  // the frame of the big picture: 0 before, 1 after the ceremony
  kWordCount
};
static_assert(wordsFit(kSz32, kWordCount));

// ---- Layers ------------------------------------------------------------------------

enum Layer : int { kArchesLayer, kFloorLayer, kCanopyLayer, kColumnsLayer, kBigPictureLayer, kLayerCount };
const kit::Layer kLayers[] = {
    {&kArches},                                     // the palace arches and the hall behind
    {&kFloor},                                      // the carpet and the steps in front
    {&kCanopy},                                     // the canopy over the couple
    {&kColumns},                                    // the near column, left
    {.picture = &kBigPicture, .frameWord = kCeremonyDone},     // the icon wall: before, after
};

static_assert(std::size(kLayers) == kLayerCount);

// ---- The four characters -------------------------------------------------------------

enum Character : int { kGroomCharacter, kBrideCharacter, kTsarCharacter, kPriestCharacter, kCharacterCount };

void play(Character c) { kit::animate(kit::characterActor(c), 0); }

// The chain: the groom's fifth frame starts the Tsar and the bride, the bride's
// starts the priest, and the priest's turns the big picture.
int32_t groomOnFive() {
  play(kTsarCharacter);
  play(kBrideCharacter);
  return 0;
}
int32_t brideOnFive() {
  play(kPriestCharacter);
  return 0;
}
int32_t priestOnFive() {
  kit::setFrame(kBigPictureLayer, 1);
  return 0;
}

// Their actions: one routine a step (the step is the frame), most of them none.
const common::Routine kGroomCalls[] = {nullptr, nullptr, nullptr, nullptr, nullptr, groomOnFive, nullptr};
const common::Routine kBrideCalls[] = {nullptr, nullptr, nullptr, nullptr, nullptr, brideOnFive};
const common::Routine kTsarCalls[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const common::Routine kPriestCalls[] = {nullptr, nullptr, nullptr, nullptr, nullptr, priestOnFive};
const actors::AnimationRecord kGroomAction[] = {kit::animation(8, kGroomCalls)};
const actors::AnimationRecord kBrideAction[] = {kit::animation(8, kBrideCalls)};
const actors::AnimationRecord kTsarAction[] = {kit::animation(8, kTsarCalls)};
const actors::AnimationRecord kPriestAction[] = {kit::animation(8, kPriestCalls)};
static_assert(std::size(kGroomCalls) == kGroom.frames && std::size(kBrideCalls) == kBride.frames &&
              std::size(kTsarCalls) == kTsar.frames && std::size(kPriestCalls) == kPriest.frames,
              "an action has a step for every frame of its set");

// Each keeps its unpacked frame: the scene is recomposed from the actors' pictures
// at any time, so one buffer shared by the four would show the last one unpacked.
const kit::Character kCharacters[] = {
    {.action = &kGroom, .actions = kGroomAction, .slot = 1, .stepDelay = 3, .place = {56, 83}, .set = 8, .behind = 3},
    {.action = &kBride, .actions = kBrideAction, .slot = 2, .stepDelay = 4, .place = {56, 83}, .set = 8, .behind = 3},
    {.action = &kTsar, .actions = kTsarAction, .slot = 3, .stepDelay = 3, .place = {56, 83}, .set = 8, .behind = 4},
    {.action = &kPriest, .actions = kPriestAction, .slot = 4, .stepDelay = 1, .place = {56, 83}, .set = 8,
     .behind = 4},
};

static_assert(std::size(kCharacters) == kCharacterCount);

int32_t firstAnimation() {
  play(kGroomCharacter);
  return 0;
}

// A game saved in the first 40 ticks holds no command yet: the chain starts again.
bool chainNotStarted() {
  if (areaWord(kCeremonyDone)) return false;
  for (int c = 0; c < kCharacterCount; ++c)
    if (kit::characterActor(c)->view().depth() != 0) return false;
  return true;
}

// The ceremony's two spare pictures are loaded and freed with the scene.
int32_t loadSpares() {
  kit::loadPicture(kB);
  kit::loadPicture(kS);
  return 0;
}

int32_t begin() {
  if (!script().context.restored || chainNotStarted()) screens::schedule(firstAnimation, 40);
  return 0;
}

// ---- The hero stands hidden behind the arches and cannot walk --------------------------

const kit::Vertex kPen[] = {{-4, 4, kit::wall}, {-4, -4, kit::wall}, {4, -4, kit::wall}, {4, 4, kit::wall}};
const kit::WalkArea kHeroAreas[] = {kPen};

// He stands at (0, 0) with every counter zero, behind every layer.
int32_t newCeremony() {
  setAreaWord(kCeremonyDone, 0);
  kit::showFrame(kBigPictureLayer, 0);
  if (actors::Actor* hero = script().hero; hero && hero->state) {
    std::fill(hero->state, hero->state + actors::kStateBytes, uint8_t(0));
    hero->view().setFlags(actors::kFlagPoseNormal | actors::kFlagStanding);
  }
  return 0;
}

const kit::Scene kWedding{
    .id = kSz32,
    .palette = &kPalette,
    .layers = kLayers,
    .characters = kCharacters,
    .answers = false,
    .heroAreas = kHeroAreas,
    .heroBehind = 0,
    .loaded = loadSpares,
    .freshEntry = newCeremony,
    .started = begin,
};

}  // namespace

void startSz32(scene::ScriptContext& context) { kit::start(context, kWedding); }

}  // namespace story
