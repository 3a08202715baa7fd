// SZ04.SZN: the side street, a dead-end lane off the market. The old woman on her
// bench by the yard gate trades the secret way underground (and a silver key) for
// a passport; a man with a wriggling bag comes by now and then and swaps the bag
// for anything at all (a cat jumps out of it and up onto the rampart); the barn's
// padlocked door gives way to the knife, which breaks. The town's rampart on the
// left carries the path from the town gate, which ends here in a drop: a hero who
// comes that way cannot climb back. Exits: the left side to the market place
// (SZ03), the barn door to the barn (SZ08) once forced.
#include <iterator>

#include "layout/sz04.h"
#include "story/kit/scene_kit.h"
#include "story/town_pages.h"

namespace story {
namespace {

using namespace layout::sz04;

// ---- SceneArea words ---------------------------------------------------------

enum Word : int32_t {
  kTalked,          // 1 once the old woman has made her request
  kPassportGiven,   // 1 once she has the passport (and he the silver key)
  kCountdown,       // 8-tick steps before the man with the bag comes; -1 once he set off
  kBagTraded,       // 1 once the bag was traded: he comes no more, the cat sits on the rampart
  kDoorForced,      // the barn door's frame: 0 padlocked, 1 forced ajar
  kBrushOff,        // which of her short answers comes next
  kWordCount
};
static_assert(wordsFit(kSz04, kWordCount));

constexpr int32_t kKnife = 15;
constexpr int32_t kPassport = 9;
constexpr int32_t kSilverKey = 19;
constexpr int32_t kCatFlag = 2;  // the shared flag that says the cat is out of the bag

// ---- Texts -------------------------------------------------------------------

TOWN_SAY(kLaneLook, "sz04l01.wav",
         " \nA dead end.  A grey hut, a big\nbarn, and the town's rampart:\ntoo high to climb back up.\n ",
         " \nТупик. Серая изба, большой\nсарай да городской вал -\nобратно на него не влезешь.\n ");
TOWN_SAY(kBarnLook, "sz04l02.wav", " \nA barn as big as a church,\nand as dark inside, no doubt.\n ",
         " \nСарай размером с церковь.\nВнутри, поди, темень\nкромешная.\n ");
TOWN_SAY(kDoorShutLook, "sz04l03.wav", " \nA plank door with a padlock\nthe size of a turnip.\n ",
         " \nДощатая дверь, а на ней\nзамок величиной с репу.\n ");
TOWN_SAY(kDoorForcedLook, "sz04l04.wav",
         " \nThe door hangs ajar.  The\npadlock still holds on to its\nhasp, for all the good it\ndoes.\n ",
         " \nДверь приоткрыта. Замок\nвсё ещё держится за петлю,\nда толку от него никакого.\n ");
TOWN_SAY(kLocked, "sz04l05.wav",
         " \nIt's locked.  The padlock won't\ngive, but its hasp hangs on\n"
         "old nails: a blade could prise\nthem out.\n ",
         " \nЗаперто. Замок не поддастся,\nа вот петля держится\n"
         "на старых гвоздях: лезвием\nих можно поддеть.\n ");
TOWN_SAY(kKnifeBreaks, "sz04e01.wav", " \nNow you have what you\nwanted, but the knife is\nbroken.\n ",
         " \nЧего хотел, того добился,\nвот только нож сломался.\n ");
TOWN_SAY(kNotWithDoor, "sz04l06.wav", " \nYou can't use it with\nthe door.\n ", " \nДля двери это не годится.\n ");
TOWN_SAY(kFenceLook, "sz04l07.wav",
         " \nSunflowers lean over the\nwattle fence, heavy with\nseeds.  The sparrows know it.\n ",
         " \nПодсолнухи свесились\nчерез плетень, тяжёлые\nот семечек. Воробьи\nоб этом знают.\n ");

TOWN_SAY(kWomanLook, "sz04l08.wav",
         " \nA poor old woman in a red\nkerchief.  Her needles click,\nbut her eyes are on you.\n ",
         " \nБедная старушка в красном\nплатке. Спицы так и мелькают,\nа глаза с тебя не сводит.\n ");

TOWN_PAGE_EN(kAskNedEn, " \n NED:\n\"Good day, granny!  What are\nyou knitting there?\"\n ");
TOWN_PAGE_RU(kAskNedRu, " \n НЕД:\n\"Здравствуй, бабушка! Что\nэто ты вяжешь?\"\n ");
TOWN_PAGE_EN(kAskWomanEn,
             " \n OLD WOMAN:\n\"A stocking, sonny, for the\nwinter.  I see you are a\nstranger, and a sharp one.\n"
             "I know ways under this town\nthat the Tsar's guards never\ndreamed of.  But nothing is\n"
             "free in this kingdom.  The\nwatchmen are after every soul\nwithout papers, and an old\n"
             "woman gets the knout as quick\nas anybody.  So, try and\nget a passport for a very\n"
             "poor old woman, then I will\nshow уou the secret ways.\"\n ");
TOWN_PAGE_RU(kAskWomanRu,
             " \n СТАРУХА:\n\"Чулок, сынок, к зиме. Вижу,\nты нездешний, да смекалистый.\n"
             "Знаю я под этим городом такие\nходы, о каких царская стража\nи не слыхивала. Только даром\n"
             "в нашем царстве ничего\nне бывает. Дозорные хватают\nвсякого, у кого нет бумаг,\n"
             "а старухе кнута достаётся\nне меньше, чем прочим.\nТак что раздобудь-ка пачпорт\n"
             "для бедной старухи - тогда\nи покажу тебе тайные пути.\"\n ");
KV_SPEECH(kRequest, "sz04s01.wav", kAskNedEn, kAskNedRu, kAskWomanEn, kAskWomanRu);

TOWN_SAY(kBrushOff1, "sz04s02.wav", " \n OLD WOMAN:\n\"Don't stand there like a\nfence post.  A passport, I\nsaid!\"\n ",
         " \n СТАРУХА:\n\"Что встал столбом? Пачпорт,\nговорю, неси!\"\n ");
TOWN_SAY(kBrushOff2, "sz04s03.wav", " \n OLD WOMAN:\n\"No passport, no secrets,\nsonny.\"\n ",
         " \n СТАРУХА:\n\"Нет пачпорта - нет и тайн,\nсынок.\"\n ");
TOWN_SAY(kBrushOff3, "sz04s04.wav",
         " \n OLD WOMAN:\n\"My eyes are old, but I can\nstill tell a passport from an\nempty hand.\"\n ",
         " \n СТАРУХА:\n\"Глаза-то у меня старые,\nа пачпорт от пустой руки\nещё отличу.\"\n ");
TOWN_SAY(kReminder1, "sz04s05.wav",
         " \n OLD WOMAN:\n\"Go on, go on!  The old shaft\nin the barn's corner, then the\npath, then the oak door.  What\nis so hard about that?\"\n ",
         " \n СТАРУХА:\n\"Ступай, ступай! Старый\nколодец в углу сарая, потом\nтропа, потом дубовая дверь.\nЧего тут непонятного?\"\n ");
TOWN_SAY(kReminder2, "sz04s06.wav",
         " \n OLD WOMAN:\n\"The silver key opens the oak\ndoor.  The other doors down\nthere I know nothing about.\"\n ",
         " \n СТАРУХА:\n\"Серебряный ключ отпирает\nдубовую дверь. А про другие\nдвери я ничего не знаю.\"\n ");
TOWN_SAY(kReminder3, "sz04s07.wav",
         " \n OLD WOMAN:\n\"Still here?  Young people\nnowadays!  In my time we ran\nto our adventures.\"\n ",
         " \n СТАРУХА:\n\"Ты ещё здесь? Ох, молодёжь!\nВ наше время за приключениями\nбегом бегали.\"\n ");
const kit::Speech* const kBrushOffs[] = {&kBrushOff1, &kBrushOff2, &kBrushOff3};
const kit::Speech* const kReminders[] = {&kReminder1, &kReminder2, &kReminder3};
static_assert(std::size(kBrushOffs) == std::size(kReminders));

TOWN_PAGE_EN(kPassportNedEn, " \n NED:\n\"Here is a passport for you,\ngranny, with the Tsar's own\neagle on it.\"\n ");
TOWN_PAGE_RU(kPassportNedRu, " \n НЕД:\n\"Вот тебе пачпорт, бабушка,\nс самим царским орлом.\"\n ");
TOWN_PAGE_EN(kPassportWomanEn,
             " \n OLD WOMAN:\n\"Well, well!  Now the watchmen\nwon't touch me.  A bargain is\na bargain: take this silver\n"
             "key.  In the corner of that\nbarn there is an old well\nshaft.  Climb down and follow\n"
             "the path under the town till\nyou come to an oak door.  This\nkey opens it.  There are other\n"
             "doors down there, but how to\nopen those, I don't know,\nsonny.\"\n ");
TOWN_PAGE_RU(kPassportWomanRu,
             " \n СТАРУХА:\n\"Ай да молодец! Теперь\nдозорные меня не тронут.\nУговор дороже денег: держи\n"
             "серебряный ключ. В углу того\nсарая есть старый колодец.\nСпустись в него и ступай\n"
             "подземной тропой, покуда\nне упрёшься в дубовую дверь.\nЭтот ключ её отпирает. Есть\n"
             "там и другие двери,\nда как их отпереть - не знаю,\nсынок.\"\n ");
KV_SPEECH(kPassportExchange, "sz04s08.wav", kPassportNedEn, kPassportNedRu, kPassportWomanEn, kPassportWomanRu);

TOWN_SAY(kWomanRefuse, "sz04s09.wav",
         " \n OLD WOMAN:\n\"And what would an old woman\ndo with that?  A passport,\nsonny, a passport!\"\n ",
         " \n СТАРУХА:\n\"И на что мне, старухе,\nтакое? Пачпорт, сынок,\nпачпорт!\"\n ");

TOWN_SAY(kManLook, "sz04l09.wav",
         " \nA man with a bulging bag over\nhis shoulder.  Something in\nthe bag is wriggling.\n ",
         " \nМужик с пузатым мешком\nза плечами. В мешке что-то\nшевелится.\n ");
TOWN_SAY(kManTalk, "sz04s10.wav",
         " \n MAN WITH A BAG:\n\"Fancy what's in my bag,\nmister?  Give me something\nfor it, and it's yours, sight\n"
         "unseen!  Only mind: what I\nget, I keep.\"\n ",
         " \n МУЖИК С МЕШКОМ:\n\"Хочешь знать, что в мешке,\nбарин? Дай мне что-нибудь\nвзамен - и он твой, не глядя!\n"
         "Только, чур, что дал, того\nназад не получишь.\"\n ");
TOWN_PAGE_EN(kTradeManEn, " \n MAN WITH A BAG:\n\"A bargain!  Here's the bag,\nand no money back!\"\n ");
TOWN_PAGE_RU(kTradeManRu, " \n МУЖИК С МЕШКОМ:\n\"По рукам! Держи мешок.\nА назад не возьму!\"\n ");
TOWN_PAGE_EN(kTradeBagEn, " \nNed unties the bag.  Out\njumps a ginger cat!\n ");
TOWN_PAGE_RU(kTradeBagRu, " \nНед развязывает мешок.\nОттуда выскакивает рыжий кот!\n ");
TOWN_PAGE_EN(kTradeCatEn, " \n CAT:\n\"Free at last!  Free at\nlast!\"\n ");
TOWN_PAGE_RU(kTradeCatRu, " \n КОТ:\n\"Наконец-то на воле!\nНаконец-то!\"\n ");
KV_SPEECH(kTrade, "sz04s11.wav", kTradeManEn, kTradeManRu, kTradeBagEn, kTradeBagRu, kTradeCatEn, kTradeCatRu);

TOWN_SAY(kManDone, "sz04s12.wav", " \n MAN WITH A BAG:\n\"One bag, one bargain!\"\n ",
         " \n МУЖИК С МЕШКОМ:\n\"Один мешок - один уговор!\"\n ");

TOWN_SAY(kCatLook, "sz04l10.wav", " \nA cat that walks by itself.\n ", " \nКот, что гуляет сам\nпо себе.\n ");
TOWN_SAY(kCatHisses, "sz04e02.wav", " \nThe cat hisses.\n ", " \nКот шипит.\n ");

// ---- Layers and characters -----------------------------------------------------

// Back to front: the lane (sky, rampart, hut), the barn, its door; the fence with
// the sunflowers stands in front of everyone.
enum Layer : int { kLaneLayer, kBarnLayer, kDoorLayer, kFenceLayer, kLayerCount };
const kit::Layer kLayers[] = {
    {&kLane}, {&kBarn}, {.picture = &kDoor, .frameWord = kDoorForced}, {&kFence},
};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = 3;  // the hero and the people stand before the door, behind the fence

constexpr kit::Point kParked{360, 260};      // off the screen, between visits
constexpr kit::Point kOnRampart{16, 45};      // where the cat sits once it is out
constexpr kit::Point kRampartFoot{22, 142};   // where it runs to before it climbs

// The man with the bag walks on his own in the lane, and beyond its left edge.
const kit::Vertex kBagManArea[] = {
    {-96, 170, kit::wall}, {-96, 100, kit::wall}, {212, 100, kit::wall}, {290, 170, kit::wall},
};

enum Character : int { kBagMan, kOldWoman, kCat };

// His hand-over: the sack held out to the left (frames 0-5) or to the right (6-11).
const int32_t kHandLeft[] = {0, 1, 2, 3, 4, 5};
const int32_t kHandRight[] = {6, 7, 8, 9, 10, 11};
const actors::AnimationRecord kBagManActions[] = {kit::animation(8, kHandLeft), kit::animation(8, kHandRight)};

// The cat's jump: out of the bag, down to the lane, a dash to the rampart, up it.
// Each step moves it by a share of the way to that step's point (the rest of the
// way when the share is 100), so the path needs nothing but where it is now.
struct CatStep {
  int32_t frame;
  kit::Point to;
  int32_t share;  // per cent of the remaining way
};
constexpr CatStep kCatPath[] = {
    {2, {0, 0}, 0},                                          // crouched in the open bag
    {3, {0, 0}, 0},                                          // the leap down (moved by its routine)
    {4, kRampartFoot, 20}, {5, kRampartFoot, 25}, {4, kRampartFoot, 33}, {5, kRampartFoot, 50},
    {4, kRampartFoot, 100},                                  // at the rampart's foot
    {6, {19, 100}, 100},                                     // up the palisade
    {6, {17, 66}, 100},
    {7, kOnRampart, 100},                                    // onto the walkway
    {0, kOnRampart, 100},                                    // and sits
};

void catTo(int step) {
  actors::Actor* cat = kit::characterActor(kCat);
  if (!cat) return;
  const actors::ActorStateView v = cat->view();
  const CatStep& s = kCatPath[step];
  if (step == 1) {
    kit::moveCharacter(kCat, v.x(), v.y() + 20);  // drops to the ground
    return;
  }
  if (s.share == 0) return;
  kit::moveCharacter(kCat, v.x() + (s.to.x - v.x()) * s.share / 100, v.y() + (s.to.y - v.y()) * s.share / 100);
}
template <int K>
int32_t catStep() {
  catTo(K);
  return 0;
}
constexpr int32_t kCatFrames[] = {kCatPath[0].frame, kCatPath[1].frame, kCatPath[2].frame, kCatPath[3].frame,
                                  kCatPath[4].frame, kCatPath[5].frame, kCatPath[6].frame, kCatPath[7].frame,
                                  kCatPath[8].frame, kCatPath[9].frame, kCatPath[10].frame};
constexpr common::Routine kCatCalls[] = {catStep<0>, catStep<1>, catStep<2>, catStep<3>, catStep<4>, catStep<5>,
                                         catStep<6>, catStep<7>, catStep<8>, catStep<9>, catStep<10>};
static_assert(std::size(kCatFrames) == std::size(kCatPath) && std::size(kCatCalls) == std::size(kCatPath));
const actors::AnimationRecord kCatActions[] = {
    {8, int32_t(std::size(kCatPath)), kCatFrames, nullptr, kCatCalls},
};

const kit::Character kCharacters[] = {
    {.walk = {&kBMU, &kBMR, &kBMD, &kBML},
     .action = &kBMA,
     .actions = kBagManActions,
     .slot = 1,
     .stepDelay = 4,
     .place = kParked,
     .facing = 2,
     .flags = actors::kFlagPoseNormal | actors::kFlagDepthSorted,
     .behind = kBehind,
     .walkArea = kBagManArea},
    {.action = &kOWA, .slot = 2, .stepDelay = 8, .place = {114, 105}, .set = 8, .behind = kBehind},
    {.action = &kCTA, .actions = kCatActions, .slot = 3, .stepDelay = 3, .place = kParked, .set = 8,
     .behind = kBehind},
};

// The old woman knits; the cat, once out, flicks its tail.
const kit::Idle kIdles[] = {
    {kit::character(kOldWoman), 4, 30, 60},
    {kit::character(kCat), 2, 50, 100},
};

// ---- The man with the bag's routes ------------------------------------------------

// Scene routines: place him at a route's first point; park him; the cat's jump
// once he has handed the bag over; the old woman's and the door's walk-ups.
int32_t appear(actors::Actor* actor, uint32_t, int32_t, uint8_t*) {
  const actors::ActorStateView v = actor->view();
  kit::moveCharacter(kBagMan, v.x(), v.y());
  return actors::kResultDone;
}
int32_t park(actors::Actor*, uint32_t, int32_t, uint8_t*) {
  kit::moveCharacter(kBagMan, kParked.x, kParked.y);
  return actors::kResultDone;
}

// Routes (level, progress, n, start routine, end routine, waypoint count, waypoints):
// both come in from the market side and go back the same way. No waypoint is a
// place where the hero arrives, or the man would wait there for him for ever;
// all lie on the step grid (x a multiple of 4, y of 2), or he never reaches them.
const int32_t kRouteA[] = {7, 0, 15, 0, 1, 6, -32, 128, 40, 122, 196, 118, 148, 152, 40, 154, -32, 150};
const int32_t kRouteB[] = {7, 0, 13, 0, 1, 5, -32, 120, 96, 112, 168, 114, 100, 150, -32, 146};
const kit::Appearance kArrival{.countdownWord = kCountdown,
                               .stopWord = kBagTraded,
                               .randomSteps = 100,
                               .character = kBagMan,
                               .routes = {kRouteA, kRouteB}};

// After the hand-over: the bag is opened, the cat jumps out and away, and the man
// walks off to the market side with whatever he got.
int32_t catJumps() {
  kit::animate(kit::characterActor(kCat), 0, kit::kSequence);
  return 0;
}

int32_t handedOver(actors::Actor* actor, uint32_t level, int32_t, uint8_t*) {
  if (level > 0) return actors::kResultDone;
  const actors::ActorStateView v = actor->view();
  const bool left = v.facing() >= 5;
  if (actors::Actor* cat = kit::characterActor(kCat)) cat->view().setFrame(kCatPath[0].frame);
  kit::moveCharacter(kCat, left ? v.x() - 12 : v.x() + 22, v.y() + 20);
  kit::say(kTrade);
  screens::schedule(catJumps, 1);
  const int32_t leave[] = {7, 0, 7, 0, 1, 2, v.x(), v.y(), -48, v.y()};
  kit::route(actor, leave);
  return actors::kResultDone;
}

// ---- The old woman ---------------------------------------------------------------

constexpr kit::Spot kWomanSpot{164, 116, 6};   // by the yard gate, facing her bench, his feet clear of hers
constexpr kit::Spot kDoorSpot{240, 140, 2};    // before the barn door

int32_t nextShortAnswer() {
  const int32_t i = areaWord(kBrushOff) % int32_t(std::size(kBrushOffs));
  setAreaWord(kBrushOff, i + 1);
  return i;
}

int32_t talkToWoman() {
  if (areaWord(kPassportGiven)) {
    kit::say(*kReminders[nextShortAnswer()]);
  } else if (areaWord(kTalked) == 0) {
    setAreaWord(kTalked, 1);
    kit::say(kRequest);
  } else {
    kit::say(*kBrushOffs[nextShortAnswer()]);
  }
  return 0;
}

int32_t giveToWoman() {
  const int32_t item = kit::pendingItem();
  if (item != kPassport) {
    if (item != 0) kit::say(kWomanRefuse);
    return 0;
  }
  scene::ScriptServices* services = script().services;
  services->take(kPassport);
  services->give(kSilverKey);
  setAreaWord(kPassportGiven, 1);
  setAreaWord(kBrushOff, 0);
  kit::say(kPassportExchange);
  return 0;
}

// ---- The barn door ----------------------------------------------------------------

int32_t lookAtDoor() {
  kit::say(areaWord(kDoorForced) ? kDoorForcedLook : kDoorShutLook);
  return 0;
}

int32_t handOnDoor() {
  if (areaWord(kDoorForced)) kit::walkUp(kDoorSpot, 4);
  else kit::say(kLocked);
  return 0;
}

int32_t forceDoor() {
  if (kit::pendingItem() != kKnife || areaWord(kDoorForced)) return 0;
  script().services->take(kKnife);
  kit::setFrame(kDoorLayer, 1);
  kit::say(kKnifeBreaks);
  return 0;
}

int32_t itemOnDoor(int32_t x, int32_t y, int32_t item) {
  if (item == kKnife && !areaWord(kDoorForced)) return kit::walkUpWithItem<kDoorSpot, 5>(x, y, item);
  kit::say(kNotWithDoor);
  return 0;
}

// ---- The man with the bag -----------------------------------------------------------

// He takes whatever he is given at once: stops, turns to the hero, and holds out
// the bag on that side.
int32_t giveToBagMan(int32_t, int32_t, int32_t item) {
  actors::Actor* man = kit::characterActor(kBagMan);
  if (!man) return 0;
  if (areaWord(kBagTraded)) {
    kit::say(kManDone);
    return 0;
  }
  script().services->take(item);
  setAreaWord(kBagTraded, 1);
  setGlobalFlag(kCatFlag, 1);
  const bool heroLeft = script().hero->view().x() < man->view().x();
  kit::give(man, actors::CmdProgram,
            {3, actors::CmdTurn, heroLeft ? 6 : 2, actors::CmdAnimate, heroLeft ? 0 : 1, actors::CmdCustom, 2},
            actors::kLevelStrongest);
  return 0;
}

int32_t talkToBagMan() {
  kit::say(areaWord(kBagTraded) ? kManDone : kManTalk);
  return 0;
}

int32_t catHisses() {
  kit::say(kCatHisses);
  return 0;
}

const scene::SceneRoutine kRoutines[] = {
    appear,                         // 0: a route's start
    park,                           // 1: a route's end
    handedOver,                     // 2: the bag is handed over
    kit::step<talkToWoman>,         // 3: at her bench
    kit::step<kit::exitTo<kSz08>>,  // 4: through the forced door
    kit::step<forceDoor>,           // 5: the knife on the door
    kit::step<giveToWoman>,         // 6: an item given to her
};

const kit::Hotspot kHotspots[] = {
    {kit::layer(kLaneLayer), kit::say<kLaneLook>},
    {kit::layer(kBarnLayer), kit::say<kBarnLook>},
    {kit::layer(kDoorLayer), lookAtDoor, {}, handOnDoor, itemOnDoor},
    {kit::layer(kFenceLayer), kit::say<kFenceLook>},
    {kit::character(kOldWoman), kit::say<kWomanLook>, kit::walkUp<kWomanSpot, 3>, {}, kit::walkUpWithItem<kWomanSpot, 6>},
    {kit::character(kBagMan), kit::say<kManLook>, talkToBagMan, {}, giveToBagMan},
    {kit::character(kCat), kit::say<kCatLook>, catRhyme, catHisses},
};

// ---- The hero ----------------------------------------------------------------

// His area, clockwise: the lane's mouth on the left, the rampart's foot, the yard
// fence along the far side, the barn's wall with its door, the near side.
const kit::Vertex kLaneArea[] = {
    {-16, 164, kit::exitTo<kSz03>},                // left: the market place
    {-16, 120, kit::wall},                         // the rampart's foot
    {24, 104, kit::wall},                          // the far side, along the yard fence
    {208, 104, kit::wall},                         // the barn's wall, receding
    {234, 126, kit::doorTo<kDoorForced, kSz08>},   // the barn door: a wall until forced
    {268, 154, kit::wall},                         // the barn's wall below the door
    {280, 164, kit::wall},                         // the near side
};
const kit::WalkArea kHeroAreas[] = {kLaneArea};

const kit::Entry kEntries[] = {
    {kSz03, 0, 136, 2},             // from the market place, through the lane's mouth
    {kSz07, 72, 110, 4},            // dropped from the rampart's walkway: the path from the gate
    {kSz08, 236, 140, 6},           // out of the barn
    {kit::kAnywhere, 120, 136, 4},
};

// Once the bag was traded the man comes no more and the cat sits on the rampart.
int32_t newVisit() {
  if (areaWord(kBagTraded)) kit::moveCharacter(kCat, kOnRampart.x, kOnRampart.y);
  return 0;
}

const kit::Scene kSideStreet{
    .id = kSz04,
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
    .appearance = &kArrival,
    .freshEntry = newVisit,
};

}  // namespace

void startSz04(scene::ScriptContext& context) { kit::start(context, kSideStreet); }

}  // namespace story
