// SZ16A.SZN: the punishment yard. Every serious offence ends here: the hero is held
// at the whipping post, the scribe reads out the edict, the whipper lays on five
// strokes, and the hero is sent back to the market place.
//
// SceneArea words: 0 the scene the hero came from, 1 strokes given, 2 the stage
// (0 the edict, 1 the strokes, 2 the dismissal).
#include <algorithm>

#include "actors/barrier.h"
#include "actors/commands.h"
#include "actors/hero.h"
#include "actors/layer_list.h"
#include "actors/output.h"
#include "scene/scene_switch.h"
#include "screens/entry_points.h"
#include "story/defaults.h"
#include "story/scenes.h"
#include "story/script_kit.h"
#include "story/text_page.h"

namespace story {
namespace {

constexpr int32_t kSceneNumber = 32;
constexpr int32_t kStrokeCount = 5;
enum Word : int32_t { kCameFrom = 0, kStrokes = 1, kStage = 2 };
enum Stage : int32_t { kEdict = 0, kWhipping = 1, kDismissal = 2 };

// ---- Layers and characters -------------------------------------------------------

common::ScreenRect g_yardRect{0, 0, 320, 240};
common::ScreenRect g_fenceRect{0, 196, 320, 44};
actors::Actor g_yard, g_fence;
const uint8_t* g_palette = nullptr;

enum Character : int { kWhipper, kScribe, kCharacterCount };
const char* const kSets[kCharacterCount] = {"WHA.VGA", "SCA.VGA"};
constexpr uint32_t kBufferSize[kCharacterCount] = {2600, 1600};
constexpr int32_t kPlaceX[kCharacterCount] = {184, 76}, kPlaceY[kCharacterCount] = {56, 72};
constexpr int32_t kStepDelay[kCharacterCount] = {4, 10};

actors::Actor g_people[kCharacterCount];
common::ScreenRect g_peopleRects[kCharacterCount];
uint8_t g_whipperBuffer[2600];
uint8_t g_scribeBuffer[1600];
uint8_t* const kBuffers[kCharacterCount] = {g_whipperBuffer, g_scribeBuffer};
const actors::ActorControl kStanding{};
const actors::AnimationRecord kStroke{8, 6, nullptr, nullptr, nullptr};

int32_t whipperTick() { return actors::runCommands(&g_people[kWhipper]); }
int32_t scribeTick() { return actors::runCommands(&g_people[kScribe]); }
constexpr common::Routine kTicks[kCharacterCount] = {whipperTick, scribeTick};

void placeCharacter(int c) {
  actors::ActorStateView s(actorSlot(c + 1));
  std::fill(s.bytes(), s.bytes() + actors::kStateSlotBytes, uint8_t(0));
  s.setX(kPlaceX[c]);
  s.setY(kPlaceY[c]);
  s.setFlags(actors::kFlagStanding | 4);
  s.setDefaultResult(kStepDelay[c]);
  s.setSpriteSet(8);
}

// ---- Texts ---------------------------------------------------------------------------

KV_PAGE(kHeroEn, " \nThis is Ned, age 21.\nNow he is not so keen\non the Russian Princess\nand computer games.\n ");
KV_PAGE(kHeroRu, " \nЭто Нед, 21 год.\nТеперь ему уже не так милы\nрусская царевна\nи компьютерные игры.\n ");
KV_PAGE(kYardEn, " \nThe yard by the guardhouse.\nMany a back has been tanned\nhere.\n ");
KV_PAGE(kYardRu, " \nДвор у караульной избы.\nНемало спин тут\nвыдублено.\n ");
KV_PAGE(kFenceEn, " \nA stout fence of sharpened\nstakes.  No way out there.\n ");
KV_PAGE(kFenceRu, " \nКрепкий частокол из острых\nкольев.  Тут не выбраться.\n ");
KV_PAGE(kWhipperEn, " \nThe whipper.  Arms like oak\nlogs and a knout in his fist.\n ");
KV_PAGE(kWhipperRu, " \nКат.  Руки как дубовые\nколоды, в кулаке кнут.\n ");
KV_PAGE(kScribeEn, " \nA scribe at his little desk.\nHe writes it all down.\n ");
KV_PAGE(kScribeRu, " \nПодьячий за столиком.\nВсё записывает.\n ");
KV_PAGE(kQuietEn, " \n SCRIBE:\n\"Quiet!  I'm writing.\"\n ");
KV_PAGE(kQuietRu, " \n ПОДЬЯЧИЙ:\n\"Тихо!  Я пишу.\"\n ");

KV_PAGE(kPassportEn, " \n SCRIBE:\n\"By order of the Tsar: for\nroaming the town without a\npassport, like a vagrant,\nfive strokes of the knout!\"\n ");
KV_PAGE(kPassportRu, " \n ПОДЬЯЧИЙ:\n\"По царскому указу: за\nбродяжничество без\nпачпорта - пять ударов\nкнутом!\"\n ");
KV_PAGE(kGateEn, " \n SCRIBE:\n\"By order of the Tsar: for\nraising a false alarm at the\ntown gate, five strokes of\nthe knout!\"\n ");
KV_PAGE(kGateRu, " \n ПОДЬЯЧИЙ:\n\"По царскому указу: за\nложную тревогу у городских\nворот - пять ударов\nкнутом!\"\n ");
KV_PAGE(kPalaceEn, " \n SCRIBE:\n\"By order of the Tsar: for\nloitering in the palace\nwithout leave, five strokes\nof the knout!\"\n ");
KV_PAGE(kPalaceRu, " \n ПОДЬЯЧИЙ:\n\"По царскому указу: за\nшатание по дворцу без\nдозволения - пять ударов\nкнутом!\"\n ");
KV_PAGE(kCellarEn, " \n SCRIBE:\n\"By order of the Tsar: for\nthieving in the Tsar's wine\ncellar, five strokes of the\nknout!\"\n ");
KV_PAGE(kCellarRu, " \n ПОДЬЯЧИЙ:\n\"По царскому указу: за\nворовство в царском погребе\n- пять ударов кнутом!\"\n ");
KV_PAGE(kDoorEn, " \n SCRIBE:\n\"By order of the Tsar: for\nforcing the Tsar's door\nunbidden, five strokes of\nthe knout!\"\n ");
KV_PAGE(kDoorRu, " \n ПОДЬЯЧИЙ:\n\"По царскому указу: за то,\nчто ломился в царские двери\nбез зова - пять ударов\nкнутом!\"\n ");
KV_PAGE(kAnswerEn, " \n SCRIBE:\n\"By order of the Tsar: for\ngiving the Tsar a wrong\nanswer, five strokes of the\nknout!\"\n ");
KV_PAGE(kAnswerRu, " \n ПОДЬЯЧИЙ:\n\"По царскому указу: за\nневерный ответ царю - пять\nударов кнутом!\"\n ");
KV_PAGE(kPeaceEn, " \n SCRIBE:\n\"By order of the Tsar: for\ndisturbing the peace, five\nstrokes of the knout!\"\n ");
KV_PAGE(kPeaceRu, " \n ПОДЬЯЧИЙ:\n\"По царскому указу: за\nнарушение покоя - пять\nударов кнутом!\"\n ");
KV_PAGE(kDoneEn, " \n SCRIBE:\n\"Done.  Now be off with you,\nand mind you behave!\"\n ");
KV_PAGE(kDoneRu, " \n ПОДЬЯЧИЙ:\n\"Всё.  А теперь ступай прочь,\nда впредь веди себя смирно!\"\n ");

struct Edict {
  int32_t scene;  // the scene the hero came from; -1 ends the table
  common::PageLines english, russian;
};
const Edict kEdicts[] = {
    {6, kPassportEn, kPassportRu},  // the drinking house: no passport
    {7, kGateEn, kGateRu},          // the town gate: the bell, or the gate passage
    {17, kPalaceEn, kPalaceRu},     // the palace wings
    {18, kPalaceEn, kPalaceRu},
    {20, kCellarEn, kCellarRu},     // the wine cellar
    {27, kDoorEn, kDoorRu},         // the office: the Tsar's door
    {29, kAnswerEn, kAnswerRu},     // the Tsar's hall: a wrong name
    {-1, kPeaceEn, kPeaceRu},       // anything else
};

const Edict& edictFor(int32_t scene) {
  const Edict* e = kEdicts;
  while (e->scene >= 0 && e->scene != scene) ++e;
  return *e;
}

// ---- The sequence ------------------------------------------------------------------------

int32_t toMarket() {
  actors::clearCommands(script().hero->view());  // let him go
  requestScene("BEGIN.VOL", "SZ03.SZN");
  return 0;
}

int32_t sequence() {
  switch (areaWord(kStage)) {
    case kEdict: {
      const Edict& e = edictFor(areaWord(kCameFrom));
      say("sz16as01.wav", e.english, e.russian);
      setAreaWord(kStage, kWhipping);
      screens::schedule(sequence, 20);
      return 0;
    }
    case kWhipping: {
      const int32_t given = areaWord(kStrokes);
      if (given < kStrokeCount) {
        static const int32_t block[] = {int32_t(actors::kLevelOrdinary), 0, 1, 0};
        const actors::CommandPair pair{actors::CmdAnimate, block};
        actors::giveCommands(&g_people[kWhipper], int32_t(actors::kLevelOrdinary), 1, &pair);
        setAreaWord(kStrokes, given + 1);
        screens::schedule(sequence, 36);
        return 0;
      }
      setAreaWord(kStage, kDismissal);
      screens::schedule(sequence, 10);
      return 0;
    }
    default:
      say("sz16as02.wav", kDoneEn, kDoneRu);
      screens::schedule(toMarket, 1);
      return 0;
  }
}

// The scribe's pen: his two pictures in turn.
int32_t scribeWrites() {
  actors::Actor* s = &g_people[kScribe];
  actors::ActorStateView v = s->view();
  v.setFrame(v.frame() ? 0 : 1);
  actors::output_sprite(s);
  screens::schedule(scribeWrites, 12);
  return 0;
}

void holdHero(actors::Actor* hero) {
  static const int32_t block[] = {int32_t(actors::kLevelSequence), 0, 1, int32_t(actors::kLevelSequence)};
  const actors::CommandPair pair{actors::CmdIdle, block};
  actors::giveCommands(hero, int32_t(actors::kLevelSequence), 1, &pair);
}

// ---- Hotspots ----------------------------------------------------------------------------

int32_t lookHero() {
  say("sz16al01.wav", kHeroEn, kHeroRu);
  return 0;
}
int32_t lookYard() {
  say("sz16al02.wav", kYardEn, kYardRu);
  return 0;
}
int32_t lookFence() {
  say("sz16al03.wav", kFenceEn, kFenceRu);
  return 0;
}
int32_t lookWhipper() {
  say("sz16al04.wav", kWhipperEn, kWhipperRu);
  return 0;
}
int32_t lookScribe() {
  say("sz16al05.wav", kScribeEn, kScribeRu);
  return 0;
}
int32_t talkScribe() {
  say("sz16as03.wav", kQuietEn, kQuietRu);
  return 0;
}

actors::Actor* g_rows[] = {nullptr, &g_yard, &g_fence, &g_people[kWhipper], &g_people[kScribe], nullptr};
const scene::VerbHandler kLook[] = {lookHero, lookYard, lookFence, lookWhipper, lookScribe};
const scene::VerbHandler kTalk[] = {cantDo, cantDo, cantDo, threat, talkScribe};
const scene::VerbHandler kHand[] = {cantDo, cantDo, cantDo, cantDo, cantDo};
const scene::ItemHandler kItems[] = {cantDoItem, cantDoItem, cantDoItem, cantDoItem, cantDoItem};

// ---- Walk area: the yard, walled on every side ---------------------------------------------

int32_t solid() { return 1; }
const actors::Barrier kYardEdges[] = {
    {64, 176, 72.f, -1.f, 0.f, solid, 1},
    {64, 104, 192.f, 0.f, 1.f, solid, 1},
    {256, 104, 72.f, 1.f, 0.f, solid, 1},
    {256, 176, 192.f, 0.f, -1.f, solid, 1},
};
const actors::Barrier* const kYardArea[] = {&kYardEdges[0], &kYardEdges[1], &kYardEdges[2], &kYardEdges[3],
                                            nullptr};
const actors::BarrierList kBarriers[] = {kYardArea, nullptr};

int32_t leave() {
  freeLoaded();
  g_palette = nullptr;
  return 0;
}

}  // namespace

void startSz16a(scene::ScriptContext& context) {
  beginScene(context, "SZ16A.SZN");
  g_palette = load("S16A-PAL.VGA");
  g_yard = actors::Actor{};
  g_yard.rect = &g_yardRect;
  g_yard.picture = load("P16A-F0.VGA");
  g_fence = actors::Actor{};
  g_fence.rect = &g_fenceRect;
  g_fence.picture = load("P16A-F1.VGA");
  for (int c = 0; c < kCharacterCount; ++c) {
    actors::Actor& a = g_people[c];
    a = actors::Actor{};
    g_peopleRects[c] = common::ScreenRect{};
    a.rect = &g_peopleRects[c];
    a.state = actorSlot(c + 1);
    a.tick = kTicks[c];
    a.control = &kStanding;
    a.frameBuffer = kBuffers[c];
    a.frameBufferSize = kBufferSize[c];
    a.spriteSets[8] = load(kSets[c]);
  }
  g_people[kWhipper].animations[8] = &kStroke;
  context.control->leaveRoutine = leave;
  context.engine->routines = nullptr;
  context.engine->routineCount = 0;
  actors::Actor* hero = script().hero;
  g_rows[0] = hero;
  installHotspots(g_rows, kLook, kTalk, kHand, kItems);
  actors::Actor* layers[] = {&g_yard, &g_fence};
  setLayers(layers, 2);
  actors::heroControl().barriers = kBarriers;
  actors::heroControl().walkGraph = nullptr;
  if (!context.restored) {
    setAreaWord(kCameFrom, script().previousScene);
    setAreaWord(kStrokes, 0);
    setAreaWord(kStage, kEdict);
    actors::ActorStateView s = hero->view();
    actors::clearCommands(s);
    s.setX(148);
    s.setY(112);
    s.setFrame(0);
    s.setStep(0);
    s.setSpriteSet(0);
    s.setFlags(actors::kFlagPoseNormal | actors::kFlagDepthSorted | actors::kFlagStanding | 0);
    s.setDefaultResult(2);
    for (int c = 0; c < kCharacterCount; ++c) placeCharacter(c);
  }
  actors::setHeroArea(0, 1);
  actors::DefineScrn(hero);
  for (actors::Actor& a : g_people) {
    actors::DefineScrn(&a);
    actors::placeInLayerList(&a, 1);
  }
  showPalette(g_palette);
  finishStart(kSceneNumber);
  if (!context.restored) holdHero(hero);
  screens::schedule(sequence, context.restored ? 2 : 10);
  screens::schedule(scribeWrites, 12);
}

}  // namespace story
