// SZ10.SZN: the palace square. The hub of the palace: the cathedral at the left,
// the palace with its two porches at the back, the courtyard's gate tower at the
// far left and the archway to the backyard at the right; the square opens toward
// the town gate in front. Descriptions only; pigeons peck at the cobbles.
// Exits: the arch (SZ19), the cathedral door (SZ15), the left porch (SZ17), the
// right porch (SZ18), the right side (SZ16), the near side out of town (SZ07).
#include <iterator>

#include "layout/sz10.h"
#include "scene/pointer_cursor.h"
#include "screens/entry_points.h"
#include "story/kit/scene_kit.h"

namespace story {
namespace {

using namespace layout::sz10;

enum Word : int32_t {
  kRemarked,  // 1 once Ned has said what he thinks of the palace
  kWordCount
};
static_assert(wordsFit(kSz10, kWordCount));

// ---- Texts ---------------------------------------------------------------------

KV_SAY(kSquareLook, "sz10l01.wav",
       " \nThe Tsar's palace: white stone,\npainted galleries and gilded\nroofs.  On the left the cathedral\n"
       "lifts its golden domes to the\nsky.  Ned has never seen anything\nso grand.\n ",
       " \nЦарский дворец: белый камень,\nрасписные галереи, золочёные\nкрыши. Слева собор тянет\n"
       "к небу золотые купола. Нед\nотродясь не видал такой\nкрасоты.\n ");
KV_SAY(kLeftWingLook, "sz10l02.wav", " \nThe left wing of the palace.\nA porch with a gilded roof\nleads up into it.\n ",
       " \nЛевое крыло дворца. Туда\nведёт крыльцо под золочёной\nкрышей.\n ");
KV_SAY(kRightWingLook, "sz10l03.wav", " \nThe right wing of the palace.\nIts porch is as fine as the\nother one.\n ",
       " \nПравое крыло дворца. Крыльцо\nу него не хуже, чем у левого.\n ");
KV_SAY(kGateTowerLook, "sz10l04.wav", " \nA gate tower.  Through its arch\nyou can see a courtyard with\na swing.\n ",
       " \nПроездная башня. Сквозь арку\nвиден двор, а в нём качели.\n ");
KV_SAY(kArchwayLook, "sz10l05.wav", " \nAn archway round the back of\nthe palace.  Somebody's washing\nis hanging out there.\n ",
       " \nАрка на задний двор дворца.\nТам сушится чьё-то бельё.\n ");
KV_SAY(kDoorLook, "sz10l06.wav", " \nThe cathedral door stands open.\nCandles glow inside.\n ",
       " \nДвери собора открыты.\nВнутри теплятся свечи.\n ");
KV_SAY(kPigeonsLook, "sz10l07.wav", " \nPigeons.  They have it easy:\nnobody asks them for a\npassport.\n ",
       " \nГолуби. Им-то хорошо:\nс них пачпорта никто\nне спрашивает.\n ");
KV_SAY(kLampLook, "sz10l08.wav", " \nA lamp post with a gilded\nlantern.  Even the lamps here\nare dressed for a feast.\n ",
       " \nФонарный столб с золочёным\nфонарём. Тут даже фонари\nразодеты, как на праздник.\n ");
KV_SAY(kRemark, "sz10s01.wav", " \n NED:\n\"So this is the Tsar's palace!\nKalivera must be somewhere\ninside.\"\n ",
       " \n НЕД:\n\"Так вот он, царский дворец!\nГде-то там, внутри, и моя\nКаливера.\"\n ");

// ---- Layers --------------------------------------------------------------------

// Back to front: the square, the arches, door and porches the hero walks into, the
// pigeons and the lamp post in front of him.
enum Layer : int { kSquareLayer, kPorchesLayer, kPigeonsLayer, kLampLayer, kLayerCount };
const kit::Layer kLayers[] = {{&kSquare}, {&kPorches}, {&kPigeons}, {&kLamp}};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = 2;

// The pigeons peck and look up in turn; frame 2 is the flutter.
constexpr int32_t kFlutterFrame = 2;
constexpr int32_t kFlutterTicks = 12;
const kit::Idle kIdles[] = {{kit::layer(kPigeonsLayer), 2, 40, 80}};

// ---- Handlers ------------------------------------------------------------------

// The middle layer holds five things side by side; the pointer's x tells which.
struct Part {
  int32_t right;  // the first x past the thing
  const kit::Speech& look;
};
const Part kParts[] = {
    {62, kGateTowerLook}, {128, kDoorLook}, {182, kLeftWingLook}, {290, kRightWingLook}, {320, kArchwayLook},
};

int32_t lookAtPorches() {
  const scene::PointerCursor* pointer = scene::pointerCursor();
  const int32_t x = pointer ? pointer->x() : 0;
  const Part* part = kParts;
  while (part + 1 != std::end(kParts) && x >= part->right) ++part;
  kit::say(part->look);
  return 0;
}

int32_t settle() {
  kit::setFrame(kPigeonsLayer, 0);
  return 0;
}

int32_t scarePigeons() {
  kit::setFrame(kPigeonsLayer, kFlutterFrame);
  screens::schedule(settle, kFlutterTicks);
  return cantDo();
}

const kit::Hotspot kHotspots[] = {
    {kit::layer(kSquareLayer), kit::say<kSquareLook>},
    {kit::layer(kPorchesLayer), lookAtPorches},
    {kit::layer(kPigeonsLayer), kit::say<kPigeonsLook>, {}, scarePigeons},
    {kit::layer(kLampLayer), kit::say<kLampLook>},
};

// ---- The hero ------------------------------------------------------------------

// The square, clockwise; the far side holds the four ways in.
const kit::Vertex kSquareArea[] = {
    {-8, 176, kit::wall},              // left side: the Kremlin wall
    {-8, 100, kit::wall},              // far side ...
    {8, 100, kit::exitTo<kSz19>},      // the gate tower's arch: the courtyard
    {44, 100, kit::wall},
    {64, 100, kit::exitTo<kSz15>},     // the cathedral door
    {100, 100, kit::wall},
    {120, 100, kit::exitTo<kSz17>},    // the left porch
    {152, 100, kit::wall},
    {184, 100, kit::exitTo<kSz18>},    // the right porch
    {216, 100, kit::wall},
    {304, 100, kit::exitTo<kSz16>},    // right side: round the back to the backyard
    {304, 176, kit::exitTo<kSz07>},    // near side: down to the town gate
};
const kit::WalkArea kHeroAreas[] = {kSquareArea};

const kit::Entry kEntries[] = {
    {kSz15, 80, 108, 4},   // out of the cathedral
    {kSz16, 288, 140, 6},  // from the backyard, at the right side
    {kSz17, 136, 108, 4},  // down the left porch
    {kSz18, 200, 108, 4},  // down the right porch
    {kSz19, 24, 108, 4},   // through the gate tower from the courtyard
    {kit::kAnywhere, 148, 156, 0},
};

// Ned's word about the palace, once, a moment after he first comes.
int32_t remark() {
  if (areaWord(kRemarked)) return 0;
  setAreaWord(kRemarked, 1);
  kit::say(kRemark);
  return 0;
}

int32_t begin() {
  if (!areaWord(kRemarked)) screens::schedule(remark, 10);
  return 0;
}

const kit::Scene kPalaceSquare{
    .id = kSz10,
    .palette = &kPalette,
    .layers = kLayers,
    .hotspots = kHotspots,
    .heroAreas = kHeroAreas,
    .heroPathSearch = true,  // a click on a doorway walks him below it first, then in
    .heroBehind = kBehind,
    .entries = kEntries,
    .idles = kIdles,
    .started = begin,
};

}  // namespace

void startSz10(scene::ScriptContext& context) { kit::start(context, kPalaceSquare); }

}  // namespace story
