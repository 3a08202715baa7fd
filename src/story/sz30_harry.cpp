// SZ30.SZN: Harry's passage. A dark, dripping passage under the palace: a rise
// of steps climbs to a strong oak door that the silver key opens (and shuts);
// behind it a landing runs to the ladder up to the stable's trapdoor. In a niche
// sits Harry, a suitor who never found his way out; he talks, and gives his gold
// wedding ring for the rejuvenating apple. Entering afresh tells the town gate's
// guard, by the shared flag 3, that the hero has been under the palace.
// Exits: the left edge back to the labyrinth (SZ14), the ladder up to the stable
// (SZ22).
#include <iterator>

#include "actors/hero.h"
#include "layout/sz30.h"
#include "story/kit/scene_kit.h"

namespace story {
namespace {

using namespace layout::sz30;

enum Word : int32_t {
  kTalks,       // how often Harry has talked
  kAppleGiven,  // 1 once Harry has the apple
  kDoorOpen,    // 1 while the oak door stands open (its frame)
  kSpare3,
  kSpare4,
  kWordCount
};
static_assert(wordsFit(kSz30, kWordCount));

constexpr int32_t kApple = 10, kRing = 23, kSilverKey = 19;
constexpr int32_t kFirstKey = 18, kLastKey = 22;
constexpr int32_t kBeenUnderThePalace = 3;  // shared flag the town gate reads

// ---- Texts -----------------------------------------------------------------------------

KV_SAY(kPassageLook, "sz30l01.wav",
       " \nA dark passage.  Water drips from\nthe roof, and somewhere above\nhorses are stamping.\n ",
       " \nТёмный ход. С потолка капает\nвода, а где-то наверху\nтопочут кони.\n ");
KV_SAY(kDoorLook, "sz30l02.wav", " \nIt's a strong oak door.\n ", " \nКрепкая дубовая дверь.\n ");
KV_SAY(kLadderLook, "sz30l03.wav", " \nA ladder up to a trapdoor.\nDaylight shows round its edges.\n ",
       " \nЛестница к люку. По краям\nлюка пробивается дневной свет.\n ");
KV_SAY(kDripLook, "sz30l04.wav", " \nWater drips from a crack in the\nroof: drip... drip... drip...\n ",
       " \nИз трещины в потолке капает\nвода: кап... кап... кап...\n ");
KV_SAY(kRocksLook, "sz30l05.wav", " \nDamp rocks.\n ", " \nСырые камни.\n ");
KV_SAY(kHarryLook, "sz30l06.wav", " \nA ragged suitor with a beard\ndown to his knees.\n ",
       " \nОборванный жених с бородой\nдо колен.\n ");
KV_SAY(kWontMove, "sz30s01.wav", " \nIt won't move.\n ", " \nНи с места.\n ");
KV_SAY(kNotFromHere, "sz30s02.wav", " \nYou can't open the door\nstanding here.\n ",
       " \nОтсюда дверь не открыть.\n ");

KV_SAY(kHarryStory, "sz30s03.wav",
       " \n HARRY:\n\"A living soul, at last!  Long ago\nI came down here to woo the\n"
       "Princess, just like you.  I took\na wrong turn, then another, and\nhere I sit.  The snake won't let\n"
       "me back, and this door won't let\nme on.\"\n ",
       " \n ГАРРИ:\n\"Живая душа, наконец-то!\nКогда-то и я, как ты, пришёл\nсвататься к царевне. Свернул\n"
       "не туда, потом ещё раз не туда,\nи вот сижу тут. Назад меня\nзмей не пускает, а вперёд\n"
       "не пускает эта дверь.\"\n ");
KV_SAY(kHarryHint, "sz30s04.wav",
       " \n HARRY:\n\"When you stand before the Tsar,\nhe will ask you his daughter's\n"
       "name.  I never learnt it.  Only\nthe priest knows it, I reckon.\"\n ",
       " \n ГАРРИ:\n\"Когда предстанешь перед царём,\nон спросит, как зовут его дочь.\n"
       "А я так и не узнал. Разве что\nпоп знает, думается мне.\"\n ");
KV_SAY(kHarryHurry, "sz30s05.wav", " \n HARRY:\n\"Hurry, or you'll end up like me!\"\n ",
       " \n ГАРРИ:\n\"Поторопись, не то кончишь,\nкак я!\"\n ");

KV_PAGE(kAppleNedEn, " \n NED:\n\"Here, Harry, have an apple.  It\nis no ordinary apple: it makes\npeople younger.\"\n ");
KV_PAGE(kAppleNedRu, " \n НЕД:\n\"Держи, Гарри, яблочко,\nда не простое, а молодильное.\"\n ");
KV_PAGE(kAppleHarryEn,
        " \n HARRY:\n\"Crunch!  Oh, I feel twenty years\nyounger!  Thank you, lad.  Take my\n"
        "ring: I kept it for my bride, but\nwho would marry me down here?\"\n ");
KV_PAGE(kAppleHarryRu,
        " \n ГАРРИ:\n\"Хрум! Ох, будто двадцать лет\nс плеч долой! Спасибо, малый.\n"
        "Возьми моё кольцо: берёг его\nдля невесты, да кто ж за меня\nтут пойдёт?\"\n ");
KV_PAGE(kRingEn, " \nIt's a gold wedding ring.  A truly\nnecessary item for a young man\nseeking in marriage.\n ");
KV_PAGE(kRingRu, " \nЭто золотое обручальное кольцо.\nВещь, совершенно необходимая\nмолодцу, который сватается.\n ");
KV_SPEECH(kAppleForRing, "sz30s06.wav", kAppleNedEn, kAppleNedRu, kAppleHarryEn, kAppleHarryRu, kRingEn, kRingRu);
KV_SAY(kNoUse, "sz30s07.wav", " \n HARRY:\n\"What would I do with that\ndown here?\"\n ",
       " \n ГАРРИ:\n\"На что мне это здесь,\nпод землёй?\"\n ");

// ---- Layers and Harry ----------------------------------------------------------------------

// Back to front: the passage, the ladder and its light, the drips, the wall with
// the oak door (shut, open), the rocks in front.
enum Layer : int { kPassageLayer, kLadderLayer, kDripLayer, kDoorLayer, kFrontLayer, kLayerCount };
const kit::Layer kLayers[] = {
    {&kPassage}, {&kLadder}, {&kDrip}, {.picture = &kDoor, .frameWord = kDoorOpen}, {&kFront},
};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBefore = 4;     // before the door: in front of the wall round it
constexpr int32_t kBeyond = 3;     // on the landing and at the ladder: behind it

enum Character : int { kHarryCharacter };
const kit::Character kCharacters[] = {
    {.action = &kHarry, .slot = 1, .stepDelay = 8, .place = {256, 108}, .set = 8, .behind = kBefore},
};
const kit::Idle kIdles[] = {
    {kit::layer(kDripLayer), 3, 30, 60},      // the drops
    {kit::character(kHarryCharacter), 4, 100, 200},    // he scratches his beard, sighs, mutters
};

// ---- The walk: passage 0, niche 1, rise 2, before the door 3, landing 4, ladder 5 ------------

template <int32_t Area>
int32_t beyondTheDoor() {
  return kit::gateInto<Area, kBeyond>();
}

const kit::Vertex kPassageArea[] = {
    {-16, 176, kit::exitTo<kSz14>},  // left side: back to the labyrinth
    {-16, 120, kit::wall},           // far side
    {40, 120, kit::gateInto<2>},     // the foot of the rise
    {96, 120, kit::wall},
    {200, 120, kit::gateInto<1>},    // into the niche
    {200, 176, kit::wall},           // near side
};
const kit::Vertex kNicheArea[] = {
    {200, 176, kit::gateInto<0>}, {200, 120, kit::wall}, {304, 120, kit::wall}, {304, 176, kit::wall},
};
const kit::Vertex kRiseArea[] = {
    {40, 120, kit::wall}, {48, 80, kit::gateInto<3>}, {104, 80, kit::wall}, {96, 120, kit::gateInto<0>},
};
const kit::Vertex kDoorstepArea[] = {
    {48, 80, kit::wall},
    {56, 50, kit::doorInto<kDoorOpen, 4, kBeyond>},  // the door
    {100, 50, kit::wall},
    {104, 80, kit::gateInto<2>},
};
const kit::Vertex kLandingArea[] = {
    {56, 50, kit::wall},
    {84, 20, kit::wall},
    {180, 20, beyondTheDoor<5>},                     // to the ladder's foot
    {180, 50, kit::wall},                            // the landing's edge
    {100, 50, kit::doorInto<kDoorOpen, 3, kBefore>},  // back through the door
};
const kit::Vertex kLadderArea[] = {
    {180, 50, beyondTheDoor<4>}, {180, 20, kit::exitTo<kSz22>}, {232, 20, kit::wall}, {232, 50, kit::wall},
};
const kit::WalkArea kHeroAreas[] = {kPassageArea, kNicheArea, kRiseArea, kDoorstepArea, kLandingArea, kLadderArea};

// The gates between the areas, a pair of nodes either side of each; the door's
// pair is always linked: with the door shut, a walk beyond it ends before it.
using actors::nodeId;
actors::GateNode g_passageToRise{44, 124, 92, 124, 2, {nodeId(2, 0), nodeId(0, 1)}, {8, 130}};
actors::GateNode g_passageToNiche{196, 124, 196, 172, 2, {nodeId(1, 0), nodeId(0, 0)}, {8, 130}};
actors::GateNode g_nicheToPassage{204, 124, 204, 172, 1, {nodeId(0, 1)}, {8}};
actors::GateNode g_riseToPassage{46, 116, 92, 116, 2, {nodeId(0, 0), nodeId(2, 1)}, {8, 32}};
actors::GateNode g_riseToDoorstep{52, 84, 100, 84, 2, {nodeId(3, 0), nodeId(2, 0)}, {8, 32}};
actors::GateNode g_doorstepToRise{52, 76, 100, 76, 2, {nodeId(2, 1), nodeId(3, 1)}, {8, 22}};
actors::GateNode g_doorstepToLanding{62, 54, 96, 54, 2, {nodeId(4, 0), nodeId(3, 0)}, {8, 22}};
actors::GateNode g_landingToDoorstep{64, 46, 96, 46, 2, {nodeId(3, 1), nodeId(4, 1)}, {8, 100}};
actors::GateNode g_landingToLadder{176, 24, 176, 46, 2, {nodeId(5, 0), nodeId(4, 0)}, {8, 100}};
actors::GateNode g_ladderToLanding{184, 24, 184, 46, 1, {nodeId(4, 1)}, {8}};
actors::NodeList g_passageNodes{2, {&g_passageToRise, &g_passageToNiche}};
actors::NodeList g_nicheNodes{1, {&g_nicheToPassage}};
actors::NodeList g_riseNodes{2, {&g_riseToPassage, &g_riseToDoorstep}};
actors::NodeList g_doorstepNodes{2, {&g_doorstepToRise, &g_doorstepToLanding}};
actors::NodeList g_landingNodes{2, {&g_landingToDoorstep, &g_landingToLadder}};
actors::NodeList g_ladderNodes{1, {&g_ladderToLanding}};
actors::NodeList* const g_areas[] = {&g_passageNodes, &g_nicheNodes,   &g_riseNodes, &g_doorstepNodes,
                                     &g_landingNodes, &g_ladderNodes, nullptr};
actors::WalkGraph g_walk{g_areas};

const kit::Entry kEntries[] = {
    {kSz14, 0, 148, 2},          // out of the labyrinth's doorway
    {kSz22, 204, 28, 5, 5},      // down the ladder from the stable
    {kit::kAnywhere, 0, 148, 2},
};

int32_t heroArea() { return script().hero->view().area(); }
bool beyond() { return heroArea() >= 4; }

// ---- Harry -----------------------------------------------------------------------------------

constexpr kit::Spot kBeforeHarry{220, 140, 2};

int32_t talkToHarry() {
  const int32_t talks = areaWord(kTalks);
  kit::say(talks == 0 ? kHarryStory : talks == 1 ? kHarryHint : kHarryHurry);
  setAreaWord(kTalks, talks < 3 ? talks + 1 : 3);
  return 0;
}

int32_t giveToHarry(int32_t item) {
  if (!script().services->has(item)) return 0;
  if (item != kApple) {
    kit::say(kNoUse);
    return 0;
  }
  script().services->take(kApple);
  script().services->give(kRing);
  setAreaWord(kAppleGiven, 1);
  kit::say(kAppleForRing);
  return 0;
}

// ---- The door and the ladder ---------------------------------------------------------------------

constexpr kit::Spot kBeforeTheDoor{76, 56, 0}, kBehindTheDoor{104, 30, 5};
constexpr kit::Point kOnTheLanding{88, 36}, kOnTheDoorstep{76, 64}, kLadderFoot{204, 24};

bool key(int32_t item) { return item >= kFirstKey && item <= kLastKey; }

// A key turned in the door: the silver key opens and shuts it from before it;
// any other key does not fit; from beyond it no key can be turned.
int32_t turnKey(int32_t item) {
  if (!script().services->has(item)) return 0;
  if (beyond()) {
    kit::say(kNotFromHere);
  } else if (item == kSilverKey) {
    kit::setFrame(kDoorLayer, areaWord(kDoorOpen) ? 0 : 1);
    okay();
  } else {
    wrongKey();
  }
  return 0;
}

int32_t sayItWontMove() {
  kit::say(kWontMove);
  return 0;
}

// The scene's own routines, then Harry's 26 (one per item), then the door's.
enum Routine : int32_t { kTalkRoutine, kWontMoveRoutine, kOwnRoutines };
constexpr int32_t kFirstHarryRoutine = kOwnRoutines;
constexpr int32_t kFirstDoorRoutine = kOwnRoutines + scene::kItemCount;
constexpr auto kRoutines =
    kit::withItemSteps<turnKey>(kit::withItemSteps<giveToHarry>({kit::step<talkToHarry>, kit::step<sayItWontMove>}));

void walkTo(kit::Point to) { kit::give(script().hero, actors::CmdProgram, {1, actors::CmdWalkTo, to.x, to.y}); }

// Up to the ladder's foot and on up it; with the door shut the walk ends before it.
void climb() {
  kit::give(script().hero, actors::CmdProgram,
            {2, actors::CmdWalkTo, kLadderFoot.x, kLadderFoot.y, actors::CmdStepToward, kLadderFoot.x, 0});
}

int32_t handOnDoor() {
  if (areaWord(kDoorOpen)) {
    walkTo(beyond() ? kOnTheDoorstep : kOnTheLanding);  // through it
  } else if (beyond()) {
    kit::say(kWontMove);
  } else {
    kit::walkUp(kBeforeTheDoor, kWontMoveRoutine);
  }
  return 0;
}

int32_t itemOnDoor(int32_t x, int32_t y, int32_t item) {
  if (!key(item)) return cantDoItem(x, y, item);
  kit::walkUp(beyond() ? kBehindTheDoor : kBeforeTheDoor, kFirstDoorRoutine + item - 1);
  return 0;
}

int32_t handOnLadder() {
  if (beyond() || areaWord(kDoorOpen)) climb();
  else kit::walkUp(kBeforeTheDoor, kWontMoveRoutine);
  return 0;
}

const kit::Hotspot kHotspots[] = {
    {kit::layer(kPassageLayer), kit::say<kPassageLook>},
    {kit::layer(kDoorLayer), kit::say<kDoorLook>, {}, handOnDoor, itemOnDoor},
    {kit::layer(kLadderLayer), kit::say<kLadderLook>, {}, handOnLadder},
    {kit::layer(kDripLayer), kit::say<kDripLook>},
    {kit::layer(kFrontLayer), kit::say<kRocksLook>},
    {kit::character(kHarryCharacter), kit::say<kHarryLook>, kit::walkUp<kBeforeHarry, kTalkRoutine>, {},
     kit::walkUpWithItemStep<kBeforeHarry, kFirstHarryRoutine>},
};

// ---- Start -------------------------------------------------------------------------------------

int32_t newVisit() {
  setGlobalFlag(kBeenUnderThePalace, 1);
  return 0;
}

// Beyond the door (come down the ladder, or restored there) he stands behind its wall.
int32_t begin() {
  if (beyond()) actors::setHeroArea(heroArea(), kBeyond);
  return 0;
}

const kit::Scene kHarrysPassage{
    .id = kSz30,
    .palette = &kPalette,
    .layers = kLayers,
    .characters = kCharacters,
    .hotspots = kHotspots,
    .heroAreas = kHeroAreas,
    .heroGraph = &g_walk,
    .heroBehind = kBefore,
    .entries = kEntries,
    .routines = kRoutines,
    .idles = kIdles,
    .freshEntry = newVisit,
    .started = begin,
};

}  // namespace

void startSz30(scene::ScriptContext& context) { kit::start(context, kHarrysPassage); }

}  // namespace story
