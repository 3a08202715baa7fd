// SZ27.SZN: the clerk's office, the Tsar's chancellery. The clerk writes at his desk
// heaped with scrolls and lets nobody by without a fee worth his while: time is
// gold, he says, and the pot of gold is the one fee he takes; then he sends the
// hero on to the Tsar's hall. The deacon who brought the hero stands by; a guard
// with a halberd keeps the tall door to the Tsar at the right, and whoever walks
// into it without the clerk's leave is written down for the whip. The door at the
// left goes back to the suitors' hall.
#include <iterator>

#include "layout/sz27.h"
#include "screens/entry_points.h"
#include "story/defaults.h"
#include "story/kit/scene_kit.h"

namespace story {
namespace {

using namespace layout::sz27;

enum Word : int32_t {
  kTalkedToClerk,   // 1 after the first talk with the clerk
  kPermission,      // 1 once the clerk has had the gold; the Tsar's door stands open (its frame)
  kTalkedToDeacon,
  kTalkedToGuard,
  kEdict,           // 1 while he is taken off for forcing the door (this visit)
  kSpare5,
  kSpare6,
  kWordCount
};
static_assert(wordsFit(kSz27, kWordCount));

constexpr int32_t kGold = 4, kFirstKey = 18, kLastKey = 22;

// ---- Texts -------------------------------------------------------------------

KV_SAY(kOfficeLook, "sz27l01.wav", " \nThe Tsar's chancellery.  Here\nevery paper has its price.\n ",
       " \nЦарская приказная изба. Здесь\nу каждой бумаги своя цена.\n ");
KV_SAY(kDeskLook, "sz27l02.wav", " \nA desk heaped with scrolls and\nseals, and an inkpot for the\nclerk's goose quill.\n ",
       " \nСтол, заваленный свитками\nи печатями, да чернильница\nдля гусиного пера.\n ");
KV_SAY(kDoorLook, "sz27l03.wav", " \nThe door to the Tsar's hall.\n ", " \nДверь в царскую палату.\n ");
KV_SAY(kNoLeave, "sz27s01.wav", " \n GUARD:\n\"Nobody sees the Tsar\nwithout the clerk's leave!\"\n ",
       " \n СТРАЖНИК:\n\"Без дозволения дьяка\nк царю никого не пускаем!\"\n ");
KV_SAY(kFloorLook, "sz27l04.wav", " \nA carpet from over the sea,\nworn thin by petitioners.\n ",
       " \nЗаморский ковёр, до дыр\nпротёртый просителями.\n ");
KV_SAY(kClerkLook, "sz27l05.wav", " \nA clerk scratching away with\na goose quill.  He never looks\nup.\n ",
       " \nДьяк скрипит гусиным пером\nи никогда не поднимает глаз.\n ");
KV_SAY(kTimeIsGold, "sz27s02.wav", " \n CLERK:\n\"Time is gold, young man.\nTime is gold!\"\n ",
       " \n ДЬЯК:\n\"Время - золото, молодец.\nВремя - золото!\"\n ");
KV_SAY(kTimeIsGoldAgain, "sz27s03.wav", " \n CLERK:\n\"Time is gold!\"\n ", " \n ДЬЯК:\n\"Время - золото!\"\n ");
KV_SAY(kJustTheThing, "sz27s04.wav",
       " \n CLERK:\n\"That's just the thing!\nGold doesn't talk, but\nit can work magic!  Go\nto the Tsar's hall and\n"
       "quickly now!\"\n ",
       " \n ДЬЯК:\n\"Вот это дело! Золото\nне говорит, зато творит\nчудеса! Ступай в царскую\nпалату, да поживее!\"\n ");
KV_SAY(kNoPayment, "sz27s05.wav", " \n CLERK:\n\"You are not going to give me\na reasonable payment, I see.\"\n ",
       " \n ДЬЯК:\n\"Вижу, достойной платы\nот тебя не дождёшься.\"\n ");
KV_SAY(kEdictPage, "sz27s06.wav", " \n CLERK:\n\"Write it down: for forcing\nthe Tsar's door, the whip!\"\n ",
       " \n ДЬЯК:\n\"Так и запишем: ломился\nв царскую дверь - плетей ему!\"\n ");
KV_SAY(kDeaconLook, "sz27l06.wav", " \nThe deacon who brought Ned\nhere, his fat book under his\narm.\n ",
       " \nДьякон, что привёл сюда Неда,\nс толстой книгой под мышкой.\n ");
KV_SAY(kDeaconTalk, "sz27s07.wav", " \n DEACON:\n\"I have done my part, my son.\nNow it is up to the clerk.\"\n ",
       " \n ДЬЯКОН:\n\"Своё я сделал, сын мой.\nТеперь дело за дьяком.\"\n ");
KV_SAY(kDeaconRefuses, "sz27s08.wav", " \n DEACON:\n\"I don't need it.\"\n ", " \n ДЬЯКОН:\n\"Мне это не нужно.\"\n ");
KV_SAY(kGuardLook, "sz27l07.wav", " \nA guard with a halberd before\nthe Tsar's door.\n ",
       " \nСтражник с бердышом\nу царской двери.\n ");
KV_SAY(kKeepIt, "sz27s09.wav", " \n GUARD:\n\"Keep it!\"\n ", " \n СТРАЖНИК:\n\"Оставь себе!\"\n ");

// ---- Layers --------------------------------------------------------------------

enum Layer : int { kRoomLayer, kDeskLayer, kDoorLayer, kCarpetLayer, kLayerCount };
const kit::Layer kLayers[] = {
    {&kRoom},
    {&kDesk},
    {.picture = &kDoor, .frameWord = kPermission},
    {&kCarpet},
};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = kLayerCount;  // the hero, the deacon and the guard stand before every layer

// ---- The clerk, the deacon and the guard -------------------------------------------

enum Character : int { kClerk, kDeacon, kGuard };
const kit::Character kCharacters[] = {
    // the clerk sits behind his desk: drawn after the room, before the desk
    {.action = &kCLA, .slot = 1, .stepDelay = 10, .place = {120, 56}, .set = 8, .behind = 1},
    {.action = &kDCA, .slot = 2, .stepDelay = 8, .place = {40, 104}, .set = 8, .behind = kBehind},
    {.action = &kGWA, .slot = 3, .stepDelay = 8, .place = {256, 92}, .set = 8, .behind = kBehind},
};
const kit::Idle kIdles[] = {
    {kit::character(kClerk), 4, 10, 0},      // writes, on and on
    {kit::character(kDeacon), 2, 60, 120},   // reads a line in his book
    {kit::character(kGuard), 2, 100, 200},   // shifts his weight
};

bool isKey(int32_t item) { return item >= kFirstKey && item <= kLastKey; }

// ---- The way on -----------------------------------------------------------------

int32_t toTsar() { return requestScene(kSz29); }
int32_t toPunishment() { return requestScene(kSz16a); }

// Walking into the Tsar's door: through it with the clerk's leave; without it,
// the clerk writes him down for the whip.
int32_t innerDoorEdge() {
  if (areaWord(kPermission)) return kit::exitTo<kSz29>();
  if (areaWord(kEdict)) return 1;
  setAreaWord(kEdict, 1);
  kit::hold(script().hero);
  kit::say(kEdictPage);
  screens::schedule(toPunishment, 1);
  return 1;
}

// At the door, by hand: through it with leave; without, the guard bars the way.
int32_t atDoor() {
  if (areaWord(kPermission)) return toTsar();
  kit::say(kNoLeave);
  return 0;
}

// ---- Handlers -------------------------------------------------------------------

int32_t talkToClerk() {
  kit::say(areaWord(kTalkedToClerk) ? kTimeIsGoldAgain : kTimeIsGold);
  setAreaWord(kTalkedToClerk, 1);
  return 0;
}

// Before the clerk: the gold buys his leave and the way to the Tsar; anything else
// is no fee at all.
int32_t giveToClerk(int32_t item) {
  if (item != kGold || areaWord(kPermission)) {
    kit::say(kNoPayment);
    return 0;
  }
  script().services->take(kGold);
  kit::setFrame(kDoorLayer, 1);
  setAreaWord(kPermission, 1);
  kit::say(kJustTheThing);
  screens::schedule(toTsar, 2);
  return 0;
}

int32_t talkToDeacon() {
  setAreaWord(kTalkedToDeacon, 1);
  kit::say(kDeaconTalk);
  return 0;
}

int32_t talkToGuard() {
  setAreaWord(kTalkedToGuard, 1);
  return threat();
}

enum Step : int { kDoorStep, kClerkTalkStep, kFirstClerkItemStep };
constexpr auto kRoutines = kit::withItemSteps<giveToClerk>({kit::step<atDoor>, kit::step<talkToClerk>});

constexpr kit::Spot kDoorSpot{276, 136, 2}, kClerkSpot{132, 116, 0};

// Keys get the wrong-key answer at once, everywhere; other items as the row says.
int32_t keysOrCant(int32_t x, int32_t y, int32_t item) {
  return isKey(item) ? wrongKeyItem(x, y, item) : cantDoItem(x, y, item);
}
int32_t itemToClerk(int32_t x, int32_t y, int32_t item) {
  if (isKey(item)) return wrongKeyItem(x, y, item);
  return kit::walkUpWithItemStep<kClerkSpot, kFirstClerkItemStep>(x, y, item);
}
int32_t itemToDeacon(int32_t x, int32_t y, int32_t item) {
  if (isKey(item)) return wrongKeyItem(x, y, item);
  kit::say(kDeaconRefuses);
  return 0;
}
int32_t itemToGuard(int32_t x, int32_t y, int32_t item) {
  if (isKey(item)) return wrongKeyItem(x, y, item);
  kit::say(kKeepIt);
  return 0;
}

const kit::Hotspot kHotspots[] = {
    {kit::layer(kRoomLayer), kit::say<kOfficeLook>, {}, {}, keysOrCant},
    {kit::layer(kDeskLayer), kit::say<kDeskLook>, {}, {}, keysOrCant},
    {kit::layer(kDoorLayer), kit::say<kDoorLook>, {}, kit::walkUp<kDoorSpot, kDoorStep>, keysOrCant},
    {kit::layer(kCarpetLayer), kit::say<kFloorLook>, {}, {}, keysOrCant},
    {kit::character(kClerk), kit::say<kClerkLook>, kit::walkUp<kClerkSpot, kClerkTalkStep>, {}, itemToClerk},
    {kit::character(kDeacon), kit::say<kDeaconLook>, talkToDeacon, {}, itemToDeacon},
    {kit::character(kGuard), kit::say<kGuardLook>, talkToGuard, threat, itemToGuard},
};

// ---- The hero -----------------------------------------------------------------------

const kit::Vertex kFloor[] = {
    {-16, 176, kit::exitTo<kSz26>},   // left: the door to the suitors' hall
    {-16, 104, kit::wall},            // the far side: the stove, the desk, the cabinet
    {304, 104, kit::wall},            // the right side, behind the guard
    {304, 120, innerDoorEdge},        // the Tsar's door
    {304, 160, kit::wall},            // the right side, nearer
    {304, 176, kit::wall},            // the near side
};
const kit::WalkArea kHeroAreas[] = {kFloor};

const kit::Entry kEntries[] = {
    {kSz26, 0, 140, 2},     // led in by the deacon from the suitors' hall
    {kSz29, 276, 136, 6},   // back out of the Tsar's hall
    {kit::kAnywhere, 0, 140, 2},
};

int32_t newVisit() {
  setAreaWord(kEdict, 0);
  return 0;
}

// An edict a saved game caught half-way is carried out after the restore.
int32_t begin() {
  if (areaWord(kEdict)) screens::schedule(toPunishment, 1);
  return 0;
}

const kit::Scene kOffice{
    .id = kSz27,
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
    .freshEntry = newVisit,
    .started = begin,
};

}  // namespace

void startSz27(scene::ScriptContext& context) { kit::start(context, kOffice); }

}  // namespace story
