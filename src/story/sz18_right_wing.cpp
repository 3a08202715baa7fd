// SZ18.SZN: the palace's other wing, the open arcade round the inner court. Nine
// carved doors stand in its bays: the third leads to the bear's chamber, the
// fifth to the suitors' hall and the eighth to the empty room; stairs go down to
// the square through the balustrade in front; the left wing lies beyond the left
// end, the backyard beyond the right. Its two guards and its doors are the twins
// of the left wing's (sz17_18_wings.h); the wine given in either wing calms both.
#include <iterator>

#include "layout/sz18.h"
#include "story/sz17_18_wings.h"

namespace story {
namespace {

using namespace layout::sz18;
using namespace wings;

static_assert(wordsFit(kSz18, wings::kWordCount));

KV_SAY(kArcadeLook, "sz18l01.wav", " \nAn arcade round the inner\ncourt, with nine doors.\n ",
       " \nКрытая галерея вокруг\nвнутреннего двора. Девять\nдверей.\n ");
KV_SAY(kArchesLook, "sz18l02.wav", " \nWhite arches, and the sun of\nthe court between them.\n ",
       " \nБелые арки, а меж ними\nсолнце внутреннего двора.\n ");
KV_SAY(kStairsLook, "sz18l03.wav", " \nStairs down to the square.\n ", " \nЛестница вниз, на площадь.\n ");

const Wing kRightWing{kSz18, {kMain, kMain, kSz23, kMain, kSz26, kMain, kMain, kSz24, kMain}};

const kit::Layer kLayers[] = {
    {&kArcade},  {&kDoor1}, {&kDoor2}, {&kDoor3}, {&kDoor4}, {&kDoor5},
    {&kDoor6},   {&kDoor7}, {&kDoor8}, {&kDoor9}, {&kFront}, {&kArches},
};
static_assert(std::size(kLayers) == wings::kLayerCount);

// The patrol walks the arcade from end to end; the sergeant keeps the stair-head.
const kit::Vertex kPatrolArea[] = {{-16, 172, kit::wall}, {-16, 104, kit::wall}, {304, 104, kit::wall}, {304, 172, kit::wall}};
const kit::Character kCharacters[] = {
    {.walk = {&kGCU, &kGCR, &kGCD, &kGCL}, .slot = 1, .stepDelay = 4, .place = kPatrolLeft, .facing = 2,
     .behind = kBehind, .walkArea = kPatrolArea, .meet = patrolMeets},
    {.action = &kGDA, .slot = 2, .stepDelay = 8, .place = {208, 150}, .facing = 6, .set = 8, .behind = kBehind},
};

const kit::Hotspot kHotspots[] = {
    {kit::layer(kFarLayer), kit::say<kArcadeLook>},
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
    {kit::layer(kArchLayer), kit::say<kArchesLook>},
};

// The arcade's floor: the arch to the left wing on the left, to the backyard on
// the right, the stairhead in the front; the doors are reached by hand.
const kit::Vertex kArcadeFloor[] = {
    {-16, 172, kit::exitTo<kSz17>},   // left: the left wing
    {-16, 104, kit::wall},            // the wall of the doors
    {304, 104, kit::exitTo<kSz16>},   // right: the backyard
    {304, 172, kit::wall},            // the balustrade, right of the stairs
    {184, 172, kit::exitTo<kSz10>},   // the stairs down to the square
    {120, 172, kit::wall},            // the balustrade, left of the stairs
};
const kit::WalkArea kHeroAreas[] = {kArcadeFloor};

const kit::Entry kEntries[] = {
    {kSz10, 152, 156, 0},   // up the stairs from the square
    {kSz16, 288, 140, 6},   // from the backyard
    {kSz17, 0, 140, 2},     // from the left wing
    {kSz23, 72, 112, 4},    // out of door 3, from the bear's chamber
    {kSz24, 232, 112, 4},   // out of door 8, from the empty room
    {kSz26, 136, 112, 4},   // out of door 5, from the suitors' hall
    {kit::kAnywhere, 152, 156, 0},
};

const kit::Scene kRightWingScene{
    .id = kSz18,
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

void startSz18(scene::ScriptContext& context) { wings::start(context, kRightWing, kRightWingScene); }

}  // namespace story
