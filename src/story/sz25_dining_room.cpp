// SZ25.SZN: the Tsar's dining room, laid for a dinner nobody has sat down to yet:
// a long table with a roast swan, pies and pickles, and at its end a pot of honey
// the hero may take; the dinner itself he must leave alone, or the servants catch
// him at it and he goes to the dungeon. A double door at the left leads back to
// the empty room.
#include <iterator>

#include "layout/sz25.h"
#include "screens/entry_points.h"
#include "story/kit/scene_kit.h"

namespace story {
namespace {

using namespace layout::sz25;

enum Word : int32_t {
  kHoneyTaken,  // the honey pot's frame: 1 once taken
  kEating,      // 1 while the servants catch him at the table (this visit)
  kSpare2,
  kSpare3,
  kSpare4,
  kWordCount
};
static_assert(wordsFit(kSz25, kWordCount));

constexpr int32_t kHoneyItem = 6;

// ---- Texts -------------------------------------------------------------------

KV_SAY(kRoomLook, "sz25l01.wav", " \nThe Tsar's dining room, laid\nfor dinner.\n ",
       " \nЦарская трапезная, стол\nнакрыт к обеду.\n ");
KV_SAY(kTableLook, "sz25l02.wav", " \nThe Tsar's dinner.  Don't even\nthink about it.\n ",
       " \nЦарский обед. Даже\nи не думай.\n ");
KV_SAY(kCaught, "sz25s01.wav",
       " \nNed can't resist and bites\ninto a pie...\n \n SERVANTS:\n\"A thief at the Tsar's table!\nTo the dungeon with him!\"\n ",
       " \nНед не удержался и откусил\nкусок пирога...\n \n СЛУГИ:\n\"Вор за царским столом!\nВ темницу его!\"\n ");
KV_SAY(kHoneyLook, "sz25l03.wav", " \nA pot of honey.\n ", " \nГоршок мёда.\n ");
KV_SAY(kRingLook, "sz25l04.wav", " \nA sticky ring where the honey\npot stood.\n ",
       " \nЛипкий круг там, где стоял\nгоршок мёда.\n ");
KV_SAY(kCandlesLook, "sz25l05.wav", " \nThree wax candles in a brass\ncandlestick.\n ",
       " \nТри восковые свечи\nв медном подсвечнике.\n ");
KV_SAY(kSideboardLook, "sz25l06.wav", " \nA carved sideboard full of\nsilver dishes.\n ",
       " \nРезной поставец, полный\nсеребряной посуды.\n ");

// ---- Layers --------------------------------------------------------------------

enum Layer : int { kRoomLayer, kTableLayer, kHoneyLayer, kCandlesLayer, kSideboardLayer, kLayerCount };
const kit::Layer kLayers[] = {
    {&kRoom}, {&kTable}, {.picture = &kHoney, .frameWord = kHoneyTaken}, {&kCandles}, {&kSideboard},
};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = kSideboardLayer;  // the hero walks before the table and behind the sideboard

const kit::Idle kIdles[] = {{kit::layer(kCandlesLayer), 3, 8, 8}};  // the flames flicker

// ---- The dinner and the honey ------------------------------------------------------

int32_t toDungeon() { return requestScene(kSz21); }

// A bite of pie, and the servants are on him.
int32_t eat() {
  kit::hold(script().hero);
  setAreaWord(kEating, 1);
  kit::say(kCaught);
  screens::schedule(toDungeon, 1);
  return 0;
}

int32_t takeHoney() {
  if (areaWord(kHoneyTaken)) return cantDo();
  script().services->give(kHoneyItem);
  setAreaWord(kHoneyTaken, 1);
  kit::setFrame(kHoneyLayer, 1);
  return okay();
}

int32_t lookAtHoney() {
  kit::say(areaWord(kHoneyTaken) ? kRingLook : kHoneyLook);
  return 0;
}

enum Step : int { kEatStep, kHoneyStep };
const scene::SceneRoutine kRoutines[] = {kit::step<eat>, kit::step<takeHoney>};

constexpr kit::Spot kTableSpot{132, 112, 0}, kHoneySpot{212, 112, 0};

const kit::Hotspot kHotspots[] = {
    {kit::layer(kRoomLayer), kit::say<kRoomLook>},
    {kit::layer(kTableLayer), kit::say<kTableLook>, {}, kit::walkUp<kTableSpot, kEatStep>},
    {kit::layer(kHoneyLayer), lookAtHoney, {}, kit::walkUp<kHoneySpot, kHoneyStep>},
    {kit::layer(kCandlesLayer), kit::say<kCandlesLook>},
    {kit::layer(kSideboardLayer), kit::say<kSideboardLook>},
};

// ---- The hero -----------------------------------------------------------------------

const kit::Vertex kFloor[] = {
    {-16, 176, kit::exitTo<kSz24>},   // left: the double door to the empty room
    {-16, 104, kit::wall},            // the back wall and the table
    {304, 104, kit::wall},            // the right wall
    {304, 176, kit::wall},            // the near side
};
const kit::WalkArea kHeroAreas[] = {kFloor};

const kit::Entry kEntries[] = {
    {kSz24, 0, 140, 2},
    {kit::kAnywhere, 0, 140, 2},
};

int32_t newVisit() {
  setAreaWord(kEating, 0);
  return 0;
}

// A capture a saved game caught half-way goes on after the restore.
int32_t begin() {
  if (areaWord(kEating)) screens::schedule(toDungeon, 1);
  return 0;
}

const kit::Scene kDiningRoom{
    .id = kSz25,
    .palette = &kPalette,
    .layers = kLayers,
    .hotspots = kHotspots,
    .heroAreas = kHeroAreas,
    .heroPathSearch = true,
    .heroBehind = kBehind,
    .entries = kEntries,
    .routines = kRoutines,
    .idles = kIdles,
    .freshEntry = newVisit,
    .started = begin,
};

}  // namespace

void startSz25(scene::ScriptContext& context) { kit::start(context, kDiningRoom); }

}  // namespace story
