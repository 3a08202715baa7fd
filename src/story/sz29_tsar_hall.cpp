// SZ29.SZN: the Tsar's hall. The Tsar asks the hero for his daughter's birth name
// and offers a list of seven girls' names; the right one opens the door to the
// wedding, a wrong one earns a whipping.
//
// SceneArea words: 0 the question countdown (-1 once asked), 1 changes of the
// third idle detail, 2 the boyars' gossip stage, 3 and 4 the throne lamps' frames,
// 5 to 7 the idle details' frames, 8 the Tsar's picture, 9 the door (1 open).
#include <algorithm>

#include "actors/barrier.h"
#include "actors/commands.h"
#include "actors/hero.h"
#include "actors/layer_list.h"
#include "actors/output.h"
#include "actors/scene_picture.h"
#include "gfx/draw.h"
#include "scene/game_scene.h"
#include "scene/scene_switch.h"
#include "screens/entry_points.h"
#include "screens/random.h"
#include "story/defaults.h"
#include "story/scenes.h"
#include "story/script_kit.h"
#include "story/sz29_names.h"
#include "story/text_page.h"

namespace story {
namespace {

constexpr int32_t kSceneNumber = 29;

enum Word : int32_t {
  kCountdown = 0,
  kDetail3Changes = 1,
  kGossipStage = 2,
  kLampLeft = 3,
  kLampRight = 4,
  kDetail1 = 5,
  kDetail2 = 6,
  kDetail3 = 7,
  kTsarFrame = 8,
  kDoorOpen = 9,
};

// ---- Layers ------------------------------------------------------------------

struct LayerRow {
  const char* file;
  int16_t x, y, width, height;
};

enum Layer : int {
  kHall, kFloor, kLeftWall, kRightWall, kThrone, kTsar, kLampL, kLampR, kBoyars,
  kDoor, kDetailA, kDetailB, kDetailC, kBannerL, kBannerR, kPillarL, kPillarR, kLayerCount
};

const LayerRow kLayers[kLayerCount] = {
    {"TR-F0.VGA", 0, 0, 320, 240},     // the hall: vault, back wall, floor
    {"TR-F1.VGA", 104, 112, 112, 40},  // the dais steps and the carpet's head
    {"TR-F2.VGA", 0, 24, 24, 190},     // the left wall's near edge
    {"TR-WR.VGA", 284, 24, 36, 196},   // the right wall round the door
    {"TR-TRON.VGA", 132, 36, 56, 84},  // the throne
    {"TR-TSAR.VGA", 144, 50, 32, 60},  // the Tsar, two pictures
    {"TR-LMPL.VGA", 120, 75, 8, 10},   // the lamp left of the throne, five flames
    {"TR-LMPR.VGA", 196, 74, 8, 10},   // the lamp right of the throne, five flames
    {"TR-BOY.VGA", 24, 74, 92, 60},    // the boyars along the left wall
    {"TR-DOOR.VGA", 296, 106, 12, 66},  // the door: closed, open
    {"TR-DETA.VGA", 44, 76, 16, 16},   // a boyar stroking his beard, two pictures
    {"TR-DETB.VGA", 76, 72, 16, 16},   // a boyar nodding, two pictures
    {"TR-DETC.VGA", 228, 40, 12, 18},  // the hanging lamp, two flames
    {"TR-BANL.VGA", 96, 20, 16, 40},   // banner left of the throne
    {"TR-BANR.VGA", 208, 20, 16, 40},  // banner right of the throne
    {"TR-PILL.VGA", 24, 0, 20, 120},   // the left pillar
    {"TR-PILR.VGA", 264, 0, 20, 110},  // the right pillar
};

constexpr int kFrames[kLayerCount] = {1, 1, 1, 1, 1, 2, 5, 5, 1, 2, 2, 2, 2, 1, 1, 1, 1};

common::ScreenRect g_rects[kLayerCount];
actors::Actor g_layers[kLayerCount];
const uint8_t* g_pictures[kLayerCount] = {};
const uint8_t* g_palette = nullptr;

void showFrame(int layer, int frame) {
  const LayerRow& r = kLayers[layer];
  if (!g_pictures[layer]) return;
  frame = std::clamp(frame, 0, kFrames[layer] - 1);
  g_layers[layer].picture = g_pictures[layer] + size_t(frame) * size_t(r.width) * size_t(r.height);
}

void redrawLayer(int layer) {
  const LayerRow& r = kLayers[layer];
  actors::redrawSceneRect(r.x, r.y, r.x + r.width - 1, r.y + r.height - 1);
}

// ---- Guards --------------------------------------------------------------------

constexpr int kGuardCount = 2;
const char* const kGuardSets[kGuardCount] = {"GR.VGA", "GL.VGA"};
constexpr int32_t kGuardX[kGuardCount] = {120, 204};
constexpr int32_t kGuardY = 166;
constexpr uint32_t kGuardBuffer = 1600;

actors::Actor g_guards[kGuardCount];
common::ScreenRect g_guardRects[kGuardCount];
uint8_t g_guardBuffers[kGuardCount][kGuardBuffer];
const actors::ActorControl kGuardControl{};
const int32_t kGuardThumpFrames[] = {1, 2, 2, 1};
const actors::AnimationRecord kGuardThump{8, 4, kGuardThumpFrames, nullptr, nullptr};

int32_t guardTick0() { return actors::runCommands(&g_guards[0]); }
int32_t guardTick1() { return actors::runCommands(&g_guards[1]); }
constexpr common::Routine kGuardTicks[kGuardCount] = {guardTick0, guardTick1};

void thump(actors::Actor* guard) {
  static const int32_t block[] = {int32_t(actors::kLevelOrdinary), 0, 1, 0};
  const actors::CommandPair pair{actors::CmdAnimate, block};
  actors::giveCommands(guard, int32_t(actors::kLevelOrdinary), 1, &pair);
}

void placeGuard(int i) {
  actors::ActorStateView s(actorSlot(i + 1));
  std::fill(s.bytes(), s.bytes() + actors::kStateSlotBytes, uint8_t(0));
  s.setX(kGuardX[i]);
  s.setY(kGuardY);
  s.setFlags(actors::kFlagStanding | actors::kFlagDepthSorted | 4);
  s.setDefaultResult(4);
  s.setSpriteSet(8);
}

// ---- Texts ----------------------------------------------------------------------

KV_PAGE(kHallEn, " \nThe Tsar's hall.  Painted\nvaults, gold and velvet.  Every\nboyar of the realm is here.\n ");
KV_PAGE(kHallRu, " \nЦарская палата.  Расписные\nсводы, золото да бархат.  Все\nбояре царства тут как тут.\n ");
KV_PAGE(kDoorEn, " \nA heavy oak door bound with\ngilded iron.  It leads deeper\ninto the palace.\n ");
KV_PAGE(kDoorRu, " \nТяжёлая дубовая дверь, окованная\nзолочёным железом.  Ведёт\nвглубь дворца.\n ");
KV_PAGE(kGuardEn, " \nThe Tsar's guard.  A halberd\nas long as a pine, and a face\nthat has never smiled.\n ");
KV_PAGE(kGuardRu, " \nЦарский стражник.  Бердыш\nдлиной с сосну, а лицо\nотродясь не улыбалось.\n ");
KV_PAGE(kBoyarsEn, " \nThe boyars: fur hats a yard\nhigh, beards to the belt, and\ntongues sharper than knives.\n ");
KV_PAGE(kBoyarsRu, " \nБояре: шапки в аршин высотой,\nбороды до пояса, а языки\nострее ножей.\n ");
KV_PAGE(kTsarEn, " \nNeddy!  Do not stare at the\nTsar.  You may get into\ntrouble.\n ");
KV_PAGE(kTsarRu, " \nНедди!  Не пялься на\nцаря.  Наживёшь себе\nбеду.\n ");

KV_PAGE(kGossip1En, " \n BOYARDS:\n\"What a shame!  How could\na noble maiden even set her\neyes on him?!\"\n ");
KV_PAGE(kGossip1Ru, " \n БОЯРЕ:\n\"Срам-то какой!  Как могла\nзнатная девица хоть взглянуть\nна такого?!\"\n ");
KV_PAGE(kGossip2En, " \n BOYARDS:\n\"How dare he seek her in\nthis marriage?  A petty\nrogue he is!\"\n ");
KV_PAGE(kGossip2Ru, " \n БОЯРЕ:\n\"Как он смеет к ней\nсвататься?  Мелкий\nпроходимец, и только!\"\n ");
KV_PAGE(kGossip3En, " \n BOYARDS:\n\"Too much anisette last\nnight: that's why the Tsar\nscolded that poor petitioner\nso this morning!\"\n ");
KV_PAGE(kGossip3Ru, " \n БОЯРЕ:\n\"Перебрал вчера анисовой,\nоттого царь-батюшка нынче\nутром так бранил того\nбедного челобитчика!\"\n ");

KV_PAGE(kAskEn, " \n TSAR:\n\"Who are you?  What's your\nreason for being here?\"\n ");
KV_PAGE(kAskRu, " \n ЦАРЬ:\n\"Кто таков?  Зачем\nпожаловал?\"\n ");
KV_PAGE(kNedEn, " \n NED:\n\"Oh mighty Tsar, my name is\nNed Crumbel.  My background\nis modest.  I'm from a far\naway country.  I want to\nmarry your daughter.\"\n ");
KV_PAGE(kNedRu, " \n НЕД:\n\"О великий царь, зовут меня\nНед Крамбл.  Роду я\nнезнатного, из дальней\nзаморской страны.  Хочу\nжениться на твоей дочери.\"\n ");
KV_PAGE(kDemandEn,
        " \n TSAR:\n\"My daughter?  My hallway\nis filled with eligible men\nseeking her in marriage!\nWhat makes you different\nfrom them?  Surely not your\nhumble background.  Perhaps\nyour wits?  Well then.  I\nhave many daughters.  Tell\nme the name!\"\n ");
KV_PAGE(kDemandRu,
        " \n ЦАРЬ:\n\"На дочери моей?  Да у меня\nсени полны женихов, и все\nсватаются к ней!  Чем же ты\nлучше них?  Уж не худым\nли родом?  Разве что умом?\nНу, будь по-твоему.  Дочерей\nу меня много.  Назови\nимя!\"\n ");

KV_PAGE(kRightEn, " \n TSAR:\n\"I see... Yes, indeed, you\nARE a smart guy.  Let it be\nyour way!\"\n ");
KV_PAGE(kRightRu, " \n ЦАРЬ:\n\"Вижу... Да, и впрямь ты\nмалый смекалистый.  Быть\nпо-твоему!\"\n ");
KV_PAGE(kWrongEn,
        " \n TSAR:\n\"You are wrong, my lad.\nJust look at him!  He wants\nto marry a girl but even\ndoesn't know the name of the\nlucky one!  How dare you,\nyou mean serf, to appear\nbefore my eyes?!  Give him a\ngood severe whipping!!!\"\n ");
KV_PAGE(kWrongRu,
        " \n ЦАРЬ:\n\"Ошибся ты, молодец.\nВы только гляньте на него!\nЖениться хочет, а как зовут\nсуженую, и не ведает!  Как\nты посмел, смерд поганый,\nпредстать пред мои очи?!\nВсыпать ему плетей, да\nпокрепче!!!\"\n ");

KV_PAGE(kWarn1En, " \n GUARD:\n\"Stand still in the Tsar's\npresence, you petty serf!\"\n ");
KV_PAGE(kWarn1Ru, " \n СТРАЖНИК:\n\"Стой смирно пред царём,\nсмерд ничтожный!\"\n ");
KV_PAGE(kWarn2En,
        " \n GUARD:\n\"Don't come too near to the\nTsar, you ragamuffin!  I'll\ncut you into halves before\nyou know what hit you!\"\n ");
KV_PAGE(kWarn2Ru,
        " \n СТРАЖНИК:\n\"Не лезь к царю, оборванец!\nРазрублю надвое, и охнуть\nне успеешь!\"\n ");

// ---- The name list ---------------------------------------------------------------

KV_PAGE(kQuestionEn, " Kalivera's name is ... ? ");
KV_PAGE(kQuestionRu, "    Имя царевны ?       ");
KV_PAGE(kSpacer, " ");

// The choice table: entries 1 to 3 the header, the names at 6, 8, ..., 18, then none.
constexpr int kTableSize = kFirstNameEntry + 2 * kNameListSize + 1;
const char* g_table[kTableSize] = {};
int32_t g_correct = -1;  // lost on a save: a restored hall never reopens the list

int32_t openNameList() {
  const NameList list = drawNameList(screens::random);
  for (int i = 0; i < kNameListSize; ++i) g_table[kFirstNameEntry + 2 * i] = list.names[i];
  g_table[1] = g_table[3] = kSpacer.lines[0];
  g_table[2] = english() ? kQuestionEn.lines[0] : kQuestionRu.lines[0];
  g_table[kTableSize - 1] = nullptr;
  g_correct = list.correct;
  screens::openChoiceMenu(g_table);
  return 0;
}

screens::GameSceneBase* hallScene() {
  const scene::SceneRow* row = scene::findScene("RES04.VOL", "SZ29.SZN");
  return row ? dynamic_cast<screens::GameSceneBase*>(row->scene) : nullptr;
}

// The question: every 4 ticks while the countdown runs; at 0 the Tsar asks, and
// 4 ticks later (once the pages are closed) the list opens.
int32_t questionCheck() {
  const int32_t left = areaWord(kCountdown);
  if (left < 0) return 0;
  if (left > 0) {
    setAreaWord(kCountdown, left - 1);
    screens::schedule(questionCheck, 4);
    return 0;
  }
  if (screens::GameSceneBase* scene = hallScene(); scene && scene->textRequested()) {
    screens::schedule(questionCheck, 4);  // the gossip has the floor; ask right after it
    return 0;
  }
  setAreaWord(kCountdown, -1);
  say("sz29s01.wav", kAskEn, kAskRu, kNedEn, kNedRu, kDemandEn, kDemandRu);
  screens::schedule(openNameList, 4);
  return 0;
}

// ---- The verdict -------------------------------------------------------------------

int32_t tsarBack() {
  setAreaWord(kTsarFrame, 0);
  showFrame(kTsar, 0);
  redrawLayer(kTsar);
  return 0;
}

void openDoor() {
  setAreaWord(kDoorOpen, 1);
  showFrame(kDoor, 1);
  actors::redrawSceneRect(296, 106, 307, 171);
}

// The walk out through the door, at level 77: the player's clicks cannot stop it.
void walkOut() {
  static const int32_t block[] = {int32_t(actors::kLevelOrdinary), 0, 9,
                                  3,                                           // steps
                                  actors::CmdSetPriority, int32_t(actors::kLevelSequence),
                                  actors::CmdStepToward, 256, 134,             // before the door
                                  actors::CmdStepToward, 324, 134};               // through it
  const actors::CommandPair pair{actors::CmdProgram, block};
  actors::giveCommands(script().hero, int32_t(actors::kLevelOrdinary), 1, &pair);
}

int32_t afterRightAnswer() {
  setAreaWord(kTsarFrame, 1);
  showFrame(kTsar, 1);
  redrawLayer(kTsar);
  screens::schedule(tsarBack, std::max(1, screens::random(250)));
  openDoor();
  walkOut();
  return 0;
}

int32_t toPunishment() {
  requestScene("RES01.VOL", "SZ16A.SZN");
  return 0;
}

int32_t answer(int32_t index) {
  const bool right = g_correct >= 0 && index == g_correct;
  g_correct = -1;
  if (right) {
    say("sz29s02.wav", kRightEn, kRightRu);
    screens::schedule(afterRightAnswer, 2);
  } else {
    say("sz29s03.wav", kWrongEn, kWrongRu);
    screens::schedule(toPunishment, 1);
  }
  return 0;
}

// ---- Idle details ----------------------------------------------------------------------

int32_t throneLamps() {
  const int32_t l = (areaWord(kLampLeft) + 1) % 5, r = (areaWord(kLampRight) + 1) % 5;
  setAreaWord(kLampLeft, l);
  setAreaWord(kLampRight, r);
  showFrame(kLampL, l);
  showFrame(kLampR, r);
  actors::redrawSceneRect(120, 75, 127, 84);
  actors::redrawSceneRect(196, 74, 203, 83);
  screens::schedule(throneLamps, 1);
  return 0;
}

int32_t toggle(int layer, int32_t word) {
  const int32_t f = areaWord(word) ? 0 : 1;
  setAreaWord(word, f);
  showFrame(layer, f);
  redrawLayer(layer);
  return f;
}

int32_t detailA() {
  toggle(kDetailA, kDetail1);
  screens::schedule(detailA, std::max(1, screens::random(310)));
  return 0;
}

int32_t detailB() {
  toggle(kDetailB, kDetail2);
  screens::schedule(detailB, std::max(1, screens::random(115)));
  return 0;
}

int32_t detailC() {
  toggle(kDetailC, kDetail3);
  const int32_t changes = (areaWord(kDetail3Changes) + 1) % 3;
  setAreaWord(kDetail3Changes, changes);
  screens::schedule(detailC, changes == 0 ? 3 : std::max(1, screens::random(32)));
  return 0;
}

int32_t gossip() {
  const int32_t stage = areaWord(kGossipStage);
  if (stage >= 2) {
    say("sz29s04.wav", kGossip3En, kGossip3Ru);
    return 0;
  }
  if (stage == 0) say("sz29s04.wav", kGossip1En, kGossip1Ru);
  else say("sz29s05.wav", kGossip2En, kGossip2Ru);
  setAreaWord(kGossipStage, stage + 1);
  screens::schedule(gossip, 1 + screens::random(100));
  return 0;
}

// ---- Hotspots ---------------------------------------------------------------------------

int32_t lookHall() {
  say("sz29l01.wav", kHallEn, kHallRu);
  return 0;
}
int32_t lookDoor() {
  say("sz29l02.wav", kDoorEn, kDoorRu);
  return 0;
}
int32_t lookGuard() {
  say("sz29l03.wav", kGuardEn, kGuardRu);
  return 0;
}
int32_t lookBoyars() {
  say("sz29l04.wav", kBoyarsEn, kBoyarsRu);
  return 0;
}
int32_t lookTsar() {
  say("sz29l05.wav", kTsarEn, kTsarRu);
  return 0;
}

// Rows: the hero, the hall's pieces, the door, the boyars, the Tsar and the guards.
actors::Actor* g_rows[] = {nullptr,           &g_layers[kHall],   &g_layers[kFloor],  &g_layers[kLeftWall],
                           &g_layers[kRightWall], &g_layers[kDoor], &g_layers[kBoyars], &g_layers[kDetailA],
                           &g_layers[kDetailB], &g_layers[kTsar],  &g_layers[kThrone], &g_guards[0],
                           &g_guards[1],      nullptr};
const scene::VerbHandler kLook[] = {heroDescription, lookHall,   lookHall,  lookHall,  lookHall,
                                    lookDoor,        lookBoyars, lookBoyars, lookBoyars, lookTsar,
                                    lookTsar,        lookGuard,  lookGuard};
const scene::VerbHandler kTalk[] = {cantDo, cantDo, cantDo, cantDo, cantDo, cantDo, cantDo,
                                    cantDo, cantDo, cantDo, cantDo, threat, threat};
const scene::VerbHandler kHand[] = {cantDo, cantDo, cantDo, cantDo, cantDo, cantDo, cantDo,
                                    cantDo, cantDo, cantDo, cantDo, cantDo, cantDo};
const scene::ItemHandler kItems[] = {cantDoItem, cantDoItem, cantDoItem, cantDoItem, cantDoItem,
                                     cantDoItem, cantDoItem, cantDoItem, cantDoItem, cantDoItem,
                                     cantDoItem, cantDoItem, cantDoItem};

// ---- Walk areas ----------------------------------------------------------------------------
// Area 0 is the floor of the hall, area 1 the doorway behind the door. Positions
// are the hero's origin (his feet are 51 pixels lower).

int32_t solid() { return 1; }

int32_t toOffice() {
  requestScene("RES04.VOL", "SZ27.SZN");
  return 1;
}

// Before the throne: one of the guards warns the hero off, and both stamp.
int32_t throneEdge() {
  if (screens::random(1) == 0) say("sz29s06.wav", kWarn1En, kWarn1Ru);
  else say("sz29s07.wav", kWarn2En, kWarn2Ru);
  thump(&g_guards[0]);
  thump(&g_guards[1]);
  return 1;
}

int32_t intoDoorway() {
  if (!areaWord(kDoorOpen)) return 1;
  actors::setHeroArea(1, kLayerCount);
  return 1;
}

int32_t backIntoHall() {
  actors::setHeroArea(0, kLayerCount);
  return 1;
}

int32_t toWedding() {
  if (!areaWord(kDoorOpen)) return 1;
  requestScene("RES05.VOL", "SZ32.SZN");
  return 1;
}

const actors::Barrier kFloorEdges[] = {
    {8, 188, 76.f, -1.f, 0.f, solid, 1},          // left wall
    {8, 112, 96.f, 0.f, 1.f, solid, 1},           // the boyars' bench
    {104, 112, 108.f, 0.f, 1.f, throneEdge, 0},   // before the throne
    {212, 112, 64.f, 0.f, 1.f, solid, 1},         // the back wall
    {276, 112, 6.f, 1.f, 0.f, solid, 1},          // right wall above the door
    {276, 118, 36.f, 1.f, 0.f, intoDoorway, 0},   // the door
    {276, 154, 34.f, 1.f, 0.f, solid, 1},         // right wall below the door
    {276, 188, 268.f, 0.f, -1.f, toOffice, 0},    // the near side: back to the office
};
const actors::Barrier kDoorwayEdges[] = {
    {276, 154, 36.f, -1.f, 0.f, backIntoHall, 0},  // back through the door
    {276, 118, 31.f, 0.f, 1.f, solid, 1},          // the lintel
    {307, 118, 36.f, 1.f, 0.f, toWedding, 0},      // the far edge of the doorway
    {307, 154, 31.f, 0.f, -1.f, solid, 1},         // the threshold
};
const actors::Barrier* const kFloorArea[] = {&kFloorEdges[0], &kFloorEdges[1], &kFloorEdges[2], &kFloorEdges[3],
                                             &kFloorEdges[4], &kFloorEdges[5], &kFloorEdges[6], &kFloorEdges[7],
                                             nullptr};
const actors::Barrier* const kDoorwayArea[] = {&kDoorwayEdges[0], &kDoorwayEdges[1], &kDoorwayEdges[2],
                                               &kDoorwayEdges[3], nullptr};
const actors::BarrierList kBarriers[] = {kFloorArea, kDoorwayArea, nullptr};

// ---- Start and leave ------------------------------------------------------------------

int32_t leave() {
  freeLoaded();
  g_palette = nullptr;
  for (const uint8_t*& p : g_pictures) p = nullptr;
  g_correct = -1;
  return 0;
}

void loadLayers() {
  for (int i = 0; i < kLayerCount; ++i) {
    const LayerRow& r = kLayers[i];
    g_rects[i] = common::ScreenRect{r.x, r.y, r.width, r.height};
    g_layers[i] = actors::Actor{};
    g_layers[i].rect = &g_rects[i];
    g_pictures[i] = load(r.file);
    showFrame(i, 0);
  }
}

void loadGuards() {
  for (int i = 0; i < kGuardCount; ++i) {
    actors::Actor& g = g_guards[i];
    g = actors::Actor{};
    g.state = actorSlot(i + 1);
    g.tick = kGuardTicks[i];
    g.control = &kGuardControl;
    g.frameBuffer = g_guardBuffers[i];
    g.frameBufferSize = kGuardBuffer;
    g_guardRects[i] = common::ScreenRect{};
    g.rect = &g_guardRects[i];
    g.spriteSets[8] = load(kGuardSets[i]);
    g.animations[8] = &kGuardThump;
  }
}

}  // namespace

void startSz29(scene::ScriptContext& context) {
  beginScene(context, "SZ29.SZN");
  g_palette = load("TR-PAL.VGA");
  loadLayers();
  loadGuards();
  context.control->leaveRoutine = leave;
  context.engine->routines = nullptr;
  context.engine->routineCount = 0;
  if (auto* hall = dynamic_cast<scene::GameScene*>(hallScene())) hall->setAnswerRoutine(answer);
  actors::Actor* hero = script().hero;
  g_rows[0] = hero;
  installHotspots(g_rows, kLook, kTalk, kHand, kItems);
  actors::Actor* layers[kLayerCount];
  for (int i = 0; i < kLayerCount; ++i) layers[i] = &g_layers[i];
  setLayers(layers, kLayerCount);
  actors::heroControl().barriers = kBarriers;
  actors::heroControl().walkGraph = nullptr;
  if (!context.restored) {
    actors::ActorStateView s = hero->view();
    actors::clearCommands(s);
    s.setX(144);
    s.setY(180);
    s.setFrame(0);
    s.setStep(0);
    s.setSpriteSet(0);
    s.setFlags(actors::kFlagPoseNormal | actors::kFlagDepthSorted | actors::kFlagStanding | 0);
    s.setDefaultResult(2);
    for (int i = 0; i < kGuardCount; ++i) placeGuard(i);
    setAreaWord(kCountdown, 1 + screens::random(38));
    setAreaWord(kLampLeft, 0);
    setAreaWord(kLampRight, 2);
    setAreaWord(kDetail1, 0);
    setAreaWord(kDetail2, 0);
    setAreaWord(kDetail3, 0);
    setAreaWord(kDetail3Changes, 0);
    setAreaWord(kTsarFrame, 0);
    setAreaWord(kDoorOpen, 0);
    actors::setHeroArea(0, kLayerCount);
  } else {
    actors::setHeroArea(hero->view().area(), kLayerCount);
  }
  showFrame(kLampL, areaWord(kLampLeft));
  showFrame(kLampR, areaWord(kLampRight));
  showFrame(kDetailA, areaWord(kDetail1));
  showFrame(kDetailB, areaWord(kDetail2));
  showFrame(kDetailC, areaWord(kDetail3));
  showFrame(kTsar, areaWord(kTsarFrame));
  showFrame(kDoor, areaWord(kDoorOpen));
  actors::DefineScrn(hero);
  for (actors::Actor& g : g_guards) {
    actors::DefineScrn(&g);
    actors::placeInLayerList(&g, 9);
  }
  showPalette(g_palette);
  finishStart(kSceneNumber);
  screens::schedule(throneLamps, 1);
  screens::schedule(detailA, std::max(1, screens::random(310)));
  screens::schedule(detailB, std::max(1, screens::random(115)));
  screens::schedule(detailC, std::max(1, screens::random(32)));
  screens::schedule(gossip, 1 + screens::random(100));
  screens::schedule(questionCheck, 1 + screens::random(1000));
  if (areaWord(kTsarFrame)) screens::schedule(tsarBack, 1 + screens::random(250));
}

}  // namespace story
