// SZ03.SZN: the market place. The hero's first free scene and the hub of the town
// outside the walls: the square with the far town gate, a stall of goods in front,
// and Katherine, a peasant girl with a goose, who crosses the square now and then.
// Exits: the left side to the drinking-house street (SZ05), the far side to the
// town gate (SZ07), the right side to the side street (SZ04).
#include <iterator>

#include "layout/sz03.h"
#include "story/kit/scene_kit.h"

namespace story {
namespace {

using namespace layout::sz03;

// ---- SceneArea words ---------------------------------------------------------

enum Word : int32_t {
  kTalked,       // 1 once the introduction has been heard
  kCountdown,    // 8-tick steps before Katherine comes; -1 once she set off
  kLetterGiven,  // 1 when the letter was handed over during this visit
  kWordCount
};
static_assert(wordsFit(kSz03, kWordCount));

// Items of the exchange.
constexpr int32_t kLetter = 25;  // her father's letter, taken
constexpr int32_t kApple = 10;   // the rejuvenating apple, given
constexpr int32_t kReply = 26;   // her reply to her father, given

// ---- Texts -------------------------------------------------------------------

KV_PAGE(kMeetNedEn,
        " \n NED:\n\"Hi, lovely child!\"\nA straw plait, a rough face,\nand a goose under an arm.\n"
        "She doesn't look like a\nPrincess. \"I am Ned Crumbel.\nI am looking for some girl\n"
        "in your kingdom.  They call\nher Princess.  And who are\nyou?\"\n ");
KV_PAGE(kMeetNedRu,
        " \n НЕД:\n\"Привет, милое дитя!\"\nСоломенная коса, грубоватое\nлицо, под мышкой гусь.\n"
        "На царевну не похожа.\n\"Я Нед Крамбл. Ищу в вашем\nцарстве одну девицу. Её\n"
        "зовут царевной. А ты кто\nтакая?\"\n ");
KV_PAGE(kMeetKateEn,
        " \n KATHERINE:\n\"Ned Crumbel? What a name! It\nisn't Russian at all. I am Kate,\n"
        "an honest and romantic girl,\nthough with a goose under my arm.\nThe Princess lives in the Palace,\n"
        "so turn your feet towards it.\nOnly mind you don't faint: she\nhas a face like a sour pickle!\n"
        "And if you meet my father - he\nworks as a groom at the\nTsar's stables - ask him how\n"
        "he is doing.\"\n ");
KV_PAGE(kMeetKateRu,
        " \n КАТЕРИНА:\n\"Нед Крамбл? Ну и имечко, совсем\nне русское! А я Катя, девица\n"
        "честная и романтичная, хоть\nи с гусем под мышкой.\nЦаревна живёт во дворце, туда\n"
        "и направляй стопы. Только\nне упади, как увидишь: лицом\nона - что кислый огурец!\n"
        "А встретишь моего батюшку -\nон конюхом на царской конюшне\nслужит, - спроси, как он там\n"
        "поживает.\"\n ");
KV_SPEECH(kMeeting, "sz03s01.wav", kMeetNedEn, kMeetNedRu, kMeetKateEn, kMeetKateRu);

KV_PAGE(kAgainNedEn,
        " \n NED:\n\"In this country everybody\nseeks to cheat me.  Even a pig\ntries to block my way!\"\n ");
KV_PAGE(kAgainNedRu,
        " \n НЕД:\n\"В этой стране всяк норовит\nменя обмануть. Даже свинья,\nи та дорогу загораживает!\"\n ");
KV_PAGE(kAgainKateEn,
        " \n KATHERINE:\n\"Calm down, Ned!  It's the same\nhere as anywhere else.  Tell me,\n"
        "have you met my father?\"\n ");
KV_PAGE(kAgainKateRu,
        " \n КАТЕРИНА:\n\"Успокойся, Нед! У нас всё как\nвезде, не лучше и не хуже.\n"
        "А батюшку моего не встречал?\"\n ");
KV_SPEECH(kAgain, "sz03s03.wav", kAgainNedEn, kAgainNedRu, kAgainKateEn, kAgainKateRu);

KV_PAGE(kLetterNedEn,
        " \n NED:\n\"Greetings, strange girl with\na goose under your arm!  Your\n"
        "father sends you a message.\nHere it is.\"\n ");
KV_PAGE(kLetterNedRu,
        " \n НЕД:\n\"Здравствуй, чудная девица\nс гусем под мышкой! Батюшка\n"
        "твой шлёт тебе весточку. Держи.\"\n ");
KV_PAGE(kLetterKateEn,
        " \n KATHERINE:\n\"Thank you, Ned!  Here is your\nreward: an apple.  It is not a\n"
        "usual apple, it makes people\nyounger.  Only don't eat it,\nor you'll become young and\n"
        "silly!  If you meet my father\nagain, greet him from me.\nFrom the letter I shall learn\n"
        "what to do with this biting goose.\"\n ");
KV_PAGE(kLetterKateRu,
        " \n КАТЕРИНА:\n\"Спасибо, Нед! Вот тебе\nза труды яблочко. Да не простое,\n"
        "а молодильное. Только смотри,\nне ешь его, не то станешь\nмолодым да глупым! Встретишь\n"
        "батюшку - кланяйся ему от меня.\nА из письма я узнаю, что мне\n"
        "делать с этим кусачим гусем.\"\n ");
KV_SPEECH(kLetterExchange, "sz03s02.wav", kLetterNedEn, kLetterNedRu, kLetterKateEn, kLetterKateRu);

KV_SAY(kRefuse, "sz03s04.wav", " \n KATHERINE:\n\"I don't need it.\"\n ", " \n КАТЕРИНА:\n\"Мне это не нужно.\"\n ");

// The narrator speaks to the player as "вы" in Russian.
KV_SAY(kSquareLook, "sz03l01.wav",
       " \nThis is where you'll\nstart your adventure.\nIt's a market place.\nPeople buy and sell\n"
       "charming handcrafts\nhere.  You can see some\nof these on the counter.\nFar ahead there's the\n"
       "Town Gate.\n ",
       " \nЗдесь начнётся ваше\nприключение. Это рыночная\nплощадь. Тут покупают\nи продают дивные поделки\n"
       "мастеров - кое-что из них\nлежит на прилавке. Вдали\nвиднеются городские ворота.\n ");
KV_SAY(kGirlLook, "sz03l02.wav", " \nShe's nothing special.\n ", " \nНичего особенного.\n ");
KV_SAY(kStallLook, "sz03l03.wav",
       " \nThere are wooden spoons,\nladles, lacquer, birchbark\nboxes, buckets, baskets,\n"
       "and horse collars.\n ",
       " \nТут деревянные ложки,\nполовники, лаковая утварь,\nберестяные туеса, вёдра,\n"
       "корзины и хомуты.\n ");

// ---- Layers and Katherine ----------------------------------------------------

// Back to front: the square, the far town gate, and the stall in front in three
// pieces (its awning post, the counter, the rack of horse collars).
enum Layer : int { kSquareLayer, kGateLayer, kAwningLayer, kCounterLayer, kRackLayer, kLayerCount };
const kit::Layer kLayers[] = {
    {&kSquare}, {&kGate}, {&kAwning}, {&kCounter}, {&kRack},
};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = 2;  // the hero and Katherine walk behind the square and the gate

constexpr kit::Point kAppearRight{352, 120}, kAppearLeft{-32, 128};
constexpr kit::Point kParked{360, 260};  // off the screen, where she waits between visits

// Katherine walks on her own: her area is the whole band of the square she
// crosses, reaching beyond both sides of the screen where she appears and goes.
const kit::Vertex kKatherineArea[] = {
    {-96, 200, kit::wall}, {-96, 60, kit::wall}, {416, 60, kit::wall}, {416, 200, kit::wall},
};

enum Character : int { kKatherine };
const kit::Character kCharacters[] = {
    {.walk = {&kKU, &kKR, &kKD, &kKL},
     .slot = 1,
     .stepDelay = 6,
     .place = kParked,
     .facing = 0,
     .flags = actors::kFlagPoseNormal | actors::kFlagDepthSorted,
     .scratch = 0x9F00,
     .behind = kBehind,
     .walkArea = kKatherineArea},
};

// Scene routines of her routes: appear on the right, appear on the left, park.
int32_t appearRight(actors::Actor*, uint32_t, int32_t, uint8_t*) {
  kit::moveCharacter(kKatherine, kAppearRight.x, kAppearRight.y);
  return actors::kResultDone;
}
int32_t appearLeft(actors::Actor*, uint32_t, int32_t, uint8_t*) {
  kit::moveCharacter(kKatherine, kAppearLeft.x, kAppearLeft.y);
  return actors::kResultDone;
}
int32_t park(actors::Actor*, uint32_t, int32_t, uint8_t*) {
  kit::moveCharacter(kKatherine, kParked.x, kParked.y);
  const actors::ActorStateView s = kit::characterActor(kKatherine)->view();
  s.setScratch(s.scratch() & ~0x4000);
  return actors::kResultDone;
}
const scene::SceneRoutine kRoutines[] = {appearRight, appearLeft, park};

// Her routes (level, progress, n, start routine, end routine, waypoints, waypoints).
const int32_t kRightToLeft[] = {7, 0, 15, 0, 2, 6, 352, 120, 188, 120, 144, 132, 64, 132, 24, 120, -32, 120};
const int32_t kLeftToRight[] = {7, 0, 19, 1, 2, 8, -32, 128, 20, 128, 48, 116, 132, 116,
                                212, 132, 276, 132, 312, 116, 352, 112};
const kit::Appearance kArrival{.countdownWord = kCountdown,
                               .stopWord = kLetterGiven,
                               .randomSteps = 100,
                               .character = kKatherine,
                               .routes = {kRightToLeft, kLeftToRight}};

// ---- Handlers ----------------------------------------------------------------

int32_t talkToKatherine() {
  if (areaWord(kTalked) == 0) {
    setAreaWord(kTalked, 1);
    kit::say(kMeeting);
  } else {
    kit::say(kAgain);
  }
  return 0;
}

int32_t giveToKatherine(int32_t, int32_t, int32_t item) {
  if (item != kLetter) {
    kit::say(kRefuse);
    return 0;
  }
  scene::ScriptServices* services = script().services;
  services->take(kLetter);
  services->give(kApple);
  services->give(kReply);
  setAreaWord(kLetterGiven, 1);
  kit::say(kLetterExchange);
  return 0;
}

const kit::Hotspot kHotspots[] = {
    {kit::layer(kSquareLayer), kit::say<kSquareLook>},
    {kit::layer(kGateLayer), kit::say<kSquareLook>},
    {kit::layer(kAwningLayer), kit::say<kStallLook>},
    {kit::layer(kCounterLayer), kit::say<kStallLook>},
    {kit::layer(kRackLayer), kit::say<kStallLook>},
    {kit::character(kKatherine), kit::say<kGirlLook>, talkToKatherine, rebuff, giveToKatherine},
};

// ---- The hero ----------------------------------------------------------------

// His area, clockwise: left side upward, far side, right side, the two front edges.
const kit::Vertex kSquareArea[] = {
    {-16, 156, kit::exitTo<kSz05>},  // left side: the drinking-house street
    {-16, 106, kit::exitTo<kSz07>},  // far side: the town gate
    {304, 106, kit::exitTo<kSz04>},  // right side: the side street
    {312, 156, kit::wall},           // front, right half
    {160, 182, kit::wall},           // front, left half
};
const kit::WalkArea kHeroAreas[] = {kSquareArea};

const kit::Entry kEntries[] = {
    {kSz04, 300, 138, 6},        // from the side street, through the right side
    {kSz05, 0, 138, 2},          // from the drinking-house street, through the left side
    {kSz07, 172, 138, 4},        // from the town gate, across the far side
    {kit::kAnywhere, 144, 138, 0},  // the opening, a start-over, the punishment, a start here
};

// The letter counts for one visit only.
int32_t newVisit() {
  setAreaWord(kLetterGiven, 0);
  return 0;
}

const kit::Scene kMarket{
    .id = kSz03,
    .palette = &kPalette,
    .layers = kLayers,
    .characters = kCharacters,
    .hotspots = kHotspots,
    .heroAreas = kHeroAreas,
    .heroBehind = kBehind,
    .entries = kEntries,
    .routines = kRoutines,
    .appearance = &kArrival,
    .freshEntry = newVisit,
};

}  // namespace

void startSz03(scene::ScriptContext& context) { kit::start(context, kMarket); }

}  // namespace story
