// SZ07.SZN: the town gate. A merchant from the south buys the hero's watch for
// money; Andron sells passports, for money only; the gate guard takes a bribe of
// money or gold and raises the grid, but beyond it the inner watch waits; the
// alarm bell brings the guards. No way from here leads into the town: the way in
// is underground. Exits: the near side to the market place (SZ03), the path along
// the moat to the side street (SZ04, one way: it ends in a drop), and the
// punishment yard (SZ16A) for the bell and for the bribed grid.
#include <iterator>

#include "layout/sz07.h"
#include "story/kit/scene_kit.h"
#include "story/town_pages.h"

namespace story {
namespace {

using namespace layout::sz07;

// ---- SceneArea words ---------------------------------------------------------

enum Word : int32_t {
  kTalkedAndron,    // 1 once Andron has praised his passports
  kPassportSold,    // 1 once the passport is sold
  kTalkedMerchant,  // 1 once the merchant has told what he buys
  kWatchBought,     // 1 once he has the watch
  kTalkedGuard,     // 1 once the guard has named his price
  kGridRaised,      // the grid's frame this visit: 0 down, 1 raised
  kBribeTaken,      // 1 once the guard took a bribe
  kBellRung,        // the bell's frame this visit: 0 still, 1 swinging
  kWatchUnderWay,   // 1 while the inner watch seizes the hero (this visit)
  kWordCount
};
static_assert(wordsFit(kSz07, kWordCount));

constexpr int32_t kGold = 4, kPassport = 9, kWatch = 2, kMoney = 24;
constexpr int32_t kUnderground = 3;  // the shared flag: he has been down under the town

// ---- Texts -------------------------------------------------------------------

TOWN_SAY(kGateLook, "sz07l01.wav",
         " \nThe town gate.  Nobody gets\nin without paying the guards,\nthey say.  They also say the\n"
         "watch inside whips whoever\nthe guards let in.\n ",
         " \nГородские ворота. Говорят,\nбез мзды стражникам сюда\nникого не пускают. А ещё\n"
         "говорят, что кого пустили,\nтого караул за воротами\nи выпорет.\n ");
TOWN_SAY(kGridDownLook, "sz07l02.wav",
         " \nAn iron grid, let down across\nthe gateway.  Not even a cat\ncould squeeze through.\n ",
         " \nЖелезная решётка опущена\nпоперёк ворот. Тут и кошка\nне пролезет.\n ");
TOWN_SAY(kGridUpLook, "sz07l03.wav", " \nThe grid is raised.  Beyond\nit lies the dark passage under\nthe tower.\n ",
         " \nРешётка поднята. За ней -\nтёмный проход под башней.\n ");
TOWN_SAY(kBellLook, "sz07l04.wav",
         " \nThe alarm bell.  Touch it,\nand the whole garrison comes\nrunning.\n ",
         " \nНабатный колокол. Тронь его -\nи сбежится весь гарнизон.\n ");
TOWN_SAY(kAlarm, "sz07e01.wav", " \n GUARDS:\n\"Alarm!  Who rang the bell?\nSeize him!\"\n ",
         " \n СТРАЖА:\n\"Тревога! Кто звонил?\nХватай его!\"\n ");
TOWN_SAY(kStallLook, "sz07l05.wav",
         " \nAndron's stall.  On its board,\na painted scroll with a great\nred seal: passports sold here.\n ",
         " \nЛавка Андрона. На вывеске -\nсвиток с большой красной\nпечатью: здесь торгуют\nпачпортами.\n ");
TOWN_SAY(kMoatLook, "sz07l06.wav", " \nThe moat.  Green water, frogs,\nand an old boot.\n ",
         " \nРов. Зелёная вода, лягушки\nда старый сапог.\n ");
TOWN_SAY(kCartLook, "sz07l07.wav",
         " \nThe merchant's cart, loaded\nwith rugs, jugs and bales from\nfar countries.\n ",
         " \nТелега купца, гружённая\nковрами, кувшинами и тюками\nиз дальних стран.\n ");

TOWN_SAY(kAndronLook, "sz07l08.wav",
         " \nAndron, the passport seller.\nHis eyes count your money\nbefore you do.\n ",
         " \nАндрон, торговец пачпортами.\nГлаза его считают твои деньги\nраньше тебя.\n ");
TOWN_PAGE_EN(kAskAndronEn, " \n NED:\n\"Good day.  What are you\nselling?\"\n ");
TOWN_PAGE_RU(kAskAndronRu, " \n НЕД:\n\"Здравствуй. Чем торгуешь?\"\n ");
TOWN_PAGE_EN(kPitchEn,
             " \n ANDRON:\n\"Passports, my dear sir,\npassports!  A man without a\npassport is no man at all in\n"
             "our kingdom: the watch takes\nhim for a vagrant, and it's\nthe knout for him.  The\n"
             "drinking house won't even pour\nhim a mug!  A passport from\nAndron, with the Tsar's own\n"
             "eagle, for money.  Only for\nmoney, mind!\"\n ");
TOWN_PAGE_RU(kPitchRu,
             " \n АНДРОН:\n\"Пачпортами, милостивый\nгосударь, пачпортами!\nЧеловек без пачпорта в нашем\n"
             "царстве и не человек вовсе:\nдозор примет его за бродягу,\nа бродяге - кнут. Такому\n"
             "и в кабаке не нальют! Пачпорт\nот Андрона, с самим царским\nорлом - за деньги. Только\n"
             "за деньги, заметь!\"\n ");
KV_SPEECH(kPitch, "sz07s01.wav", kAskAndronEn, kAskAndronRu, kPitchEn, kPitchRu);
TOWN_SAY(kMoneyFirst, "sz07s02.wav", " \n ANDRON:\n\"Money first, passport after.\nThat is the law of trade.\"\n ",
         " \n АНДРОН:\n\"Сперва деньги, потом пачпорт.\nТаков закон торговли.\"\n ");
TOWN_SAY(kKeepItClose, "sz07s03.wav",
         " \n ANDRON:\n\"Keep your passport close,\nmy dear sir.  The watch is\neverywhere, and Andron sells\n"
         "one passport per head.\"\n ",
         " \n АНДРОН:\n\"Береги пачпорт, милостивый\nгосударь. Дозор повсюду,\nа второго пачпорта в одни\n"
         "руки Андрон не продаёт.\"\n ");
TOWN_SAY(kSold, "sz07s04.wav",
         " \n ANDRON:\n\"Money on the counter... one,\ntwo... correct!  Take\nyour passport and remain in\ngood health!\"\n ",
         " \n АНДРОН:\n\"Деньги на прилавок... раз,\nдва... всё верно! Держи\nпачпорт да будь здоров!\"\n ");
TOWN_SAY(kOnePerHead, "sz07s05.wav", " \n ANDRON:\n\"One passport per head, my\ndear sir!  You have yours.\"\n ",
         " \n АНДРОН:\n\"Один пачпорт на голову,\nгосударь! Свой ты уже\nполучил.\"\n ");
TOWN_SAY(kMoneyOnly, "sz07s06.wav",
         " \n ANDRON:\n\"What is it?  I told you\nin plain Russian I want\nmoney and nothing else!\"\n ",
         " \n АНДРОН:\n\"Это ещё что? Русским языком\nтебе сказано: мне нужны\nденьги и ничего больше!\"\n ");

TOWN_SAY(kGuardLook, "sz07l09.wav",
         " \nThe gate guard.  A halberd, a\nbeard, and a nose that smells\nmoney a mile off.\n ",
         " \nВоротный стражник. Бердыш,\nборода да нос, что чует\nденьги за версту.\n ");
TOWN_SAY(kHalt, "sz07s07.wav",
         " \n GUARD:\n\"Halt!  Nobody enters the\nTsar's town without paying.\nThat's the law.  My law.\"\n ",
         " \n СТРАЖНИК:\n\"Стой! В царский город\nбез платы никто не входит.\nТаков закон. Мой закон.\"\n ");
TOWN_SAY(kPayOrGo, "sz07s08.wav", " \n GUARD:\n\"Pay, or go home.\"\n ", " \n СТРАЖНИК:\n\"Плати или ступай домой.\"\n ");
TOWN_SAY(kYouAgain, "sz07s09.wav", " \n GUARD:\n\"You again?  I could swear I\nsaw you inside the walls.\"\n ",
         " \n СТРАЖНИК:\n\"Опять ты? Побожиться могу,\nвидел тебя за стенами.\"\n ");
TOWN_SAY(kBribe, "sz07s10.wav", " \n GUARD:\n\"That's better.  Pass and be\nquick!\"\n ",
         " \n СТРАЖНИК:\n\"Вот это другое дело.\nПроходи, да поживее!\"\n ");
TOWN_SAY(kRubbish, "sz07s11.wav", " \n GUARD:\n\"What's this?  Keep your\nrubbish!\"\n ",
         " \n СТРАЖНИК:\n\"Это что такое? Забирай\nсвой хлам!\"\n ");
TOWN_SAY(kWatchman, "sz07s12.wav",
         " \n WATCHMAN:\n\"And who let you in?  No\npass, no business!  To the\nwhipping post with him!\"\n ",
         " \n ДОЗОРНЫЙ:\n\"А тебя кто сюда впустил?\nНи пропуска, ни дела!\nНа съезжую его, под кнут!\"\n ");

TOWN_SAY(kMerchantLook, "sz07l10.wav",
         " \nA merchant from the south, in\na turban and a robe the colour\nof honey.\n ",
         " \nЗаморский купец с юга,\nв чалме и в медовом халате.\n ");
TOWN_SAY(kCuriosities, "sz07s13.wav",
         " \n MERCHANT:\n\"Peace be with you, stranger!\nI buy curiosities from far\ncountries: the further the\n"
         "country, the better the price.\nHave you anything from over\nthe seas?\"\n ",
         " \n КУПЕЦ:\n\"Мир тебе, чужестранец!\nСкупаю диковины из дальних\nстран: чем дальше страна,\n"
         "тем лучше цена. Нет ли\nу тебя чего заморского?\"\n ");
TOWN_SAY(kShowMe, "sz07s14.wav", " \n MERCHANT:\n\"Curiosities, stranger!  Show\nme something from far away.\"\n ",
         " \n КУПЕЦ:\n\"Диковины, чужестранец!\nПокажи-ка что-нибудь\nиздалека.\"\n ");
TOWN_SAY(kTicking, "sz07s15.wav",
         " \n MERCHANT:\n\"Your little clock ticks in my\npocket like a happy heart!\"\n ",
         " \n КУПЕЦ:\n\"Твои часики тикают у меня\nв кармане, как весёлое\nсердце!\"\n ");
TOWN_PAGE_EN(kWatchNedEn,
             " \n NED:\n\"Here is a watch from a land\nfar beyond the seas.  It tells\nthe time by itself.\"\n ");
TOWN_PAGE_RU(kWatchNedRu, " \n НЕД:\n\"Вот часы из земли далеко\nза морями. Сами время\nпоказывают.\"\n ");
TOWN_PAGE_EN(kWatchMerchantEn,
             " \n MERCHANT:\n\"A clock that fits in a hand!\nWhat wonders!  Here is money,\nstranger, good silver money.\n"
             "Spend it wisely: in this town\neverything has its price.\"\n ");
TOWN_PAGE_RU(kWatchMerchantRu,
             " \n КУПЕЦ:\n\"Часы, что умещаются\nна ладони! Чудеса! Вот тебе\nденьги, чужестранец, доброе\n"
             "серебро. Трать с умом: в этом\nгороде всё имеет свою цену.\"\n ");
KV_SPEECH(kWatchSold, "sz07s16.wav", kWatchNedEn, kWatchNedRu, kWatchMerchantEn, kWatchMerchantRu);
TOWN_SAY(kNotNeeded, "sz07s17.wav", " \n MERCHANT:\n\"I don't need it.\"\n ", " \n КУПЕЦ:\n\"Мне это не нужно.\"\n ");

// ---- Layers and characters -----------------------------------------------------

// Back to front: the gate (sky, palisade, tower, moat, banks, the bell's post), the
// pennant, the grid, the bridge, the bell, Andron's stall; Andron stands behind
// his counter, everyone else before it; the merchant's cart stands in front.
enum Layer : int { kGateLayer, kFlagLayer, kGridLayer, kBridgeLayer, kBellLayer, kStallLayer, kCartLayer, kLayerCount };
const kit::Layer kLayers[] = {
    {&kGate},
    {&kFlag},
    {.picture = &kGrid, .frameWord = kGridRaised},
    {&kBridge},
    {.picture = &kBell, .frameWord = kBellRung},
    {&kStall},
    {&kCart},
};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = kCartLayer;  // before the stall, behind the cart

enum Character : int { kAndron, kGuard, kMerchant };

int32_t raiseGrid();
// The guard pulls the grid's chain hand over hand (set 9), and up it goes.
const int32_t kPullFrames[] = {2, 3, 4, 5, 2, 3, 4, 5, 0};
const common::Routine kPullCalls[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, raiseGrid};
static_assert(std::size(kPullFrames) == std::size(kPullCalls));
const actors::AnimationRecord kGuardActions[] = {{9, int32_t(std::size(kPullFrames)), kPullFrames, nullptr, kPullCalls}};
// The merchant bows over his bargain.
const int32_t kBowFrames[] = {2, 2, 2, 0};
const actors::AnimationRecord kMerchantActions[] = {kit::animation(8, kBowFrames)};

const kit::Character kCharacters[] = {
    {.action = &kANA, .slot = 1, .stepDelay = 8, .place = {18, 98}, .set = 8, .flags = actors::kFlagStanding,
     .behind = kStallLayer},
    {.action = &kGTA, .action2 = &kGTB, .actions = kGuardActions, .slot = 2, .stepDelay = 6, .place = {200, 68},
     .set = 8, .behind = kBehind},
    {.action = &kMCA, .actions = kMerchantActions, .slot = 3, .stepDelay = 8, .place = {236, 146}, .set = 8,
     .behind = kBehind},
};

// Andron counts his coins, the merchant strokes his beard, the guard shifts his
// halberd, the pennant flies.
const kit::Idle kIdles[] = {
    {kit::character(kAndron), 3, 60, 120},
    {kit::character(kMerchant), 2, 80, 100},
    {kit::character(kGuard), 2, 100, 200},
    {kit::layer(kFlagLayer), 3, 12, 0},
};

// ---- Spots ---------------------------------------------------------------------

constexpr kit::Spot kAndronSpot{36, 128, 6};    // before his counter
constexpr kit::Spot kBellSpot{100, 118, 0};     // under the bell
constexpr kit::Spot kGuardSpot{176, 84, 2};     // at the far end of the bridge
constexpr kit::Spot kMerchantSpot{204, 148, 2};  // beside the cart

int32_t toPunishment() { return requestScene(kSz16a); }

// ---- The bell ------------------------------------------------------------------

int32_t lookAtGrid() {
  kit::say(areaWord(kGridRaised) ? kGridUpLook : kGridDownLook);
  return 0;
}

int32_t ringBell() {
  kit::setFrame(kBellLayer, 1);
  kit::say(kAlarm);
  screens::schedule(toPunishment, 1);
  return 0;
}

// ---- Andron ----------------------------------------------------------------------

int32_t talkToAndron() {
  if (areaWord(kPassportSold)) {
    kit::say(kKeepItClose);
  } else if (areaWord(kTalkedAndron) == 0) {
    setAreaWord(kTalkedAndron, 1);
    kit::say(kPitch);
  } else {
    kit::say(kMoneyFirst);
  }
  return 0;
}

int32_t giveToAndron() {
  const int32_t item = kit::pendingItem();
  if (item == 0) return 0;
  if (item != kMoney) {
    kit::say(kMoneyOnly);
  } else if (areaWord(kPassportSold)) {
    kit::say(kOnePerHead);
  } else {
    script().services->take(kMoney);
    script().services->give(kPassport);
    setAreaWord(kPassportSold, 1);
    kit::say(kSold);
  }
  return 0;
}

// ---- The guard -------------------------------------------------------------------

int32_t talkToGuard() {
  if (areaWord(kTalkedGuard) == 0) {
    setAreaWord(kTalkedGuard, 1);
    kit::say(kHalt);
  } else {
    kit::say(globalFlag(kUnderground) ? kYouAgain : kPayOrGo);
  }
  return 0;
}

int32_t raiseGrid() {
  kit::setFrame(kGridLayer, 1);
  return 0;
}

// He takes money or gold at once, wherever the hero stands, and pulls up the grid.
int32_t giveToGuard(int32_t, int32_t, int32_t item) {
  if (item != kMoney && item != kGold) {
    kit::say(kRubbish);
    return 0;
  }
  script().services->take(item);
  setAreaWord(kBribeTaken, 1);
  kit::say(kBribe);
  if (!areaWord(kGridRaised)) kit::animate(kit::characterActor(kGuard), 0, kit::kSequence);
  return 0;
}

// The end of the gate passage: the grid, or once it is raised, the inner watch.
int32_t gatePassage() {
  if (!areaWord(kGridRaised) || areaWord(kWatchUnderWay)) return 1;
  setAreaWord(kWatchUnderWay, 1);
  kit::hold(script().hero);
  kit::say(kWatchman);
  screens::schedule(toPunishment, 1);
  return 1;
}

// ---- The merchant ----------------------------------------------------------------

int32_t talkToMerchant() {
  if (areaWord(kWatchBought)) {
    kit::say(kTicking);
  } else if (areaWord(kTalkedMerchant) == 0) {
    setAreaWord(kTalkedMerchant, 1);
    kit::say(kCuriosities);
  } else {
    kit::say(kShowMe);
  }
  return 0;
}

int32_t giveToMerchant() {
  const int32_t item = kit::pendingItem();
  if (item == 0) return 0;
  if (item != kWatch || areaWord(kWatchBought)) {
    kit::say(kNotNeeded);
    return 0;
  }
  script().services->take(kWatch);
  script().services->give(kMoney);
  setAreaWord(kWatchBought, 1);
  kit::say(kWatchSold);
  kit::animate(kit::characterActor(kMerchant), 0);
  return 0;
}

const scene::SceneRoutine kRoutines[] = {
    kit::step<ringBell>,       // 0: under the bell
    kit::step<talkToAndron>,   // 1: at Andron's counter
    kit::step<giveToAndron>,   // 2: an item given to Andron
    kit::step<talkToGuard>,    // 3: at the end of the bridge
    kit::step<talkToMerchant>,  // 4: beside the cart
    kit::step<giveToMerchant>,  // 5: an item given to the merchant
};

const kit::Hotspot kHotspots[] = {
    {kit::layer(kGateLayer), kit::say<kGateLook>},
    {kit::layer(kGridLayer), lookAtGrid},
    {kit::layer(kBellLayer), kit::say<kBellLook>, {}, kit::walkUp<kBellSpot, 0>},
    {kit::layer(kStallLayer), kit::say<kStallLook>},
    {kit::layer(kBridgeLayer), kit::say<kMoatLook>},
    {kit::character(kAndron), kit::say<kAndronLook>, kit::walkUp<kAndronSpot, 1>, {},
     kit::walkUpWithItem<kAndronSpot, 2>},
    {kit::character(kGuard), kit::say<kGuardLook>, kit::walkUp<kGuardSpot, 3>, threat, giveToGuard},
    {kit::character(kMerchant), kit::say<kMerchantLook>, kit::walkUp<kMerchantSpot, 4>, {},
     kit::walkUpWithItem<kMerchantSpot, 5>},
    {kit::layer(kCartLayer), kit::say<kCartLook>},
    {kit::layer(kFlagLayer), kit::say<kGateLook>},
};

// ---- The hero ----------------------------------------------------------------

// Area 0 is the near bank, area 1 the bridge up to the gateway. Clockwise: the
// bank's left side, the front of Andron's counter, the moat's edge with the foot
// of the bridge, the path along the moat, the cart, the way back to the market.
const kit::Vertex kBankArea[] = {
    {0, 176, kit::wall},                // the left side
    {0, 122, kit::wall},                // before Andron's counter
    {72, 122, kit::wall},
    {84, 114, kit::wall},               // the moat's edge
    {136, 114, kit::gateInto<1>},       // onto the bridge
    {188, 114, kit::wall},              // the moat's edge
    {300, 114, kit::exitTo<kSz04>},     // the path along the moat
    {300, 140, kit::wall},              // the cart
    {228, 150, kit::wall},
    {228, 176, kit::exitTo<kSz03>},     // the near side: the market place
};
const kit::Vertex kBridgeArea[] = {
    {136, 114, kit::wall},        // the left railing
    {146, 82, gatePassage},       // the grid in the gateway
    {178, 82, kit::wall},         // the right railing
    {188, 114, kit::gateInto<0>},  // back onto the bank
};
const kit::WalkArea kHeroAreas[] = {kBankArea, kBridgeArea};

// The one passage of the path search: the foot of the bridge, on either side.
actors::GateNode g_bankFoot{160, 116, 160, 116, 1, {actors::nodeId(1, 0)}, {4}};
actors::GateNode g_bridgeFoot{160, 110, 160, 110, 1, {actors::nodeId(0, 0)}, {4}};
actors::NodeList g_bankNodes{1, {&g_bankFoot}}, g_bridgeNodes{1, {&g_bridgeFoot}};
actors::NodeList* const g_graphAreas[] = {&g_bankNodes, &g_bridgeNodes, nullptr};
actors::WalkGraph g_graph{g_graphAreas};

const kit::Entry kEntries[] = {
    {kSz03, 156, 160, 0},           // from the market place, up the road
    {kSz10, 156, 120, 4},           // let out of the town: before the bridge
    {kit::kAnywhere, 156, 160, 0},
};

// The grid is down, the bell still and nobody seized on every new visit.
int32_t newVisit() {
  kit::showFrame(kGridLayer, 0);
  kit::showFrame(kBellLayer, 0);
  setAreaWord(kWatchUnderWay, 0);
  return 0;
}

const kit::Scene kTownGate{
    .id = kSz07,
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
    .freshEntry = newVisit,
};

}  // namespace

void startSz07(scene::ScriptContext& context) { kit::start(context, kTownGate); }

}  // namespace story
