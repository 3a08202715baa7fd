// SZ05.SZN: the drinking-house street. The old soldier begging by the drinking
// house's wall calls for alms now and then and takes whatever he is given; for the
// stableman's medal he gives a rusty key. A pig in the puddle in front thinks
// aloud. Exits: the left side to the boy's yard (SZ09), the lane at the back left
// to the digger's yard (SZ12), the drinking house's door (SZ06), the right side to
// the market place (SZ03).
#include <iterator>

#include "layout/sz05.h"
#include "story/kit/scene_kit.h"
#include "story/town_pages.h"

namespace story {
namespace {

using namespace layout::sz05;

// ---- SceneArea words ---------------------------------------------------------

enum Word : int32_t {
  kMedalTaken,   // 1 once the beggar has the medal (and the hero the rusty key)
  kPigThought,   // which of the pig's thoughts comes next
  kTalked,       // 1 once the beggar has told his story
  kWordCount
};
static_assert(wordsFit(kSz05, kWordCount));

constexpr int32_t kMedal = 16;
constexpr int32_t kRustyKey = 21;

// ---- Texts -------------------------------------------------------------------

TOWN_SAY(kStreetLook, "sz05l01.wav",
         " \nA muddy street of log houses.\nA narrow lane runs off between\nthe fences at the back.\n ",
         " \nГрязная улица, бревенчатые\nизбы. Между заборами вглубь\nуходит узкий переулок.\n ");
TOWN_SAY(kTavernLook, "sz05l02.wav",
         " \nA drinking house.  Songs,\nshouts and the smell of kvass.\nIts guard asks every stranger\n"
         "for his papers.\n ",
         " \nКабак. Песни, крики\nда запах кваса. Тамошний\nстражник с каждого чужака\n"
         "требует бумаги.\n ");
TOWN_SAY(kPuddleLook, "sz05l03.wav",
         " \nA puddle as wide as the Volga\nand a good deal muddier.  The\npig takes it for the sea.\n ",
         " \nЛужа шириной с Волгу,\nтолько куда грязнее.\nСвинья почитает её морем.\n ");
TOWN_SAY(kBeggarLook, "sz05l04.wav",
         " \nAn old soldier: one leg, one\ncup, and stories enough for a\nwhole regiment.\n ",
         " \nСтарый служивый: нога одна,\nкружка одна, а рассказов -\nна целый полк.\n ");

TOWN_PAGE_EN(kHelloNedEn, " \n NED:\n\"Good day, grandad.\"\n ");
TOWN_PAGE_RU(kHelloNedRu, " \n НЕД:\n\"Здравствуй, дедушка.\"\n ");
TOWN_PAGE_EN(kHelloBeggarEn,
             " \n BEGGAR:\n\"Good day to you, son!  You see\nbefore you a hero of the\nbattles with the Tatars.  At\n"
             "the river Kalka I held the\nford alone, with one pike and\na cabbage.  The Tatars took my\n"
             "leg, and the drinking house\ntook my pension.  And a medal?\nForty years I've waited, and\n"
             "not so much as a tin one!\nSpare a little something\nfor an old soldier, son:\n"
             "a coin, a crust, anything\nat all!\"\n ");
TOWN_PAGE_RU(kHelloBeggarRu,
             " \n НИЩИЙ:\n\"И тебе здравствовать, сынок!\nПеред тобой герой битв\nс татарами. На Калке-реке\n"
             "я один держал брод - с одной\nпикой да с кочаном капусты.\nНогу мне татары отняли,\n"
             "а жалованье - кабак. А медаль?\nСорок лет жду, а мне\nи жестяной не дали! Подай\n"
             "что-нибудь старому солдату,\nсынок: денежку, корочку,\nчто ни на есть!\"\n ");
KV_SPEECH(kStory, "sz05s01.wav", kHelloNedEn, kHelloNedRu, kHelloBeggarEn, kHelloBeggarRu);

TOWN_SAY(kCall, "sz05s02.wav",
         " \n BEGGAR:\n\"Kind sir, could you give\nsomething to the hero of\nthe battles with the Tatars!!!\"\n ",
         " \n НИЩИЙ:\n\"Добрый барин, подай хоть\nчто-нибудь герою битв\nс татарами!!!\"\n ");
TOWN_SAY(kBlessing, "sz05s03.wav", " \n BEGGAR:\n\"God keep you, son!  Have you\nfound that door yet?\"\n ",
         " \n НИЩИЙ:\n\"Храни тебя бог, сынок! Ну\nчто, нашёл ту дверь?\"\n ");

TOWN_PAGE_EN(kMedalNedEn, " \n NED:\n\"Here, grandad: a medal, for\nan old soldier who deserves\nit.\"\n ");
TOWN_PAGE_RU(kMedalNedRu, " \n НЕД:\n\"Держи, дедушка, медаль.\nСтарому солдату она\nпо праву.\"\n ");
TOWN_PAGE_EN(kMedalBeggarEn,
             " \n BEGGAR:\n\"A medal!  Forty years I've\nwaited for it!  Thank you, son.\nTake this rusty key in return:\n"
             "I picked it up in a ditch long\nago.  I never found the door it\nopens, but you are young.  You\n"
             "may yet come across it.\"\n ");
TOWN_PAGE_RU(kMedalBeggarRu,
             " \n НИЩИЙ:\n\"Медаль! Сорок лет я её\nждал! Спасибо, сынок. Возьми\nвзамен ржавый ключ: я его\n"
             "давным-давно в канаве\nподобрал. Двери, что он\nотпирает, я так и не нашёл,\n"
             "а ты молодой - глядишь,\nещё набредёшь на неё.\"\n ");
KV_SPEECH(kMedalExchange, "sz05s04.wav", kMedalNedEn, kMedalNedRu, kMedalBeggarEn, kMedalBeggarRu);

TOWN_SAY(kCount, "sz05s05.wav", " \n BEGGAR:\n\"One... two... er... many!\nGod bless you, kind sir!\"\n ",
         " \n НИЩИЙ:\n\"Раз... два... э-э... много!\nДай тебе бог здоровья, барин!\"\n ");

TOWN_SAY(kPigLook, "sz05l05.wav", " \nA pig.  By the look of it,\na thinker.\n ", " \nСвинья. Судя по виду,\nмыслитель.\n ");
TOWN_SAY(kOink, "sz05e01.wav", " \n PIG:\n\"Oink!\"\n ", " \n СВИНЬЯ:\n\"Хрю!\"\n ");
TOWN_SAY(kThought1, "sz05s06.wav",
         " \n PIG:\n\"Man thinks he walks the\nstreet.  In truth the street\nwalks through man.\"\n ",
         " \n СВИНЬЯ:\n\"Человек думает, что он идёт\nпо улице. А на самом деле\nэто улица идёт сквозь\nчеловека.\"\n ");
TOWN_SAY(kThought2, "sz05s07.wav", " \n PIG:\n\"Everyone seeks something.\nI have found my puddle.\"\n ",
         " \n СВИНЬЯ:\n\"Каждый что-нибудь ищет.\nЯ вот свою лужу нашла.\"\n ");
TOWN_SAY(kThought3, "sz05s08.wav", " \n PIG:\n\"Princesses come and go.\nMud is eternal.\"\n ",
         " \n СВИНЬЯ:\n\"Царевны приходят и уходят.\nГрязь вечна.\"\n ");
const kit::Speech* const kThoughts[] = {&kThought1, &kThought2, &kThought3};

// ---- Layers and characters -----------------------------------------------------

// Back to front: the street (houses, lane, sky), the drinking house's front; the
// puddle's near half and a broken fence stand in front of everyone.
enum Layer : int { kStreetLayer, kTavernLayer, kPuddleLayer, kLayerCount };
const kit::Layer kLayers[] = {{&kStreet}, {&kTavern}, {&kPuddle}};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = 2;

enum Character : int { kBeggar, kPig };

int32_t sayThought();
// The pig talks: its mouth goes, then its thought is said.
const int32_t kTalkFrames[] = {2, 3, 2, 3, 2, 0};
const common::Routine kTalkCalls[] = {nullptr, nullptr, nullptr, nullptr, nullptr, sayThought};
static_assert(std::size(kTalkFrames) == std::size(kTalkCalls));
const actors::AnimationRecord kPigActions[] = {{9, int32_t(std::size(kTalkFrames)), kTalkFrames, nullptr, kTalkCalls}};

const kit::Character kCharacters[] = {
    {.action = &kBGA, .slot = 1, .stepDelay = 8, .place = {84, 100}, .set = 8, .behind = kBehind},
    {.action = &kPGA, .action2 = &kPGB, .actions = kPigActions, .slot = 2, .stepDelay = 6, .place = {236, 205},
     .set = 8, .behind = kBehind},
};

// The beggar raises his cup now and then; the pig's ears twitch.
const kit::Idle kIdles[] = {
    {kit::character(kBeggar), 2, 80, 160},
    {kit::character(kPig), 2, 40, 120},
};

// ---- The beggar --------------------------------------------------------------

constexpr kit::Spot kBeggarSpot{124, 106, 6};  // on the boardwalk, before his bench
constexpr kit::Spot kDoorSpot{148, 106, 0};    // on the threshold
constexpr kit::Spot kPigSpot{212, 150, 2};     // at the puddle's edge

int32_t talkToBeggar() {
  if (areaWord(kMedalTaken)) {
    kit::say(kBlessing);
  } else if (areaWord(kTalked) == 0) {
    setAreaWord(kTalked, 1);
    kit::say(kStory);
  } else {
    kit::say(kCall);
  }
  return 0;
}

// He keeps whatever he is given; the medal alone is worth a key.
int32_t giveToBeggar() {
  const int32_t item = kit::pendingItem();
  if (item == 0) return 0;
  scene::ScriptServices* services = script().services;
  services->take(item);
  if (item == kMedal && !areaWord(kMedalTaken)) {
    services->give(kRustyKey);
    setAreaWord(kMedalTaken, 1);
    kit::say(kMedalExchange);
  } else {
    kit::say(kCount);
  }
  return 0;
}

// Once a visit, a while after the hero comes, he calls out (unless a page is open).
int32_t beggarCalls() {
  if (kit::textOpen()) return 0;
  kit::say(kCall);
  return 0;
}

// ---- The pig -------------------------------------------------------------------

int32_t sayThought() {
  const int32_t i = areaWord(kPigThought) % int32_t(std::size(kThoughts));
  setAreaWord(kPigThought, i + 1);
  kit::say(*kThoughts[i]);
  return 0;
}

int32_t pigTalks() {
  kit::animate(kit::characterActor(kPig), 0);
  return 0;
}

const scene::SceneRoutine kRoutines[] = {
    kit::step<talkToBeggar>,        // 0: at the beggar's bench
    kit::step<giveToBeggar>,        // 1: an item given to him
    kit::step<kit::exitTo<kSz06>>,  // 2: into the drinking house
    kit::step<pigTalks>,            // 3: at the puddle
};

const kit::Hotspot kHotspots[] = {
    {kit::layer(kStreetLayer), kit::say<kStreetLook>},
    {kit::layer(kTavernLayer), kit::say<kTavernLook>, {}, kit::walkUp<kDoorSpot, 2>},
    {kit::layer(kPuddleLayer), kit::say<kPuddleLook>},
    {kit::character(kBeggar), kit::say<kBeggarLook>, kit::walkUp<kBeggarSpot, 0>, {},
     kit::walkUpWithItem<kBeggarSpot, 1>},
    {kit::character(kPig), kit::say<kPigLook>, kit::walkUp<kPigSpot, 3>, kit::say<kOink>},
};

// ---- The hero ----------------------------------------------------------------

// His area, clockwise: the street going on to the left, the far side with the
// lane and the drinking house's door, the street going on to the right, the
// near side.
const kit::Vertex kStreetArea[] = {
    {-16, 164, kit::exitTo<kSz09>},  // left: the boy's yard
    {-16, 104, kit::wall},           // the fence at the corner
    {20, 104, kit::exitTo<kSz12>},   // the lane to the digger's yard
    {64, 104, kit::wall},            // the bank by the wall
    {132, 104, kit::exitTo<kSz06>},  // the drinking house's door
    {164, 104, kit::wall},           // the drinking house and the house on the right
    {304, 104, kit::exitTo<kSz03>},  // right: the market place
    {312, 164, kit::wall},           // the near side
};
const kit::WalkArea kHeroAreas[] = {kStreetArea};

const kit::Entry kEntries[] = {
    {kSz03, 288, 138, 6},           // from the market place, through the right side
    {kSz06, 148, 112, 4},           // out of the drinking house
    {kSz09, 0, 138, 2},             // from the boy's yard, through the left side
    {kSz12, 40, 112, 4},            // out of the lane
    {kit::kAnywhere, 148, 138, 4},
};

int32_t begin() {
  if (!script().context.restored) screens::schedule(beggarCalls, 200 + screens::random(400));
  return 0;
}

const kit::Scene kDrinkStreet{
    .id = kSz05,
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
    .started = begin,
};

}  // namespace

void startSz05(scene::ScriptContext& context) { kit::start(context, kDrinkStreet); }

}  // namespace story
