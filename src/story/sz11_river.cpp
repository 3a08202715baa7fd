// SZ11.SZN: the underground river. A cave under the barn: the near ledge at the
// foot of the rungs up to the barn, a chasm through the rock with the river far
// below, and the far ledge with the passage down to the labyrinth. A board laid
// across the chasm (and taken back) makes the way; stepping off a ledge or the
// board is the end of the hero, and the story starts over at the market place.
// The Princess's kerchief, once burnt in the fire passage, lies here on a rock.
// Exits: the rungs (far side of the near ledge) to the barn, the right edge of the
// far ledge to the labyrinth.
#include <algorithm>
#include <iterator>

#include "actors/hero.h"
#include "layout/sz11.h"
#include "story/kit/scene_kit.h"

namespace story {
namespace {

using namespace layout::sz11;

enum Word : int32_t {
  kBoardLaid,  // 1 while the board lies across the chasm (the chasm's frame)
  kFalling,    // 1 while the hero falls (one visit)
  kSpare2,
  kSpare3,
  kSpare4,
  kWordCount
};
static_assert(wordsFit(kSz11, kWordCount));

constexpr int32_t kKerchiefItem = 1;  // the Princess's kerchief
constexpr int32_t kBoardItem = 11;
constexpr int32_t kKerchiefFlag = 0;  // shared flag: set when the kerchief was burnt; it lies here then

// ---- Texts -----------------------------------------------------------------------

KV_SAY(kCaveLook, "sz11l01.wav",
       " \nA cave under the barn.  Cold\nwater drips from the roof, and\nbelow the ledge an underground\n"
       "river roars past, black and in\na great hurry.\n ",
       " \nПещера под сараем. С потолка\nкапает студёная вода, а внизу,\nпод уступом, ревёт подземная\n"
       "река, чёрная и торопливая.\n ");
KV_SAY(kChasmLook, "sz11l02.wav",
       " \nA deep chasm.  The river roars\nat the bottom.  Too wide to\njump, but a long board would\nreach across.\n ",
       " \nГлубокая расселина. На самом\nдне ревёт река. Перепрыгнуть\n"
       "нельзя, а вот длинная доска,\nпожалуй, достанет.\n ");
KV_SAY(kBoardLook, "sz11l03.wav", " \nA board lies across the chasm.\nIt creaks, but it holds.\n ",
       " \nЧерез расселину перекинута\nдоска. Скрипит, но держит.\n ");
KV_SAY(kKerchiefLook, "sz11l04.wav", " \nThe Princess's kerchief!  The\nriver has brought it here.\n ",
       " \nПлаток царевны! Его принесло\nсюда рекой.\n ");
KV_SAY(kWaterLook, "sz11l05.wav",
       " \nThe underground river: cold,\nfast and deep.  Whoever fell in\nwas never seen again, at least\n"
       "not alive.\n ",
       " \nПодземная река: холодная,\nбыстрая и глубокая. Кто туда\nпадал, того больше не видали,\n"
       "по крайней мере живым.\n ");
KV_SAY(kRocksLook, "sz11l06.wav", " \nWet rocks, slippery as soap.\n ", " \nМокрые камни, скользкие,\nбудто мыло.\n ");
KV_SAY(kOutOfReach, "sz11s01.wav", " \nThe chasm is in the way.  You\ncan't reach it from here.\n ",
       " \nМешает расселина. Отсюда\nне дотянуться.\n ");

// ---- Layers ----------------------------------------------------------------------

// Back to front: the cave, the chasm (empty, the board across), the kerchief on
// its rock (there, gone), the river's foam and the rocks in front.
enum Layer : int { kCaveLayer, kChasmLayer, kKerchiefLayer, kWaterLayer, kRocksLayer, kLayerCount };
const kit::Layer kLayers[] = {
    {&kCave}, {.picture = &kChasm, .frameWord = kBoardLaid}, {&kKerchief}, {&kWater}, {&kRocks},
};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = 2;        // the hero walks over the chasm and behind the rest
constexpr int32_t kBehindFalling = 1;  // falling, he drops behind the chasm's rim

const kit::Idle kIdles[] = {{kit::layer(kWaterLayer), 3, 6, 0}};  // the foam, every 6 ticks

// ---- The walk: the near ledge (0), the board (1), the far ledge (2) ------------------
// While the board lies across, gates on either side of it join the ledges to it;
// the hero's path search knows them only then.

actors::GateNode g_nearGate{116, 130, 116, 142, 1, {actors::nodeId(1, 0)}, {8}};
actors::GateNode g_boardNear{124, 130, 124, 142, 2, {actors::nodeId(1, 1), actors::nodeId(0, 0)}, {52, 8}};
actors::GateNode g_boardFar{176, 130, 176, 142, 2, {actors::nodeId(1, 0), actors::nodeId(2, 0)}, {52, 8}};
actors::GateNode g_farGate{184, 130, 184, 142, 1, {actors::nodeId(1, 1)}, {8}};
actors::NodeList g_bridgeNear{1, {&g_nearGate}}, g_bridgeBoard{2, {&g_boardNear, &g_boardFar}},
    g_bridgeFar{1, {&g_farGate}};
actors::NodeList* const g_bridgeAreas[] = {&g_bridgeNear, &g_bridgeBoard, &g_bridgeFar, nullptr};
actors::WalkGraph g_bridge{g_bridgeAreas};
actors::NodeList g_noNodes0, g_noNodes1, g_noNodes2;
actors::NodeList* const g_apartAreas[] = {&g_noNodes0, &g_noNodes1, &g_noNodes2, nullptr};
actors::WalkGraph g_apart{g_apartAreas};

void joinLedges() { actors::heroControl().walkGraph = areaWord(kBoardLaid) ? &g_bridge : &g_apart; }

// The end: the hero drops into the chasm, sinks out of sight, and the story
// starts over.
constexpr int kSinkSteps = 8;
constexpr int32_t kCrackLeft = 136, kCrackRight = 160;  // his origins over the crack
int g_sunk = 0;

// Moves the hero's picture by hand, redrawing where it was and where it is.
void moveHero(int32_t x, int32_t y) {
  actors::Actor* hero = script().hero;
  const common::ScreenRect before = *hero->rect;
  hero->view().setX(x);
  hero->view().setY(y);
  if (script().engine->defineScreen) script().engine->defineScreen(hero);
  const common::ScreenRect& after = *hero->rect;
  actors::redrawSceneRect(before.x, before.y, before.x + before.width - 1, before.y + before.height - 1);
  actors::redrawSceneRect(after.x, after.y, after.x + after.width - 1, after.y + after.height - 1);
}

int32_t sink() {
  const actors::ActorStateView v = script().hero->view();
  if (++g_sunk < kSinkSteps) {
    moveHero(v.x(), v.y() + 6);
    screens::schedule(sink, 1);
    return 0;
  }
  moveHero(360, 260);  // parked out of sight, and let go for the market place
  actors::clearCommands(v);
  startOver();
  return 0;
}

// Any edge into the chasm.
int32_t fall() {
  if (areaWord(kFalling)) return 1;
  setAreaWord(kFalling, 1);
  actors::Actor* hero = script().hero;
  kit::hold(hero);
  const actors::ActorStateView v = hero->view();
  actors::setHeroArea(v.area(), kBehindFalling);
  moveHero(std::clamp(v.x(), kCrackLeft, kCrackRight), v.y());  // over the crack
  g_sunk = 0;
  screens::schedule(sink, 1);
  return 1;
}

// The edge where the board rests: a gate onto it (or off it) while it lies there.
template <int32_t Area>
int32_t boardEdge() {
  return areaWord(kBoardLaid) ? kit::gateInto<Area>() : fall();
}

const kit::Vertex kNearLedge[] = {
    {0, 168, kit::wall},              // left side
    {0, 104, kit::wall},              // far side, left of the rungs
    {24, 104, kit::exitTo<kSz08>},    // the rungs up to the barn
    {60, 104, kit::wall},             // far side, right of them
    {120, 104, fall},                 // the chasm, behind the board
    {120, 128, boardEdge<1>},         // where the board rests
    {120, 144, fall},                 // the chasm, in front of the board
    {120, 168, kit::wall},            // near side: the ledge's lip over the river
};
const kit::Vertex kBoardWalk[] = {
    {120, 144, kit::gateInto<0>},  // back onto the near ledge
    {120, 128, fall},              // off the board's far edge
    {180, 128, kit::gateInto<2>},  // onto the far ledge
    {180, 144, fall},              // off its near edge
};
const kit::Vertex kFarLedge[] = {
    {180, 168, fall},               // the chasm, in front of the board
    {180, 144, boardEdge<1>},       // where the board rests
    {180, 128, fall},               // the chasm, behind the board
    {180, 104, kit::wall},          // far side
    {312, 104, kit::exitTo<kSz14>},  // right side: the passage to the labyrinth
    {312, 168, kit::wall},          // near side
};
const kit::WalkArea kHeroAreas[] = {kNearLedge, kBoardWalk, kFarLedge};

const kit::Entry kEntries[] = {
    {kSz08, 40, 112, 4},              // down the rungs from the barn
    {kSz14, 292, 136, 6, 2},          // up the passage from the labyrinth
    {kit::kAnywhere, 40, 112, 4},
};

// ---- The board and the kerchief -----------------------------------------------------

constexpr kit::Spot kNearBoardSpot{108, 136, 2}, kFarBoardSpot{192, 136, 6};
constexpr kit::Spot kKerchiefSpot{60, 160, 4};

bool onFarSide() { return script().hero->view().x() >= 150; }
int32_t heroArea() { return script().hero->view().area(); }

int32_t layBoard() {
  if (areaWord(kBoardLaid) || !script().services->has(kBoardItem)) return 0;
  script().services->take(kBoardItem);
  kit::setFrame(kChasmLayer, 1);
  joinLedges();
  okay();
  return 0;
}

int32_t takeBoard() {
  if (!areaWord(kBoardLaid) || heroArea() == 1) return 0;
  kit::setFrame(kChasmLayer, 0);
  joinLedges();
  script().services->give(kBoardItem);
  okay();
  return 0;
}

int32_t takeKerchief() {
  if (kit::frameOf(kKerchiefLayer) != 0 || heroArea() != 0) return 0;
  kit::setFrame(kKerchiefLayer, 1);
  setGlobalFlag(kKerchiefFlag, 0);
  script().services->give(kKerchiefItem);
  okay();
  return 0;
}

enum Routine : int32_t { kLayBoard, kTakeBoard, kTakeKerchief };
const scene::SceneRoutine kRoutines[] = {kit::step<layBoard>, kit::step<takeBoard>, kit::step<takeKerchief>};

int32_t lookAtChasm() {
  kit::say(areaWord(kBoardLaid) ? kBoardLook : kChasmLook);
  return 0;
}

// The board is taken back from the ledge the hero stands on (or the nearer one).
int32_t handOnChasm() {
  if (!areaWord(kBoardLaid)) return cantDo();
  kit::walkUp(onFarSide() ? kFarBoardSpot : kNearBoardSpot, kTakeBoard);
  return 0;
}

int32_t itemOnChasm(int32_t x, int32_t y, int32_t item) {
  if (item != kBoardItem || areaWord(kBoardLaid)) return cantDoItem(x, y, item);
  kit::walkUp(onFarSide() ? kFarBoardSpot : kNearBoardSpot, kLayBoard);
  return 0;
}

int32_t handOnKerchief() {
  if (heroArea() == 2 && !areaWord(kBoardLaid)) {
    kit::say(kOutOfReach);
    return 0;
  }
  kit::walkUp(kKerchiefSpot, kTakeKerchief);
  return 0;
}

const kit::Hotspot kHotspots[] = {
    {kit::layer(kCaveLayer), kit::say<kCaveLook>},
    {kit::layer(kChasmLayer), lookAtChasm, {}, handOnChasm, itemOnChasm},
    {kit::layer(kKerchiefLayer), kit::say<kKerchiefLook>, {}, handOnKerchief},
    {kit::layer(kWaterLayer), kit::say<kWaterLook>},
    {kit::layer(kRocksLayer), kit::say<kRocksLook>},
};

// ---- Start ----------------------------------------------------------------------------

// The kerchief lies on its rock while the shared flag says it was burnt.
int32_t placeKerchief() {
  kit::showFrame(kKerchiefLayer, globalFlag(kKerchiefFlag) ? 0 : 1);
  return 0;
}

int32_t newVisit() {
  setAreaWord(kFalling, 0);
  return 0;
}

// A game saved while the hero fell goes on falling.
int32_t begin() {
  joinLedges();
  if (areaWord(kFalling) && script().context.restored) {
    g_sunk = 0;
    screens::schedule(sink, 1);
  }
  return 0;
}

const kit::Scene kRiver{
    .id = kSz11,
    .palette = &kPalette,
    .layers = kLayers,
    .hotspots = kHotspots,
    .heroAreas = kHeroAreas,
    .heroGraph = &g_apart,
    .heroBehind = kBehind,
    .entries = kEntries,
    .routines = kRoutines,
    .idles = kIdles,
    .loaded = placeKerchief,
    .freshEntry = newVisit,
    .started = begin,
};

}  // namespace

void startSz11(scene::ScriptContext& context) { kit::start(context, kRiver); }

}  // namespace story
