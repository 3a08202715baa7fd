// SZ29.SZN: the Tsar's hall. The Tsar asks the hero for his daughter's birth name
// and offers a list of seven girls' names; the right one opens the door to the
// wedding, a wrong one earns a whipping.
#include <algorithm>
#include <iterator>

#include "layout/sz29.h"
#include "screens/entry_points.h"
#include "screens/random.h"
#include "story/kit/scene_kit.h"
#include "story/sz29_names.h"

namespace story {
namespace {

using namespace layout::sz29;

enum Word : int32_t {
  kCountdown,       // the question countdown, in 4-tick steps; -1 once asked
  kDetail3Changes,  // changes of the third idle detail
  kGossipStage,     // the boyars' gossip so far
  kLampLeftFrame,   // the throne lamps' flames
  kLampRightFrame,
  kDetail1,  // the idle details' frames
  kDetail2,
  kDetail3,
  kTsarFrame,  // the Tsar's picture: seated, pleased
  kDoorOpen,   // 1 once the right name opened the door
  kWordCount
};
static_assert(wordsFit(kSz29, kWordCount));

// ---- Layers and guards -----------------------------------------------------------

enum Layer : int {
  kHallLayer, kFloorLayer, kLeftWallLayer, kRightWallLayer, kThroneLayer, kTsarLayer, kLampLLayer, kLampRLayer,
  kBoyarsLayer, kDoorLayer, kDetailALayer, kDetailBLayer, kDetailCLayer, kBannerLLayer, kBannerRLayer,
  kPillarLLayer, kPillarRLayer, kLayerCount
};
const kit::Layer kLayers[] = {
    {&kHall},
    {&kFloor},
    {&kLeftWall},
    {&kRightWall},
    {&kThrone},
    {.picture = &kTsar, .frameWord = kTsarFrame},
    {.picture = &kLampLeft, .frameWord = kLampLeftFrame},
    {.picture = &kLampRight, .frameWord = kLampRightFrame},
    {&kBoyars},
    {.picture = &kDoor, .frameWord = kDoorOpen},
    {.picture = &kDetailA, .frameWord = kDetail1},
    {.picture = &kDetailB, .frameWord = kDetail2},
    {.picture = &kDetailC, .frameWord = kDetail3},
    {&kBannerLeft},
    {&kBannerRight},
    {&kPillarLeft},
    {&kPillarRight},
};
static_assert(std::size(kLayers) == kLayerCount);

enum Character : int { kGuard1, kGuard2 };
const int32_t kThumpFrames[] = {1, 2, 2, 1};
const actors::AnimationRecord kThump[] = {kit::animation(8, kThumpFrames)};  // action 0: the halberd stamped
const kit::Character kCharacters[] = {
    {.action = &kGuardRight, .actions = kThump, .slot = 1, .stepDelay = 4, .place = {120, 166}, .set = 8,
     .behind = 9},
    {.action = &kGuardLeft, .actions = kThump, .slot = 2, .stepDelay = 4, .place = {204, 166}, .set = 8,
     .behind = 9},
};

// ---- Texts -------------------------------------------------------------------------

KV_SAY(kHallLook, "sz29l01.wav", " \nThe Tsar's hall.  Painted\nvaults, gold and velvet.  Every\nboyar of the realm is here.\n ",
       " \nЦарская палата. Расписные\nсводы, золото да бархат. Все\nбояре царства тут как тут.\n ");
KV_SAY(kDoorLook, "sz29l02.wav", " \nA heavy oak door bound with\ngilded iron.  It leads deeper\ninto the palace.\n ",
       " \nТяжёлая дубовая дверь, окованная\nзолочёным железом. Ведёт\nвглубь дворца.\n ");
KV_SAY(kGuardLook, "sz29l03.wav", " \nThe Tsar's guard.  A halberd\nas long as a pine, and a face\nthat has never smiled.\n ",
       " \nЦарский стражник. Бердыш\nдлиной с сосну, а лицо\nотродясь не улыбалось.\n ");
KV_SAY(kBoyarsLook, "sz29l04.wav", " \nThe boyars: fur hats a yard\nhigh, beards to the belt, and\ntongues sharper than knives.\n ",
       " \nБояре: шапки в аршин высотой,\nбороды до пояса, а языки\nострее ножей.\n ");
KV_SAY(kTsarLook, "sz29l05.wav", " \nNeddy!  Do not stare at the\nTsar.  You may get into\ntrouble.\n ",
       " \nНедди! Не пялься\nна царя. Наживёшь\nсебе беду.\n ");

KV_SAY(kGossip1, "sz29s04.wav", " \n BOYARS:\n\"What a shame!  How could\na noble maiden even set her\neyes on him?!\"\n ",
       " \n БОЯРЕ:\n\"Срам-то какой! Как могла\nзнатная девица хоть взглянуть\nна такого?!\"\n ");
KV_SAY(kGossip2, "sz29s05.wav", " \n BOYARS:\n\"How dare he seek her hand\nin marriage?  A petty\nrogue he is!\"\n ",
       " \n БОЯРЕ:\n\"Как он смеет к ней\nсвататься? Мелкий\nпроходимец, и только!\"\n ");
KV_SAY(kGossip3, "sz29s04.wav",
       " \n BOYARS:\n\"Too much anisette last\nnight: that's why the Tsar\nscolded that poor petitioner\nso this morning!\"\n ",
       " \n БОЯРЕ:\n\"Перебрал вчера анисовой,\nоттого царь-батюшка нынче\nутром так бранил того\nбедного челобитчика!\"\n ");

KV_PAGE(kAskEn, " \n TSAR:\n\"Who are you?  What's your\nreason for being here?\"\n ");
KV_PAGE(kAskRu, " \n ЦАРЬ:\n\"Кто таков? Зачем\nпожаловал?\"\n ");
KV_PAGE(kNedEn, " \n NED:\n\"Oh mighty Tsar, my name is\nNed Crumbel.  My background\nis modest.  I'm from a\nfaraway country.  I want to\nmarry your daughter.\"\n ");
KV_PAGE(kNedRu, " \n НЕД:\n\"О великий царь, зовут меня\nНед Крамбл. Я незнатного\nроду, из дальней заморской\nстраны. Хочу жениться\nна твоей дочери.\"\n ");
KV_PAGE(kDemandEn,
        " \n TSAR:\n\"My daughter?  My hallway\nis filled with eligible men\nseeking her hand in marriage!\nWhat makes you different\nfrom them?  Surely not your\nhumble background.  Perhaps\nyour wits?  Well then.  I\nhave many daughters.  Tell\nme the name!\"\n ");
KV_PAGE(kDemandRu,
        " \n ЦАРЬ:\n\"На дочери моей? Да у меня\nсени полны женихов, и все\nсватаются к ней! Чем же ты\nлучше них? Уж не худым ли\nродом? Разве что умом?\nНу что ж. Дочерей у меня\nмного. Назови имя!\"\n ");
KV_SPEECH(kQuestion, "sz29s01.wav", kAskEn, kAskRu, kNedEn, kNedRu, kDemandEn, kDemandRu);

KV_SAY(kRight, "sz29s02.wav", " \n TSAR:\n\"I see... Yes, indeed, you\nARE a smart guy.  Let it be\nyour way!\"\n ",
       " \n ЦАРЬ:\n\"Вижу... Да, и впрямь ты\nмалый смекалистый. Быть\nпо-твоему!\"\n ");
KV_SAY(kWrong, "sz29s03.wav",
       " \n TSAR:\n\"You are wrong, my lad.\nJust look at him!  He wants\nto marry a girl but doesn't\neven know the name of the\nlucky one!  How dare you,\nyou mean serf, appear\nbefore my eyes?!  Give him a\ngood severe whipping!!!\"\n ",
       " \n ЦАРЬ:\n\"Ошибся ты, молодец.\nВы только гляньте на него!\nЖениться хочет, а как зовут\nсуженую, и не ведает! Как\nты посмел, смерд поганый,\nпредстать пред мои очи?!\nВсыпать ему плетей, да\nпокрепче!!!\"\n ");

KV_SAY(kWarn1, "sz29s06.wav", " \n GUARD:\n\"Stand still in the Tsar's\npresence, you petty serf!\"\n ",
       " \n СТРАЖНИК:\n\"Стой смирно пред царём,\nсмерд ничтожный!\"\n ");
KV_SAY(kWarn2, "sz29s07.wav",
       " \n GUARD:\n\"Don't come too near to the\nTsar, you ragamuffin!  I'll\ncut you in half before\nyou know what hit you!\"\n ",
       " \n СТРАЖНИК:\n\"Не лезь к царю, оборванец!\nРазрублю надвое, и охнуть\nне успеешь!\"\n ");

// ---- The name list -------------------------------------------------------------------

KV_LINES(kQuestionLineEn, " Kalivera's name is ...?  ");
KV_LINES(kQuestionLineRu, "    Имя царевны?        ");
KV_LINES(kSpacer, " ");

// The choice table: entries 1 to 3 the header, the names at 6, 8, ..., 18, then none.
constexpr int kTableSize = kFirstNameEntry + 2 * kNameListSize + 1;
const char* g_table[kTableSize] = {};
int32_t g_correct = -1;  // lost on a save: a restored hall never reopens the list

int32_t openNameList() {
  const NameList list = drawNameList(screens::random);
  for (int i = 0; i < kNameListSize; ++i) g_table[kFirstNameEntry + 2 * i] = list.names[i];
  g_table[1] = g_table[3] = kSpacer.lines[0];
  g_table[2] = english() ? kQuestionLineEn.lines[0] : kQuestionLineRu.lines[0];
  g_table[kTableSize - 1] = nullptr;
  g_correct = list.correct;
  screens::openChoiceMenu(g_table);
  return 0;
}

// The question: every 4 ticks while the countdown runs; at 0 the Tsar asks, and
// 4 ticks later (once the pages are closed) the list opens.
int32_t questionCheck() {
  const int32_t left = areaWord(kCountdown);
  if (left < 0) return 0;
  if (left > 0) {
    setAreaWord(kCountdown, left - 1);
    screens::schedule(questionCheck, 4);
    return 0;
  }
  if (kit::textOpen()) {
    screens::schedule(questionCheck, 4);  // the gossip has the floor; ask right after it
    return 0;
  }
  setAreaWord(kCountdown, -1);
  kit::say(kQuestion);
  screens::schedule(openNameList, 4);
  return 0;
}

// ---- The verdict ---------------------------------------------------------------------

int32_t tsarBack() {
  kit::setFrame(kTsarLayer, 0);
  return 0;
}

// The walk out through the door, at level 77: the player's clicks cannot stop it.
void walkOut() {
  kit::give(script().hero, actors::CmdProgram,
            {3, actors::CmdSetPriority, kit::kSequence, actors::CmdStepToward, 256, 134,  // before the door
             actors::CmdStepToward, 324, 134});                                          // through it
}

int32_t afterRightAnswer() {
  kit::setFrame(kTsarLayer, 1);
  screens::schedule(tsarBack, std::max(1, screens::random(250)));
  kit::setFrame(kDoorLayer, 1);
  walkOut();
  return 0;
}

int32_t toPunishment() {
  requestScene(kSz16a);
  return 0;
}

int32_t answer(int32_t index) {
  const bool right = g_correct >= 0 && index == g_correct;
  g_correct = -1;
  if (right) {
    kit::say(kRight);
    screens::schedule(afterRightAnswer, 2);
  } else {
    kit::say(kWrong);
    screens::schedule(toPunishment, 1);
  }
  return 0;
}

// ---- Idle details ----------------------------------------------------------------------

// The throne lamps flicker every tick; their frames are kept in words.
int32_t throneLamps() {
  kit::showFrame(kLampLLayer, (areaWord(kLampLeftFrame) + 1) % kLampLeft.frames);
  kit::showFrame(kLampRLayer, (areaWord(kLampRightFrame) + 1) % kLampRight.frames);
  kit::redrawLayer(kLampLLayer);
  kit::redrawLayer(kLampRLayer);
  screens::schedule(throneLamps, 1);
  return 0;
}

void toggle(int layer) { kit::setFrame(layer, kit::frameOf(layer) ? 0 : 1); }

int32_t detailA() {
  toggle(kDetailALayer);
  screens::schedule(detailA, std::max(1, screens::random(310)));
  return 0;
}

int32_t detailB() {
  toggle(kDetailBLayer);
  screens::schedule(detailB, std::max(1, screens::random(115)));
  return 0;
}

// The hanging lamp pauses 3 ticks after every third change.
int32_t detailC() {
  toggle(kDetailCLayer);
  const int32_t changes = (areaWord(kDetail3Changes) + 1) % 3;
  setAreaWord(kDetail3Changes, changes);
  screens::schedule(detailC, changes == 0 ? 3 : std::max(1, screens::random(32)));
  return 0;
}

int32_t gossip() {
  const int32_t stage = areaWord(kGossipStage);
  if (stage >= 2) {
    kit::say(kGossip3);
    return 0;
  }
  kit::say(stage == 0 ? kGossip1 : kGossip2);
  setAreaWord(kGossipStage, stage + 1);
  screens::schedule(gossip, 1 + screens::random(100));
  return 0;
}

// ---- Hotspots ----------------------------------------------------------------------------

const kit::Hotspot kHotspots[] = {
    {kit::layer(kHallLayer), kit::say<kHallLook>},
    {kit::layer(kFloorLayer), kit::say<kHallLook>},
    {kit::layer(kLeftWallLayer), kit::say<kHallLook>},
    {kit::layer(kRightWallLayer), kit::say<kHallLook>},
    {kit::layer(kDoorLayer), kit::say<kDoorLook>},
    {kit::layer(kBoyarsLayer), kit::say<kBoyarsLook>},
    {kit::layer(kDetailALayer), kit::say<kBoyarsLook>},
    {kit::layer(kDetailBLayer), kit::say<kBoyarsLook>},
    {kit::layer(kTsarLayer), kit::say<kTsarLook>},
    {kit::layer(kThroneLayer), kit::say<kTsarLook>},
    {kit::character(kGuard1), kit::say<kGuardLook>, threat},
    {kit::character(kGuard2), kit::say<kGuardLook>, threat},
};

// ---- Walk areas ----------------------------------------------------------------------------
// Area 0 is the floor of the hall, area 1 the doorway behind the door.

// Before the throne: one of the guards warns the hero off, and both stamp.
int32_t throneEdge() {
  kit::say(screens::random(1) == 0 ? kWarn1 : kWarn2);
  kit::animate(kit::characterActor(kGuard1), 0);
  kit::animate(kit::characterActor(kGuard2), 0);
  return 1;
}

const kit::Vertex kFloorArea[] = {
    {8, 188, kit::wall},                       // left wall
    {8, 112, kit::wall},                       // the boyars' bench
    {104, 112, throneEdge},                    // before the throne
    {212, 112, kit::wall},                     // the back wall
    {276, 112, kit::wall},                     // right wall above the door
    {276, 118, kit::doorInto<kDoorOpen, 1>},   // the door
    {276, 154, kit::wall},                     // right wall below the door
    {276, 188, kit::exitTo<kSz27>},            // the near side: back to the office
};
const kit::Vertex kDoorwayArea[] = {
    {276, 154, kit::gateInto<0>},                // back through the door
    {276, 118, kit::wall},                       // the lintel
    {307, 118, kit::doorTo<kDoorOpen, kSz32>},   // the far edge of the doorway
    {307, 154, kit::wall},                       // the threshold
};
const kit::WalkArea kHeroAreas[] = {kFloorArea, kDoorwayArea};
const kit::Entry kEntries[] = {{kit::kAnywhere, 144, 180, 0}};  // whatever scene he came from

// ---- Start and leave ------------------------------------------------------------------

int32_t newAudience() {
  setAreaWord(kCountdown, 1 + screens::random(38));
  kit::showFrame(kLampLLayer, 0);
  kit::showFrame(kLampRLayer, 2);
  kit::showFrame(kDetailALayer, 0);
  kit::showFrame(kDetailBLayer, 0);
  kit::showFrame(kDetailCLayer, 0);
  setAreaWord(kDetail3Changes, 0);
  kit::showFrame(kTsarLayer, 0);
  kit::showFrame(kDoorLayer, 0);
  return 0;
}

int32_t begin() {
  screens::schedule(throneLamps, 1);
  screens::schedule(detailA, std::max(1, screens::random(310)));
  screens::schedule(detailB, std::max(1, screens::random(115)));
  screens::schedule(detailC, std::max(1, screens::random(32)));
  screens::schedule(gossip, 1 + screens::random(100));
  screens::schedule(questionCheck, 1 + screens::random(1000));
  if (areaWord(kTsarFrame)) screens::schedule(tsarBack, 1 + screens::random(250));
  return 0;
}

int32_t forgetQuestion() {
  g_correct = -1;
  return 0;
}

const kit::Scene kTsarHall{
    .id = kSz29,
    .palette = &kPalette,
    .layers = kLayers,
    .characters = kCharacters,
    .hotspots = kHotspots,
    .heroAreas = kHeroAreas,
    .heroBehind = kLayerCount,
    .entries = kEntries,
    .answer = answer,
    .freshEntry = newAudience,
    .started = begin,
    .leaving = forgetQuestion,
};

}  // namespace

void startSz29(scene::ScriptContext& context) { kit::start(context, kTsarHall); }

}  // namespace story
