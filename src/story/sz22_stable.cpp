// SZ22.SZN: the Tsar's stable. The horses look out over their stall doors, the
// old stableman forks hay at the right: he is Katherine's father, and his errand
// (his letter to her, her reply to him, his old campaign medal for the trouble)
// runs through the market place. An open trapdoor at the front left leads down a
// ladder. Exits: the left side to the courtyard (SZ19); the trapdoor, by hand,
// down to Harry's passage (SZ30).
#include <iterator>

#include "layout/sz22.h"
#include "screens/entry_points.h"
#include "screens/random.h"
#include "story/kit/scene_kit.h"

namespace story {
namespace {

using namespace layout::sz22;

enum Word : int32_t {
  kTalks,        // 0 not yet talked, 1 he has grumbled, 2 he has given the letter
  kLetterGiven,  // 1 once the letter for Kate is in Ned's hands
  kReplyTaken,   // 1 once Kate's reply has reached him
  kWordCount
};
static_assert(wordsFit(kSz22, kWordCount));

// The errand's items.
constexpr int32_t kMedal = 16;   // his old campaign medal, given for the reply
constexpr int32_t kLetter = 25;  // his letter to Kate, given
constexpr int32_t kReply = 26;   // her reply, taken

// ---- Texts ---------------------------------------------------------------------

KV_SAY(kStableLook, "sz22l01.wav", " \nThe Tsar's stable.  It smells of\nhay, horses and harness.\n ",
       " \nЦарская конюшня. Пахнет сеном,\nлошадьми и дёгтем.\n ");
KV_SAY(kHorsesLook, "sz22l02.wav", " \nThe Tsar's horses.  Better fed\nthan Ned.\n ",
       " \nЦарские кони. Кормлены\nполучше Неда.\n ");
KV_SAY(kTrapdoorLook, "sz22l03.wav", " \nA trapdoor.  A ladder leads down\ninto the dark.\n ",
       " \nЛюк в полу. Вниз, в темноту,\nуходит лестница.\n ");
KV_SAY(kMangerLook, "sz22l04.wav", " \nA manger full of oats.  Ned's\nstomach rumbles.\n ",
       " \nЯсли, полные овса. У Неда\nзаурчало в животе.\n ");
KV_SAY(kStablemanLook, "sz22l05.wav",
       " \nAn old stableman with a grey\nbeard and a pitchfork.  He forks\nhay and grumbles into it.\n ",
       " \nСтарый конюх с седой бородой\nи вилами. Ворошит сено\nи ворчит себе в бороду.\n ");

KV_PAGE(kHelloEn, " \n NED:\n\"Good day, grandad!  Hard work?\"\n ");
KV_PAGE(kHelloRu, " \n НЕД:\n\"Здорово, дедушка! Тяжела\nработа?\"\n ");
KV_PAGE(kGrumbleEn,
        " \n STABLEMAN:\n\"Hard?  The Tsar's horses eat\nbetter than his servants and\nkick harder than his guards.\n"
        "And my daughter in town never\nwrites to her old father.  Not\na word from her!\"\n ");
KV_PAGE(kGrumbleRu,
        " \n КОНЮХ:\n\"Тяжела! Царские кони едят\nсытнее царских слуг, а лягаются\nкрепче стражи. А дочка моя,\n"
        "что в городе живёт, старику\nотцу ни строчки не пишет!\"\n ");
KV_SPEECH(kGrumble, "sz22s01.wav", kHelloEn, kHelloRu, kGrumbleEn, kGrumbleRu);
KV_SAY(kTakeLetter, "sz22s02.wav",
       " \n STABLEMAN:\n\"Will you do an old man a\nkindness?  Take this letter to\nmy Kate.  She sells at the\n"
       "market, a girl with a goose\nunder her arm.\"\n ",
       " \n КОНЮХ:\n\"Уважь старика, сынок. Снеси\nписьмецо моей Кате. Она\nна рынке торгует, девка\n"
       "с гусем под мышкой.\"\n ");
KV_SAY(kSeenKate, "sz22s03.wav", " \n STABLEMAN:\n\"Have you seen my Kate?\"\n ",
       " \n КОНЮХ:\n\"Видал мою Катю?\"\n ");
KV_SAY(kWarmed, "sz22s04.wav", " \n STABLEMAN:\n\"Kate's letter warmed my old\nheart.\"\n ",
       " \n КОНЮХ:\n\"Катино письмо мне старое\nсердце согрело.\"\n ");

KV_PAGE(kReplyNedEn, " \n NED:\n\"A letter for you, grandad,\nfrom your Kate.\"\n ");
KV_PAGE(kReplyNedRu, " \n НЕД:\n\"Тебе письмо, дедушка, от твоей\nКати.\"\n ");
KV_PAGE(kMedalEn,
        " \n STABLEMAN:\n\"From Kate!  Let me see...  She\nis well, thank God, and the\ngoose bites as ever.  You have\n"
        "comforted an old man, lad.\nHere, take my old campaign\nmedal.  Give it to some old\n"
        "soldier who deserves it.\"\n ");
KV_PAGE(kMedalRu,
        " \n КОНЮХ:\n\"От Кати! Ну-ка, ну-ка... Жива,\nздорова, слава Богу, а гусь\nвсё так же кусается. Утешил\n"
        "ты старика, паренёк. Вот тебе\nмоя старая боевая медаль.\nОтдай её старому солдату,\n"
        "который её заслужил.\"\n ");
KV_SPEECH(kReplyExchange, "sz22s05.wav", kReplyNedEn, kReplyNedRu, kMedalEn, kMedalRu);
KV_SAY(kNoGood, "sz22s06.wav", " \n STABLEMAN:\n What good is it to me?\n ", " \n КОНЮХ:\n На что мне это?\n ");

// ---- Layers and the stableman ----------------------------------------------------

// Back to front: the stable, the horses, the trapdoor behind the hero; the manger
// in front of him.
enum Layer : int { kStableLayer, kHorsesLayer, kTrapdoorLayer, kMangerLayer, kLayerCount };
const kit::Layer kLayers[] = {{&kStable}, {&kHorses}, {&kTrapdoor}, {&kManger}};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = 3;

enum Character : int { kOldMan };
const int32_t kForkFrames[] = {1, 1, 2, 3, 3, 0};
const actors::AnimationRecord kForkful[] = {kit::animation(8, kForkFrames)};  // action 0: a forkful of hay
const kit::Character kCharacters[] = {
    {.action = &kStableman, .actions = kForkful, .slot = 1, .stepDelay = 8, .place = {232, 126}, .facing = 5,
     .set = 8, .behind = kBehind},
};

const kit::Idle kIdles[] = {{kit::layer(kHorsesLayer), 3, 40, 120}};

int32_t forkHay() {
  kit::animate(kit::characterActor(kOldMan), 0);
  screens::schedule(forkHay, 30 + screens::random(60));
  return 0;
}

// ---- Handlers ------------------------------------------------------------------

// A horse snorts at the touch and tosses its head.
int32_t snort() {
  kit::setFrame(kHorsesLayer, 2);
  return cantDo();
}

int32_t talkToStableman() {
  switch (areaWord(kTalks)) {
    case 0:
      setAreaWord(kTalks, 1);
      kit::say(kGrumble);
      return 0;
    case 1:
      setAreaWord(kTalks, 2);
      setAreaWord(kLetterGiven, 1);
      script().services->give(kLetter);
      kit::say(kTakeLetter);
      return 0;
    default:
      kit::say(areaWord(kReplyTaken) ? kWarmed : kSeenKate);
      return 0;
  }
}

int32_t giveToStableman() {
  const int32_t item = kit::pendingItem();
  if (item != kReply) {
    kit::say(kNoGood);
    return 0;
  }
  scene::ScriptServices* services = script().services;
  if (!services->has(kReply)) return 0;
  services->take(kReply);
  services->give(kMedal);
  setAreaWord(kReplyTaken, 1);
  kit::say(kReplyExchange);
  return 0;
}

int32_t downTheLadder() { return requestScene(kSz30); }

constexpr kit::Spot kStablemanSpot{196, 128, 2};
constexpr kit::Spot kTrapdoorSpot{40, 148, 4};
enum Routine : int32_t { kTalkRoutine, kGiftRoutine, kLadderRoutine };
const scene::SceneRoutine kRoutines[] = {kit::step<talkToStableman>, kit::step<giveToStableman>,
                                         kit::step<downTheLadder>};

const kit::Hotspot kHotspots[] = {
    {kit::layer(kStableLayer), kit::say<kStableLook>},
    {kit::layer(kHorsesLayer), kit::say<kHorsesLook>, {}, snort},
    {kit::layer(kTrapdoorLayer), kit::say<kTrapdoorLook>, {}, kit::walkUp<kTrapdoorSpot, kLadderRoutine>},
    {kit::layer(kMangerLayer), kit::say<kMangerLook>},
    {kit::character(kOldMan), kit::say<kStablemanLook>, kit::walkUp<kStablemanSpot, kTalkRoutine>, {},
     kit::walkUpWithItem<kStablemanSpot, kGiftRoutine>},
};

// ---- The hero ----------------------------------------------------------------------

// The stable floor, clockwise; the front left corner, where the trapdoor lies
// open, is left out.
const kit::Vertex kFloorArea[] = {
    {-16, 150, kit::exitTo<kSz19>},  // left side: the wide door to the courtyard
    {-16, 104, kit::wall},           // far side, before the stalls
    {304, 104, kit::wall},           // right side
    {304, 176, kit::wall},           // near side
    {88, 176, kit::wall},            // right of the trapdoor
    {88, 150, kit::wall},            // behind the trapdoor
};
const kit::WalkArea kHeroAreas[] = {kFloorArea};

// The one corner to walk round: behind the trapdoor's right end.
actors::GateNode g_trapdoorCorner{92, 146, 92, 146};
actors::NodeList g_floorNodes{1, {&g_trapdoorCorner}};
actors::NodeList* const g_graphAreas[] = {&g_floorNodes, nullptr};
actors::WalkGraph g_graph{g_graphAreas};

const kit::Entry kEntries[] = {
    {kSz19, 0, 140, 2},   // in through the wide door
    {kSz30, 44, 140, 0},  // up the ladder from Harry's passage
    {kit::kAnywhere, 0, 140, 2},
};

int32_t begin() {
  screens::schedule(forkHay, 30 + screens::random(60));
  return 0;
}

const kit::Scene kStableScene{
    .id = kSz22,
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
    .started = begin,
};

}  // namespace

void startSz22(scene::ScriptContext& context) { kit::start(context, kStableScene); }

}  // namespace story
