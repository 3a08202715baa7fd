// SZ20.SZN: the wine cellar. A brick vault under the left wing: the Tsar's great
// casks with their taps along the back wall, a stack of small casks (one of which
// may be carried off, or put back), and the cellar guard asleep on his bench with
// a heavy key at his belt, which comes off in two goes. Tasting the great casks
// wakes him and lands the hero in the dungeon; waking him by talking earns a
// whipping. Stairs at the back right climb to the wing; an iron-grid door in the
// left wall opens on the passage to the fire.
#include <iterator>

#include "layout/sz20.h"
#include "screens/entry_points.h"
#include "screens/random.h"
#include "story/kit/scene_kit.h"

namespace story {
namespace {

using namespace layout::sz20;

// ---- SceneArea words ---------------------------------------------------------

enum Word : int32_t {
  kCaskTaken,   // the stack's frame: 1 while a cask is out of it
  kKeyStep,     // the heavy key: 0 at his belt, 1 loosened, 2 taken
  kWarned,      // 1 once Ned was told not to wake him
  kTasting,     // 1 while the tasting ends in the alarm (this visit)
  kWaking,      // 1 while the guard wakes up shouting (this visit)
  kSnore,       // which of his two breaths he shows
  kWordCount
};
static_assert(wordsFit(kSz20, kWordCount));

constexpr int32_t kWine = 17, kHeavyKey = 18;

// ---- Texts -------------------------------------------------------------------

KV_SAY(kVaultsLook, "sz20l01.wav",
       " \nThe Tsar's wine cellar.  Cool\nand dark, and it smells of oak\nand wine.\n ",
       " \nЦарский винный погреб.\nПрохладно, темно, пахнет\nдубом и вином.\n ");
KV_SAY(kTapsLook, "sz20l02.wav",
       " \nThe Tsar's wine.  Casks and\ncasks of it.  A thirsty man at\nthese taps would soon forget\n"
       "where he was, and so would\nhis legs.\n ",
       " \nЦарское вино. Бочки,\nбочки, бочки... Кто припадёт\nк этим кранам, мигом забудет,\n"
       "где находится, а ноги\nи подавно.\n ");
KV_PAGE(kTasteEn, " \nNed turns a tap... Mmm!  And\nanother one... hic!\n ");
KV_PAGE(kTasteRu, " \nНед открывает кран... М-м-м!\nИ ещё один... ик!\n ");
KV_PAGE(kSentinelsEn, " \n CELLAR GUARD:\n\"Sentinels!!!\nA prisoner in the Tsar's\ncellar!!!\"\n ");
KV_PAGE(kSentinelsRu, " \n ПОГРЕБНОЙ СТОРОЖ:\n\"Караул!!!\nВор в царском\nпогребе!!!\"\n ");
KV_SPEECH(kTaste, "sz20s01.wav", kTasteEn, kTasteRu);
KV_SPEECH(kSentinels, "sz20s02.wav", kSentinelsEn, kSentinelsRu);
KV_SAY(kCasksLook, "sz20l03.wav", " \nSmall casks of wine, stacked\nlike firewood.  One would go\nunder an arm nicely.\n ",
       " \nМаленькие бочонки с вином,\nсложенные, как дрова. Такой\nв самый раз унести под мышкой.\n ");
KV_SAY(kOneEnough, "sz20s03.wav", " \nOne is enough to carry.\n ", " \nОдного и так хватит\nтащить.\n ");
KV_SAY(kNoMore, "sz20s04.wav",
       " \nBetter not.  One cask missing\nmay pass unnoticed; two will\nnot.\n ",
       " \nЛучше не надо. Одного\nбочонка, глядишь, не хватятся,\nа двух - непременно.\n ");
KV_SAY(kGridLook, "sz20l04.wav", " \nAn iron-grid door.  A dark\npassage beyond.\n ",
       " \nДверь-решётка. За ней\nтёмный ход.\n ");
KV_SAY(kLampLook, "sz20l05.wav", " \nA lantern, smoking under\nthe vault.\n ",
       " \nФонарь чадит под сводом.\n ");
KV_SAY(kFrontLook, "sz20l06.wav", " \nBarrels and more barrels.  The\nTsar is not a man to go\nthirsty.\n ",
       " \nБочки да бочки. Царь-батюшка\nжаждой не томится.\n ");

KV_SAY(kGuardKeyLook, "sz20l07.wav", " \nSleeping like a log.  A heavy\nkey hangs at his belt.\n ",
       " \nСпит как убитый. На поясе\nу него висит тяжёлый ключ.\n ");
KV_SAY(kGuardLooseLook, "sz20l08.wav", " \nSleeping like a log.  The key\nhangs loose at his belt.\n ",
       " \nСпит как убитый. Ключ еле\nдержится у него на поясе.\n ");
KV_SAY(kGuardSnoreLook, "sz20l09.wav", " \nSleeping like a log, and\nsnoring like a bear.\n ",
       " \nСпит как убитый и храпит,\nкак медведь.\n ");
KV_SAY(kFastAsleep, "sz20s05.wav", " \nHe is fast asleep.  Better\nnot wake him.\n ",
       " \nОн крепко спит. Лучше\nего не будить.\n ");
KV_SAY(kWhoThere, "sz20s06.wav", " \n CELLAR GUARD:\n\"Who's there?  A thief in\nthe Tsar's cellar!  Guards!\"\n ",
       " \n ПОГРЕБНОЙ СТОРОЖ:\n\"Кто тут? Вор в царском\nпогребе! Стража!\"\n ");
KV_SAY(kLoosen, "sz20s07.wav",
       " \nNed loosens the key on the\nguard's belt.  The guard\nmumbles in his sleep.\n ",
       " \nНед потихоньку развязывает\nключ на поясе у сторожа.\nТот бормочет во сне.\n ");
KV_SAY(kSlipOff, "sz20s08.wav", " \n...and slips it off.  The\nguard snores on.\n ",
       " \n...и снимает его. Сторож\nхрапит себе дальше.\n ");
KV_SAY(kLetLie, "sz20s09.wav", " \nLet sleeping guards lie.\n ", " \nНе буди лихо, пока\nоно тихо.\n ");
KV_SAY(kAsleep, "sz20s10.wav", " \nHe's asleep.\n ", " \nОн спит.\n ");

// ---- Layers and the guard ---------------------------------------------------------

enum Layer : int { kVaultsLayer, kTapsLayer, kCasksLayer, kGridLayer, kLampLayer, kFrontLayer, kLayerCount };
const kit::Layer kLayers[] = {
    {&kVaults}, {&kTaps}, {.picture = &kCasks, .frameWord = kCaskTaken}, {&kGrid}, {&kLamp}, {&kFront},
};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = 5;  // the hero stands before everything but the barrels in front

enum Character : int { kGuard };
const int32_t kWakeFrames[] = {0, 0, 0, 1, 1, 1, 1, 1};
const actors::AnimationRecord kGuardActions[] = {kit::animation(9, kWakeFrames)};  // action 0: he wakes
const kit::Character kCharacters[] = {
    {.action = &kCGA, .action2 = &kCGB, .actions = kGuardActions, .slot = 1, .stepDelay = 8, .place = {264, 142},
     .set = 8, .behind = kBehind},
};
const kit::Idle kIdles[] = {{kit::layer(kLampLayer), 2, 4, 4}};  // the flame flickers

// His picture: asleep, with the key as it is, in one of his two breaths.
void showGuard() {
  actors::Actor* guard = kit::characterActor(kGuard);
  const actors::ActorStateView v = guard->view();
  v.setSpriteSet(8);
  v.setFrame(2 * areaWord(kKeyStep) + areaWord(kSnore));
  scene::SceneEngineTable& engine = scene::sceneEngineTable();
  if (engine.outputSprite) engine.outputSprite(guard);
}

bool guardAwake() { return areaWord(kTasting) || areaWord(kWaking); }

int32_t snore() {
  if (guardAwake()) return 0;
  setAreaWord(kSnore, 1 - areaWord(kSnore));
  showGuard();
  screens::schedule(snore, 20 + screens::random(20));
  return 0;
}

// ---- The alarms ----------------------------------------------------------------

int32_t toDungeon() { return requestScene(kSz21); }
int32_t toPunishment() { return requestScene(kSz16a); }

int32_t guardShouts() {
  kit::animate(kit::characterActor(kGuard), 0, kit::kSequence);
  kit::say(kSentinels);
  screens::schedule(toDungeon, 1);
  return 0;
}

// A taste from the great casks: hic! - and the guard wakes to the noise.
int32_t taste() {
  kit::hold(script().hero);
  setAreaWord(kTasting, 1);
  kit::say(kTaste);
  screens::schedule(guardShouts, 1);
  return 0;
}

// ---- The casks ------------------------------------------------------------------

int32_t takeCask() {
  scene::ScriptServices* services = script().services;
  if (areaWord(kCaskTaken) == 0) {
    services->give(kWine);
    kit::setFrame(kCasksLayer, 1);
    okay();
  } else {
    kit::say(services->has(kWine) ? kOneEnough : kNoMore);
  }
  return 0;
}

int32_t putCaskBack() {
  scene::ScriptServices* services = script().services;
  if (!services->has(kWine)) return 0;
  services->take(kWine);
  kit::setFrame(kCasksLayer, 0);
  okay();
  return 0;
}

// ---- The guard -------------------------------------------------------------------

int32_t lookAtGuard() {
  const int32_t step = areaWord(kKeyStep);
  kit::say(step == 0 ? kGuardKeyLook : step == 1 ? kGuardLooseLook : kGuardSnoreLook);
  return 0;
}

int32_t talkToGuard() {
  if (areaWord(kWarned) == 0) {
    setAreaWord(kWarned, 1);
    kit::say(kFastAsleep);
    return 0;
  }
  kit::hold(script().hero);
  setAreaWord(kWaking, 1);
  kit::animate(kit::characterActor(kGuard), 0, kit::kSequence);
  kit::say(kWhoThere);
  screens::schedule(toPunishment, 1);
  return 0;
}

// The heavy key comes off in two goes; then he is better left alone.
int32_t takeKey() {
  switch (areaWord(kKeyStep)) {
    case 0:
      setAreaWord(kKeyStep, 1);
      showGuard();
      kit::say(kLoosen);
      break;
    case 1:
      setAreaWord(kKeyStep, 2);
      showGuard();
      script().services->give(kHeavyKey);
      kit::say(kSlipOff);
      break;
    default:
      kit::say(kLetLie);
      break;
  }
  return 0;
}

enum Routine : int32_t { kTasteStep, kCaskStep, kPutBackStep, kTalkStep, kKeyStep2 };
const scene::SceneRoutine kRoutines[] = {
    kit::step<taste>, kit::step<takeCask>, kit::step<putCaskBack>, kit::step<talkToGuard>, kit::step<takeKey>,
};

constexpr kit::Spot kTapSpot{64, 108, 0}, kCaskSpot{140, 132, 0}, kGuardSpot{236, 150, 2};

// Only the cask goes back on the stack; anything else is refused where he stands.
int32_t offerToCasks(int32_t x, int32_t y, int32_t item) {
  if (item == kWine) return kit::walkUpWithItem<kCaskSpot, kPutBackStep>(x, y, item);
  return cantDoItem(x, y, item);
}

// Out through the grid door: to the left edge, and over it.
int32_t throughGrid() {
  kit::give(script().hero, actors::CmdProgram, {2, actors::CmdWalkTo, 0, 150, actors::CmdStepToward, -24, 150});
  return 0;
}

const kit::Hotspot kHotspots[] = {
    {kit::layer(kVaultsLayer), kit::say<kVaultsLook>},
    {kit::layer(kTapsLayer), kit::say<kTapsLook>, {}, kit::walkUp<kTapSpot, kTasteStep>},
    {kit::layer(kCasksLayer), kit::say<kCasksLook>, {}, kit::walkUp<kCaskSpot, kCaskStep>, offerToCasks},
    {kit::layer(kGridLayer), kit::say<kGridLook>, {}, throughGrid},
    {kit::layer(kLampLayer), kit::say<kLampLook>},
    {kit::layer(kFrontLayer), kit::say<kFrontLook>},
    {kit::character(kGuard), lookAtGuard, kit::walkUp<kGuardSpot, kTalkStep>, kit::walkUp<kGuardSpot, kKeyStep2>,
     kit::sayItem<kAsleep>},
};

// ---- The hero ----------------------------------------------------------------------
// The floor of the vault: the far side steps round the stack of casks and opens on
// the stairs; the right side keeps off the guard's bench.

const kit::Vertex kFloor[] = {
    {-16, 176, kit::exitTo<kSz31>},   // left side, low: the grid door and the passage
    {-16, 126, kit::wall},            // the left wall
    {46, 104, kit::wall},             // the back wall, under the great casks
    {106, 104, kit::wall},            // round the stack of casks
    {106, 128, kit::wall},
    {174, 128, kit::wall},
    {174, 104, kit::wall},
    {240, 104, kit::exitTo<kSz17>},   // the stairs up to the wing
    {272, 104, kit::wall},
    {290, 104, kit::wall},            // the right wall
    {304, 108, kit::wall},
    {304, 118, kit::wall},            // above the bench
    {244, 118, kit::wall},            // before the bench
    {244, 176, kit::wall},            // the near side
};
const kit::WalkArea kHeroAreas[] = {kFloor};
const kit::Point kCorners[] = {{100, 134}, {180, 134}, {238, 114}};  // round the casks and past the bench

const kit::Entry kEntries[] = {
    {kSz17, 256, 112, 4},   // down the stairs from the wing
    {kSz31, 0, 150, 2},     // in through the grid door
    {kit::kAnywhere, 256, 112, 4},
};

int32_t newVisit() {
  setAreaWord(kTasting, 0);
  setAreaWord(kWaking, 0);
  return 0;
}

// The snoring goes on; an alarm a saved game caught half-way goes on too.
int32_t begin() {
  if (!guardAwake()) {
    showGuard();
    screens::schedule(snore, 20 + screens::random(20));
  } else if (areaWord(kTasting)) {
    screens::schedule(guardShouts, 1);
  } else {
    screens::schedule(toPunishment, 1);
  }
  return 0;
}

const kit::Scene kWineCellar{
    .id = kSz20,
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

void startSz20(scene::ScriptContext& context) { kit::start(context, kWineCellar); }

}  // namespace story
