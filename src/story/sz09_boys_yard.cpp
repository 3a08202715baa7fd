// SZ09.SZN: the boy's yard. The boy sits on the woodpile swinging his legs; he
// tells of the treasure passage down the old well that his father locked, keeps
// whatever he is given, and gives his ladder for a rope. The well's lid is chained
// and padlocked until the rusty key opens it; then the well leads down to the
// underground corridor (SZ13). Exits: the gate at the right to the drinking-house
// street (SZ05), the gap in the back fence to the digger's yard (SZ12).
#include <iterator>

#include "layout/sz09.h"
#include "story/defaults.h"
#include "story/kit/scene_kit.h"
#include "story/town_pages.h"

namespace story {
namespace {

using namespace layout::sz09;

// ---- SceneArea words ---------------------------------------------------------

enum Word : int32_t {
  kTalked,      // 1 once the boy has told of the treasure passage
  kRopeTraded,  // 1 once he has the rope (and the hero the ladder)
  kUnlocked,    // the lid's frame: 1 once the rusty key has opened it
  kThanks,      // which of his thanks comes next
  kWordCount
};
static_assert(wordsFit(kSz09, kWordCount));

constexpr int32_t kLadder = 8, kRope = 12, kRustyKey = 21;
constexpr int32_t kFirstKey = 18, kLastKey = 22;

// ---- Texts -------------------------------------------------------------------

TOWN_SAY(kYardLook, "sz09l01.wav",
         " \nA yard gone to weeds.  Nobody\nhas swept it since the last\nTsar but one.\n ",
         " \nДвор зарос бурьяном. Его,\nпохоже, не мели со времён\nпозапрошлого царя.\n ");
TOWN_SAY(kWellLook, "sz09l02.wav", " \nAn old well.  The lid is\npadlocked.\n ",
         " \nСтарый колодец. Крышка\nзаперта на замок.\n ");
TOWN_SAY(kOpenLook, "sz09l03.wav", " \nThe well is open.  Rungs lead\ndown into the dark.\n ",
         " \nКолодец открыт. Вниз, во тьму,\nуходят скобы.\n ");
TOWN_SAY(kLocked, "sz09l04.wav", " \nThe lid is locked.  The padlock\nis red with rust; its key must\nbe as rusty as it is.\n ",
         " \nКрышка заперта. Замок\nпорыжел от ржавчины - видно,\nи ключ к нему такой же ржавый.\n ");
TOWN_SAY(kCartLook, "sz09l05.wav",
         " \nA cart with a broken axle.  It\nhas not been anywhere for\nyears, and it is in no hurry.\n ",
         " \nТелега со сломанной осью.\nДавно никуда не ездила\nи не торопится.\n ");
TOWN_SAY(kBoyLook, "sz09l06.wav", " \nA freckled boy swinging his\nlegs on the woodpile.\n ",
         " \nВеснушчатый мальчишка сидит\nна поленнице и болтает\nногами.\n ");

TOWN_PAGE_EN(kHelloNedEn, " \n NED:\n\"Hello there.  Whose yard is\nthis?\"\n ");
TOWN_PAGE_RU(kHelloNedRu, " \n НЕД:\n\"Привет. Чей это двор?\"\n ");
TOWN_PAGE_EN(kHelloBoyEn,
             " \n BOY:\n\"Ours, mister.  Want to know a\nsecret?  Down our old well\nthere's a passage, an old one,\n"
             "and at the end of it there's\ntreasure.  Grandad said so.\nOnly Father locked the lid and\n"
             "hid the key, so I wouldn't\nbreak my neck.  And my ladder\nis too short anyway.  Now, if\n"
             "I had a good long rope...\"\n ");
TOWN_PAGE_RU(kHelloBoyRu,
             " \n МАЛЬЧИК:\n\"Наш, дяденька. Хочешь, тайну\nскажу? В нашем старом колодце\n"
             "есть подземный ход, древний,\nа в конце его клад. Дед\nсказывал. Только батя крышку\n"
             "запер, а ключ спрятал, чтобы\nя шею не свернул. Да и лестница\nмоя коротка. Вот была бы\n"
             "у меня верёвка подлиннее...\"\n ");
KV_SPEECH(kTreasure, "sz09s01.wav", kHelloNedEn, kHelloNedRu, kHelloBoyEn, kHelloBoyRu);

TOWN_SAY(kAskRope, "sz09s02.wav", " \n BOY:\n\"Got a rope, mister?  A long\none?\"\n ",
         " \n МАЛЬЧИК:\n\"Дяденька, верёвки нету?\nДлинной?\"\n ");
TOWN_SAY(kAskKey, "sz09s03.wav", " \n BOY:\n\"Now all I need is the key to\nthe lid!\"\n ",
         " \n МАЛЬЧИК:\n\"Теперь бы ещё ключ от крышки\nдобыть!\"\n ");

TOWN_PAGE_EN(kRopeNedEn, " \n NED:\n\"Here: a good long rope.\"\n ");
TOWN_PAGE_RU(kRopeNedRu, " \n НЕД:\n\"Держи: хорошая длинная\nверёвка.\"\n ");
TOWN_PAGE_EN(kRopeBoyEn,
             " \n BOY:\n\"That's just the thing!  With a\nrope I can get down any well\nthere is.  I shan't need my\n"
             "ladder now.  Take the ladder.\"\n ");
TOWN_PAGE_RU(kRopeBoyRu,
             " \n МАЛЬЧИК:\n\"Вот это то, что надо! С такой\nверёвкой я в любой колодец\n"
             "спущусь. Лестница мне теперь\nни к чему. Бери лестницу.\"\n ");
KV_SPEECH(kRopeExchange, "sz09s04.wav", kRopeNedEn, kRopeNedRu, kRopeBoyEn, kRopeBoyRu);

TOWN_SAY(kThanks1, "sz09s05.wav", " \n BOY:\n\"Thanks, mister!\"\n ", " \n МАЛЬЧИК:\n\"Спасибо, дяденька!\"\n ");
TOWN_SAY(kThanks2, "sz09s06.wav", " \n BOY:\n\"Thanks, mister!  I'll put it\nwith my treasures.\"\n ",
         " \n МАЛЬЧИК:\n\"Спасибо, дяденька! Спрячу\nк своим сокровищам.\"\n ");
TOWN_SAY(kThanks3, "sz09s07.wav", " \n BOY:\n\"Thanks, mister!  Got any more?\"\n ",
         " \n МАЛЬЧИК:\n\"Спасибо, дяденька! А ещё\nесть?\"\n ");
const kit::Speech* const kThankYous[] = {&kThanks1, &kThanks2, &kThanks3};

// ---- Layers and the boy --------------------------------------------------------

// Back to front: the yard, the well's frame and roof, its lid; the broken cart
// stands in front of everyone.
enum Layer : int { kYardLayer, kWellLayer, kLidLayer, kCartLayer, kLayerCount };
const kit::Layer kLayers[] = {{&kYard}, {&kWell}, {.picture = &kLid, .frameWord = kUnlocked}, {&kCart}};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = kCartLayer;

enum Character : int { kBoy };
const kit::Character kCharacters[] = {
    {.action = &kBYA, .slot = 1, .stepDelay = 6, .place = {24, 84}, .set = 8, .behind = kBehind},
};

// He swings his legs: back, middle, forward, middle.
const kit::Idle kIdles[] = {{kit::character(kBoy), 4, 20, 40}};

constexpr kit::Spot kBoySpot{60, 128, 6};  // below the woodpile, looking up at him
constexpr kit::Spot kWellSpot{184, 84, 0};  // at the well's rim

// ---- The boy -------------------------------------------------------------------

int32_t talkToBoy() {
  if (areaWord(kTalked) == 0) {
    setAreaWord(kTalked, 1);
    kit::say(kTreasure);
  } else {
    kit::say(areaWord(kRopeTraded) ? kAskKey : kAskRope);
  }
  return 0;
}

// He keeps whatever he is given; the rope is worth his ladder.
int32_t giveToBoy() {
  const int32_t item = kit::pendingItem();
  if (item == 0) return 0;
  scene::ScriptServices* services = script().services;
  services->take(item);
  if (item == kRope && !areaWord(kRopeTraded)) {
    services->give(kLadder);
    setAreaWord(kRopeTraded, 1);
    kit::say(kRopeExchange);
    return 0;
  }
  const int32_t i = areaWord(kThanks) % int32_t(std::size(kThankYous));
  setAreaWord(kThanks, i + 1);
  kit::say(*kThankYous[i]);
  return 0;
}

// ---- The well --------------------------------------------------------------------

int32_t lookAtWell() {
  kit::say(areaWord(kUnlocked) ? kOpenLook : kWellLook);
  return 0;
}

int32_t handOnWell() {
  if (areaWord(kUnlocked)) kit::walkUp(kWellSpot, 2);
  else kit::say(kLocked);
  return 0;
}

int32_t unlockWell() {
  if (kit::pendingItem() != kRustyKey || areaWord(kUnlocked)) return 0;
  kit::setFrame(kLidLayer, 1);
  okay();
  return 0;
}

// The rusty key opens the lid (he walks up first); other keys do not fit, and
// nothing else opens a padlock.
int32_t itemOnWell(int32_t x, int32_t y, int32_t item) {
  if (item == kRustyKey && !areaWord(kUnlocked)) return kit::walkUpWithItem<kWellSpot, 3>(x, y, item);
  if (item >= kFirstKey && item <= kLastKey) return wrongKeyItem(x, y, item);
  return cantDoItem(x, y, item);
}

const scene::SceneRoutine kRoutines[] = {
    kit::step<talkToBoy>,           // 0: below the woodpile
    kit::step<giveToBoy>,           // 1: an item given to him
    kit::step<kit::exitTo<kSz13>>,  // 2: down the open well
    kit::step<unlockWell>,          // 3: the rusty key in the padlock
};

const kit::Hotspot kHotspots[] = {
    {kit::layer(kYardLayer), kit::say<kYardLook>},
    {kit::layer(kWellLayer), lookAtWell, {}, handOnWell, itemOnWell},
    {kit::layer(kLidLayer), lookAtWell, {}, handOnWell, itemOnWell},
    {kit::layer(kCartLayer), kit::say<kCartLook>},
    {kit::character(kBoy), kit::say<kBoyLook>, kit::walkUp<kBoySpot, 0>, {}, kit::walkUpWithItem<kBoySpot, 1>},
};

// ---- The hero ----------------------------------------------------------------

// Area 0 is the yard, area 1 the bay before the well. Clockwise: the house's wall
// at the left, the weeds along the back fence with the mouth of the bay, the gap
// in the fence, the open gate at the right, the near side.
const kit::Vertex kYardArea[] = {
    {0, 176, kit::wall},             // the house's wall and the woodpile
    {0, 96, kit::wall},              // the weeds along the back fence
    {140, 96, kit::gateInto<1>},     // into the bay before the well
    {228, 96, kit::wall},            // the weeds
    {252, 96, kit::exitTo<kSz12>},   // the gap in the back fence
    {284, 96, kit::wall},            // the weeds
    {312, 96, kit::exitTo<kSz05>},   // the gate: the drinking-house street
    {312, 176, kit::wall},           // the near side
};
const kit::Vertex kBayArea[] = {
    {140, 96, kit::wall},            // the weeds left of the well
    {140, 80, kit::wall},            // the well
    {228, 80, kit::wall},            // the weeds right of it
    {228, 96, kit::gateInto<0>},     // back out into the yard
};
const kit::WalkArea kHeroAreas[] = {kYardArea, kBayArea};

// The one passage of the path search: below the well, on either side of the bay's
// mouth. A walk into the bay from the gate or the gap first goes along below the
// weeds to the passage, so that it is never led against the weeds right of the
// bay or out through the gap.
actors::GateNode g_yardSide{184, 100, 184, 100, 1, {actors::nodeId(1, 0)}, {8}};
actors::GateNode g_baySide{184, 92, 184, 92, 1, {actors::nodeId(0, 0)}, {8}};
actors::NodeList g_yardNodes{1, {&g_yardSide}}, g_bayNodes{1, {&g_baySide}};
actors::NodeList* const g_graphAreas[] = {&g_yardNodes, &g_bayNodes, nullptr};
actors::WalkGraph g_graph{g_graphAreas};

const kit::Entry kEntries[] = {
    {kSz05, 292, 140, 6},           // in through the gate
    {kSz12, 268, 104, 4},           // through the gap in the fence
    {kSz13, 184, 88, 4, 1},         // up out of the well, in the bay
    {kit::kAnywhere, 292, 140, 6},
};

const kit::Scene kBoysYard{
    .id = kSz09,
    .palette = &kPalette,
    .layers = kLayers,
    .characters = kCharacters,
    .hotspots = kHotspots,
    .heroAreas = kHeroAreas,
    .heroGraph = &g_graph,
    .heroBehind = kBehind,
    .entries = kEntries,
    .routines = kRoutines,
    .idles = kIdles,
};

}  // namespace

void startSz09(scene::ScriptContext& context) { kit::start(context, kBoysYard); }

}  // namespace story
