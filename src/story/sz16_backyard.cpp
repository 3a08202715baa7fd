// SZ16.SZN: the palace backyard. The palace's side with a carved balcony over a
// vine trellis at the left, washing lines before the high wall where a pretty maid
// hangs out the linen and strolls along the line now and then, the storeroom's
// low door at the back right. The maid keeps whatever she is given. Climbing the
// trellis to the balcony brings the guards, and the dungeon.
// Exits: the left side (SZ10), the right side (SZ18), the low door (SZ23); the
// trellis, as an event (SZ21).
#include <iterator>

#include "layout/sz16.h"
#include "screens/entry_points.h"
#include "screens/random.h"
#include "story/kit/scene_kit.h"

namespace story {
namespace {

using namespace layout::sz16;

enum Word : int32_t {
  kTalked,    // 1 once the maid has told about the bear
  kPresents,  // how many things she has been given
  kClimbing,  // 1 while Ned climbs the trellis (this visit)
  kWordCount
};
static_assert(wordsFit(kSz16, kWordCount));

// ---- Texts ---------------------------------------------------------------------

KV_SAY(kYardLook, "sz16l01.wav",
       " \nThe back of the palace.  A high\nwall, and nobody about but a\nmaid hanging out the washing.\n ",
       " \nЗадний двор дворца. Высокая\nстена, и никого, кроме\nслужанки с бельём.\n ");
KV_SAY(kBalconyLook, "sz16l02.wav",
       " \nA carved balcony high up on the\nwall, with a vine trellis under\nit.  The Princess's, perhaps?\n ",
       " \nВысоко на стене резной балкон,\nпод ним шпалера с виноградом.\nУж не царевнин ли?\n ");
KV_SAY(kWashingLook, "sz16l03.wav", " \nSheets, shirts and embroidered\ntowels, drying in the sun.\n ",
       " \nПростыни, рубахи да расшитые\nполотенца сохнут на солнце.\n ");
KV_SAY(kDoorLook, "sz16l04.wav", " \nA low door into a storeroom.\nSomething snuffles behind it.\n ",
       " \nНизкая дверь в кладовую.\nЗа ней кто-то сопит.\n ");
KV_SAY(kBarrelLook, "sz16l05.wav", " \nA rain barrel, full to the brim.\n ",
       " \nБочка с дождевой водой,\nполная до краёв.\n ");
KV_SAY(kMaidLook, "sz16l06.wav", " \nA pretty girl.  Very pretty.\n ",
       " \nХорошенькая девушка. Очень\nхорошенькая.\n ");

KV_PAGE(kGreetEn, " \n NED:\n\"Good day, beauty!  Do you work\nin the palace?\"\n ");
KV_PAGE(kGreetRu, " \n НЕД:\n\"Здравствуй, красавица! Ты\nво дворце служишь?\"\n ");
KV_PAGE(kSecretEn,
        " \n GIRL:\n\"Oh, what a handsome stranger!\nI wash the Tsar's linen, and I\nknow all the palace secrets.\n"
        "The Tsar keeps a bear in that\nstoreroom, a big one, the one\nwho eats honey.  Don't go in\n"
        "without a treat for him!\nHee-hee!\"\n ");
KV_PAGE(kSecretRu,
        " \n ДЕВУШКА:\n\"Ой, какой пригожий молодец!\nЯ царское бельё стираю и все\nдворцовые тайны знаю. Вон\n"
        "в той кладовой царь медведя\nдержит, большого, того, что\nмёд ест. Без гостинца к нему\n"
        "не ходи! Хи-хи!\"\n ");
KV_SPEECH(kFirstTalk, "sz16s01.wav", kGreetEn, kGreetRu, kSecretEn, kSecretRu);
KV_SAY(kGiggle, "sz16s02.wav", " \n GIRL:\n\"Hee-hee!  Go on with you!\"\n ",
       " \n ДЕВУШКА:\n\"Хи-хи! Да ну тебя!\"\n ");
KV_SAY(kPresent, "sz16s03.wav", " \n GIRL:\n\"Oh, a present for me?  How\nsweet!\"\n ",
       " \n ДЕВУШКА:\n\"Ой, это мне подарочек? Какая\nпрелесть!\"\n ");

KV_PAGE(kClimbEn, " \nNed climbs the trellis...\n ");
KV_PAGE(kClimbRu, " \nНед лезет вверх по шпалере...\n ");
KV_PAGE(kGuardsEn, " \n GUARDS:\n\"A thief at the Princess's\nbalcony!  To the dungeon!\"\n ");
KV_PAGE(kGuardsRu, " \n СТРАЖА:\n\"Вор у царевниного балкона!\nВ темницу его!\"\n ");
KV_SPEECH(kCaught, "sz16s04.wav", kClimbEn, kClimbRu, kGuardsEn, kGuardsRu);

// ---- Layers and the maid ---------------------------------------------------------

// Back to front: the yard, the balcony and trellis, the washing, the low door
// behind the hero and the maid; the barrel in front of them.
enum Layer : int { kYardLayer, kTrellisLayer, kWashingLayer, kDoorLayer, kBarrelLayer, kLayerCount };
const kit::Layer kLayers[] = {{&kYard}, {&kTrellis}, {&kWashing}, {&kDoor}, {&kBarrel}};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = 4;

// She hangs the linen along the line before the wall, between its two ends.
constexpr kit::Point kLineLeft{112, 98}, kLineRight{172, 98};
const kit::Vertex kLineArea[] = {{100, 106, kit::wall}, {100, 92, kit::wall}, {184, 92, kit::wall},
                                 {184, 106, kit::wall}};

enum Character : int { kMaid };
const kit::Character kCharacters[] = {
    {.walk = {&kGIU, &kGIR, &kGID, &kGIL},
     .action = &kGIA,
     .slot = 1,
     .stepDelay = 5,
     .place = kLineRight,
     .facing = 2,
     .set = 8,
     .behind = kBehind,
     .walkArea = kLineArea},
};
// Set 8: frame 0 she smiles at the yard, 1 to 3 she reaches up to the line.
const kit::Idle kIdles[] = {{kit::layer(kWashingLayer), 2, 20, 40}, {kit::character(kMaid), 4, 18, 30}};

actors::ActorStateView maid() { return kit::characterActor(kMaid)->view(); }

// Back to hanging linen at one end of the line (a route ends off the screen).
void standAt(kit::Point at) {
  kit::moveCharacter(kMaid, at.x, at.y);
  const actors::ActorStateView v = maid();
  v.setSpriteSet(8);
  v.setFrame(0);
  v.setStep(0);
  v.setFlags(actors::kFlagStanding | actors::kFlagDepthSorted | 2);
  if (scene::sceneEngineTable().outputSprite) scene::sceneEngineTable().outputSprite(kit::characterActor(kMaid));
}
int32_t atLeftEnd(actors::Actor*, uint32_t, int32_t, uint8_t*) {
  standAt(kLineLeft);
  return actors::kResultDone;
}
int32_t atRightEnd(actors::Actor*, uint32_t, int32_t, uint8_t*) {
  standAt(kLineRight);
  return actors::kResultDone;
}
int32_t setOff(actors::Actor*, uint32_t, int32_t, uint8_t*) { return actors::kResultDone; }

// ---- The trellis, the door -------------------------------------------------------

// The scene routines, by their index in the table below.
enum Routine : int32_t { kTalkRoutine, kGiftRoutine, kClimbRoutine, kDoorRoutine, kSetOff, kCaughtRoutine,
                         kAtLeftEnd, kAtRightEnd };

int32_t toDungeon() { return requestScene(kSz21); }

// At the top of the trellis the guards see him.
int32_t caught() {
  kit::say(kCaught);
  screens::schedule(toDungeon, 1);
  return 0;
}

// Up the trellis: a walk the player cannot stop, through the far side where it
// lets a climber by, to the balcony's foot. It is given a tick after the walk up
// has ended, outside the hero's own commands.
constexpr kit::Spot kTrellisSpot{40, 108, 0};
constexpr kit::Point kBalconyFoot{40, 24};
int32_t climbUp() {
  kit::give(script().hero, actors::CmdProgram,
            {2, actors::CmdStepToward, kBalconyFoot.x, kBalconyFoot.y, actors::CmdCustom, kCaughtRoutine},
            kit::kSequence);
  return 0;
}
int32_t climb() {
  setAreaWord(kClimbing, 1);
  screens::schedule(climbUp, 1);
  return 0;
}
int32_t trellisEdge() { return areaWord(kClimbing) ? 0 : 1; }

// Below the door, where a walk from the left passes under the maid's feet, not
// along them (she would stop him when she stands at her right end).
constexpr kit::Spot kDoorSpot{232, 112, 0};
int32_t intoStoreroom() { return requestScene(kSz23); }

// ---- The maid ---------------------------------------------------------------------

int32_t talkToMaid() {
  if (areaWord(kTalked) == 0) {
    setAreaWord(kTalked, 1);
    kit::say(kFirstTalk);
  } else {
    kit::say(kGiggle);
  }
  return 0;
}

// She keeps whatever she is given.
int32_t takePresent() {
  const int32_t item = kit::pendingItem();
  if (item < 1 || item > scene::kItemCount || !script().services->has(item)) return 0;
  script().services->take(item);
  setAreaWord(kPresents, areaWord(kPresents) + 1);
  kit::say(kPresent);
  return 0;
}

const scene::SceneRoutine kRoutines[] = {
    kit::step<talkToMaid>, kit::step<takePresent>, kit::step<climb>, kit::step<intoStoreroom>,
    setOff,                kit::step<caught>,      atLeftEnd,        atRightEnd,
};
static_assert(std::size(kRoutines) == kAtRightEnd + 1);

// Ned walks up to her left, where she is now, and faces her.
kit::Spot besideMaid() {
  const int32_t x = (maid().x() - 28) / 4 * 4;
  return kit::Spot{x < 8 ? 8 : x, 106, 2};
}
int32_t walkUpToMaid() {
  kit::walkUp(besideMaid(), kTalkRoutine);
  return 0;
}
int32_t walkUpWithPresent(int32_t, int32_t, int32_t item) {
  kit::setPendingItem(item);
  kit::walkUp(besideMaid(), kGiftRoutine);
  return 0;
}

const kit::Hotspot kHotspots[] = {
    {kit::layer(kYardLayer), kit::say<kYardLook>},
    {kit::layer(kTrellisLayer), kit::say<kBalconyLook>, {}, kit::walkUp<kTrellisSpot, kClimbRoutine>},
    {kit::layer(kWashingLayer), kit::say<kWashingLook>},
    {kit::layer(kDoorLayer), kit::say<kDoorLook>, {}, kit::walkUp<kDoorSpot, kDoorRoutine>},
    {kit::layer(kBarrelLayer), kit::say<kBarrelLook>},
    {kit::character(kMaid), kit::say<kMaidLook>, walkUpToMaid, rebuff, walkUpWithPresent},
};

// ---- Her stroll ---------------------------------------------------------------------

const int32_t kToRight[] = {7, 0, 7, kSetOff, kAtRightEnd, 2, kLineLeft.x, kLineLeft.y, kLineRight.x, kLineRight.y};
const int32_t kToLeft[] = {7, 0, 7, kSetOff, kAtLeftEnd, 2, kLineRight.x, kLineRight.y, kLineLeft.x, kLineLeft.y};

// Every 300 to 600 ticks she moves to the other end of the line, unless she is
// busy (a walk under way).
int32_t stroll() {
  const actors::ActorStateView v = maid();
  if (v.depth() == 0) kit::route(kit::characterActor(kMaid), v.x() >= kLineRight.x ? kToLeft : kToRight);
  screens::schedule(stroll, 300 + screens::random(300));
  return 0;
}
int32_t startStroll(int32_t) {
  screens::schedule(stroll, 300 + screens::random(300));
  return 0;
}

// ---- The hero ----------------------------------------------------------------------

const kit::Vertex kYardArea[] = {
    {-16, 176, kit::exitTo<kSz10>},  // left side: round to the palace square
    {-16, 104, kit::wall},           // far side, under the palace wall
    {32, 104, trellisEdge},          // the trellis: only a climber passes
    {64, 104, kit::wall},
    {216, 104, kit::exitTo<kSz23>},  // the storeroom's low door
    {248, 104, kit::wall},
    {304, 104, kit::exitTo<kSz18>},  // right side: on to the palace court
    {304, 176, kit::wall},           // near side
};
const kit::WalkArea kHeroAreas[] = {kYardArea};

const kit::Entry kEntries[] = {
    {kSz10, 0, 140, 2},      // from the square, at the left
    {kSz18, 288, 140, 6},    // from the court, at the right
    {kSz23, 232, 112, 4},    // out of the storeroom
    {kit::kAnywhere, 0, 140, 2},
};

int32_t newVisit() {
  setAreaWord(kClimbing, 0);
  return 0;
}

const kit::Scene kBackyard{
    .id = kSz16,
    .palette = &kPalette,
    .layers = kLayers,
    .characters = kCharacters,
    .hotspots = kHotspots,
    .heroAreas = kHeroAreas,
    .heroPathSearch = true,
    .heroBehind = kBehind,
    .entries = kEntries,
    .routines = kRoutines,
    .idles = kIdles,
    .init = {startStroll},
    .freshEntry = newVisit,
};

}  // namespace

void startSz16(scene::ScriptContext& context) { kit::start(context, kBackyard); }

}  // namespace story
