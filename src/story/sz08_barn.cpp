// SZ08.SZN: the barn behind the side street's forced door. A rope hangs on a peg
// and boards lean on the back wall: one of each can be taken. The far left corner
// is pitch dark until it is looked at closely: then it shows the mouth of an old
// well shaft with rungs going down, the way to the underground river. Exits: the
// door in the right wall (SZ04), the shaft once found (SZ11).
#include <iterator>

#include "layout/sz08.h"
#include "story/kit/scene_kit.h"
#include "story/town_pages.h"

namespace story {
namespace {

using namespace layout::sz08;

// ---- SceneArea words ---------------------------------------------------------

enum Word : int32_t {
  kTaken,         // bit 0: the rope taken, bit 1: a board taken
  kShaftFound,    // the corner's frame: 1 once the shaft has been seen
  kWordCount
};
static_assert(wordsFit(kSz08, kWordCount));
constexpr int32_t kRopeBit = 1, kBoardBit = 2;
constexpr int32_t kBoardItem = 11, kRopeItem = 12;

// ---- Texts -------------------------------------------------------------------

TOWN_SAY(kBarnLook, "sz08l01.wav",
         " \nA dim barn, smelling of hay\nand mice.  Light comes in\nthrough the cracks, but the\n"
         "far left corner stays pitch\ndark.\n ",
         " \nПолутёмный сарай. Пахнет\nсеном и мышами, свет\n"
         "пробивается сквозь щели,\nно дальний левый угол\nтонет во тьме.\n ");
TOWN_SAY(kRopeLook, "sz08l02.wav", " \nA long, strong rope.\n ", " \nДлинная крепкая верёвка.\n ");
TOWN_SAY(kPegLook, "sz08l03.wav", " \nAn empty peg.\n ", " \nПустой колышек.\n ");
TOWN_SAY(kBoardsLook, "sz08l04.wav", " \nA stack of boards, long and\nsound.\n ", " \nШтабель досок, длинных\nи крепких.\n ");
TOWN_SAY(kFewerLook, "sz08l05.wav", " \nThe stack of boards, one board\nshorter.\n ",
         " \nШтабель досок, на одну\nдоску меньше.\n ");
TOWN_SAY(kShaftSeen, "sz08l06.wav",
         " \nLooking closely, Ned sees the\nmouth of an old well shaft.\nRungs lead down into the dark.\n ",
         " \nПриглядевшись, Нед видит\nустье старого колодца.\nСкобы уходят вниз, во тьму.\n ");
TOWN_SAY(kShaftLook, "sz08l07.wav", " \nAn old shaft going down.\n ", " \nСтарый колодец, ведущий\nвниз.\n ");
TOWN_SAY(kTooDark, "sz08l08.wav", " \nToo dark to see anything.\nNed must take a closer look\nfirst.\n ",
         " \nСлишком темно, ничего\nне видно. Сперва надо\nприглядеться.\n ");
TOWN_SAY(kHayLook, "sz08l09.wav", " \nHay bales, prickly and warm.\n ", " \nТюки сена, колючие и тёплые.\n ");

// ---- Layers --------------------------------------------------------------------

// Back to front: the barn, the rope, the boards, the corner; the hay bales in
// front of the hero.
enum Layer : int { kBarnLayer, kRopeLayer, kBoardsLayer, kCornerLayer, kHayLayer, kLayerCount };
const kit::Layer kLayers[] = {
    {&kBarn}, {&kRope}, {&kBoards}, {.picture = &kCorner, .frameWord = kShaftFound}, {&kHay},
};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = kHayLayer;

// The rope and the board share a word, a bit each: their pictures show it.
int32_t showTaken() {
  kit::showFrame(kRopeLayer, (areaWord(kTaken) & kRopeBit) ? 1 : 0);
  kit::showFrame(kBoardsLayer, (areaWord(kTaken) & kBoardBit) ? 1 : 0);
  return 0;
}

// A thing taken once: its bit set, its picture emptied, the item given, OK.
template <int Layer, int32_t Bit, int32_t Item>
int32_t take(actors::Actor*, uint32_t level, int32_t, uint8_t*) {
  if (level > 0) return actors::kResultDone;
  if (areaWord(kTaken) & Bit) return actors::kResultEnded;
  setAreaWord(kTaken, areaWord(kTaken) | Bit);
  kit::setFrame(Layer, 1);
  script().services->give(Item);
  okay();
  return actors::kResultDone;
}

// ---- The corner ----------------------------------------------------------------

int32_t lookIntoCorner() {
  if (areaWord(kShaftFound)) {
    kit::say(kShaftLook);
    return 0;
  }
  kit::setFrame(kCornerLayer, 1);
  kit::say(kShaftSeen);
  return 0;
}

constexpr kit::Spot kRopeSpot{120, 112, 0};
constexpr kit::Spot kBoardsSpot{200, 112, 0};
constexpr kit::Spot kShaftSpot{40, 112, 0};

int32_t handOnCorner() {
  if (areaWord(kShaftFound)) kit::walkUp(kShaftSpot, 2);
  else kit::say(kTooDark);
  return 0;
}

int32_t lookAtRope() {
  kit::say((areaWord(kTaken) & kRopeBit) ? kPegLook : kRopeLook);
  return 0;
}
int32_t lookAtBoards() {
  kit::say((areaWord(kTaken) & kBoardBit) ? kFewerLook : kBoardsLook);
  return 0;
}

const scene::SceneRoutine kRoutines[] = {
    take<kRopeLayer, kRopeBit, kRopeItem>,      // 0: the rope off its peg
    take<kBoardsLayer, kBoardBit, kBoardItem>,  // 1: a board off the stack
    kit::step<kit::exitTo<kSz11>>,          // 2: down the shaft
};

const kit::Hotspot kHotspots[] = {
    {kit::layer(kBarnLayer), kit::say<kBarnLook>},
    {kit::layer(kRopeLayer), lookAtRope, {}, kit::walkUp<kRopeSpot, 0>},
    {kit::layer(kBoardsLayer), lookAtBoards, {}, kit::walkUp<kBoardsSpot, 1>},
    {kit::layer(kCornerLayer), lookIntoCorner, {}, handOnCorner},
    {kit::layer(kHayLayer), kit::say<kHayLook>},
};

// ---- The hero ----------------------------------------------------------------

// His area, clockwise: the left wall, the back wall with the shaft in the corner,
// the right wall receding to the front with the door in it, the hay along the front.
const kit::Vertex kBarnArea[] = {
    {-8, 176, kit::wall},                        // the left wall
    {-8, 108, kit::wall},                        // the back wall, in the corner
    {24, 108, kit::doorTo<kShaftFound, kSz11>},  // the shaft: a wall until found
    {64, 108, kit::wall},                        // the back wall
    {228, 108, kit::wall},                       // the right wall, behind the door
    {236, 114, kit::exitTo<kSz04>},              // the door out to the side street
    {282, 156, kit::wall},                       // the right wall, in front of the door
    {300, 176, kit::wall},                       // the near side
};
const kit::WalkArea kHeroAreas[] = {kBarnArea};

const kit::Entry kEntries[] = {
    {kSz04, 256, 140, 6},           // in through the door
    {kSz11, 40, 116, 4},            // up out of the shaft
    {kit::kAnywhere, 256, 140, 6},
};

const kit::Scene kBarnScene{
    .id = kSz08,
    .palette = &kPalette,
    .layers = kLayers,
    .hotspots = kHotspots,
    .heroAreas = kHeroAreas,
    .heroPathSearch = true,
    .heroBehind = kBehind,
    .entries = kEntries,
    .routines = kRoutines,
    .loaded = showTaken,
};

}  // namespace

void startSz08(scene::ScriptContext& context) { kit::start(context, kBarnScene); }

}  // namespace story
