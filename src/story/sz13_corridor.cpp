// SZ13.SZN: the underground corridor. A vaulted brick corridor under the town, lit
// by one smoky torch. Iron rungs climb the old well's shaft at the right; a strong
// oak door in the back wall opens with the key on a string that hangs by the torch
// (or was unbolted from the chamber's side by a hero who came through it); at the
// far end of the passage climbing away to the left stands a very strong door that
// no key opens. Exits: the rungs up to the well (SZ09), the strong door into the
// bear's chamber (SZ23).
#include <iterator>

#include "layout/sz13.h"
#include "story/kit/item_steps.h"
#include "story/kit/scene_kit.h"

namespace story {
namespace {

using namespace layout::sz13;

enum Word : int32_t {
  kKeyTaken,  // 1 once the key on a string is taken (the key layer's frame)
  kDoorOpen,  // 1 once the strong door is unlocked or unbolted (its frame)
  kWordCount
};
static_assert(wordsFit(kSz13, kWordCount));

constexpr int32_t kKeyOnAString = 22;
constexpr int32_t kFirstKey = 18, kLastKey = 22;

// ---- Texts -----------------------------------------------------------------------------

KV_SAY(kCorridorLook, "sz13l01.wav",
       " \nA vaulted brick corridor under\nthe town.  Somebody built it\nwell, and long ago.\n ",
       " \nСводчатый кирпичный ход\nпод городом. Строили его\nдавно и на совесть.\n ");
KV_SAY(kDoorLook, "sz13l02.wav", " \nA strong oak door.\n ", " \nКрепкая дубовая дверь.\n ");
KV_SAY(kFarDoorLook, "sz13l03.wav", " \nA very strong oak door.\n ", " \nОчень крепкая дубовая дверь.\n ");
KV_SAY(kKeyLook, "sz13l04.wav", " \nA key on a string.\n ", " \nКлюч на верёвочке.\n ");
KV_SAY(kNailLook, "sz13l05.wav", " \nA nail in the wall.  Nothing\nhangs on it any more.\n ",
       " \nГвоздь в стене. Больше на нём\nничего не висит.\n ");
KV_SAY(kRungsLook, "sz13l06.wav", " \nRungs lead up to the old well.\n ",
       " \nСкобы ведут наверх,\nк старому колодцу.\n ");
KV_SAY(kTorchLook, "sz13l07.wav", " \nA smoky torch.  Somebody keeps\nit burning down here.  But who?\n ",
       " \nЧадящий факел. Кто-то же\nзажигает его здесь. Но кто?\n ");
KV_SAY(kWontMove, "sz13s01.wav", " \nIt won't move.\n ", " \nНи с места.\n ");

// ---- Layers ----------------------------------------------------------------------------

// Back to front: the corridor, the strong door (shut, open), the very strong door,
// the key (hanging, gone), the rungs and their light, the torch.
enum Layer : int { kCorridorLayer, kDoorLayer, kFarDoorLayer, kKeyLayer, kRungsLayer, kTorchLayer, kLayerCount };
const kit::Layer kLayers[] = {
    {&kCorridor},
    {.picture = &kDoor, .frameWord = kDoorOpen},
    {&kFarDoor},
    {.picture = &kKey, .frameWord = kKeyTaken},
    {&kRungs},
    {&kTorch},
};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = kLayerCount;  // he walks in front of the walls

const kit::Idle kIdles[] = {{kit::layer(kTorchLayer), 3, 4, 4}};  // the torch flickers

// ---- The walk ----------------------------------------------------------------------------

const kit::Vertex kCorridorArea[] = {
    {120, 176, kit::wall},                          // the passage's front edge
    {8, 100, kit::wall},                            // its far end: the very strong door
    {8, 80, kit::wall},
    {40, 80, kit::wall},                            // its back edge
    {136, 136, kit::doorTo<kDoorOpen, kSz23>},      // the strong door
    {168, 136, kit::wall},                          // the back wall
    {300, 136, kit::exitTo<kSz09>},                 // right: up the rungs
    {300, 176, kit::wall},                          // near side
};
const kit::WalkArea kHeroAreas[] = {kCorridorArea};

// The path search goes round the corner where the passage leaves the corridor:
// one node just inside it, which the walk's start and goal link to where they see it.
actors::GateNode g_corner{132, 144, 132, 144, 0, {}, {}};
actors::NodeList g_cornerNodes{1, {&g_corner}};
actors::NodeList* const g_areas[] = {&g_cornerNodes, nullptr};
actors::WalkGraph g_walk{g_areas};

const kit::Entry kEntries[] = {
    {kSz09, 280, 150, 6},  // down the rungs from the well
    {kSz23, 148, 144, 4},  // down the ladder and out through the strong door
    {kit::kAnywhere, 280, 150, 6},
};

// ---- The doors, the key and the rungs --------------------------------------------------------

constexpr kit::Spot kBeforeTheDoor{148, 138, 0}, kBeforeTheFarDoor{24, 86, 6}, kUnderTheKey{220, 140, 0};
constexpr kit::Point kFootOfTheRungs{284, 150};

bool key(int32_t item) { return item >= kFirstKey && item <= kLastKey; }

// Walks to p and on toward q: over an edge there, the edge decides.
void walkThrough(kit::Point p, kit::Point q) {
  kit::give(script().hero, actors::CmdProgram, {2, actors::CmdWalkTo, p.x, p.y, actors::CmdStepToward, q.x, q.y});
}

// A key turned in the strong door: the key on a string opens it, any other does not fit.
int32_t turnKey(int32_t item) {
  if (!script().services->has(item)) return 0;
  if (item != kKeyOnAString) return wrongKey();
  kit::setFrame(kDoorLayer, 1);
  okay();
  return 0;
}

int32_t takeKey() {
  if (areaWord(kKeyTaken)) return 0;
  kit::setFrame(kKeyLayer, 1);
  script().services->give(kKeyOnAString);
  okay();
  return 0;
}

int32_t keyOnFarDoor() {
  wrongKey();
  return 0;
}

// The scene's own routines, then the strong door's 26 (one per item).
enum Routine : int32_t { kTakeKeyRoutine, kFarDoorRoutine, kOwnRoutines };
constexpr int32_t kFirstDoorRoutine = kOwnRoutines;
constexpr auto kRoutines = kit::withItemSteps<turnKey>({kit::step<takeKey>, kit::step<keyOnFarDoor>});

int32_t handOnDoor() {
  if (!areaWord(kDoorOpen)) {
    kit::say(kWontMove);
  } else {
    walkThrough({kBeforeTheDoor.x, kBeforeTheDoor.y}, {kBeforeTheDoor.x, 100});
  }
  return 0;
}

int32_t itemOnDoor(int32_t x, int32_t y, int32_t item) {
  if (!key(item)) return cantDoItem(x, y, item);
  kit::walkUp(kBeforeTheDoor, kFirstDoorRoutine + item - 1);
  return 0;
}

int32_t itemOnFarDoor(int32_t x, int32_t y, int32_t item) {
  if (!key(item)) return cantDoItem(x, y, item);
  kit::walkUp(kBeforeTheFarDoor, kFarDoorRoutine);
  return 0;
}

int32_t lookAtKey() {
  kit::say(areaWord(kKeyTaken) ? kNailLook : kKeyLook);
  return 0;
}

int32_t handOnKey() {
  if (areaWord(kKeyTaken)) return cantDo();
  kit::walkUp(kUnderTheKey, kTakeKeyRoutine);
  return 0;
}

int32_t handOnRungs() {
  walkThrough(kFootOfTheRungs, {330, kFootOfTheRungs.y});
  return 0;
}

const kit::Hotspot kHotspots[] = {
    {kit::layer(kCorridorLayer), kit::say<kCorridorLook>},
    {kit::layer(kDoorLayer), kit::say<kDoorLook>, {}, handOnDoor, itemOnDoor},
    {kit::layer(kFarDoorLayer), kit::say<kFarDoorLook>, {}, kit::say<kWontMove>, itemOnFarDoor},
    {kit::layer(kKeyLayer), lookAtKey, {}, handOnKey},
    {kit::layer(kRungsLayer), kit::say<kRungsLook>, {}, handOnRungs},
    {kit::layer(kTorchLayer), kit::say<kTorchLook>},
};

// ---- Start -------------------------------------------------------------------------------------

// Come through the strong door from the chamber, he has drawn its bolt on that side.
int32_t newVisit() {
  if (script().previousScene == kSceneSpecs[kSz23].number) kit::setFrame(kDoorLayer, 1);
  return 0;
}

const kit::Scene kCorridorScene{
    .id = kSz13,
    .palette = &kPalette,
    .layers = kLayers,
    .hotspots = kHotspots,
    .heroAreas = kHeroAreas,
    .heroGraph = &g_walk,
    .heroBehind = kBehind,
    .entries = kEntries,
    .routines = kRoutines,
    .idles = kIdles,
    .freshEntry = newVisit,
};

}  // namespace

void startSz13(scene::ScriptContext& context) { kit::start(context, kCorridorScene); }

}  // namespace story
