// SZ19.SZN: the courtyard behind the palace. Two stout matrons gossip on a bench
// at the left about the town's want of sunflower seeds and nuts; chewing gum gets
// their present, a honey cake. Two girls fly to and fro on the swing in the middle
// and only giggle. Exits: the near side (the arch to the square, SZ10), the steps
// up to the left wing (SZ17), the right side (the stable, SZ22).
#include <iterator>

#include "layout/sz19.h"
#include "story/kit/scene_kit.h"

namespace story {
namespace {

using namespace layout::sz19;

enum Word : int32_t {
  kTalked,     // 1 once the matrons have told of their want
  kGumTraded,  // 1 once they have the gum and Ned their honey cake
  kWordCount
};
static_assert(wordsFit(kSz19, kWordCount));

constexpr int32_t kHoneyCake = 13;  // the matrons' present, given
constexpr int32_t kGum = 14;        // taken

// ---- Texts ---------------------------------------------------------------------

KV_SAY(kYardLook, "sz19l01.wav",
       " \nThe courtyard behind the palace.\nSteps lead up to the left wing;\nthe stable door stands wide open.\n ",
       " \nДвор за дворцом. Крыльцо ведёт\nв левое крыло, ворота конюшни\nраспахнуты настежь.\n ");
KV_SAY(kSwingLook, "sz19l02.wav", " \nTall swing posts of round timber,\npegged together at the top.\n ",
       " \nВысокие качельные столбы\nиз кругляка, сбитые наверху.\n ");
KV_SAY(kCartLook, "sz19l03.wav", " \nA cart loaded with hay for the\nTsar's horses.\n ",
       " \nТелега с сеном для царских\nконей.\n ");
KV_SAY(kMatronsLook, "sz19l04.wav", " \nTwo stout matrons on a bench.\nAll gossip and no seeds.\n ",
       " \nДве дородные кумушки на лавке.\nСплетен много, а семечек нет.\n ");
KV_SAY(kGirlsLook, "sz19l05.wav", " \nTwo girls on a swing, to and\nfro, and giggling all the way.\n ",
       " \nДве девицы качаются на качелях\nи всё хихикают.\n ");

KV_PAGE(kAskEn, " \n NED:\n\"Good day, ladies!  What's the\nnews?\"\n ");
KV_PAGE(kAskRu, " \n НЕД:\n\"Здравствуйте, хозяюшки! Что\nслышно?\"\n ");
KV_PAGE(kWantEn,
        " \n MATRON:\n\"News?  There's no news but bad\nnews!  Not a sunflower seed in\nthe whole town, not a nut, not\n"
        "a pumpkin seed.  Nothing to\nchew!  What are two honest\nwomen to do with their jaws?\"\n ");
KV_PAGE(kWantRu,
        " \n КУМУШКА:\n\"А что слышно? Одно худое!\nВо всём городе ни семечка,\nни орешка, ни тыквенной\n"
        "семечки. Пощёлкать нечего!\nЧем двум честным бабам\nчелюсти занять?\"\n ");
KV_SPEECH(kFirstTalk, "sz19s01.wav", kAskEn, kAskRu, kWantEn, kWantRu);
KV_SAY(kSigh, "sz19s02.wav", " \n MATRON:\n\"Nothing to chew, nothing at\nall.  Oh, what times!\"\n ",
       " \n КУМУШКА:\n\"Пожевать нечего, совсем\nнечего. Ох, времена!\"\n ");
KV_SAY(kChewing, "sz19s03.wav", " \n MATRON:\n\"Chew, chew, chew...  Bless you,\ndearie!\"\n ",
       " \n КУМУШКА:\n\"Жуём, жуём... Дай тебе Бог\nздоровья, милок!\"\n ");
KV_PAGE(kGumEn, " \n NED:\n\"Here you are, ladies: chewing\ngum.\"\n ");
KV_PAGE(kGumRu, " \n НЕД:\n\"Вот, хозяюшки, жевательная\nрезинка.\"\n ");
KV_PAGE(kCakeEn,
        " \n MATRON:\n\"Chewing gum?  Something to chew\nat last!  Take this honey cake,\ndearie.\"\n ");
KV_PAGE(kCakeRu,
        " \n КУМУШКА:\n\"Жевательная резинка? Наконец-то\nесть что пожевать! Возьми-ка,\nмилок, медовый пряник.\"\n ");
KV_SPEECH(kGumExchange, "sz19s04.wav", kGumEn, kGumRu, kCakeEn, kCakeRu);
KV_SAY(kNoUse, "sz19s05.wav", " \n MATRON:\n\"What would we do with that?\"\n ",
       " \n КУМУШКА:\n\"А на что нам это?\"\n ");
KV_SAY(kGiggle, "sz19s06.wav", " \n GIRLS:\n\"Hee-hee-hee!  Hee-hee!\"\n ", " \n ДЕВИЦЫ:\n\"Хи-хи-хи! Хи-хи!\"\n ");
KV_SAY(kHeeHee, "sz19s07.wav", " \n GIRLS:\n\"Hee-hee!\"\n ", " \n ДЕВИЦЫ:\n\"Хи-хи!\"\n ");

// ---- Layers and the two pairs --------------------------------------------------------

// Back to front: the yard; the swing's A-frame, in front of the girls who fly in
// it and behind the hero; the hay cart in front of him.
enum Layer : int { kYardLayer, kSwingLayer, kCartLayer, kLayerCount };
const kit::Layer kLayers[] = {{&kYard}, {&kSwing}, {&kCart}};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = 2;

enum Character : int { kWomen, kSwingGirls };
const kit::Character kCharacters[] = {
    {.action = &kMatrons, .slot = 1, .stepDelay = 8, .place = {4, 110}, .set = 8, .behind = kBehind},
    {.action = &kGirls, .slot = 2, .stepDelay = 5, .place = {183, 68}, .set = 8, .behind = 1},
};

// The swing never rests; the matrons turn to each other now and then.
const kit::Idle kIdles[] = {{kit::character(kSwingGirls), 8, 5, 0}, {kit::character(kWomen), 4, 30, 60}};

// ---- Handlers ------------------------------------------------------------------

int32_t talkToMatrons() {
  if (areaWord(kGumTraded)) {
    kit::say(kChewing);
  } else if (areaWord(kTalked)) {
    kit::say(kSigh);
  } else {
    setAreaWord(kTalked, 1);
    kit::say(kFirstTalk);
  }
  return 0;
}

int32_t giveToMatrons() {
  const int32_t item = kit::pendingItem();
  scene::ScriptServices* services = script().services;
  if (item != kGum) {
    kit::say(kNoUse);
    return 0;
  }
  if (!services->has(kGum)) return 0;
  services->take(kGum);
  services->give(kHoneyCake);
  setAreaWord(kGumTraded, 1);
  kit::say(kGumExchange);
  return 0;
}

constexpr kit::Spot kMatronsSpot{56, 128, 6};
enum Routine : int32_t { kTalkRoutine, kGiftRoutine };
const scene::SceneRoutine kRoutines[] = {kit::step<talkToMatrons>, kit::step<giveToMatrons>};

const kit::Hotspot kHotspots[] = {
    {kit::layer(kYardLayer), kit::say<kYardLook>},
    {kit::layer(kSwingLayer), kit::say<kSwingLook>},
    {kit::character(kWomen), kit::say<kMatronsLook>, kit::walkUp<kMatronsSpot, kTalkRoutine>, {},
     kit::walkUpWithItem<kMatronsSpot, kGiftRoutine>},
    {kit::character(kSwingGirls), kit::say<kGirlsLook>, kit::say<kGiggle>, rebuff, kit::sayItem<kHeeHee>},
    {kit::layer(kCartLayer), kit::say<kCartLook>},
};

// ---- The hero ----------------------------------------------------------------------

// The yard, clockwise: the steps up to the wing in the far side, the stable at the
// right, the arch to the square in the middle of the near side.
const kit::Vertex kYardArea[] = {
    {-8, 176, kit::wall},          // left side
    {-8, 104, kit::wall},          // far side, left of the steps
    {104, 104, kit::exitTo<kSz17>},  // the steps up to the left wing
    {136, 104, kit::wall},
    {304, 104, kit::exitTo<kSz22>},  // right side: the stable's wide door
    {304, 176, kit::wall},          // near side, right of the arch
    {200, 176, kit::exitTo<kSz10>},  // the arch back to the square
    {96, 176, kit::wall},           // near side, left of the arch
};
const kit::WalkArea kHeroAreas[] = {kYardArea};

const kit::Entry kEntries[] = {
    {kSz10, 148, 156, 0},  // in through the arch from the square
    {kSz17, 120, 112, 4},  // down the steps from the left wing
    {kSz22, 288, 140, 6},  // out of the stable
    {kit::kAnywhere, 148, 156, 0},
};

const kit::Scene kCourtyardScene{
    .id = kSz19,
    .palette = &kPalette,
    .layers = kLayers,
    .characters = kCharacters,
    .hotspots = kHotspots,
    .heroAreas = kHeroAreas,
    .heroPathSearch = true,  // the walk-ups walk him by the path search
    .heroBehind = kBehind,
    .entries = kEntries,
    .routines = kRoutines,
    .idles = kIdles,
};

}  // namespace

void startSz19(scene::ScriptContext& context) { kit::start(context, kCourtyardScene); }

}  // namespace story
