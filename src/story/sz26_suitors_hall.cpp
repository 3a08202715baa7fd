// SZ26.SZN: the suitors' hall. A long painted hall where suitors from foreign lands
// wait on a bench at the left for their turn with the Tsar: a turbaned sultan, a
// knight in armour and a dandy chewing gum. At the back in the middle the inner
// door to the office, kept by a deacon in a black cassock with a fat book under
// his arm: nobody gets past him without a convincing reason (money or gold), and
// then he leads the hero through it himself. The side doors go back to the wings.
#include <iterator>

#include "layout/sz26.h"
#include "story/kit/item_steps.h"
#include "story/kit/scene_kit.h"

namespace story {
namespace {

using namespace layout::sz26;

// ---- SceneArea words ---------------------------------------------------------

enum Word : int32_t {
  kGumGiven,      // 1 once the dandy has given the chewing gum
  kDeaconPaid,    // 1 once the deacon has had his fee (he is in the office then)
  kDeaconTalked,  // 1 after the first talk to the deacon
  kKerchiefShown, // 1 after the deacon has seen the kerchief
  kLeading,       // 1 while the deacon leads the hero to the office (this visit)
  kGuestLine,     // which of the guests answers the next talk
  kSpare6,
  kSpare7,
  kSpare8,
  kWordCount
};
static_assert(wordsFit(kSz26, kWordCount));

constexpr int32_t kKerchiefItem = 1, kGoldItem = 4, kGumItem = 14, kMoneyItem = 24;
constexpr int32_t kFirstKey = 18, kLastKey = 22;

// ---- Texts -------------------------------------------------------------------

KV_SAY(kHallLook, "sz26l01.wav", " \nA long hall with painted\nvaults, where suitors wait for\nthe Tsar to receive them.\n ",
       " \nДлинный зал с расписными\nсводами: тут женихи ждут,\nкогда их примет царь.\n ");
KV_SAY(kDoorLook, "sz26l02.wav", " \nThe door to the Tsar's office.\n ", " \nДверь в царскую приказную.\n ");
KV_SAY(kBenchLook, "sz26l03.wav", " \nA carved bench.  Nobody sits\non it: the line is over there.\n ",
       " \nРезная скамья. На ней никто\nне сидит: очередь - вон там.\n ");
KV_SAY(kGuestsLook, "sz26l04.wav", " \nSuitors from every land, all\nwaiting for the Princess.\n ",
       " \nЖенихи со всех концов света,\nи все ждут царевну.\n ");
KV_SAY(kGum, "sz26s01.wav",
       " \n DANDY:\n\"Vait in ze line, mister.\nHere, chewing gum: it helps\nze waiting.\"\n ",
       " \n ЩЁГОЛЬ:\n\"Стафайте в отшередь, мистер.\nФот, жефательный резинка:\nон помогайт ждать.\"\n ");
KV_SAY(kSultan, "sz26s02.wav", " \n SULTAN:\n\"Three moons I sit on this\nbench.  My camels grow old.\"\n ",
       " \n СУЛТАН:\n\"Три луны сижу на этой\nскамье. Мои верблюды\nсостарились.\"\n ");
KV_SAY(kKnight, "sz26s03.wav", " \n KNIGHT:\n\"I have waited so long that\nmy armour has rusted.\"\n ",
       " \n РЫЦАРЬ:\n\"Я жду так долго, что мои\nлаты заржавели.\"\n ");
KV_SAY(kDandy, "sz26s04.wav", " \n DANDY:\n\"Chew, mister, chew.  Ze time\nflies.\"\n ",
       " \n ЩЁГОЛЬ:\n\"Жуйте, мистер, жуйте.\nФремя летит.\"\n ");
KV_SAY(kNoThanks, "sz26s05.wav", " \nNo, thank you.\n ", " \nНет, спасибо.\n ");

KV_SAY(kDeaconLook, "sz26l05.wav", " \nA deacon in a black cassock,\nwith a fat book under his arm.\n ",
       " \nДьякон в чёрной рясе,\nпод мышкой толстая книга.\n ");
KV_SAY(kDeaconFirst, "sz26s06.wav",
       " \n DEACON:\n\"The Tsar's office is busy.\nNobody goes in there without\na very\nconvincing reason.  Silver\n"
       "convinces me, my son.  Save\nyour gold for the office.\"\n ",
       " \n ДЬЯКОН:\n\"В приказной недосуг. Туда\nникого не пускают без очень\nвеской причины. Меня,\n"
       "сын мой, серебро убеждает.\nА золото побереги\nдля приказной.\"\n ");
KV_SAY(kDeaconLater, "sz26s07.wav", " \n DEACON:\n\"Busy, busy.  Wait your turn.\"\n ",
       " \n ДЬЯКОН:\n\"Недосуг, недосуг. Жди\nсвоей очереди.\"\n ");
KV_SAY(kPaid, "sz26s08.wav",
       " \n DEACON:\n\"Now that is\na very\nconvincing reason.\nFollow me, young man.\"\n ",
       " \n ДЬЯКОН:\n\"Вот это\nочень\nвеская причина.\nСтупай за мной, молодец.\"\n ");
KV_SAY(kKerchief, "sz26s09.wav",
       " \nThe deacon looks at the\nembroidery and crosses himself.\n \n DEACON:\n\"The Princess's own hand...\nShe was christened in the\ncathedral, and what is written\nin its book is known to God\nand the priest.\"\n ",
       " \nДьякон смотрит на вышивку\nи крестится.\n \n ДЬЯКОН:\n\"Царевнина рука... Её\nкрестили в соборе,\nа что записано в его книге,\nто ведомо Богу да попу.\"\n ");
KV_SAY(kKerchiefAgain, "sz26s10.wav", " \n DEACON:\n\"I have told you all I may.\"\n ",
       " \n ДЬЯКОН:\n\"Я сказал всё, что мог.\"\n ");
KV_SAY(kRefused, "sz26s11.wav",
       " \n DEACON:\n\"You are not going to give me\na reasonable payment, I see.\"\n ",
       " \n ДЬЯКОН:\n\"Видно, не дождаться мне\nот тебя достойной платы.\"\n ");
KV_SAY(kWaitYourTurn, "sz26s12.wav", " \n DEACON:\n\"Wait your turn like\neverybody else!\"\n ",
       " \n ДЬЯКОН:\n\"Жди своей очереди,\nкак все!\"\n ");

// ---- Layers --------------------------------------------------------------------

enum Layer : int { kHallLayer, kDoorLayer, kBenchLayer, kLayerCount };
const kit::Layer kLayers[] = {{&kHall}, {&kDoor}, {&kBench}};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = kBenchLayer;  // the hero and the people walk behind the front bench

// ---- The guests and the deacon -------------------------------------------------

enum Character : int { kGuests, kDeacon };
constexpr kit::Point kParked{360, 260};
// The deacon's own floor: before the inner door and through it.
const kit::Vertex kDeaconArea[] = {
    {100, 140, kit::wall}, {100, 80, kit::wall}, {260, 80, kit::wall}, {260, 140, kit::wall},
};
const kit::Character kCharacters[] = {
    {.action = &kGUA, .slot = 1, .stepDelay = 8, .place = {8, 64}, .set = 8, .behind = kBehind},
    {.walk = {&kDCU, &kDCR, &kDCD, &kDCL},
     .action = &kDCA,
     .slot = 2,
     .stepDelay = 5,
     .place = {180, 106},
     .set = 8,
     .behind = kBehind,
     .walkArea = kDeaconArea},
};
const kit::Idle kIdles[] = {
    {kit::character(kGuests), 5, 20, 60},    // the dandy chews, the knight shifts, the sultan strokes his beard
    {kit::character(kDeacon), 3, 60, 120},   // he turns the pages of his book
};

// ---- The lead through the inner door ------------------------------------------------

enum Routine : int32_t { kGuestsStep, kDoorStep, kDeaconTalkStep, kDeaconSetsOff, kDeaconGone, kIntoOffice,
                         kOwnRoutines };
// From his place beside the door, along the wall to the door and through it
// (level, progress, n, start, end, waypoints).
const int32_t kThroughTheDoor[] = {kit::kSequence, 0, 7, kDeaconSetsOff, kDeaconGone, 2, 140, 106, 140, 90};
constexpr kit::Spot kDoorSpot{148, 112, 0}, kGuestsSpot{56, 124, 6}, kDeaconSpot{212, 116, 6};

int32_t deaconSetsOff(actors::Actor*, uint32_t, int32_t, uint8_t*) { return actors::kResultDone; }

// Once he is through, the hero follows him: a walk the player cannot stop.
void heroFollows() {
  kit::give(script().hero, actors::CmdProgram,
            {3, actors::CmdWalkTo, kDoorSpot.x, kDoorSpot.y, actors::CmdTurn, kDoorSpot.facing, actors::CmdCustom,
             kIntoOffice},
            kit::kSequence);
}
int32_t deaconGone(actors::Actor*, uint32_t, int32_t, uint8_t*) {
  kit::moveCharacter(kDeacon, kParked.x, kParked.y);
  heroFollows();
  return actors::kResultDone;
}
int32_t intoOffice() { return requestScene(kSz27); }

// The fee taken: the door opens and the deacon goes first.
void lead() {
  setAreaWord(kLeading, 1);
  kit::setFrame(kDoorLayer, 1);
  kit::hold(script().hero);
  kit::route(kit::characterActor(kDeacon), kThroughTheDoor, kit::kSequence);
}

// ---- Handlers -------------------------------------------------------------------

bool key(int32_t item) { return item >= kFirstKey && item <= kLastKey; }

// Every row of the hall answers a key with the wrong-key line, anything else Can't.
int32_t keyOrCant(int32_t x, int32_t y, int32_t item) {
  return key(item) ? wrongKeyItem(x, y, item) : cantDoItem(x, y, item);
}

int32_t useDoor() {
  if (areaWord(kDeaconPaid)) return requestScene(kSz27);
  kit::say(kWaitYourTurn);
  return 0;
}

// The inner door in the far side: the deacon's line until he is paid, then the office.
int32_t innerDoorEdge() {
  if (areaWord(kDeaconPaid)) return kit::exitTo<kSz27>();
  kit::say(kWaitYourTurn);
  return 1;
}

// The first talk: the dandy's gum; then each of the three in turn.
int32_t talkToGuests() {
  if (areaWord(kGumGiven) == 0) {
    setAreaWord(kGumGiven, 1);
    script().services->give(kGumItem);
    kit::say(kGum);
    return 0;
  }
  const int32_t i = areaWord(kGuestLine);
  kit::say(i == 0 ? kSultan : i == 1 ? kKnight : kDandy);
  setAreaWord(kGuestLine, (i + 1) % 3);
  return 0;
}

int32_t offerToGuests(int32_t x, int32_t y, int32_t item) {
  if (key(item)) return wrongKeyItem(x, y, item);
  kit::say(kNoThanks);
  return 0;
}

int32_t talkToDeacon() {
  kit::say(areaWord(kDeaconTalked) ? kDeaconLater : kDeaconFirst);
  setAreaWord(kDeaconTalked, 1);
  return 0;
}

// At his side with an item: money or gold is his fee, the kerchief he knows,
// anything else is no payment at all.
int32_t offerToDeacon(int32_t item) {
  if (areaWord(kDeaconPaid)) return 0;
  if (item == kMoneyItem || item == kGoldItem) {
    script().services->take(item);
    setAreaWord(kDeaconPaid, 1);
    kit::say(kPaid);
    lead();
  } else if (item == kKerchiefItem) {
    kit::say(areaWord(kKerchiefShown) ? kKerchiefAgain : kKerchief);
    setAreaWord(kKerchiefShown, 1);
  } else {
    kit::say(kRefused);
  }
  return 0;
}

int32_t giveToDeacon(int32_t x, int32_t y, int32_t item) {
  if (key(item)) return wrongKeyItem(x, y, item);
  return kit::walkUpWithItemStep<kDeaconSpot, kOwnRoutines>(x, y, item);
}

constexpr auto kRoutines = kit::withItemSteps<offerToDeacon>({
    kit::step<talkToGuests>,
    kit::step<useDoor>,
    kit::step<talkToDeacon>,
    deaconSetsOff,
    deaconGone,
    kit::step<intoOffice>,
});

const kit::Hotspot kHotspots[] = {
    {kit::layer(kHallLayer), kit::say<kHallLook>, {}, {}, keyOrCant},
    {kit::layer(kDoorLayer), kit::say<kDoorLook>, {}, kit::walkUp<kDoorSpot, kDoorStep>, keyOrCant},
    {kit::layer(kBenchLayer), kit::say<kBenchLook>, {}, {}, keyOrCant},
    {kit::character(kGuests), kit::say<kGuestsLook>, kit::walkUp<kGuestsSpot, kGuestsStep>, {}, offerToGuests},
    {kit::character(kDeacon), kit::say<kDeaconLook>, kit::walkUp<kDeaconSpot, kDeaconTalkStep>, {}, giveToDeacon},
};

// ---- The hero -----------------------------------------------------------------------
// The floor of the hall; the far side steps round the guests' bench at the left.

const kit::Vertex kFloor[] = {
    {-16, 176, kit::exitTo<kSz17>},  // left: the door to the left wing
    {-16, 118, kit::wall},           // before the guests
    {100, 118, kit::wall},
    {100, 104, kit::wall},           // the back wall
    {132, 104, innerDoorEdge},       // the inner door to the office
    {164, 104, kit::wall},
    {304, 104, kit::exitTo<kSz18>},  // right: the door to the other wing
    {304, 176, kit::wall},           // the near side
};
const kit::WalkArea kHeroAreas[] = {kFloor};
const kit::Point kCorners[] = {{104, 122}};

const kit::Entry kEntries[] = {
    {kSz17, 0, 140, 2},
    {kSz18, 288, 140, 6},
    {kSz27, 148, 112, 4},
    {kit::kAnywhere, 0, 140, 2},
};

// A fresh visit: once paid, the deacon is in the office, not here.
int32_t newVisit() {
  setAreaWord(kLeading, 0);
  if (areaWord(kDeaconPaid)) kit::moveCharacter(kDeacon, kParked.x, kParked.y);
  return 0;
}

// A lead a saved game caught half-way goes on: the deacon is through, the hero follows.
int32_t begin() {
  if (areaWord(kLeading) == 0) return 0;
  kit::setFrame(kDoorLayer, 1);
  kit::moveCharacter(kDeacon, kParked.x, kParked.y);
  heroFollows();
  return 0;
}

const kit::Scene kSuitorsHall{
    .id = kSz26,
    .palette = &kPalette,
    .layers = kLayers,
    .characters = kCharacters,
    .hotspots = kHotspots,
    .heroAreas = kHeroAreas,
    .heroPathSearch = true,
    .heroWaypoints = kCorners,
    .heroBehind = kBehind,
    .entries = kEntries,
    .routines = kRoutines,
    .idles = kIdles,
    .freshEntry = newVisit,
    .started = begin,
};

}  // namespace

void startSz26(scene::ScriptContext& context) { kit::start(context, kSuitorsHall); }

}  // namespace story
