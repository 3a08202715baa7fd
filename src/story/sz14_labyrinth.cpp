// SZ14.SZN: the underground labyrinth. A round hall with four doorways alike, an
// old stone well in the middle and on its rim a huge snake that forbids rubbish in
// its well and wants food. Fed (the milk, the honey or the women's present), it
// lets any doorway lead on to Harry's passage; unfed, every doorway leads round
// in a circle back into the hall through the next one. It takes whatever it is
// given, fed or not. Exits: the doorways (to SZ30 once the snake is fed), the
// sloping passage at the left edge back up to the river (SZ11).
#include <iterator>

#include "layout/sz14.h"
#include "story/kit/scene_kit.h"

namespace story {
namespace {

using namespace layout::sz14;

enum Word : int32_t {
  kSnakeWord,    // bit 0 fed, bit 1 talked to, bit 2 the circle's page shown
  kLastDoorway,  // the doorway last taken, 0..3 (A..D)
  kWordCount
};
static_assert(wordsFit(kSz14, kWordCount));
constexpr int32_t kFed = 1, kTalked = 2, kCircleShown = 4;

constexpr int32_t kMilk = 5, kHoney = 6, kPresent = 13;  // what a snake eats

bool snakeBit(int32_t bit) { return (areaWord(kSnakeWord) & bit) != 0; }
void setSnakeBit(int32_t bit) { setAreaWord(kSnakeWord, areaWord(kSnakeWord) | bit); }

// ---- Texts -------------------------------------------------------------------------

KV_SAY(kHallLook, "sz14l01.wav",
       " \nFour doorways, all alike.  A\ndraught blows from each of them,\nand each one smells of snake.\n"
       "On the left, a sloping passage\nclimbs back toward the river.\n ",
       " \nЧетыре прохода, один в один.\nИз каждого тянет сквозняком,\nи из каждого пахнет змеёй.\n"
       "А слева пологий ход ведёт\nобратно к реке.\n ");
KV_SAY(kWellLook, "sz14l02.wav", " \nAn old stone well.  Deep, dark\nand smelly.\n ",
       " \nСтарый каменный колодец.\nГлубокий, тёмный и вонючий.\n ");
KV_SAY(kFrontLook, "sz14l03.wav",
       " \nStalagmites.  For a thousand\nyears the cave has been growing\nits teeth.\n ",
       " \nСталагмиты. Тысячу лет пещера\nотращивала себе зубы.\n ");
KV_SAY(kSnakeLook, "sz14l04.wav",
       " \nA huge snake, fat as a barrel.\nSo this is the dragon from the\ndrinking-house tale!\n ",
       " \nОгромный змей толщиной\nс бочку. Так вот он, дракон\nиз кабацкой байки!\n ");
KV_SAY(kCircle, "sz14l05.wav", " \nNed has walked in a circle.\n ",
       " \nНед ходил-ходил по кругу\nи вернулся, откуда вышел.\n ");

KV_PAGE(kMeetNedEn,
        " \n NED:\n\"Good day, Mister Dragon!  I am\nNed Crumbel, and I am looking for\n"
        "the way into the Tsar's palace.\"\n ");
KV_PAGE(kMeetNedRu,
        " \n НЕД:\n\"Доброго здоровья, господин\nдракон! Я Нед Крамбл, ищу\nдорогу в царский дворец.\"\n ");
KV_PAGE(kMeetSnakeEn,
        " \n SNAKE:\n\"Hsss!  I am no dragon, I am a\nsnake, and this is my well.\n"
        "Every fool who comes down here\nthrows his rubbish into it!\nDon't you dare.  And I am\n"
        "hungry.  Bring me food, and I\nshall show you the door.\"\n ");
KV_PAGE(kMeetSnakeRu,
        " \n ЗМЕЙ:\n\"Ш-ш-ш! Я не дракон, я змей,\nи это мой колодец. Всякий\n"
        "дурак, кто сюда спустится,\nкидает в него свой мусор!\nТолько посмей. А ещё\n"
        "я голоден. Принеси мне поесть,\nи я покажу тебе дверь.\"\n ");
KV_SPEECH(kMeeting, "sz14s01.wav", kMeetNedEn, kMeetNedRu, kMeetSnakeEn, kMeetSnakeRu);
KV_SAY(kHungry, "sz14s02.wav", " \n SNAKE:\n\"Food!  Bring me food!\"\n ", " \n ЗМЕЙ:\n\"Еды! Принеси мне еды!\"\n ");
KV_SAY(kGoOn, "sz14s03.wav", " \n SNAKE:\n\"Go on, any door!\"\n ", " \n ЗМЕЙ:\n\"Ступай, в любую дверь!\"\n ");
KV_SAY(kHandsOff, "sz14s04.wav", " \n SNAKE:\n\"Hsss!  Hands off!\"\n ", " \n ЗМЕЙ:\n\"Ш-ш-ш! Руки прочь!\"\n ");
KV_SAY(kPromise, "sz14s05.wav", " \n SNAKE:\n\"Now enter any\ndoor, and you get where you want!\"\n ",
       " \n ЗМЕЙ:\n\"Теперь входи в любую\nдверь и попадёшь, куда\nзахочешь!\"\n ");
KV_SAY(kRubbish, "sz14s06.wav",
       " \n SNAKE:\n\"Rubbish again!  I told you\nnot to throw rubbish into my\nwell!\"\n ",
       " \n ЗМЕЙ:\n\"Опять мусор! Сказано же:\nне бросай мусор в мой\nколодец!\"\n ");
KV_SAY(kNotInMyWell, "sz14s07.wav", " \n SNAKE:\n\"Not in my well!\"\n ", " \n ЗМЕЙ:\n\"Только не в мой колодец!\"\n ");

// ---- Layers and the snake --------------------------------------------------------------

enum Layer : int { kHallLayer, kWellLayer, kFrontLayer, kLayerCount };
const kit::Layer kLayers[] = {{&kHall}, {&kWell}, {&kFront}};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = 2;  // the hero and the snake stand in front of the hall and the well

enum Character : int { kSnakeCharacter };
const int32_t kEatFrames[] = {4, 5, 6, 7, 8, 9};
const actors::AnimationRecord kSnakeActions[] = {kit::animation(8, kEatFrames)};  // action 0: eats
constexpr int32_t kEat = 0;
const kit::Character kCharacters[] = {
    {.action = &kSnake, .actions = kSnakeActions, .slot = 1, .stepDelay = 6, .place = {120, 40}, .set = 8,
     .behind = kBehind},
};
const kit::Idle kIdles[] = {{kit::character(kSnakeCharacter), 4, 10, 20}};  // it sways

// ---- The snake -------------------------------------------------------------------------

constexpr kit::Spot kBeforeTheSnake{148, 120, 0};

int32_t talkToSnake() {
  if (snakeBit(kFed)) {
    kit::say(kGoOn);
  } else if (!snakeBit(kTalked)) {
    setSnakeBit(kTalked);
    kit::say(kMeeting);
  } else {
    kit::say(kHungry);
  }
  return 0;
}

bool food(int32_t item) { return item == kMilk || item == kHoney || item == kPresent; }

// It snatches whatever it is offered: food opens the doors (and, once fed, gets
// the promise again), anything else is rubbish.
int32_t feedSnake(int32_t item) {
  if (!script().services->has(item)) return 0;
  script().services->take(item);
  kit::animate(kit::characterActor(kSnakeCharacter), kEat);
  if (food(item)) {
    setSnakeBit(kFed);
    kit::say(kPromise);
  } else {
    kit::say(kRubbish);
  }
  return 0;
}

// Routine 0 talks; 1 + k - 1 takes item k (the item travels in the routine's number).
enum Routine : int32_t { kTalkRoutine, kFirstFeedRoutine };
constexpr auto kRoutines = kit::withItemSteps<feedSnake>({kit::step<talkToSnake>});

const kit::Hotspot kHotspots[] = {
    {kit::layer(kHallLayer), kit::say<kHallLook>},
    {kit::layer(kWellLayer), kit::say<kWellLook>, {}, {}, kit::sayItem<kNotInMyWell>},
    {kit::layer(kFrontLayer), kit::say<kFrontLook>},
    {kit::character(kSnakeCharacter), kit::say<kSnakeLook>, kit::walkUp<kBeforeTheSnake, kTalkRoutine>,
     kit::say<kHandsOff>, kit::walkUpWithItemStep<kBeforeTheSnake, kFirstFeedRoutine>},
};

// ---- The doorways -------------------------------------------------------------------------

constexpr int32_t kDoorwayX[4] = {16, 80, 208, 272};  // where he steps out of A, B, C, D
constexpr int32_t kDoorwayY = 122;

// Fed, the snake's word holds: any doorway leads on. Unfed, he goes round and
// comes back into the hall through the next one.
template <int32_t D>
int32_t throughDoorway() {
  if (snakeBit(kFed)) return kit::exitTo<kSz30>();
  setAreaWord(kLastDoorway, D);
  return kit::exitTo<kSz14>();
}

const kit::Vertex kHall[] = {
    {-16, 176, kit::exitTo<kSz11>},  // left side: the sloping passage up to the river
    {-16, 130, kit::wall},           // the left wall
    {-16, 116, kit::wall},           // far side
    {0, 116, throughDoorway<0>},     // doorway A
    {32, 116, kit::wall},
    {64, 116, throughDoorway<1>},    // doorway B
    {96, 116, kit::wall},            // the well
    {192, 116, throughDoorway<2>},   // doorway C
    {224, 116, kit::wall},
    {256, 116, throughDoorway<3>},   // doorway D
    {288, 116, kit::wall},
    {304, 116, kit::wall},           // right side
    {304, 176, kit::wall},           // near side
};
const kit::WalkArea kHeroAreas[] = {kHall};

const kit::Entry kEntries[] = {
    {kSz11, 0, 150, 2},            // down the sloping passage from the river
    {kSz21, 148, 156, 0},          // dropped through the dungeon's grid or passage
    {kSz30, 272, 122, 4},          // back out of doorway D
    {kit::kAnywhere, 148, 156, 0},
};

// ---- Start ------------------------------------------------------------------------------

bool g_cameRound = false;  // this entry is the end of a walk in a circle

int32_t newVisit() {
  g_cameRound = script().previousScene == kSceneSpecs[kSz14].number;
  if (g_cameRound) {
    const int32_t next = (areaWord(kLastDoorway) + 1) % 4;
    kit::placeHero(kDoorwayX[next], kDoorwayY, 4);
  }
  return 0;
}

int32_t showCircle() {
  kit::say(kCircle);
  return 0;
}

// The first walk round the circle is told once.
int32_t begin() {
  if (g_cameRound && !snakeBit(kCircleShown)) {
    setSnakeBit(kCircleShown);
    screens::schedule(showCircle, 1);
  }
  g_cameRound = false;
  return 0;
}

const kit::Scene kLabyrinth{
    .id = kSz14,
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

void startSz14(scene::ScriptContext& context) { kit::start(context, kLabyrinth); }

}  // namespace story
