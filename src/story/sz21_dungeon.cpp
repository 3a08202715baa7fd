// SZ21.SZN: the dungeon. A vault of dark stone under the palace, lit by one torch:
// straw on the flags, chains on the back wall, an iron grid over a black hole at
// the front left, and stone stairs up the right wall to a heavy door. A captured
// hero lands here. Now and then the fat jailer comes down with his scroll, reads
// the Tsar's sentence and turns his back to read on: a hero who goes through his
// pockets then gets the key to the grid, and must use it before it slips from his
// fingers in the dark. The key from a chest opens the door itself. Both ways out
// end in the labyrinth (SZ14).
#include <iterator>

#include "layout/sz21.h"
#include "story/kit/scene_kit.h"

namespace story {
namespace {

using namespace layout::sz21;

// ---- SceneArea words (all of one visit) --------------------------------------------

enum Word : int32_t {
  kCountdown,   // 8-tick steps before the jailer comes down
  kVisit,       // where his visit is: kNoVisit, kComing, kReading, kGoing
  kPockets,     // 1 while he reads with his back turned: his pockets are open to Ned
  kKeyHeld,     // 1 while Ned holds the key to the grid
  kGridOpen,    // 1 once the grid is unlocked (its frame)
  kKeyTime,     // 8-tick steps before the key slips from his fingers; -1: lost, the torch out
  kDoorOpen,    // 1 while the door stands open with the key from a chest
  kSentenced,   // 1 once the sentence has been read out
  kWordCount
};
static_assert(wordsFit(kSz21, kWordCount));

enum Visit : int32_t { kNoVisit, kComing, kReading, kGoing };

constexpr int32_t kChestKey = 20;
constexpr int32_t kFirstKey = 18, kLastKey = 22;
constexpr int32_t kStep = 8;  // ticks of one countdown step

// ---- Texts -------------------------------------------------------------------------

KV_SAY(kDungeonLook, "sz21l01.wav",
       " \nThe Tsar's dungeon.  Damp\nstone, rotten straw, rusty\nchains, and one torch to see\nit all by.\n ",
       " \nЦарская темница. Сырой\nкамень, гнилая солома,\nржавые цепи и один факел,\nчтобы всё это разглядеть.\n ");
KV_SAY(kDoorLook, "sz21l02.wav", " \nYou won't be able to\nbreak through this door.\n ",
       " \nТакую дверь вам\nне выломать.\n ");
KV_SAY(kOpenDoorLook, "sz21l03.wav", " \nThe door stands open.  Steps\ngo on down behind it.\n ",
       " \nДверь открыта. За ней\nступени ведут вниз.\n ");
KV_SAY(kGridLook, "sz21l04.wav", " \nA grid over a black hole.\nLocked.\n ",
       " \nРешётка над чёрной дырой.\nЗаперта.\n ");
KV_SAY(kOpenGridLook, "sz21l05.wav", " \nThe grid is open.  A rope\nladder goes down into the\ndark.\n ",
       " \nРешётка открыта. Верёвочная\nлестница уходит вниз,\nв темноту.\n ");
KV_SAY(kGridLocked, "sz21s01.wav", " \nIt's locked.  The jailer has\nthe key.\n ",
       " \nЗаперто. Ключ\nу тюремщика.\n ");
KV_SAY(kTorchLook, "sz21l06.wav", " \nA torch, smoking in its iron\nbracket.\n ",
       " \nФакел чадит в железном\nдержателе.\n ");
KV_SAY(kTorchOutLook, "sz21l07.wav", " \nThe torch has gone out.  Only\nthe stub is smoking.\n ",
       " \nФакел погас. Только\nогарок ещё дымится.\n ");
KV_SAY(kStrawLook, "sz21l08.wav", " \nStraw.  Old, damp, and full\nof fleas.\n ",
       " \nСолома. Старая, сырая\nи вся в блохах.\n ");
KV_SAY(kJailerLook, "sz21l09.wav",
       " \nA fat jailer with a scroll, and\nthe grid's key at his belt.  When\nhe reads, he sees nothing else.\n ",
       " \nТолстый тюремщик со свитком,\nна поясе ключ от решётки.\nКогда он читает, ничего\nвокруг не замечает.\n ");

KV_SAY(kSentence, "sz21s02.wav",
       " \n JAILER:\n\"By order of the Tsar, this\nvagabond shall sit here on\nbread and water till he rots!\"\n ",
       " \n ТЮРЕМЩИК:\n\"По царскому указу сему\nбродяге сидеть здесь\nна хлебе и воде, покуда\nне сгниёт!\"\n ");
KV_SAY(kStillHere, "sz21s03.wav", " \n JAILER:\n\"Still here?  Ha!\"\n ", " \n ТЮРЕМЩИК:\n\"Всё сидишь? Ха!\"\n ");
KV_SAY(kGotTheKey, "sz21s04.wav",
       " \n NED:\n\"Hura-a-a-a-a-a-a-a-y!!!\nThis is the way to escape!\nI have the key to the grid!\n"
       "Hurry up!\"\n ",
       " \n НЕД:\n\"Ур-р-р-р-р-р-р-ра!!!\nВот он, путь к свободе!\nУ меня ключ от решётки!\n"
       "Скорее!\"\n ");
KV_SAY(kTooLate, "sz21s05.wav", " \nToo late, Neddy.\n ", " \nПоздно, Недди.\n ");
KV_SAY(kKeySlipped, "sz21s06.wav",
       " \n NED:\n\"Ouch!  The key slipped out\nof my fingers.  I'll never\nfind it in the dark!\"\n ",
       " \n НЕД:\n\"Ой! Ключ выскользнул\nиз пальцев. В темноте\nмне его ни за что\nне найти!\"\n ");
KV_SAY(kHaveTheKey, "sz21s07.wav", " \nNed has the key already.\nNow for the grid!\n ",
       " \nКлюч уже у Неда.\nТеперь скорее к решётке!\n ");
KV_SAY(kBribe, "sz21s08.wav", " \n JAILER:\n\"Bribing the Tsar's jailer?\nHa-ha!\"\n ",
       " \n ТЮРЕМЩИК:\n\"Царского тюремщика\nподкупать? Ха-ха!\"\n ");

// ---- Layers ------------------------------------------------------------------------

// Back to front: the vault with its stairs, the door (shut, open), the grid
// (locked, lifted aside), the torch (three flames, out), the straw heap in front.
enum Layer : int { kDungeonLayer, kDoorLayer, kGridLayer, kTorchLayer, kStrawLayer, kLayerCount };
const kit::Layer kLayers[] = {
    {&kDungeon}, {&kDoor}, {.picture = &kGrid, .frameWord = kGridOpen}, {&kTorch}, {&kStraw},
};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = 4;  // everyone walks before the vault and behind the straw
constexpr int32_t kTorchOut = 3;

// ---- The jailer --------------------------------------------------------------------

constexpr kit::Point kParked{360, 10};      // beyond the door, between visits
constexpr kit::Point kDoorway{256, 10};     // on the landing before the door
constexpr kit::Point kStairFoot{256, 110};  // at the foot of the stairs
constexpr kit::Point kBeforeTheCell{196, 126};
constexpr int32_t kFacingLeft = 6;

// He walks the floor and the flight of stairs; beyond the door he is parked.
const kit::Vertex kJailerArea[] = {
    {-16, 200, kit::wall}, {-16, 100, kit::wall}, {236, 100, kit::wall},
    {236, 0, kit::wall},   {300, 0, kit::wall},   {300, 200, kit::wall},
};

// His reading with his back turned is the pockets' window: twelve long steps of
// the scroll held up and then nearer his nose, 240 ticks. Ned needs up to some 130
// of them to walk up from the far end of the vault, so a player who clicks as soon
// as he turns his back still has time to choose the hand.
constexpr int32_t kReadSteps = 12, kReadStepTicks = 20;
const int32_t kReadFrames[kReadSteps] = {0, 0, 1, 1, 0, 1, 1, 0, 0, 1, 1, 0};
const int32_t kReadResults[kReadSteps] = {kReadStepTicks, kReadStepTicks, kReadStepTicks, kReadStepTicks,
                                          kReadStepTicks, kReadStepTicks, kReadStepTicks, kReadStepTicks,
                                          kReadStepTicks, kReadStepTicks, kReadStepTicks, kReadStepTicks};
const actors::AnimationRecord kJailerActions[] = {{8, kReadSteps, kReadFrames, kReadResults, nullptr}};
constexpr int32_t kReadAloudFrame = 2;

// Walking into Ned ends that walk where it is: the visit goes on from there.
int32_t stopAtNed(actors::Actor*) { return 0; }

enum Character : int { kJailer };
const kit::Character kCharacters[] = {
    {.walk = {&kJLU, &kJLR, &kJLD, &kJLL},
     .action = &kJLA,
     .actions = kJailerActions,
     .slot = 1,
     .stepDelay = 4,
     .place = kParked,
     .facing = 4,
     .behind = kBehind,
     .walkArea = kJailerArea,
     .meet = stopAtNed},
};

// ---- The pictures that follow the words ------------------------------------------------

bool torchOut() { return areaWord(kKeyTime) < 0; }

// The door stands open while he visits or once the key from a chest opened it.
void showDoor() { kit::setFrame(kDoorLayer, areaWord(kDoorOpen) || areaWord(kVisit) != kNoVisit ? 1 : 0); }

int32_t flicker() {
  const int32_t frame = kit::frameOf(kTorchLayer);
  if (torchOut()) {
    if (frame != kTorchOut) kit::setFrame(kTorchLayer, kTorchOut);
  } else {
    kit::setFrame(kTorchLayer, frame >= kTorchOut - 1 ? 0 : frame + 1);
  }
  screens::schedule(flicker, 4 + screens::random(4));
  return 0;
}

// ---- The visit -----------------------------------------------------------------------

void park() { kit::moveCharacter(kJailer, kParked.x, kParked.y); }

// Down he comes: the door opens, and the torch is lit again.
int32_t comeIn() {
  setAreaWord(kVisit, kComing);
  if (torchOut()) setAreaWord(kKeyTime, 0);
  showDoor();
  kit::moveCharacter(kJailer, kDoorway.x, kDoorway.y);
  return 0;
}

// The sentence, the first time; then only a sneer.
int32_t readOut() {
  actors::Actor* jailer = kit::characterActor(kJailer);
  const actors::ActorStateView v = jailer->view();
  v.setSpriteSet(8);
  v.setFrame(kReadAloudFrame);
  scene::SceneEngineTable& engine = scene::sceneEngineTable();
  if (engine.outputSprite) engine.outputSprite(jailer);
  kit::say(areaWord(kSentenced) ? kStillHere : kSentence);
  setAreaWord(kSentenced, 1);
  return 0;
}

// He stands until the sentence's box is closed: the window opens only when the
// player can act.
int32_t waitForTheBox(actors::Actor*, uint32_t level, int32_t, uint8_t*) {
  if (level > 0 || !kit::textOpen()) return actors::kResultDone;
  return 2;
}

int32_t turnHisBack() {
  setAreaWord(kVisit, kReading);
  setAreaWord(kPockets, 1);
  return 0;
}

int32_t stopReading() {
  setAreaWord(kPockets, 0);
  setAreaWord(kVisit, kGoing);
  return 0;
}

int32_t goneOut() {
  park();
  setAreaWord(kVisit, kNoVisit);
  setAreaWord(kCountdown, 40 + screens::random(100));
  showDoor();
  return 0;
}

// ---- The pockets, the grid and the door ------------------------------------------------------

int32_t pickPockets() {
  if (areaWord(kKeyHeld)) {
    kit::say(kHaveTheKey);
  } else if (areaWord(kPockets)) {
    setAreaWord(kKeyHeld, 1);
    setAreaWord(kKeyTime, 40 + screens::random(20));
    kit::say(kGotTheKey);
  } else if (areaWord(kVisit) == kGoing || areaWord(kVisit) == kNoVisit) {
    kit::say(kTooLate);
  } else {
    threat();
  }
  return 0;
}

// A step down through the open grid, given once the walk-up's own program is over.
int32_t stepDown() {
  kit::give(script().hero, actors::CmdProgram, {1, actors::CmdStepToward, 40, 200});
  return 0;
}

// The grid: unlocked with the jailer's key, and a step down into the hole.
int32_t unlockGrid() {
  if (!areaWord(kKeyHeld) && !areaWord(kGridOpen)) {
    kit::say(kGridLocked);
    return 0;
  }
  kit::setFrame(kGridLayer, 1);
  okay();
  screens::schedule(stepDown, 1);
  return 0;
}

int32_t turnChestKey() {
  if (!script().services->has(kChestKey)) return 0;
  setAreaWord(kDoorOpen, areaWord(kDoorOpen) ? 0 : 1);
  showDoor();
  okay();
  return 0;
}

int32_t tryWrongKey() {
  wrongKey();
  return 0;
}

enum Routine : int32_t {
  kComeIn, kReadOut, kTurnHisBack, kStopReading, kGoneOut,  // the jailer's visit
  kPockets2, kGridStep, kChestKeyStep, kWrongKeyStep,        // Ned's walk-ups
  kWaitForTheBox,                                            // the visit's again
};
const scene::SceneRoutine kRoutines[] = {
    kit::step<comeIn>,     kit::step<readOut>,    kit::step<turnHisBack>,  kit::step<stopReading>,
    kit::step<goneOut>,    kit::step<pickPockets>, kit::step<unlockGrid>,   kit::step<turnChestKey>,
    kit::step<tryWrongKey>, waitForTheBox,
};

// The whole visit is one program at the sequence level: a click cannot stop him,
// and a saved game keeps where he was in it.
void startVisit() {
  kit::give(kit::characterActor(kJailer), actors::CmdProgram,
            {12, actors::CmdCustom, kComeIn,                                 //
             actors::CmdWalkTo, kStairFoot.x, kStairFoot.y,                 // down the stairs
             actors::CmdWalkTo, kBeforeTheCell.x, kBeforeTheCell.y,         // before Ned
             actors::CmdTurn, kFacingLeft,                                   //
             actors::CmdCustom, kReadOut,                                    // the sentence
             actors::CmdCustom, kWaitForTheBox,                              // read to the end
             actors::CmdCustom, kTurnHisBack,                                //
             actors::CmdAnimate, 0,                                          // reading on, back turned
             actors::CmdCustom, kStopReading,                                //
             actors::CmdWalkTo, kStairFoot.x, kStairFoot.y,                 // back up
             actors::CmdWalkTo, kDoorway.x, kDoorway.y,                     //
             actors::CmdCustom, kGoneOut},
            kit::kSequence);
}

// Every 8 ticks: the jailer's countdown while Ned has neither key nor way out,
// and the key's own countdown while the grid is still locked.
int32_t tick() {
  if (areaWord(kKeyHeld) && !areaWord(kGridOpen)) {
    const int32_t left = areaWord(kKeyTime) - 1;
    setAreaWord(kKeyTime, left);
    if (left <= 0) {
      setAreaWord(kKeyHeld, 0);
      setAreaWord(kKeyTime, -1);
      kit::setFrame(kTorchLayer, kTorchOut);
      kit::say(kKeySlipped);
    }
  } else if (areaWord(kVisit) == kNoVisit && !areaWord(kKeyHeld) && !areaWord(kGridOpen) && !areaWord(kDoorOpen)) {
    const int32_t left = areaWord(kCountdown) - 1;
    setAreaWord(kCountdown, left);
    if (left <= 0) startVisit();
  }
  screens::schedule(tick, kStep);
  return 0;
}

// ---- Hotspot handlers ------------------------------------------------------------------

constexpr kit::Spot kAtTheJailer{168, 126, 2}, kAtTheGrid{40, 160, 4}, kAtTheDoor{260, 10, 2};
constexpr kit::Point kThroughTheDoor{300, 20};

bool key(int32_t item) { return item >= kFirstKey && item <= kLastKey; }

int32_t lookAtDoor() {
  kit::say(areaWord(kDoorOpen) ? kOpenDoorLook : kDoorLook);
  return 0;
}

int32_t handOnDoor() {
  if (!areaWord(kDoorOpen)) return cantDo();
  kit::give(script().hero, actors::CmdProgram,
            {2, actors::CmdWalkTo, kAtTheDoor.x, kAtTheDoor.y, actors::CmdStepToward, kThroughTheDoor.x,
             kThroughTheDoor.y});
  return 0;
}

// A key in the door: up the stairs at the sequence level, then it turns (the key
// from a chest) or does not fit.
int32_t itemOnDoor(int32_t x, int32_t y, int32_t item) {
  if (!key(item)) return cantDoItem(x, y, item);
  kit::give(script().hero, actors::CmdProgram,
            {3, actors::CmdWalkTo, kAtTheDoor.x, kAtTheDoor.y, actors::CmdTurn, kAtTheDoor.facing, actors::CmdCustom,
             item == kChestKey ? kChestKeyStep : kWrongKeyStep},
            kit::kSequence);
  return 0;
}

int32_t lookAtGrid() {
  kit::say(areaWord(kGridOpen) ? kOpenGridLook : kGridLook);
  return 0;
}

int32_t itemOnGrid(int32_t x, int32_t y, int32_t item) {
  return key(item) ? wrongKeyItem(x, y, item) : cantDoItem(x, y, item);
}

int32_t lookAtTorch() {
  kit::say(torchOut() ? kTorchOutLook : kTorchLook);
  return 0;
}

const kit::Hotspot kHotspots[] = {
    {kit::layer(kDungeonLayer), kit::say<kDungeonLook>},
    {kit::layer(kDoorLayer), lookAtDoor, {}, handOnDoor, itemOnDoor},
    {kit::layer(kGridLayer), lookAtGrid, {}, kit::walkUp<kAtTheGrid, kGridStep>, itemOnGrid},
    {kit::layer(kTorchLayer), lookAtTorch},
    {kit::layer(kStrawLayer), kit::say<kStrawLook>},
    {kit::character(kJailer), kit::say<kJailerLook>, threat, kit::walkUp<kAtTheJailer, kPockets2>,
     kit::sayItem<kBribe>},
};

// ---- The hero ----------------------------------------------------------------------------
// One outline for the floor and the flight of stairs up the right wall: the grid
// in the near side, the door at the stairs' head in the right side.

const kit::Vertex kVault[] = {
    {0, 176, kit::wall},                       // the left wall
    {0, 110, kit::wall},                       // the back wall
    {232, 110, kit::wall},                     // the flight's side, up to the landing
    {232, 104, kit::wall},
    {252, 8, kit::wall},                       // the landing's back edge
    {276, 8, kit::doorTo<kDoorOpen, kSz14>},   // the door, and the passage behind it
    {276, 40, kit::wall},                      // the right wall
    {276, 176, kit::wall},                     // the near side
    {64, 176, kit::doorTo<kGridOpen, kSz14>},  // the grid over the hole
    {16, 176, kit::wall},
};
const kit::WalkArea kHeroAreas[] = {kVault};
const kit::Point kCorners[] = {{236, 112}};  // round the foot of the flight

// Thrown in by the guards, whoever caught him and wherever.
const kit::Entry kEntries[] = {
    {kSz16, 120, 150, 0},  // caught on the balcony's trellis
    {kSz20, 120, 150, 0},  // caught tasting the Tsar's wine
    {kSz25, 120, 150, 0},  // caught at the Tsar's dinner
    {kit::kAnywhere, 120, 150, 0},
};

// A fresh entry: every word anew, the jailer soon down with the sentence.
int32_t newVisit() {
  for (int32_t w = 0; w < kWordCount; ++w) setAreaWord(w, 0);
  setAreaWord(kCountdown, 1 + screens::random(4));
  return 0;
}

// Every entry, a restored one too: the pictures from the words, and the clocks.
int32_t begin() {
  showDoor();
  kit::setFrame(kGridLayer, areaWord(kGridOpen));
  kit::setFrame(kTorchLayer, torchOut() ? kTorchOut : 0);
  screens::schedule(tick, kStep);
  screens::schedule(flicker, 4 + screens::random(4));
  return 0;
}

const kit::Scene kDungeonScene{
    .id = kSz21,
    .palette = &kPalette,
    .layers = kLayers,
    .characters = kCharacters,
    .hotspots = kHotspots,
    .heroAreas = kHeroAreas,
    .heroPathSearch = true,
    .heroWaypoints = kCorners,
    .heroBehind = kBehind,
    .entries = kEntries,
    .routines = kRoutines,
    .freshEntry = newVisit,
    .started = begin,
};

}  // namespace

void startSz21(scene::ScriptContext& context) { kit::start(context, kDungeonScene); }

}  // namespace story
