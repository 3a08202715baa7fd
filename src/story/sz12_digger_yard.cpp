// SZ12.SZN: the digger's yard. A man has dug his well so deep that he cannot get
// out: his voice calls from the pit. The ladder lowered into it frees him; he
// climbs out, pays the hero and gives him a hint; anything else he refuses. Exits:
// the gap in the fence at the left to the boy's yard (SZ09), the lane at the front
// to the drinking-house street (SZ05).
#include <iterator>

#include "layout/sz12.h"
#include "story/defaults.h"
#include "story/kit/scene_kit.h"
#include "story/town_pages.h"

namespace story {
namespace {

using namespace layout::sz12;

// ---- SceneArea words ---------------------------------------------------------

enum Word : int32_t {
  kFreed,   // the pit's frame: 1 once the ladder stands in it and the digger is out
  kCalled,  // 1 once the voice has cried for help
  kWordCount
};
static_assert(wordsFit(kSz12, kWordCount));

constexpr int32_t kLadder = 8, kMoney = 24;

// ---- Texts -------------------------------------------------------------------

TOWN_SAY(kYardLook, "sz12l01.wav",
         " \nA small yard behind the fences.\nSomebody has been digging here,\nand digging hard.\n ",
         " \nМаленький двор за заборами.\nКто-то здесь копал, и копал\nна совесть.\n ");
TOWN_SAY(kPitLook, "sz12l02.wav", " \nA deep pit.  Somebody is down\nthere!\n ", " \nГлубокая яма. Там кто-то\nесть!\n ");
TOWN_SAY(kLadderLook, "sz12l03.wav", " \nA pit with a ladder in it.\n ", " \nЯма, в ней стоит лестница.\n ");
TOWN_SAY(kHeapLook, "sz12l04.wav", " \nA heap of fresh clay and a\nspade.\n ", " \nКуча свежей глины и лопата.\n ");
TOWN_SAY(kDiggerLook, "sz12l05.wav", " \nA digger covered in clay from\nhead to foot.\n ",
         " \nЗемлекоп, с головы до ног\nв глине.\n ");

TOWN_SAY(kHelp, "sz12s01.wav", " \n VOICE FROM THE PIT:\n\"Help!  I dug my well so deep\nI can't get out!\"\n ",
         " \n ГОЛОС ИЗ ЯМЫ:\n\"Помогите! Я так глубоко\nвыкопал колодец, что теперь\nне могу вылезти!\"\n ");
TOWN_SAY(kGetMeOut, "sz12s02.wav", " \n VOICE FROM THE PIT:\n\"Get me out of here!\"\n ",
         " \n ГОЛОС ИЗ ЯМЫ:\n\"Вытащите меня отсюда!\"\n ");
TOWN_SAY(kNoThanksPit, "sz12s03.wav", " \n VOICE FROM THE PIT:\n\"Oh, no, thanks.  I don't\ncare for it.\"\n ",
         " \n ГОЛОС ИЗ ЯМЫ:\n\"Ох, нет, спасибо. Мне это\nни к чему.\"\n ");
TOWN_SAY(kNoThanks, "sz12s04.wav", " \n DIGGER:\n\"Oh, no, thanks.  I don't\ncare for it.\"\n ",
         " \n ЗЕМЛЕКОП:\n\"Ох, нет, спасибо. Мне это\nни к чему.\"\n ");

TOWN_PAGE_EN(kFreedEn,
             " \n DIGGER:\n\"Saved!  God bless you,\nstranger!  Three days I sat\ndown there on bread and\n"
             "water, and no water at that.\nHere, take this money for\nyour trouble.  And remember\n"
             "the word of a man who knows:\nnot every well can provide\nyou with water.\"\n ");
TOWN_PAGE_RU(kFreedRu,
             " \n ЗЕМЛЕКОП:\n\"Спасён! Дай тебе бог\nздоровья, добрый человек!\nТри дня я там сидел\n"
             "на хлебе и воде, да и воды-то\nне было. Вот, возьми денег\nза труды. И запомни слово\n"
             "знающего человека: не всякий\nколодец даёт воду.\"\n ");
KV_SPEECH(kFreedSpeech, "sz12s05.wav", kFreedEn, kFreedRu);

TOWN_SAY(kHint, "sz12s06.wav",
         " \n DIGGER:\n\"Mind what I told you:\nnot every well can provide\nyou with water.\"\n ",
         " \n ЗЕМЛЕКОП:\n\"Помни, что я сказал: не всякий\nколодец даёт воду.\"\n ");

// ---- Layers and the digger ------------------------------------------------------

// Back to front: the yard (fences, hut, windlass), the pit; the clay heap stands
// in front of everyone.
enum Layer : int { kYardLayer, kPitLayer, kHeapLayer, kLayerCount };
const kit::Layer kLayers[] = {{&kYard}, {.picture = &kPit, .frameWord = kFreed}, {&kHeap}};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = kHeapLayer;

enum Character : int { kDigger };
int32_t thankTheHero();
// He climbs out: his head over the rim, his chest, then he stands and speaks.
const int32_t kClimbFrames[] = {2, 3, 0};
const common::Routine kClimbCalls[] = {nullptr, nullptr, thankTheHero};
static_assert(std::size(kClimbFrames) == std::size(kClimbCalls));
const actors::AnimationRecord kDiggerActions[] = {
    {8, int32_t(std::size(kClimbFrames)), kClimbFrames, nullptr, kClimbCalls}};

constexpr kit::Point kOutOfSight{360, 260};  // down in the pit: not drawn
constexpr kit::Point kByThePit{188, 52};     // standing behind the pit once out
const kit::Character kCharacters[] = {
    {.action = &kDGA, .actions = kDiggerActions, .slot = 1, .stepDelay = 6, .place = kOutOfSight, .set = 8,
     .behind = kBehind},
};

// Once out, he wipes his brow now and then.
const kit::Idle kIdles[] = {{kit::character(kDigger), 2, 100, 150}};

constexpr kit::Spot kPitSpot{148, 108, 0};  // at the pit's near edge

// ---- The pit and the digger --------------------------------------------------------

int32_t callFromThePit() {
  if (areaWord(kFreed)) return 0;
  if (areaWord(kCalled) == 0) {
    setAreaWord(kCalled, 1);
    kit::say(kHelp);
  } else {
    kit::say(kGetMeOut);
  }
  return 0;
}

int32_t talkAtPit() {
  if (areaWord(kFreed)) return cantDo();
  kit::walkUp(kPitSpot, 0);
  return 0;
}

int32_t thankTheHero() {
  kit::say(kFreedSpeech);
  return 0;
}

// The ladder frees him: it stands in the pit, he climbs out, pays and gives his
// hint; he wants nothing else down there.
int32_t lowerIntoPit() {
  const int32_t item = kit::pendingItem();
  if (item == 0 || areaWord(kFreed)) return 0;
  if (item != kLadder) {
    kit::say(kNoThanksPit);
    return 0;
  }
  scene::ScriptServices* services = script().services;
  services->take(kLadder);
  services->give(kMoney);
  setAreaWord(kFreed, 1);
  kit::setFrame(kPitLayer, 1);
  kit::moveCharacter(kDigger, kByThePit.x, kByThePit.y);
  kit::animate(kit::characterActor(kDigger), 0);
  return 0;
}

int32_t itemIntoPit(int32_t x, int32_t y, int32_t item) {
  if (areaWord(kFreed)) return cantDoItem(x, y, item);
  return kit::walkUpWithItem<kPitSpot, 1>(x, y, item);
}

int32_t lookAtPit() {
  kit::say(areaWord(kFreed) ? kLadderLook : kPitLook);
  return 0;
}

int32_t refuse(int32_t, int32_t, int32_t) {
  kit::say(kNoThanks);
  return 0;
}

const scene::SceneRoutine kRoutines[] = {
    kit::step<callFromThePit>,  // 0: at the pit, talking down into it
    kit::step<lowerIntoPit>,    // 1: an item held down into it
};

const kit::Hotspot kHotspots[] = {
    {kit::layer(kYardLayer), kit::say<kYardLook>},
    {kit::layer(kPitLayer), lookAtPit, talkAtPit, {}, itemIntoPit},
    {kit::layer(kHeapLayer), kit::say<kHeapLook>},
    {kit::character(kDigger), kit::say<kDiggerLook>, kit::say<kHint>, {}, refuse},
};

// ---- The hero ----------------------------------------------------------------

// His area, clockwise: the gap in the fence at the left, the pit and the hut
// along the back, the hut's corner at the right, the lane at the front.
const kit::Vertex kYardArea[] = {
    {-16, 172, kit::exitTo<kSz09>},  // left: the gap to the boy's yard
    {-16, 104, kit::wall},           // the pit and the hut
    {304, 104, kit::wall},           // the hut's corner
    {304, 172, kit::wall},           // the near side
    {200, 172, kit::exitTo<kSz05>},  // the lane to the drinking-house street
    {100, 172, kit::wall},           // the clay heap's side
};
const kit::WalkArea kHeroAreas[] = {kYardArea};

const kit::Entry kEntries[] = {
    {kSz05, 148, 156, 0},           // up the lane from the street
    {kSz09, 0, 136, 2},             // through the gap from the boy's yard
    {kit::kAnywhere, 148, 156, 0},
};

// A fresh entry finds him by the pit once he is out.
int32_t freshEntry() {
  if (areaWord(kFreed)) kit::moveCharacter(kDigger, kByThePit.x, kByThePit.y);
  return 0;
}

const kit::Scene kDiggerYard{
    .id = kSz12,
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
    .freshEntry = freshEntry,
};

}  // namespace

void startSz12(scene::ScriptContext& context) { kit::start(context, kDiggerYard); }

}  // namespace story
