// SZ03.SZN: the market place. The hero's first free scene and the hub of the town
// outside the walls: the square with the far town gate, a stall of goods in front,
// and Katherine, a peasant girl with a goose, who crosses the square now and then.
// Exits: the left side to the drinking-house street (SZ05), the far side to the
// town gate (SZ07), the right side to the side street (SZ04).
#include "story/sz03_market.h"

#include <cmath>
#include <cstring>

#include "actors/barrier.h"
#include "actors/commands.h"
#include "actors/hero.h"
#include "actors/layer_list.h"
#include "actors/output.h"
#include "actors/walk_graph.h"
#include "gfx/draw.h"
#include "scene/scene_switch.h"
#include "screens/entry_points.h"
#include "screens/random.h"
#include "story/defaults.h"
#include "story/scenes.h"
#include "story/script_kit.h"
#include "story/text_page.h"

namespace story {
namespace {

using actors::Actor;

// ---------------------------------------------------------------- texts

KV_PAGE(kMeetNedEn,
        " \n NED:\n\"Hi, lovely child!\"\nA straw plait, a rough face,\nand a goose under an arm.\n"
        "She doesn't look like a\nPrincess. \"I am Ned Crumbel.\nI am looking for some girl\n"
        "in your kingdom.  They call\nher Princess.  And who are\nyou?\"\n ");
KV_PAGE(kMeetNedRu,
        " \n НЕД:\n\"Привет, милое дитя!\"\nСоломенная коса, грубоватое\nлицо, под мышкой гусь. На\n"
        "царевну не похожа. \"Я Нед\nКрамбл. Ищу в вашем царстве\nодну девицу. Её зовут\n"
        "Царевной. А ты кто такая?\"\n ");
KV_PAGE(kMeetKateEn,
        " \n KATHERINE:\n\"Ned Crumbel? What a name! It\nisn't Russian at all. I am Kate,\n"
        "an honest and romantic girl,\nthough with a goose under my arm.\nThe Princess lives in the Palace,\n"
        "so turn your feet towards it.\nOnly mind you don't faint: she\nhas a face like a sour pickle!\n"
        "And if you meet my father - he\nworks as a horseman at the\nTsar's stables - ask him how\n"
        "he is doing.\"\n ");
KV_PAGE(kMeetKateRu,
        " \n КАТЕРИНА:\n\"Нед Крамбл? Ну и имечко, совсем\nне русское! А я Катя, девица\n"
        "честная и романтичная, хоть и с\nгусем под мышкой. Царевна живёт\nво дворце, туда и направляй\n"
        "стопы. Только не упади, как\nувидишь: лицом она - что\nкислый огурец! А встретишь\n"
        "моего батюшку - он конюхом на\nцарской конюшне служит, -\nспроси, как он там поживает.\"\n ");

KV_PAGE(kAgainNedEn,
        " \n NED:\n\"In this country everybody\nseeks to cheat me.  Even a pig\ntries to block my way!\"\n ");
KV_PAGE(kAgainNedRu,
        " \n НЕД:\n\"В этой стране всяк норовит\nменя обмануть. Даже свинья,\nи та дорогу загораживает!\"\n ");
KV_PAGE(kAgainKateEn,
        " \n KATHERINE:\n\"Calm down, Ned!  It's the same\nhere as anywhere else.  Tell me,\n"
        "have you met my father?\"\n ");
KV_PAGE(kAgainKateRu,
        " \n КАТЕРИНА:\n\"Успокойся, Нед! У нас всё как\nвезде, не лучше и не хуже.\n"
        "А батюшку моего не встречал?\"\n ");

KV_PAGE(kLetterNedEn,
        " \n NED:\n\"Greetings, strange girl with\na goose under your arm!  Your\n"
        "father sends you a message.\nHere it is.\"\n ");
KV_PAGE(kLetterNedRu,
        " \n НЕД:\n\"Здравствуй, чудная девица с\nгусем под мышкой! Батюшка твой\n"
        "шлёт тебе весточку. Держи.\"\n ");
KV_PAGE(kLetterKateEn,
        " \n KATHERINE:\n\"Thank you, Ned!  Here is your\nreward: an apple.  It is not a\n"
        "usual apple, it makes people\nyounger.  Only don't eat it,\nor you'll become young and\n"
        "silly!  If you meet my father\nagain, greet him from me.\nFrom the letter I shall learn\n"
        "what to do with this biting goose.\"\n ");
KV_PAGE(kLetterKateRu,
        " \n КАТЕРИНА:\n\"Спасибо, Нед! Вот тебе за\nтруды яблочко. Да не простое,\n"
        "а молодильное. Только смотри,\nне ешь его, не то станешь\nмолодым да глупым! Встретишь\n"
        "батюшку - кланяйся ему от меня.\nА из письма я узнаю, что мне\n"
        "делать с этим кусачим гусем.\"\n ");

KV_PAGE(kRefuseEn, " \nKATHERINE:\n\"I don't need it.\"\n ");
KV_PAGE(kRefuseRu, " \nКАТЕРИНА:\n\"Мне это не нужно.\"\n ");

KV_PAGE(kSquareEn,
        " \nThis is where you'll\nstart your adventure.\nIt's a market place.\nPeople buy and sell\n"
        "charming handcrafts\nhere.  You can see some\nof these on the counter.\nFar ahead there's the\n"
        "Town Gate.\n ");
KV_PAGE(kSquareRu,
        " \nЗдесь начинается твоё\nприключение. Это рыночная\nплощадь. В базарный день тут\n"
        "шумит народ, покупают и продают\nдивные поделки мастеров, а\nнынче площадь пуста. Кое-что\n"
        "из товара ещё лежит на прилавке.\nВдали виднеются городские\nворота.\n ");
KV_PAGE(kGirlEn, " \nShe's nothing special.\n ");
KV_PAGE(kGirlRu,
        " \nНичего особенного. Простая\nдеревенская девка, да ещё\nс гусем под мышкой. Зачем\n"
        "ей гусь - кто её знает,\nу неё на то свои резоны.\n ");
KV_PAGE(kStallEn,
        " \nThere are wooden spoons,\nladles, lacquer, birchbark\nboxes, buckets, baskets,\n"
        "and horse collars.\n ");
KV_PAGE(kStallRu,
        " \nНа прилавке деревянные ложки,\nполовники, лаковые шкатулки,\nберестяные туеса, вёдра,\n"
        "корзины и хомуты. Всё это\nпродаётся, да только за деньги,\nа купец куда-то отлучился.\n ");

// ---------------------------------------------------------------- pictures and actors

// The layers, back to front: the square, the far town gate, and the stall in
// front in three pieces (its awning post, the counter, the rack of collars).
struct LayerSpec {
  const char* file;
  common::ScreenRect rect;
};
const LayerSpec kLayers[kMarketLayerCount] = {
    {"P03-F0-1.VGA", kSquareRect},   // the square
    {"P03-F0-2.VGA", kGateRect},     // the town gate
    {"P03-F1-0.VGA", kAwningRect},   // the stall's awning and post
    {"P03-F1-D.VGA", kCounterRect},  // the counter with the goods
    {"P03-F1-L.VGA", kRackRect},     // the rack of horse collars and baskets
};
const char* const kKatherineSets[4] = {"KU.VGA", "KR.VGA", "KD.VGA", "KL.VGA"};
// The set each direction shows: up; up-right, right, down-right; down; the three left ones.
constexpr int kSetOfDirection[8] = {0, 1, 1, 1, 2, 3, 3, 3};

common::ScreenRect g_layerRects[kMarketLayerCount];
Actor g_layers[kMarketLayerCount];
Actor g_katherine;
common::ScreenRect g_katherineRect;
uint8_t g_katherineBuffer[kKatherineFrameBuffer];
const uint8_t* g_palette = nullptr;

// Katherine's walking cycles: frame 0 stands, then the steps.
const actors::AnimationRecord kKatherineWalk[8] = {
    {0, kKatherineFrames[0]}, {1, kKatherineFrames[1]}, {2, kKatherineFrames[1]}, {3, kKatherineFrames[1]},
    {4, kKatherineFrames[2]}, {5, kKatherineFrames[3]}, {6, kKatherineFrames[3]}, {7, kKatherineFrames[3]},
};

// ---------------------------------------------------------------- walk areas

int32_t toSideStreet() { return requestScene("BEGIN.VOL", "SZ04.SZN"); }
int32_t toDrinkingHouseStreet() { return requestScene("BEGIN.VOL", "SZ05.SZN"); }
int32_t toTownGate() { return requestScene("RES00.VOL", "SZ07.SZN"); }
int32_t blocks() { return 1; }

// The edge from (x0, y0) to (x1, y1); the walkable side lies on its right.
actors::Barrier edge(int32_t x0, int32_t y0, int32_t x1, int32_t y1, common::Routine routine, int32_t solid) {
  const float dx = float(x1 - x0), dy = float(y1 - y0), length = std::sqrt(dx * dx + dy * dy);
  return actors::Barrier{x0, y0, length, dy / length, dx / length, routine, solid};
}

// The hero's area, listed clockwise: left side upward, far side, right side, the
// two front edges.
const actors::Barrier kHeroEdges[] = {
    edge(-16, 156, -16, 106, toDrinkingHouseStreet, 0),  // left side: SZ05
    edge(-16, 106, 304, 106, toTownGate, 0),             // far side, towards the town gate: SZ07
    edge(304, 106, 312, 156, toSideStreet, 0),           // right side: SZ04
    edge(312, 156, 160, 182, blocks, 1),                 // front, right half
    edge(160, 182, -16, 156, blocks, 1),                 // front, left half
};
const actors::Barrier* const kHeroArea[] = {&kHeroEdges[0], &kHeroEdges[1], &kHeroEdges[2], &kHeroEdges[3],
                                            &kHeroEdges[4], nullptr};
const actors::BarrierList kHeroBarriers[] = {kHeroArea, nullptr};

// Katherine walks on her own: her area is the whole band of the square she
// crosses, reaching beyond both sides of the screen where she appears and goes.
const actors::Barrier kKatherineEdges[] = {
    edge(-96, 200, -96, 60, blocks, 1),   // left
    edge(-96, 60, 416, 60, blocks, 1),    // far
    edge(416, 60, 416, 200, blocks, 1),   // right
    edge(416, 200, -96, 200, blocks, 1),  // near
};
const actors::Barrier* const kKatherineArea[] = {&kKatherineEdges[0], &kKatherineEdges[1], &kKatherineEdges[2],
                                                 &kKatherineEdges[3], nullptr};
const actors::BarrierList kKatherineBarriers[] = {kKatherineArea, nullptr};
// One area without gates: every walk goes straight to its goal.
actors::NodeList g_katherineNodes;
actors::NodeList* const g_katherineGraphAreas[] = {&g_katherineNodes, nullptr};
actors::WalkGraph g_katherineGraph{g_katherineGraphAreas};
actors::ActorControl g_katherineControl;

// ---------------------------------------------------------------- Katherine

int32_t katherineTick() {
  actors::runCommands(&g_katherine);
  return 0;
}

void placeKatherine(int32_t x, int32_t y) {
  const actors::ActorStateView s = g_katherine.view();
  s.setArea(0);
  s.setX(x);
  s.setY(y);
  actors::placeInLayerList(&g_katherine, kMarketActorsBehind);
  actors::DefineScrn(&g_katherine);
}

int32_t appearRight(Actor*, uint32_t, int32_t, uint8_t*) {
  placeKatherine(kAppearRight.x, kAppearRight.y);
  return actors::kResultDone;
}
int32_t appearLeft(Actor*, uint32_t, int32_t, uint8_t*) {
  placeKatherine(kAppearLeft.x, kAppearLeft.y);
  return actors::kResultDone;
}
int32_t park(Actor*, uint32_t, int32_t, uint8_t*) {
  placeKatherine(kParked.x, kParked.y);
  const actors::ActorStateView s = g_katherine.view();
  s.setScratch(s.scratch() & ~0x4000);
  return actors::kResultDone;
}
const scene::SceneRoutine kRoutines[] = {appearRight, appearLeft, park};

// The route records (level, progress, n, start, end, waypoint count, waypoints).
const int32_t kRightToLeft[] = {7, 0, 15, 0, 2, 6, 352, 120, 188, 120, 144, 132, 64, 132, 24, 120, -32, 120};
const int32_t kLeftToRight[] = {7, 0, 19, 1, 2, 8, -32, 128, 20, 128, 48, 116, 132, 116,
                                212, 132, 276, 132, 312, 116, 352, 112};

void initKatherine() {
  uint8_t* slot = actorSlot(kKatherineSlot);
  if (slot) std::memset(slot, 0, size_t(actors::kStateSlotBytes));
  const actors::ActorStateView s = g_katherine.view();
  s.setFlags(actors::kFlagPoseNormal | actors::kFlagDepthSorted);
  s.setDefaultResult(kKatherineStepDelay);
  s.setSpriteSet(0);
  s.setFrame(0);
  s.setStep(0);
  s.setScratch(0x9F00);
  placeKatherine(kParked.x, kParked.y);
}

int32_t appearance();
int32_t appearanceEntry(int32_t) { return appearance(); }

// Counts down in steps of 8 ticks, then sends Katherine across the square once.
int32_t appearance() {
  if (areaWord(kWordLetterGiven) == 1) return 0;
  const int32_t countdown = areaWord(kWordCountdown);
  if (countdown > 0) {
    setAreaWord(kWordCountdown, countdown - 1);
    screens::schedule(appearance, 8);
  } else if (countdown == 0) {
    setAreaWord(kWordCountdown, -1);
    const int32_t* route = screens::random(1) == 0 ? kRightToLeft : kLeftToRight;
    const scene::CommandRequest pair{actors::CmdRoute, route};
    if (script().engine && script().engine->giveCommands)
      script().engine->giveCommands(&g_katherine, int32_t(actors::kLevelOrdinary), 1, &pair);
  }
  return 0;
}

int32_t nothingAt(int32_t) { return 0; }
using InitRoutine = int32_t (*)(int32_t index);
InitRoutine g_initRoutines[5];

// ---------------------------------------------------------------- handlers

int32_t describeSquare() {
  say("sz03l01.wav", kSquareEn, kSquareRu);
  return 0;
}
int32_t describeGirl() {
  say("sz03l02.wav", kGirlEn, kGirlRu);
  return 0;
}
int32_t describeStall() {
  say("sz03l03.wav", kStallEn, kStallRu);
  return 0;
}

int32_t talkToKatherine() {
  if (areaWord(kWordTalked) == 0) {
    setAreaWord(kWordTalked, 1);
    say("sz03s01.wav", kMeetNedEn, kMeetNedRu, kMeetKateEn, kMeetKateRu);
  } else {
    say("sz03s03.wav", kAgainNedEn, kAgainNedRu, kAgainKateEn, kAgainKateRu);
  }
  return 0;
}

int32_t giveToKatherine(int32_t, int32_t, int32_t item) {
  if (item != kLetterItem) {
    say("sz03s04.wav", kRefuseEn, kRefuseRu);
    return 0;
  }
  scene::ScriptServices* services = script().services;
  services->take(kLetterItem);
  services->give(kAppleItem);
  services->give(kReplyItem);
  setAreaWord(kWordLetterGiven, 1);
  say("sz03s02.wav", kLetterNedEn, kLetterNedRu, kLetterKateEn, kLetterKateRu);
  return 0;
}

// Rows: the hero, the five layers, Katherine.
Actor* g_rows[] = {nullptr, &g_layers[0], &g_layers[1], &g_layers[2], &g_layers[3], &g_layers[4], &g_katherine,
                   nullptr};
const scene::VerbHandler kLook[] = {heroDescription, describeSquare, describeSquare, describeStall,
                                    describeStall,   describeStall,  describeGirl};
const scene::VerbHandler kTalk[] = {cantDo, cantDo, cantDo, cantDo, cantDo, cantDo, talkToKatherine};
const scene::VerbHandler kHand[] = {cantDo, cantDo, cantDo, cantDo, cantDo, cantDo, rebuff};
const scene::ItemHandler kItems[] = {cantDoItem, cantDoItem, cantDoItem, cantDoItem,
                                     cantDoItem, cantDoItem, giveToKatherine};

// ---------------------------------------------------------------- start and leave

int32_t leave() {
  freeLoaded();
  g_palette = nullptr;
  for (Actor& layer : g_layers) layer.picture = nullptr;
  for (const uint8_t*& set : g_katherine.spriteSets) set = nullptr;
  return 0;
}

void loadFiles() {
  g_palette = load("P03-PAL.VGA");
  for (int i = 0; i < kMarketLayerCount; ++i) {
    g_layerRects[i] = kLayers[i].rect;
    g_layers[i].rect = &g_layerRects[i];
    g_layers[i].picture = load(kLayers[i].file);
  }
  g_katherine.frameBuffer = g_katherineBuffer;
  g_katherine.frameBufferSize = sizeof g_katherineBuffer;
  const uint8_t* sets[4];
  for (int i = 0; i < 4; ++i) sets[i] = load(kKatherineSets[i]);
  for (int d = 0; d < 8; ++d) {
    g_katherine.spriteSets[d] = sets[kSetOfDirection[d]];
    g_katherine.animations[d] = &kKatherineWalk[d];
  }
}

void setUpKatherine() {
  g_katherine.rect = &g_katherineRect;
  g_katherine.state = actorSlot(kKatherineSlot);
  g_katherine.tick = katherineTick;
  g_katherineControl.barriers = kKatherineBarriers;
  g_katherineControl.walkGraph = &g_katherineGraph;
  g_katherine.control = &g_katherineControl;
}

// Where the hero stands when he arrives, by the scene he came from.
void placeHero(Actor* hero, int32_t previousScene) {
  const EntryPlace place = marketEntry(previousScene);
  const actors::ActorStateView s = hero->view();
  s.setX(place.x);
  s.setY(place.y);
  s.setSpriteSet(place.facing);
  s.setFrame(0);
  s.setStep(0);
  s.setArea(0);
  s.setFlags(actors::kFlagPoseNormal | actors::kFlagDepthSorted | actors::kFlagStanding | uint32_t(place.facing));
  s.setDefaultResult(2);
}

}  // namespace

EntryPlace marketEntry(int32_t previousScene) {
  switch (previousScene) {
    case 4: return {300, 138, 6};  // from the side street, through the right side
    case 5: return {0, 138, 2};    // from the drinking-house street, through the left side
    case 7: return {172, 138, 4};  // from the town gate, across the far side
    default: return {144, 138, 0};  // the opening, a start-over, the punishment, a debug start
  }
}

void startSz03(scene::ScriptContext& context) {
  beginScene(context, "SZ03.SZN");
  loadFiles();
  context.control->leaveRoutine = leave;
  context.engine->routines = kRoutines;
  context.engine->routineCount = int32_t(sizeof kRoutines / sizeof kRoutines[0]);
  Actor* hero = script().hero;
  g_rows[0] = hero;
  installHotspots(g_rows, kLook, kTalk, kHand, kItems);
  Actor* layers[kMarketLayerCount];
  for (int i = 0; i < kMarketLayerCount; ++i) layers[i] = &g_layers[i];
  setLayers(layers, kMarketLayerCount);
  setUpKatherine();
  if (hero) {
    actors::heroControl().barriers = kHeroBarriers;
    actors::heroControl().walkGraph = nullptr;
  }
  if (!context.restored) {
    if (hero) placeHero(hero, script().previousScene);
    setAreaWord(kWordCountdown, 0);
    setAreaWord(kWordLetterGiven, 0);
    initKatherine();
    setAreaWord(kWordCountdown, 1 + screens::random(100));
  }
  for (InitRoutine& r : g_initRoutines) r = nothingAt;
  g_initRoutines[0] = appearanceEntry;
  if (hero) {
    actors::setHeroArea(0, kMarketActorsBehind);
    actors::DefineScrn(hero);
  }
  g_katherine.view().setArea(0);
  actors::placeInLayerList(&g_katherine, kMarketActorsBehind);
  actors::DefineScrn(&g_katherine);
  showPalette(g_palette);
  finishStart(3);
  for (int i = 0; i < 5; ++i) g_initRoutines[i](i);
}

}  // namespace story
