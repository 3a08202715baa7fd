#include "story/sz17_18_wings.h"

#include "actors/actor_state.h"
#include "screens/entry_points.h"
#include "screens/random.h"

namespace story::wings {
namespace {

const Wing* g_wing = nullptr;

// ---- Texts -------------------------------------------------------------------

KV_SAY(kDoorLook, "sz17l02.wav", " \nA carved door.\n ", " \nРезная дверь.\n ");
KV_SAY(kLocked, "sz17s01.wav", " \nThis door is locked.\n ", " \nЭта дверь заперта.\n ");

KV_SAY(kCall, "sz17s02.wav", " \n GUARD:\n\"Hey, you!  What are you\ndoing in the Tsar's palace?\"\n ",
       " \n СТРАЖНИК:\n\"Эй, ты! Чего тебе надобно\nв царском дворце?\"\n ");
KV_SAY(kWaryWords, "sz17s03.wav", " \n GUARD:\n\"Still hanging about?  Clear\noff, or you'll be sorry!\"\n ",
       " \n СТРАЖНИК:\n\"Всё ещё тут околачиваешься?\nУбирайся, не то пожалеешь!\"\n ");
KV_SAY(kAngryWords, "sz17s04.wav", " \n GUARD:\n\"Last warning, stranger!  One\nmore step and it's the whip!\"\n ",
       " \n СТРАЖНИК:\n\"Последний раз говорю,\nчужак! Ещё шаг - и плети!\"\n ");
KV_SAY(kSeize, "sz17s05.wav", " \n GUARD:\n\"I warned you!  Seize him!\"\n ",
       " \n СТРАЖНИК:\n\"Я тебя предупреждал!\nХватай его!\"\n ");
KV_SAY(kBribing, "sz17s06.wav", " \n GUARD:\n\"What's this?!  Bribing!\"\n ",
       " \n СТРАЖНИК:\n\"Это что ещё?! Подкуп!\"\n ");
KV_SAY(kWineThanks, "sz17s07.wav",
       " \n GUARD:\n\"Wine from the Tsar's own\ncellar!  Friend, we never\nsaw you.\"\n ",
       " \n СТРАЖНИК:\n\"Вино из царского погреба!\nДруг, мы тебя знать\nне знаем и в глаза\nне видали.\"\n ");
KV_SAY(kCalm1, "sz17s08.wav", " \n GUARD:\n\"Thanks for the wine, friend!\nGo where you like.\"\n ",
       " \n СТРАЖНИК:\n\"Спасибо за вино, друг!\nСтупай куда хочешь.\"\n ");
KV_SAY(kCalm2, "sz17s09.wav", " \n GUARD:\n\"Ah, the Tsar's wine!  We drink\nyour health, friend.\"\n ",
       " \n СТРАЖНИК:\n\"Эх, царское винцо! Пьём\nза твоё здоровье, друг.\"\n ");
KV_SAY(kCalm3, "sz17s10.wav", " \n GUARD:\n\"Shh!  We never saw you, and\nyou never saw us.\"\n ",
       " \n СТРАЖНИК:\n\"Тс-с! Мы тебя не видали,\nи ты нас не видал.\"\n ");

KV_SAY(kGuardLook, "sz17l03.wav",
       " \nA guard with a halberd.  His\nnose is as red as a beetroot:\n"
       "he knows the way to the Tsar's\nwine cellar, that one.\n ",
       " \nСтражник с бердышом. Нос\nкрасный, как свёкла: дорогу\n"
       "в царский винный погреб он,\nвидать, знает.\n ");
KV_SAY(kWatchingLook, "sz17l04.wav", " \nA guard with a halberd.  He\nis watching you, and licking\nhis dry lips.\n ",
       " \nСтражник с бердышом. Он\nглаз с тебя не сводит\nи облизывает пересохшие\nгубы.\n ");
KV_SAY(kWaryLook, "sz17l05.wav", " \nA guard with a halberd.  He\nfrowns and grips it harder.\n ",
       " \nСтражник с бердышом. Хмурится\nи крепче сжимает древко.\n ");
KV_SAY(kAngryLook, "sz17l06.wav",
       " \nA guard with a halberd, red\nin the face.  It is levelled\nat you!\n ",
       " \nСтражник с бердышом, красный\nот злости. Бердыш нацелен\nпрямо на тебя!\n ");
KV_SAY(kCalmLook, "sz17l07.wav", " \nA guard with a halberd, and\na smile since the wine.\n ",
       " \nСтражник с бердышом\nулыбается: вино пришлось\nему по душе.\n ");

// ---- State ------------------------------------------------------------------------

bool calm() { return globalFlag(kCalmFlag) != 0; }
bool seizing() { return areaWord(kSeizing) != 0; }
actors::Actor* patrol() { return kit::characterActor(kPatrol); }
actors::Actor* sergeant() { return kit::characterActor(kSergeant); }

void showSergeant(int32_t pose) {
  actors::Actor* a = sergeant();
  if (!a || !a->state) return;
  const actors::ActorStateView v = a->view();
  v.setSpriteSet(8);
  v.setFrame(pose);
  scene::SceneEngineTable& engine = scene::sceneEngineTable();
  if (engine.outputSprite) engine.outputSprite(a);
}

// The sergeant's picture and the patrol's pace for the countdown as it stands.
void showSuspicion() {
  const int32_t s = calm() ? -1 : stage(areaWord(kSuspicion));
  if (s >= 0) showSergeant(s == 2 ? kAngry : kWary);
  if (actors::Actor* p = patrol(); p && p->state) p->view().setDefaultResult(s == 2 ? 2 : s == 1 ? 3 : 4);
}

// ---- Seizure -----------------------------------------------------------------------

int32_t toPunishment() { return requestScene(kSz16a); }

// The guards lay hands on him (never once the wine has calmed them).
int32_t seize() {
  if (calm() || seizing()) return 0;
  setAreaWord(kSeizing, 1);
  setAreaWord(kSuspicion, -1);
  kit::hold(script().hero);
  kit::hold(patrol());
  showSergeant(kCalling);
  kit::say(kSeize);
  screens::schedule(toPunishment, 1);
  return 0;
}

// ---- The countdown -------------------------------------------------------------------

int32_t countdown() {
  if (calm() || seizing()) return 0;
  const int32_t left = areaWord(kSuspicion);
  if (left <= 0) return seize();
  const int32_t before = stage(left);
  setAreaWord(kSuspicion, left - 1);
  const int32_t now = stage(left - 1);
  if (now != before) {
    showSuspicion();
    kit::say(now == 2 ? kAngryWords : kWaryWords);
  }
  screens::schedule(countdown, 8);
  return 0;
}

// The sergeant calls out to the stranger, and the countdown begins.
int32_t callOut() {
  if (calm() || seizing()) return 0;
  setAreaWord(kCalled, 1);
  setAreaWord(kSuspicion, kCountdownBase + screens::random(kCountdownSpread));
  showSergeant(kCalling);
  kit::say(kCall);
  screens::schedule([]() -> int32_t {
    showSuspicion();
    return 0;
  }, 1);
  screens::schedule(countdown, 8);
  return 0;
}

// ---- The patrol and the sergeant at ease ----------------------------------------------------

bool standsAt(const actors::ActorStateView& v, kit::Point p) { return v.x() == p.x && v.y() == p.y; }

// Every 8 ticks: a patrol standing idle is sent on to the end he walks to, or,
// once there, back to the other.
int32_t patrolRound() {
  if (seizing()) return 0;
  actors::Actor* p = patrol();
  if (p && p->state && p->view().depth() == 0) {
    const actors::ActorStateView v = p->view();
    kit::Point goal = areaWord(kPatrolLeg) ? kPatrolLeft : kPatrolRight;
    if (standsAt(v, goal)) {
      setAreaWord(kPatrolLeg, 1 - areaWord(kPatrolLeg));
      goal = areaWord(kPatrolLeg) ? kPatrolLeft : kPatrolRight;
    }
    kit::give(p, actors::CmdWalkTo, {goal.x, goal.y});
  }
  screens::schedule(patrolRound, 8);
  return 0;
}

// At ease (before the call, or calm), the sergeant looks about now and then.
int32_t sergeantIdle() {
  if (seizing()) return 0;
  if (calm() || areaWord(kCalled) == 0) {
    const actors::Actor* a = sergeant();
    const int32_t frame = a && a->state ? a->view().frame() : 0;
    showSergeant(frame == kAtEase ? kLooksAbout : kAtEase);
  }
  screens::schedule(sergeantIdle, 100 + screens::random(200));
  return 0;
}

// ---- Doors ---------------------------------------------------------------------------------

int32_t goThrough() {
  const int32_t n = areaWord(kDoorOpening);
  if (n < 1 || n > kDoorCount || !g_wing) return 0;
  return requestScene(doorTarget(*g_wing, n));
}

int32_t shutDoors() {
  for (int n = 1; n <= kDoorCount; ++n)
    if (kit::frameOf(kFirstDoorLayer + n - 1) != 0) kit::setFrame(kFirstDoorLayer + n - 1, 0);
  return 0;
}

// At door N: it opens, and the hero goes through; a locked one is locked, or does
// not take the key he tried.
template <int N>
int32_t atDoor() {
  if (!g_wing) return 0;
  if (doorTarget(*g_wing, N) == kMain) {
    const int32_t item = kit::pendingItem();
    if (item >= 18 && item <= 22) wrongKey();
    else kit::say(kLocked);
    return 0;
  }
  setAreaWord(kDoorOpening, N);
  kit::setFrame(kFirstDoorLayer + N - 1, 1);
  screens::schedule(goThrough, 4);
  return 0;
}

}  // namespace

int32_t stage(int32_t stepsLeft) {
  if (stepsLeft < 0) return -1;
  return stepsLeft > kWaryAt ? 0 : stepsLeft > kAngryAt ? 1 : 2;
}

const scene::SceneRoutine kRoutines[kDoorCount] = {
    kit::step<atDoor<1>>, kit::step<atDoor<2>>, kit::step<atDoor<3>>, kit::step<atDoor<4>>, kit::step<atDoor<5>>,
    kit::step<atDoor<6>>, kit::step<atDoor<7>>, kit::step<atDoor<8>>, kit::step<atDoor<9>>,
};

namespace detail {
void walkToDoor(int n, int32_t item) {
  kit::setPendingItem(item);
  kit::walkUp(doorSpot(n), n - 1);
}
}  // namespace detail

int32_t lookAtDoor() {
  kit::say(kDoorLook);
  return 0;
}

int32_t lookAtGuard() {
  if (calm()) {
    kit::say(kCalmLook);
    return 0;
  }
  switch (areaWord(kCalled) ? stage(areaWord(kSuspicion)) : -1) {
    case 0: kit::say(kWatchingLook); break;
    case 1: kit::say(kWaryLook); break;
    case 2: kit::say(kAngryLook); break;
    default: kit::say(kGuardLook); break;
  }
  return 0;
}

int32_t talkToGuard() {
  if (!calm()) return threat();
  const int32_t i = areaWord(kCalmTalk);
  kit::say(i == 0 ? kCalm1 : i == 1 ? kCalm2 : kCalm3);
  setAreaWord(kCalmTalk, (i + 1) % 3);
  return 0;
}

int32_t handOnGuard() { return calm() ? threat() : seize(); }

// Offered at once, keys too: the wine calms both wings for good; anything else is
// an insult, and costs the hero a whipping unless the guards are calm already.
int32_t itemOnGuard(int32_t, int32_t, int32_t item) {
  if (item == kWine) {
    script().services->take(kWine);
    setGlobalFlag(kCalmFlag, 1);
    setAreaWord(kSuspicion, -1);
    showSergeant(kAtEase);
    if (actors::Actor* p = patrol(); p && p->state) p->view().setDefaultResult(4);
    kit::say(kWineThanks);
    return 0;
  }
  kit::say(kBribing);
  if (!calm()) screens::schedule(seize, 1);
  return 0;
}

int32_t patrolMeets(actors::Actor* other) {
  if (other == script().hero && !calm()) seize();
  return 0;  // his walk ends here; the round sends him on later
}

// A fresh entry: no call yet, no countdown; a door the hero came through stands
// open behind him and shuts again.
int32_t freshEntry() {
  setAreaWord(kSuspicion, -1);
  setAreaWord(kCalled, 0);
  setAreaWord(kDoorOpening, 0);
  setAreaWord(kSeizing, 0);
  if (g_wing)
    for (int n = 1; n <= kDoorCount; ++n)
      if (doorTarget(*g_wing, n) != kMain && kSceneSpecs[doorTarget(*g_wing, n)].number == script().previousScene)
        kit::showFrame(kFirstDoorLayer + n - 1, 1);
  showSergeant(kAtEase);
  return 0;
}

// The wing's timed life, also after a restore: the call, or the countdown where
// it stood; the patrol; the sergeant's idling; an interrupted seizure or door.
int32_t started() {
  if (seizing()) {
    screens::schedule(toPunishment, 1);
    return 0;
  }
  if (areaWord(kDoorOpening)) screens::schedule(goThrough, 1);
  screens::schedule(shutDoors, 12);
  if (!calm()) {
    if (areaWord(kCalled) == 0) screens::schedule(callOut, 8);
    else screens::schedule(countdown, 8);
    showSuspicion();
  }
  screens::schedule(patrolRound, 1);
  screens::schedule(sergeantIdle, 100 + screens::random(200));
  return 0;
}

void start(scene::ScriptContext& context, const Wing& wing, const kit::Scene& scene) {
  g_wing = &wing;
  kit::start(context, scene);
}

}  // namespace story::wings
