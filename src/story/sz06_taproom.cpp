// SZ06.SZN: inside the drinking house. On a new visit the guard at the door walks
// up and asks for the hero's passport: shown, he remembers it for good; missing,
// the hero is whipped. A knife stuck in the left table and a pot of milk on the
// right one can be taken. The talkative man tells of secret doors and a dragon
// under the town, the unfrocked priest mumbles a sermon, the singer sings his
// ballad a verse at a time, the drunks under the table mumble in their sleep.
// Exits: the street door in the right wall (SZ05); the punishment yard (SZ16A).
#include <iterator>

#include "layout/sz06.h"
#include "story/kit/scene_kit.h"
#include "story/town_pages.h"

namespace story {
namespace {

using namespace layout::sz06;

// ---- SceneArea words ---------------------------------------------------------

enum Word : int32_t {
  kKnifeTaken,     // the knife's frame: 1 once taken
  kMilkTaken,      // the pot's frame: 1 once taken
  kPassportSeen,   // 1 once the guard has seen the passport: he never asks again
  kTalkedGuard,    // 1 once the hero has spoken to the guard
  kTalkedTalker,   // 1 once the talkative man has told his tale
  kTalkedPriest,   // 1 once the priest has preached
  kBalladVerse,    // the singer's next verse
  kMumble,         // the drunks' next mumble
  kCheckUnderWay,  // 1 while the guard checks the hero's papers (this visit)
  kWordCount
};
static_assert(wordsFit(kSz06, kWordCount));

constexpr int32_t kPassport = 9, kKnifeItem = 15, kMilkItem = 5;

// ---- Texts -------------------------------------------------------------------

TOWN_SAY(kRoomLook, "sz06l01.wav",
         " \nA low smoky taproom.  Casks,\nbenches, a stove, and a smell\nyou could cut with a knife.\n ",
         " \nНизкий закопчённый кабак.\nБочки, лавки, печь, а дух\nхоть топор вешай.\n ");
TOWN_SAY(kLeftTableLook, "sz06l02.wav", " \nA heavy oak table, cut all\nover by many knives.\n ",
         " \nТяжёлый дубовый стол, весь\nизрезанный ножами.\n ");
TOWN_SAY(kRightTableLook, "sz06l03.wav", " \nA table with a pot of milk on\nit.  Milk, in a drinking house!\n ",
         " \nСтол, а на нём горшок молока.\nМолоко - в кабаке!\n ");
TOWN_SAY(kBareTableLook, "sz06l04.wav", " \nA table with a crust of bread\non it.\n ", " \nСтол, а на нём корка хлеба.\n ");
TOWN_SAY(kKnifeLook, "sz06l05.wav", " \nA knife stuck in the table.\n ", " \nВ стол воткнут нож.\n ");
TOWN_SAY(kSlitLook, "sz06l06.wav", " \nA slit in the table where the\nknife was.\n ", " \nЩель в столе, где торчал нож.\n ");
TOWN_SAY(kMilkLook, "sz06l07.wav", " \nA pot of milk.\n ", " \nГоршок молока.\n ");
TOWN_SAY(kRingLook, "sz06l08.wav", " \nA wet ring where the pot\nstood.\n ", " \nМокрый след от горшка.\n ");
TOWN_SAY(kDrunksLook, "sz06l09.wav", " \nTwo drunks asleep under the\ntable, snoring in harmony.\n ",
         " \nДва пьяницы спят под столом\nи храпят на два голоса.\n ");
TOWN_SAY(kMumble1, "sz06s01.wav", " \n DRUNK:\n\"Mm... one more... for the\nroad...\"\n ",
         " \n ПЬЯНИЦА:\n\"М-м... ещё по одной...\nна посошок...\"\n ");
TOWN_SAY(kMumble2, "sz06s02.wav", " \n DRUNK:\n\"Who's there?  The Tsar?\nTell him... hic... tomorrow.\"\n ",
         " \n ПЬЯНИЦА:\n\"Кто там? Царь? Скажи ему...\nик... завтра.\"\n ");
TOWN_SAY(kMumble3, "sz06s03.wav", " \n DRUNK:\n\"Zzz... the cucumbers...\nthe pickled ones...\"\n ",
         " \n ПЬЯНИЦА:\n\"Хр-р... огурчики...\nсолёненькие...\"\n ");
const kit::Speech* const kMumbles[] = {&kMumble1, &kMumble2, &kMumble3};

TOWN_SAY(kGuardLook, "sz06l10.wav",
         " \nThe guard of the drinking\nhouse.  A sabre at his side and\nan eye on the door.\n ",
         " \nКабацкий страж. Сабля\nна боку, глаз на двери.\n ");
TOWN_SAY(kPeace, "sz06s04.wav", " \n GUARD:\n\"Drink, but keep the peace!\"\n ", " \n СТРАЖНИК:\n\"Пей, да не буянь!\"\n ");
TOWN_SAY(kNoBribes, "sz06s05.wav", " \n GUARD:\n\"Keep it!  Bribing the Tsar's\nman?\"\n ",
         " \n СТРАЖНИК:\n\"Убери! Царского человека\nподкупить вздумал?\"\n ");
TOWN_PAGE_EN(kPapersEn, " \n GUARD:\n\"Stop right there, stranger!\nWho are you?  Your papers!\"\n ");
TOWN_PAGE_RU(kPapersRu, " \n СТРАЖНИК:\n\"Стой, чужак! Кто таков?\nБумаги кажи!\"\n ");
TOWN_PAGE_EN(kShownEn, " \n NED:\n\"Here is my passport, with\nthe eagle.\"\n ");
TOWN_PAGE_RU(kShownRu, " \n НЕД:\n\"Вот мой пачпорт, с орлом.\"\n ");
TOWN_PAGE_EN(kProperEn, " \n GUARD:\n\"All proper.  All right.\nDrink, but keep the peace!\"\n ");
TOWN_PAGE_RU(kProperRu, " \n СТРАЖНИК:\n\"Всё честь по чести. Ладно.\nПей, да не буянь!\"\n ");
KV_SPEECH(kCheckPassed, "sz06s06.wav", kPapersEn, kPapersRu, kShownEn, kShownRu, kProperEn, kProperRu);
TOWN_PAGE_EN(kStammerEn, " \n NED:\n\"Papers?  I... er... left them\nin my other kaftan.\"\n ");
TOWN_PAGE_RU(kStammerRu, " \n НЕД:\n\"Бумаги? Я... э-э... в другом\nкафтане оставил.\"\n ");
TOWN_PAGE_EN(kTrampEn, " \n GUARD:\n\"No passport?  A tramp in the\nTsar's drinking house!  Give\nhim a good whipping!\"\n ");
TOWN_PAGE_RU(kTrampRu, " \n СТРАЖНИК:\n\"Без пачпорта? Бродяга\nв царском кабаке! Всыпать\nему плетей, да покрепче!\"\n ");
KV_SPEECH(kCheckFailed, "sz06s07.wav", kPapersEn, kPapersRu, kStammerEn, kStammerRu, kTrampEn, kTrampRu);

TOWN_SAY(kTalkerLook, "sz06l11.wav", " \nA man who never stops talking,\nnot even to drink.\n ",
         " \nМужик, который не умолкает\nни на миг, даже когда пьёт.\n ");
TOWN_SAY(kTale, "sz06s08.wav",
         " \n CHATTERBOX:\n\"Sit down, stranger, sit down!\nHave you heard?  This town is\nfull of secret doors: behind\n"
         "the palace, under the\ncathedral, in every cellar!\nAnd under the whole town there\nis a cave with a lake, and in\n"
         "the lake a dragon.  Three\nheads!  Or was it a snake?  My\ncousin's neighbour saw it with\nhis own eyes.  Well, with one\n"
         "eye: he drank with the other.\"\n ",
         " \n БОЛТУН:\n\"Садись, чужак, садись! Слыхал?\nГород наш весь в потайных\nдверях: за дворцом,\n"
         "под собором, в каждом погребе!\nА под всем городом пещера,\nв ней озеро, а в озере змей.\n"
         "Трёхглавый! Или то была\nзмея? Кума моего сосед своими\nглазами видел. Ну, одним\n"
         "глазом: другим он пил.\"\n ");
TOWN_SAY(kTaleAgain, "sz06s09.wav",
         " \n CHATTERBOX:\n\"Secret doors, I tell you, and\na dragon under the town!\nNobody listens to me.\"\n ",
         " \n БОЛТУН:\n\"Потайные двери, говорю тебе,\nи змей под городом! Никто\nменя не слушает.\"\n ");
TOWN_SAY(kTalkerRefuses, "sz06s10.wav", " \n CHATTERBOX:\n\"I don't need it.\"\n ", " \n БОЛТУН:\n\"Мне это не нужно.\"\n ");

TOWN_SAY(kPriestLook, "sz06l12.wav", " \nAn unfrocked priest, asleep\nover his mug.\n ",
         " \nРасстриженный поп дремлет\nнад кружкой.\n ");
TOWN_SAY(kSermon, "sz06s11.wav",
         " \n PRIEST:\n\"Brethren... and sistren...\nit is written: blessed is he\nwho... who... where was I?\n"
         "Ah.  Blessed is he who pours\nfor a thirsty man, for he\nshall be poured for.  And\n"
         "seek ye the Book, my son: all\nnames are written in it.\nAmen.  Hic.\"\n ",
         " \n ПОП:\n\"Братие... и сестрие...\nсказано бо: блажен, кто...\nкто... о чём бишь я? А.\n"
         "Блажен, кто наливает\nжаждущему, ибо и ему\nнальют. И ищи Книгу, сыне:\n"
         "все имена в ней писаны.\nАминь. Ик.\"\n ");
TOWN_SAY(kLeaveMe, "sz06s12.wav", " \n PRIEST:\n\"Leave an old sinner in peace.\"\n ",
         " \n ПОП:\n\"Оставь старого грешника\nв покое.\"\n ");
TOWN_SAY(kPriestRefuses, "sz06s13.wav", " \n PRIEST:\n\"I don't need it.\"\n ", " \n ПОП:\n\"Мне это не нужно.\"\n ");

TOWN_SAY(kSingerLook, "sz06l13.wav", " \nA singer with a gusli.  He\nsings for a mug, and sings\nbadly for nothing.\n ",
         " \nПевец с гуслями. За кружку\nпоёт, а задаром - фальшиво.\n ");
TOWN_SAY(kVerse1, "sz06s14.wav",
         " \n SINGER:\n\"In a kingdom far away\nlived a maiden fair as day.\nBut her father, old and grim,\nkept her name all to him...\"\n ",
         " \n ПЕВЕЦ:\n\"В тридевятом царстве жила\nкрасна девица, светла.\nА отец её, старик,\nимя прятал, как тайник...\"\n ");
TOWN_SAY(kVerse2, "sz06s15.wav",
         " \n SINGER:\n\"Came the suitors, rich and bold,\nbringing silver, bringing gold.\nSaid the Tsar: 'Your gold is\n"
         "fine, but first tell me the\nname of mine!'\"\n ",
         " \n ПЕВЕЦ:\n\"Шли к ней сваты, шли купцы,\nнесли злато и ларцы.\nЦарь сказал: 'Добро - не в счёт,\n"
         "имя дочки - кто найдёт?'\"\n ");
TOWN_SAY(kVerse3, "sz06s16.wav",
         " \n SINGER:\n\"None could name her, none could\nguess, so they all got whipped,\nno less.  Would you win her?\n"
         "Mark my word: find the Book,\nthere lies her name.\"\n ",
         " \n ПЕВЕЦ:\n\"Имени никто не знал -\nвсех под кнут царь отослал.\nХочешь, молодец, жениться?\n"
         "В Книге имя то хранится.\"\n ");
const kit::Speech* const kVerses[] = {&kVerse1, &kVerse2, &kVerse3};
TOWN_SAY(kSingerRefuses, "sz06s17.wav", " \n SINGER:\n\"I don't need it.\"\n ", " \n ПЕВЕЦ:\n\"Мне это не нужно.\"\n ");

// ---- Layers and characters -----------------------------------------------------

// Back to front: the room, the drunks under the left table; the two tables in
// front of everyone, the knife stuck in one and the pot of milk on the other.
enum Layer : int { kRoomLayer, kDrunksLayer, kLeftLayer, kRightLayer, kKnifeLayer, kMilkLayer, kLayerCount };
const kit::Layer kLayers[] = {
    {&kRoom},
    {&kDrunks},
    {&kLeft},
    {&kRight},
    {.picture = &kKnife, .frameWord = kKnifeTaken},
    {.picture = &kMilk, .frameWord = kMilkTaken},
};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = kLeftLayer;  // everyone stands behind the tables

enum Character : int { kGuard, kTalker, kPriest, kSinger };

constexpr kit::Point kGuardPost{256, 118};  // by the street door
const kit::Vertex kGuardArea[] = {{226, 196, kit::wall}, {226, 100, kit::wall}, {276, 100, kit::wall}, {276, 196, kit::wall}};

const kit::Character kCharacters[] = {
    {.walk = {&kGDU, &kGDR, &kGDD, &kGDL}, .slot = 1, .stepDelay = 4, .place = kGuardPost, .facing = 4,
     .behind = kBehind, .walkArea = kGuardArea},
    {.action = &kTMA, .slot = 2, .stepDelay = 8, .place = {20, 138}, .set = 8, .behind = kBehind},
    {.action = &kPRA, .slot = 3, .stepDelay = 8, .place = {108, 89}, .set = 8, .behind = kBehind},
    {.action = &kSGA, .slot = 4, .stepDelay = 8, .place = {242, 81}, .set = 8, .behind = kBehind},
};

// The singer strums, the drunks snore, the priest nods off, the man talks with
// his hands.
const kit::Idle kIdles[] = {
    {kit::character(kSinger), 4, 8, 0},
    {kit::layer(kDrunksLayer), 3, 60, 120},
    {kit::character(kPriest), 3, 100, 200},
    {kit::character(kTalker), 4, 40, 80},
};

// ---- Spots -----------------------------------------------------------------------

constexpr kit::Spot kKnifeSpot{96, 150, 6};    // by the left table's end
constexpr kit::Spot kMilkSpot{172, 128, 4};    // behind the right table
constexpr kit::Spot kTalkerSpot{60, 120, 6};   // behind the left table, beside him
constexpr kit::Spot kPriestSpot{132, 112, 0};  // before his bench
constexpr kit::Spot kSingerSpot{214, 114, 2};  // before his barrel
constexpr kit::Spot kCheckSpot{228, 148, 2};   // where the guard stops the hero

int32_t toPunishment() { return requestScene(kSz16a); }

// ---- The passport check ------------------------------------------------------------

// The guard walks up to the hero, who waits, and asks for his papers.
int32_t startCheck() {
  if (areaWord(kPassportSeen) || areaWord(kCheckUnderWay)) return 0;
  setAreaWord(kCheckUnderWay, 1);
  kit::hold(script().hero);
  kit::give(kit::characterActor(kGuard), actors::CmdProgram,
            {3, actors::CmdWalkTo, kCheckSpot.x, kCheckSpot.y, actors::CmdTurn, kCheckSpot.facing, actors::CmdCustom, 0},
            kit::kSequence);
  return 0;
}

int32_t checkPapers(actors::Actor*, uint32_t level, int32_t, uint8_t*) {
  if (level > 0) return actors::kResultDone;
  if (script().services->has(kPassport)) {
    setAreaWord(kPassportSeen, 1);
    kit::say(kCheckPassed);
    actors::clearCommands(script().hero->view());  // let him go
    kit::give(kit::characterActor(kGuard), actors::CmdProgram,
              {2, actors::CmdWalkTo, kGuardPost.x, kGuardPost.y, actors::CmdTurn, 4});
  } else {
    kit::say(kCheckFailed);
    screens::schedule(toPunishment, 1);
  }
  return actors::kResultDone;
}

int32_t talkToGuard() {
  setAreaWord(kTalkedGuard, 1);
  if (areaWord(kPassportSeen)) kit::say(kPeace);
  else startCheck();
  return 0;
}

// ---- The knife, the milk, the tables ------------------------------------------------

int32_t lookAtKnife() {
  kit::say(areaWord(kKnifeTaken) ? kSlitLook : kKnifeLook);
  return 0;
}
int32_t lookAtMilk() {
  kit::say(areaWord(kMilkTaken) ? kRingLook : kMilkLook);
  return 0;
}
int32_t lookAtRightTable() {
  kit::say(areaWord(kMilkTaken) ? kBareTableLook : kRightTableLook);
  return 0;
}

// ---- The drunks, the talker, the priest, the singer -----------------------------------

int32_t mumble() {
  const int32_t i = areaWord(kMumble) % int32_t(std::size(kMumbles));
  setAreaWord(kMumble, i + 1);
  kit::say(*kMumbles[i]);
  return 0;
}

int32_t talkToTalker() {
  kit::say(areaWord(kTalkedTalker) ? kTaleAgain : kTale);
  setAreaWord(kTalkedTalker, 1);
  return 0;
}

int32_t talkToPriest() {
  kit::say(areaWord(kTalkedPriest) ? kLeaveMe : kSermon);
  setAreaWord(kTalkedPriest, 1);
  return 0;
}

int32_t listenToSinger() {
  const int32_t i = areaWord(kBalladVerse) % int32_t(std::size(kVerses));
  setAreaWord(kBalladVerse, i + 1);
  kit::say(*kVerses[i]);
  return 0;
}

const scene::SceneRoutine kRoutines[] = {
    checkPapers,                         // 0: the guard before the hero
    kit::pickUp<kKnifeLayer, kKnifeItem>,    // 1: the knife out of the table
    kit::pickUp<kMilkLayer, kMilkItem>,      // 2: the pot of milk
    kit::step<talkToTalker>,             // 3: beside the talkative man
    kit::step<talkToPriest>,             // 4: before the priest
    kit::step<listenToSinger>,           // 5: before the singer
};

const kit::Hotspot kHotspots[] = {
    {kit::layer(kRoomLayer), kit::say<kRoomLook>},
    {kit::layer(kLeftLayer), kit::say<kLeftTableLook>},
    {kit::layer(kRightLayer), lookAtRightTable},
    {kit::layer(kKnifeLayer), lookAtKnife, {}, kit::walkUp<kKnifeSpot, 1>},
    {kit::layer(kMilkLayer), lookAtMilk, {}, kit::walkUp<kMilkSpot, 2>},
    {kit::layer(kDrunksLayer), kit::say<kDrunksLook>, mumble},
    {kit::character(kGuard), kit::say<kGuardLook>, talkToGuard, threat, kit::sayItem<kNoBribes>},
    {kit::character(kTalker), kit::say<kTalkerLook>, kit::walkUp<kTalkerSpot, 3>, {}, kit::sayItem<kTalkerRefuses>},
    {kit::character(kPriest), kit::say<kPriestLook>, kit::walkUp<kPriestSpot, 4>, {}, kit::sayItem<kPriestRefuses>},
    {kit::character(kSinger), kit::say<kSingerLook>, kit::walkUp<kSingerSpot, 5>, {}, kit::sayItem<kSingerRefuses>},
};

// ---- The hero ----------------------------------------------------------------

// His area, clockwise: the left wall, the back of the room, the right wall with the
// street door, then round the two tables in front.
const kit::Vertex kRoomArea[] = {
    {-8, 125, kit::wall},            // the left wall
    {-8, 110, kit::wall},            // the back of the room
    {256, 110, kit::wall},           // the right wall
    {262, 125, kit::exitTo<kSz05>},  // the street door
    {281, 175, kit::wall},           // the right wall
    {282, 180, kit::wall},           // the near side, right of the tables
    {222, 180, kit::wall},           // the right table's right end
    {222, 131, kit::wall},           // behind the right table
    {138, 131, kit::wall},           // its left end
    {138, 180, kit::wall},           // the near side between the tables
    {88, 180, kit::wall},            // the left table's right end
    {88, 125, kit::wall},            // behind the left table
};
const kit::WalkArea kHeroAreas[] = {kRoomArea};
// Where walks between the door, the tables and the talkative man turn: the corner
// of the passage behind the right table, the gap between the two tables, and the
// end of the strip behind the left table (where the man sits).
const kit::Point kCorners[] = {{224, 126}, {132, 126}, {92, 124}};
const kit::Entry kEntries[] = {{kit::kAnywhere, 264, 150, 6}};  // in at the street door

int32_t newVisit() {
  setAreaWord(kCheckUnderWay, 0);
  return 0;
}

// A new visit of a hero the guard does not know yet: the check, after a moment.
int32_t begin() {
  if (!script().context.restored && !areaWord(kPassportSeen)) screens::schedule(startCheck, 10);
  return 0;
}

const kit::Scene kTaproom{
    .id = kSz06,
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

void startSz06(scene::ScriptContext& context) { kit::start(context, kTaproom); }

}  // namespace story
