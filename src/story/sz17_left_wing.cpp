// SZ17.SZN: the palace's left wing. A long painted gallery on the upper floor:
// nine carved doors along the back wall, of which the second leads down to the
// wine cellar, the fifth to the suitors' hall and the seventh to the chest room;
// stairs down to the square through the balustrade in front; the courtyard steps
// beyond the left end, the other wing beyond the right. Its two guards and its
// doors are the twins of the other wing's (sz17_18_wings.h).
#include <iterator>

#include "layout/sz17.h"
#include "story/sz17_18_wings.h"

namespace story {
namespace {

using namespace layout::sz17;
using namespace wings;

static_assert(wordsFit(kSz17, wings::kWordCount));

KV_SAY(kGalleryLook, "sz17l01.wav", " \nA gallery with nine doors,\nand firebirds painted on the\nvaults.\n ",
       " \nГалерея с девятью дверями.\nНа сводах - жар-птицы.\n ");
KV_SAY(kStairsLook, "sz17l08.wav", " \nStairs down to the square.\n ", " \nЛестница вниз, на площадь.\n ");

const Wing kLeftWing{kSz17, {kMain, kSz20, kMain, kMain, kSz26, kMain, kSz28, kMain, kMain}};

const kit::Layer kLayers[] = {
    {&kGallery}, {&kDoor1}, {&kDoor2}, {&kDoor3}, {&kDoor4}, {&kDoor5},
    {&kDoor6},   {&kDoor7}, {&kDoor8}, {&kDoor9}, {&kFront}, {&kArch},
};
static_assert(std::size(kLayers) == wings::kLayerCount);

// The patrol walks the gallery from end to end; the sergeant keeps the stair-head.
const kit::Vertex kPatrolArea[] = {{-16, 172, kit::wall}, {-16, 104, kit::wall}, {304, 104, kit::wall}, {304, 172, kit::wall}};
const kit::Character kCharacters[] = {
    {.walk = {&kGAU, &kGAR, &kGAD, &kGAL}, .slot = 1, .stepDelay = 4, .place = kPatrolLeft, .facing = 2,
     .behind = kBehind, .walkArea = kPatrolArea, .meet = patrolMeets},
    {.action = &kGBA, .slot = 2, .stepDelay = 8, .place = {208, 150}, .facing = 6, .set = 8, .behind = kBehind},
};

const kit::Hotspot kHotspots[] = {
    {kit::layer(kFarLayer), kit::say<kGalleryLook>},
    {kit::layer(kFirstDoorLayer + 0), lookAtDoor, {}, handDoor<1>, itemOnDoor<1>},
    {kit::layer(kFirstDoorLayer + 1), lookAtDoor, {}, handDoor<2>, itemOnDoor<2>},
    {kit::layer(kFirstDoorLayer + 2), lookAtDoor, {}, handDoor<3>, itemOnDoor<3>},
    {kit::layer(kFirstDoorLayer + 3), lookAtDoor, {}, handDoor<4>, itemOnDoor<4>},
    {kit::layer(kFirstDoorLayer + 4), lookAtDoor, {}, handDoor<5>, itemOnDoor<5>},
    {kit::layer(kFirstDoorLayer + 5), lookAtDoor, {}, handDoor<6>, itemOnDoor<6>},
    {kit::layer(kFirstDoorLayer + 6), lookAtDoor, {}, handDoor<7>, itemOnDoor<7>},
    {kit::layer(kFirstDoorLayer + 7), lookAtDoor, {}, handDoor<8>, itemOnDoor<8>},
    {kit::layer(kFirstDoorLayer + 8), lookAtDoor, {}, handDoor<9>, itemOnDoor<9>},
    {kit::layer(kFrontLayer), kit::say<kStairsLook>},
    {kit::character(kPatrol), lookAtGuard, talkToGuard, handOnGuard, itemOnGuard},
    {kit::character(kSergeant), lookAtGuard, talkToGuard, handOnGuard, itemOnGuard},
    {kit::layer(kArchLayer), kit::say<kGalleryLook>},
};

// The gallery's floor: the arch to the courtyard steps on the left, to the other
// wing on the right, the stairhead in the front; the doors are reached by hand.
const kit::Vertex kGalleryFloor[] = {
    {-16, 172, kit::exitTo<kSz19>},   // left: the courtyard steps
    {-16, 104, kit::wall},            // the wall of the doors
    {304, 104, kit::exitTo<kSz18>},   // right: the other wing
    {304, 172, kit::wall},            // the balustrade, right of the stairs
    {184, 172, kit::exitTo<kSz10>},   // the stairs down to the square
    {120, 172, kit::wall},            // the balustrade, left of the stairs
};
const kit::WalkArea kHeroAreas[] = {kGalleryFloor};

const kit::Entry kEntries[] = {
    {kSz10, 152, 156, 0},   // up the stairs from the square
    {kSz18, 288, 140, 6},   // from the other wing
    {kSz19, 0, 140, 2},     // up the courtyard steps
    {kSz20, 40, 112, 4},    // out of door 2, from the cellar
    {kSz26, 136, 112, 4},   // out of door 5, from the suitors' hall
    {kSz28, 200, 112, 4},   // out of door 7, from the chest room
    {kit::kAnywhere, 152, 156, 0},
};

const kit::Scene kLeftWingScene{
    .id = kSz17,
    .palette = &kPalette,
    .layers = kLayers,
    .characters = kCharacters,
    .hotspots = kHotspots,
    .heroAreas = kHeroAreas,
    .heroPathSearch = true,
    .heroBehind = kBehind,
    .entries = kEntries,
    .routines = wings::kRoutines,
    .freshEntry = wings::freshEntry,
    .started = wings::started,
};

}  // namespace

void startSz17(scene::ScriptContext& context) { wings::start(context, kLeftWing, kLeftWingScene); }

}  // namespace story
