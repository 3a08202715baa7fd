// SZ28.SZN: the chest room. A small storeroom off the left wing under a narrow
// window: two heavy iron-bound chests stand against the back wall. The left one
// is empty; the right one holds an old key, which the hero takes the first time he
// opens it. The door back to the gallery is behind him, at the front.
#include <iterator>

#include "layout/sz28.h"
#include "screens/entry_points.h"
#include "story/kit/scene_kit.h"

namespace story {
namespace {

using namespace layout::sz28;

enum Word : int32_t {
  kLeftOpen,    // the left chest's frame: 1 once opened
  kRightOpen,   // the right chest's frame: 1 open with the key in it, 2 open and empty
  kKeyTaken,    // 1 once the key is taken
  kSpare3,
  kSpare4,
  kWordCount
};
static_assert(wordsFit(kSz28, kWordCount));

constexpr int32_t kChestKey = 20;
constexpr int32_t kShowingKey = 1, kEmptied = 2;  // the right chest's frames once open

// ---- Texts -------------------------------------------------------------------

KV_SAY(kRoomLook, "sz28l01.wav", " \nA small storeroom under a\nnarrow window: two heavy\nchests, and cobwebs.\n ",
       " \nМаленькая кладовая под узким\nокошком: два тяжёлых сундука\nда паутина по углам.\n ");
KV_SAY(kChestLook, "sz28l02.wav", " \nA heavy chest.\n ", " \nТяжёлый сундук.\n ");
KV_SAY(kLeftEmpty, "sz28l03.wav", " \nThe chest is empty.\n ", " \nСундук пуст.\n ");
KV_SAY(kKeyFound, "sz28s01.wav", " \nThere is a key in this\nchest.  You take it.\n ",
       " \nВ этом сундуке лежит ключ.\nВы берёте его.\n ");
KV_SAY(kEmptyNow, "sz28l04.wav", " \nEmpty now.\n ", " \nТеперь пусто.\n ");

// ---- Layers --------------------------------------------------------------------

enum Layer : int { kRoomLayer, kLeftLayer, kRightLayer, kLayerCount };
const kit::Layer kLayers[] = {
    {&kRoom},
    {.picture = &kLeftChest, .frameWord = kLeftOpen},
    {.picture = &kRightChest, .frameWord = kRightOpen},
};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = kLayerCount;  // the hero walks in front of both chests

// ---- The chests ----------------------------------------------------------------------

int32_t openLeft() {
  kit::setFrame(kLeftLayer, 1);
  kit::say(kLeftEmpty);
  return 0;
}

// Once the page about the key is closed, the key is out of the chest.
int32_t keyOut() {
  if (areaWord(kKeyTaken)) kit::setFrame(kRightLayer, kEmptied);
  return 0;
}

// The first time: the lid goes up on the key, and he takes it. After: empty.
int32_t openRight() {
  if (areaWord(kKeyTaken)) {
    kit::say(kEmptyNow);
    return 0;
  }
  setAreaWord(kKeyTaken, 1);
  kit::setFrame(kRightLayer, kShowingKey);
  script().services->give(kChestKey);
  kit::say(kKeyFound);
  screens::schedule(keyOut, 1);
  return 0;
}

enum Step : int { kLeftStep, kRightStep };
const scene::SceneRoutine kRoutines[] = {kit::step<openLeft>, kit::step<openRight>};

constexpr kit::Spot kLeftSpot{64, 116, 0}, kRightSpot{228, 116, 0};

const kit::Hotspot kHotspots[] = {
    {kit::layer(kRoomLayer), kit::say<kRoomLook>},
    {kit::layer(kLeftLayer), kit::say<kChestLook>, {}, kit::walkUp<kLeftSpot, kLeftStep>},
    {kit::layer(kRightLayer), kit::say<kChestLook>, {}, kit::walkUp<kRightSpot, kRightStep>},
};

// ---- The hero -----------------------------------------------------------------------

const kit::Vertex kFloor[] = {
    {16, 176, kit::wall},             // the left wall
    {16, 112, kit::wall},             // the back wall and the chests
    {296, 112, kit::wall},            // the right wall
    {296, 176, kit::wall},            // the near side, right of the door
    {188, 176, kit::exitTo<kSz17>},   // the door back to the gallery
    {112, 176, kit::wall},            // the near side, left of the door
};
const kit::WalkArea kHeroAreas[] = {kFloor};

const kit::Entry kEntries[] = {
    {kSz17, 148, 156, 0},   // in through the door from the gallery
    {kit::kAnywhere, 148, 156, 0},
};

// A key taken while its page was open (a save caught it) is out of the chest now.
int32_t begin() { return keyOut(); }

const kit::Scene kChestRoom{
    .id = kSz28,
    .palette = &kPalette,
    .layers = kLayers,
    .hotspots = kHotspots,
    .heroAreas = kHeroAreas,
    .heroPathSearch = true,
    .heroBehind = kBehind,
    .entries = kEntries,
    .routines = kRoutines,
    .started = begin,
};

}  // namespace

void startSz28(scene::ScriptContext& context) { kit::start(context, kChestRoom); }

}  // namespace story
