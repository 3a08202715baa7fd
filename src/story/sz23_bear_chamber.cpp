// SZ23.SZN: the bear's chamber. A low vaulted storeroom under the palace: the Tsar's
// bear sits on a great iron-bound chest and will not budge until he is given
// honey; then he lumbers out through the court door and the chest gives up its
// pot of gold. A pot of wood tar stands in the corner; a ladder leads down through
// a hatch to the underground corridor, and a low iron grid in the back wall opens
// on the draughty passage to the fire. Doors at the sides lead to the backyard
// (left) and the palace court (right).
#include <iterator>

#include "layout/sz23.h"
#include "screens/random.h"
#include "story/kit/scene_kit.h"

namespace story {
namespace {

using namespace layout::sz23;

// ---- SceneArea words ---------------------------------------------------------

enum Word : int32_t {
  kBearGone,     // 1 once the bear has had the honey and left
  kGoldTaken,    // the chest's frame: 1 once opened and emptied
  kTarTaken,     // the tar pot's frame: 1 once taken
  kGridOpen,     // the grid's frame: 1 once opened
  kBearLeaving,  // 1 while he walks out (this visit)
  kGrowl,        // which growl the next talk gets
  kSpare,
  kWordCount
};
static_assert(wordsFit(kSz23, kWordCount));

constexpr int32_t kGoldItem = 4, kTarItem = 7, kHoneyItem = 6;

// ---- Texts -------------------------------------------------------------------

KV_SAY(kRoomLook, "sz23l01.wav",
       " \nA low vaulted storeroom under\nthe palace: sacks, jars, a big\nchest - and a smell of bear.\n ",
       " \nНизкая сводчатая кладовая\nпод дворцом: мешки, горшки,\nбольшой сундук - и медвежий\nдух.\n ");
KV_SAY(kChestBlocked, "sz23l02.wav", " \nIt's impossible to open the\nchest.  First make the bear\ngo away.\n ",
       " \nСундук никак не открыть.\nСперва прогони с него\nмедведя.\n ");
KV_SAY(kChestLook, "sz23l03.wav", " \nA big chest bound with iron,\nwith a painted lid.\n ",
       " \nБольшой сундук, окованный\nжелезом, с расписной\nкрышкой.\n ");
KV_SAY(kGoldFound, "sz23s01.wav", " \nA pot of gold!\n ", " \nГоршок золота!\n ");
KV_SAY(kChestEmpty, "sz23l04.wav", " \nEmpty.\n ", " \nПусто.\n ");
KV_SAY(kTarLook, "sz23l05.wav", " \nA pot of wood tar.\n ", " \nГоршок дёгтя.\n ");
KV_SAY(kTarGone, "sz23l06.wav", " \nA black ring on the floor,\nwhere the tar pot stood.\n ",
       " \nЧёрный круг на полу - тут\nстоял горшок с дёгтем.\n ");
KV_SAY(kHatchLook, "sz23l07.wav", " \nA ladder leads down through\na hatch.\n ",
       " \nЛестница уходит вниз,\nв люк.\n ");
KV_SAY(kGridLook, "sz23l08.wav", " \nA low iron grid.  A draught\ncomes through it.\n ",
       " \nНизкая железная решётка.\nИз-за неё тянет сквозняком.\n ");
KV_SAY(kGridOpenLook, "sz23l09.wav", " \nThe grid stands open.  A cold\ndraught blows from the dark.\n ",
       " \nРешётка открыта. Из темноты\nдует холодом.\n ");
KV_SAY(kGridCreaks, "sz23e01.wav", " \nThe grid gives with a rusty\ncreak and swings open.\n ",
       " \nРешётка со ржавым скрипом\nподаётся и распахивается.\n ");
KV_SAY(kSacksLook, "sz23l10.wav", " \nSacks of grain.  The bear\nhasn't got to them... yet.\n ",
       " \nМешки с зерном. Медведь\nдо них пока не добрался.\n ");

KV_SAY(kBearLook, "sz23l11.wav",
       " \nA big brown bear.  'The one\nwho eats honey', they call him.\n ",
       " \nБольшой бурый медведь.\nМедоедом его кличут.\n ");
KV_SAY(kGrowl1, "sz23s02.wav", " \n BEAR:\n\"Grrr...\"\n ", " \n МЕДВЕДЬ:\n\"Р-р-р...\"\n ");
KV_SAY(kGrowl2, "sz23s03.wav", " \n BEAR:\n\"Grrrrr!\"\n ", " \n МЕДВЕДЬ:\n\"Р-р-р-р-р!\"\n ");
KV_SAY(kGrowl3, "sz23s04.wav", " \n BEAR:\n\"Grrr... sniff-sniff... grrr.\"\n ",
       " \n МЕДВЕДЬ:\n\"Р-р-р... нюх-нюх... р-р-р.\"\n ");
KV_SAY(kRoar, "sz23s05.wav", " \n BEAR:\n\"GRRRR!\"\nNed jumps back.  Better not.\n ",
       " \n МЕДВЕДЬ:\n\"Р-Р-Р-Р!\"\nНед отскакивает. Лучше\nне трогать.\n ");
KV_SAY(kHoneyTaken, "sz23s06.wav",
       " \nThe bear grabs the honey pot\nand lumbers off, licking his\npaws.\n ",
       " \nМедведь хватает горшок\nс мёдом и, облизываясь,\nвперевалку уходит прочь.\n ");
KV_SAY(kSniff, "sz23s07.wav", " \nThe bear sniffs it and turns\naway.\n ",
       " \nМедведь обнюхивает это\nи отворачивается.\n ");

// ---- Layers --------------------------------------------------------------------

enum Layer : int { kRoomLayer, kChestLayer, kTarLayer, kGridLayer, kHatchLayer, kSacksLayer, kLayerCount };
const kit::Layer kLayers[] = {
    {&kRoom},
    {.picture = &kChest, .frameWord = kGoldTaken},
    {.picture = &kTar, .frameWord = kTarTaken},
    {.picture = &kGrid, .frameWord = kGridOpen},
    {&kHatch},
    {&kSacks},
};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = 4;  // the hero and the bear stand before the room, the chest, the pot and the grid

// ---- The bear ------------------------------------------------------------------

enum Character : int { kBear };
constexpr kit::Point kParked{360, 260};
const int32_t kClimbDown[] = {5, 5, 6, 6, 7, 7, 8, 8};
const actors::AnimationRecord kBearActions[] = {kit::animation(8, kClimbDown)};  // action 0: off the chest
// His own floor: the whole room, open beyond the right door where he goes.
const kit::Vertex kBearArea[] = {
    {-60, 200, kit::wall}, {-60, 90, kit::wall}, {420, 90, kit::wall}, {420, 200, kit::wall},
};
const kit::Character kCharacters[] = {
    {.walk = {&kBRU, &kBRR, &kBRD, &kBRL},
     .action = &kBRA,
     .actions = kBearActions,
     .slot = 1,
     .stepDelay = 6,
     .place = {124, 36},
     .set = 8,
     .behind = kBehind,
     .walkArea = kBearArea},
};
const kit::Idle kIdles[] = {{kit::character(kBear), 5, 50, 100}};  // sways, licks a paw

// Scene routines of his way out: turned to walk at its start, parked at its end.
int32_t bearSetsOff(actors::Actor*, uint32_t, int32_t, uint8_t*) {
  const actors::ActorStateView v = kit::characterActor(kBear)->view();
  v.setSpriteSet(2);
  v.setFrame(0);
  v.setStep(0);
  scene::SceneEngineTable& engine = scene::sceneEngineTable();
  if (engine.outputSprite) engine.outputSprite(kit::characterActor(kBear));
  return actors::kResultDone;
}
int32_t bearGone(actors::Actor*, uint32_t, int32_t, uint8_t*) {
  kit::moveCharacter(kBear, kParked.x, kParked.y);
  setAreaWord(kBearLeaving, 0);
  return actors::kResultDone;
}
enum Routine : int32_t { kChestStep, kTarStep, kHatchStep, kGridStep, kBearItemStep, kBearStart, kBearEnd };
// From the floor beside the chest out through the court door (level, progress, n,
// start, end, waypoints).
const int32_t kWayOut[] = {7, 0, 9, kBearStart, kBearEnd, 3, 196, 132, 236, 146, 340, 146};

// ---- Handlers -------------------------------------------------------------------

bool bearOnChest() { return areaWord(kBearGone) == 0; }

int32_t lookAtChest() {
  kit::say(bearOnChest() ? kChestBlocked : areaWord(kGoldTaken) ? kChestEmpty : kChestLook);
  return 0;
}

int32_t openChest() {
  if (bearOnChest()) {
    kit::say(kChestBlocked);
  } else if (areaWord(kGoldTaken) == 0) {
    script().services->give(kGoldItem);
    kit::setFrame(kChestLayer, 1);
    kit::say(kGoldFound);
  } else {
    kit::say(kChestEmpty);
  }
  return 0;
}

int32_t lookAtTar() {
  kit::say(areaWord(kTarTaken) ? kTarGone : kTarLook);
  return 0;
}

int32_t climbDown() { return requestScene(kSz13); }

int32_t lookAtGrid() {
  kit::say(areaWord(kGridOpen) ? kGridOpenLook : kGridLook);
  return 0;
}

// Shut: it creaks open. Open: the hero walks through it, over the far edge.
int32_t useGrid() {
  if (areaWord(kGridOpen) == 0) {
    kit::setFrame(kGridLayer, 1);
    kit::say(kGridCreaks);
    return 0;
  }
  kit::give(script().hero, actors::CmdStepToward, {56, 96});
  return 0;
}

int32_t growl() {
  const int32_t i = areaWord(kGrowl);
  kit::say(i == 0 ? kGrowl1 : i == 1 ? kGrowl2 : kGrowl3);
  setAreaWord(kGrowl, (i + 1) % 3);
  return 0;
}

// Ned reaches for the bear and thinks better of it: a roar, and a step back.
int32_t touchBear() {
  kit::say(kRoar);
  const actors::ActorStateView h = script().hero->view();
  kit::give(script().hero, actors::CmdStepToward, {h.x(), h.y() + 8});
  return 0;
}

// Offered at the chest: the honey sends him away, anything else he sniffs at.
int32_t offerToBear() {
  const int32_t item = kit::pendingItem();
  if (item != kHoneyItem || !bearOnChest()) {
    kit::say(kSniff);
    return 0;
  }
  script().services->take(kHoneyItem);
  setAreaWord(kBearGone, 1);
  setAreaWord(kBearLeaving, 1);
  kit::say(kHoneyTaken);
  actors::Actor* bear = kit::characterActor(kBear);
  kit::animate(bear, 0, kit::kSequence);  // off the chest first; the walk waits below it
  kit::route(bear, kWayOut);
  return 0;
}

const scene::SceneRoutine kRoutines[] = {
    kit::step<openChest>,
    kit::pickUp<kTarLayer, kTarItem>,
    kit::step<climbDown>,
    kit::step<useGrid>,
    kit::step<offerToBear>,
    bearSetsOff,
    bearGone,
};

constexpr kit::Spot kChestSpot{148, 112, 0}, kTarSpot{256, 112, 0}, kHatchSpot{88, 148, 4}, kGridSpot{52, 106, 0};

const kit::Hotspot kHotspots[] = {
    {kit::layer(kRoomLayer), kit::say<kRoomLook>},
    {kit::layer(kChestLayer), lookAtChest, {}, kit::walkUp<kChestSpot, kChestStep>},
    {kit::layer(kTarLayer), lookAtTar, {}, kit::walkUp<kTarSpot, kTarStep>},
    {kit::layer(kHatchLayer), kit::say<kHatchLook>, {}, kit::walkUp<kHatchSpot, kHatchStep>},
    {kit::layer(kGridLayer), lookAtGrid, {}, kit::walkUp<kGridSpot, kGridStep>},
    {kit::layer(kSacksLayer), kit::say<kSacksLook>},
    {kit::character(kBear), kit::say<kBearLook>, growl, touchBear, kit::walkUpWithItem<kChestSpot, kBearItemStep>},
};

// ---- The hero -----------------------------------------------------------------------
// The floor between the side walls; the far side steps round the chest and the
// tar pot, the near side round the open hatch.

const kit::Vertex kFloor[] = {
    {-16, 176, kit::exitTo<kSz16>},                // left side: the backyard
    {-16, 126, kit::exitTo<kSz16>},                // the door in the left wall
    {18, 112, kit::wall},                          // the left wall
    {34, 104, kit::wall},
    {40, 104, kit::doorTo<kGridOpen, kSz31>},      // the grid: the passage beyond, once open
    {72, 104, kit::wall},                          // the back wall
    {106, 104, kit::wall},                         // round the chest
    {106, 110, kit::wall},
    {194, 110, kit::wall},
    {194, 104, kit::wall},
    {240, 104, kit::wall},                         // round the tar pot
    {240, 110, kit::wall},
    {270, 110, kit::wall},
    {274, 112, kit::exitTo<kSz18>},                // the door in the right wall: the court
    {304, 124, kit::exitTo<kSz18>},                // right side
    {304, 176, kit::wall},                         // the near side
    {128, 176, kit::wall},                         // round the hatch
    {128, 150, kit::wall},
    {48, 150, kit::wall},
    {48, 176, kit::wall},
};
const kit::WalkArea kHeroAreas[] = {kFloor};
// Round the chest, the tar pot and the hatch.
const kit::Point kCorners[] = {{100, 116}, {200, 116}, {234, 116}, {276, 118}, {42, 146}, {134, 146}};

const kit::Entry kEntries[] = {
    {kSz13, 88, 144, 0},    // up the ladder from the corridor
    {kSz16, 0, 140, 2},     // from the backyard, through the left door
    {kSz18, 288, 140, 6},   // from the court, through the right door
    {kSz31, 54, 110, 4},    // back through the grid
    {kit::kAnywhere, 0, 140, 2},
};

// A fresh visit: the bear is on his chest until he has had the honey.
int32_t newVisit() {
  setAreaWord(kBearLeaving, 0);
  if (areaWord(kBearGone)) kit::moveCharacter(kBear, kParked.x, kParked.y);
  return 0;
}

const kit::Scene kBearChamber{
    .id = kSz23,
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
    .idles = kIdles,
    .freshEntry = newVisit,
};

}  // namespace

void startSz23(scene::ScriptContext& context) { kit::start(context, kBearChamber); }

}  // namespace story
