// SZ31.SZN: the fire passage. A long, cold passage behind an iron grid: midway an
// old stump has grown into the rock, and frozen beggars huddle round it and let
// nobody by until they are warm. The Princess's kerchief set to the dry stump
// lights it (the kerchief turns up again by the underground river); then the
// beggars sit round the fire and the way is free. In front lies a black pool: who
// steps into it is dragged down by the water monster, and the story starts over at
// the market place. Exits: the left edge through the grid to the bear's chamber
// (SZ23), the right edge through the low door to the cellar (SZ20).
#include <algorithm>
#include <iterator>

#include "actors/hero.h"
#include "layout/sz31.h"
#include "story/kit/scene_kit.h"

namespace story {
namespace {

using namespace layout::sz31;

enum Word : int32_t {
  kFireLit,   // 1 once the stump burns (the beggars sit round it, the way is free)
  kTalked,    // 1 once the beggars have said what they want
  kAttacked,  // 1 while the monster drags the hero down (one visit)
  kSpare3,
  kSpare4,
  kWordCount
};
static_assert(wordsFit(kSz31, kWordCount));

constexpr int32_t kKerchiefItem = 1;
constexpr int32_t kTarItem = 7;  // burns, but will not catch without a rag
constexpr int32_t kFirstKey = 18, kLastKey = 22;
constexpr int32_t kKerchiefFlag = 0;  // shared flag: the kerchief was burnt, the river has it

// ---- Texts -----------------------------------------------------------------------

KV_SAY(kPassageLook, "sz31l01.wav",
       " \nA long passage under the palace.\nAn icy draught blows from the\ncellar door, and frost glitters\n"
       "on the rock.\n ",
       " \nДлинный ход под дворцом.\nИз-под двери погреба тянет\nледяным сквозняком, на камне\n"
       "блестит иней.\n ");
KV_SAY(kStumpLook, "sz31l02.wav", " \nAn old stump, dry as tinder.\nOne rag to kindle it, and it\nwould blaze.\n ",
       " \nСтарый пень, сухой, как трут.\nТряпицу бы на растопку -\nвмиг запылает.\n ");
KV_SAY(kStumpBurningLook, "sz31l03.wav", " \nThe old stump burns merrily,\nand the rock round it is warm.\n ",
       " \nСтарый пень весело горит,\nи камень вокруг потеплел.\n ");
KV_SAY(kPoolLook, "sz31l04.wav", " \nBlack water.  Something moves\nin it.\n ",
       " \nЧёрная вода. В ней что-то\nшевелится.\n ");
KV_SAY(kRocksLook, "sz31l05.wav", " \nCold wet rocks at the water's\nedge.\n ",
       " \nХолодные мокрые камни\nу самой воды.\n ");
KV_SAY(kBeggarsLook, "sz31l06.wav", " \nFrozen beggars, blue with cold.\n ",
       " \nЗамёрзшие нищие, посиневшие\nот холода.\n ");
KV_SAY(kBeggarsWarmLook, "sz31l07.wav", " \nThe beggars warm their hands at\nthe fire and grin at you.\n ",
       " \nНищие греют руки у огня\nи улыбаются вам.\n ");

KV_SAY(kBeggarsAsk, "sz31s01.wav",
       " \n BEGGARS:\n\"Have pity, good man!  We are\nfrozen to the bone.  That old\n"
       "stump would burn like straw,\nif only we had a rag to\nkindle it!\"\n ",
       " \n НИЩИЕ:\n\"Пожалей, добрый человек! Мы\nпромёрзли до костей. Старый\n"
       "пень вспыхнул бы, как солома,\nбудь у нас хоть тряпица\nна растопку!\"\n ");
KV_SAY(kBeggarsBrr, "sz31s02.wav", " \n BEGGARS:\n\"Brr... a fire...\"\n ", " \n НИЩИЕ:\n\"Бр-р... огонька бы...\"\n ");
KV_SAY(kBeggarsBless, "sz31s03.wav", " \n BEGGARS:\n\"Bless you, kind sir!\"\n ",
       " \n НИЩИЕ:\n\"Спаси тебя бог, добрый\nчеловек!\"\n ");
KV_SAY(kNotWarming, "sz31s04.wav", " \n BEGGARS:\n\"That won't warm us.  Put a\nrag to the stump: that will!\"\n ",
       " \n НИЩИЕ:\n\"Этим не согреешься.\nНам бы тряпицу на растопку -\nвот тогда пень запылает!\"\n ");
KV_SAY(kTarWontCatch, "sz31l08.wav", " \nTar burns, but it won't catch\nby itself.  It wants a rag to\nstart it.\n ",
       " \nДёготь-то горит, да сам\nне займётся. Нужна\nтряпица на растопку.\n ");
KV_SAY(kNobodyPasses, "sz31s05.wav", " \n BEGGARS:\n\"Nobody passes till we're\nwarm!\"\n ",
       " \n НИЩИЕ:\n\"Никого не пустим, пока\nне согреемся!\"\n ");
KV_SAY(kWarmth, "sz31s06.wav", " \nCome on guys enjoy\nthe warmth.\n ",
       " \nГрейтесь, ребята,\nна здоровье.\n ");
KV_SAY(kBurningAlready, "sz31s07.wav", " \nIt's burning already.\n ", " \nОн и так горит.\n ");

// ---- Layers and characters -------------------------------------------------------------

// Back to front: the passage, the firelight on the rock round the stump (cold,
// three flickers), the stump (cold, three flames), the pool, the rocks in front.
enum Layer : int { kPassageLayer, kFirelightLayer, kStumpLayer, kPoolLayer, kRocksLayer, kLayerCount };
const kit::Layer kLayers[] = {{&kPassage}, {&kFirelight}, {&kStump}, {&kPool}, {&kRocks}};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = 4;          // the hero walks before the pool's brink
constexpr int32_t kBehindTheWater = 3;  // dragged down, he sinks behind it

enum Character : int { kBeggarsCharacter, kMonsterCharacter };
// The beggars' frames: 0-1 shivering across the way, 2-3 round the fire.
constexpr int32_t kWarmFrames = 2;
// The monster: rises, lunges, sinks back with its prey.
const int32_t kRiseFrames[] = {0, 1, 2, 3, 3, 4, 5, 6};
const actors::AnimationRecord kMonsterActions[] = {kit::animation(8, kRiseFrames)};
constexpr kit::Point kParked{360, 260};
const kit::Character kCharacters[] = {
    {.action = &kBeggars, .slot = 1, .stepDelay = 6, .place = {116, 70}, .set = 8, .behind = kBehindTheWater},
    {.action = &kMonster, .actions = kMonsterActions, .slot = 2, .stepDelay = 3, .place = kParked, .set = 8,
     .behind = kBehindTheWater},
};
const kit::Idle kIdles[] = {{kit::layer(kPoolLayer), 3, 10, 20}};  // the ripples

// ---- The fire and the beggars -------------------------------------------------------

int32_t g_shiver = 0;  // which of their two frames the beggars show

bool fireLit() { return areaWord(kFireLit) != 0; }

void showBeggars() {
  actors::Actor* beggars = kit::characterActor(kBeggarsCharacter);
  if (!beggars || !beggars->state) return;
  const actors::ActorStateView v = beggars->view();
  v.setSpriteSet(8);
  v.setFrame((fireLit() ? kWarmFrames : 0) + g_shiver);
  scene::SceneEngineTable& engine = scene::sceneEngineTable();
  if (engine.outputSprite) engine.outputSprite(beggars);
}

// Cold, they shiver every few ticks; by the fire they only stir now and then.
int32_t shiver() {
  g_shiver = 1 - g_shiver;
  showBeggars();
  screens::schedule(shiver, fireLit() ? 20 + screens::random(20) : 6);
  return 0;
}

// The stump and the light round it: cold (frame 0), or one of three flames.
void showFire(bool redraw) {
  const int32_t frame = fireLit() ? 1 + kit::frameOf(kStumpLayer) % 3 : 0;
  if (redraw) {
    kit::setFrame(kStumpLayer, frame);
    kit::setFrame(kFirelightLayer, frame);
  } else {
    kit::showFrame(kStumpLayer, frame);
    kit::showFrame(kFirelightLayer, frame);
  }
}

int32_t flicker() {
  if (!fireLit()) return 0;
  showFire(true);
  screens::schedule(flicker, 4 + screens::random(4));
  return 0;
}

bool key(int32_t item) { return item >= kFirstKey && item <= kLastKey; }
int32_t heroArea() { return script().hero->view().area(); }

// The kerchief set to the stump: it catches at once, and the beggars crowd round.
int32_t burnKerchief() {
  scene::ScriptServices* services = script().services;
  if (!services->has(kKerchiefItem)) return 0;
  if (fireLit()) {
    kit::say(kBurningAlready);
    return 0;
  }
  services->take(kKerchiefItem);
  setGlobalFlag(kKerchiefFlag, 1);
  setAreaWord(kFireLit, 1);
  showFire(true);
  showBeggars();
  kit::say(kWarmth);
  screens::schedule(flicker, 4);
  return 0;
}

int32_t talkToBeggars() {
  if (fireLit()) {
    kit::say(kBeggarsBless);
  } else if (!areaWord(kTalked)) {
    setAreaWord(kTalked, 1);
    kit::say(kBeggarsAsk);
  } else {
    kit::say(kBeggarsBrr);
  }
  return 0;
}

enum Routine : int32_t { kBurnRoutine, kTalkRoutine };
const scene::SceneRoutine kRoutines[] = {kit::step<burnKerchief>, kit::step<talkToBeggars>};

// The stump is reached from the side of it the hero stands on.
constexpr kit::Spot kLeftOfStump{116, 120, 2}, kRightOfStump{148, 120, 6};
kit::Spot besideTheStump() { return heroArea() == 0 ? kLeftOfStump : kRightOfStump; }

int32_t lookAtStump() {
  kit::say(fireLit() ? kStumpBurningLook : kStumpLook);
  return 0;
}

int32_t itemOnStump(int32_t x, int32_t y, int32_t item) {
  if (key(item)) return wrongKey();
  if (item == kTarItem) {
    kit::say(kTarWontCatch);
    return 0;
  }
  if (item != kKerchiefItem) return cantDoItem(x, y, item);
  kit::walkUp(besideTheStump(), kBurnRoutine);
  return 0;
}

int32_t lookAtBeggars() {
  kit::say(fireLit() ? kBeggarsWarmLook : kBeggarsLook);
  return 0;
}

int32_t talkToBeggarsThere() {
  kit::walkUp(besideTheStump(), kTalkRoutine);
  return 0;
}

// They take nothing: what they want is a fire.
int32_t itemOnBeggars(int32_t, int32_t, int32_t item) {
  if (key(item)) return wrongKey();
  kit::say(kNotWarming);
  return 0;
}

// Elsewhere any key gets the wrong-key answer, anything else the usual refusal.
int32_t itemElsewhere(int32_t x, int32_t y, int32_t item) {
  return key(item) ? wrongKey() : cantDoItem(x, y, item);
}

const kit::Hotspot kHotspots[] = {
    {kit::layer(kPassageLayer), kit::say<kPassageLook>, {}, {}, itemElsewhere},
    {kit::layer(kStumpLayer), lookAtStump, {}, {}, itemOnStump},
    {kit::layer(kPoolLayer), kit::say<kPoolLook>, {}, {}, itemElsewhere},
    {kit::layer(kRocksLayer), kit::say<kRocksLook>, {}, {}, itemElsewhere},
    {kit::character(kBeggarsCharacter), lookAtBeggars, talkToBeggarsThere, {}, itemOnBeggars},
    {kit::layer(kFirelightLayer), kit::say<kPassageLook>, {}, {}, itemElsewhere},  // the rock round the stump
};

// ---- The water monster --------------------------------------------------------------

constexpr int kSinkSteps = 10;
constexpr int32_t kWaterLine = 236;  // the monster's cell stands on it
int g_sunk = 0;

// Moves the hero's picture by hand, redrawing where it was and where it is.
void moveHero(int32_t x, int32_t y) {
  actors::Actor* hero = script().hero;
  const common::ScreenRect before = *hero->rect;
  hero->view().setX(x);
  hero->view().setY(y);
  if (script().engine->defineScreen) script().engine->defineScreen(hero);
  const common::ScreenRect& after = *hero->rect;
  actors::redrawSceneRect(before.x, before.y, before.x + before.width - 1, before.y + before.height - 1);
  actors::redrawSceneRect(after.x, after.y, after.x + after.width - 1, after.y + after.height - 1);
}

int32_t sink() {
  const actors::ActorStateView v = script().hero->view();
  if (++g_sunk < kSinkSteps) {
    moveHero(v.x(), v.y() + 6);
    screens::schedule(sink, 1);
    return 0;
  }
  moveHero(kParked.x, kParked.y);  // gone under, and the story starts again
  actors::clearCommands(v);
  startOver();
  return 0;
}

// The claws close on him: down he goes behind the water's edge.
int32_t dragDown() {
  const actors::ActorStateView v = script().hero->view();
  actors::setHeroArea(v.area(), kBehindTheWater);
  g_sunk = 0;
  screens::schedule(sink, 1);
  return 0;
}

// Any step into the pool: the monster rises at the hero and takes him.
int32_t intoThePool() {
  if (areaWord(kAttacked)) return 1;
  setAreaWord(kAttacked, 1);
  actors::Actor* hero = script().hero;
  kit::hold(hero);
  const int32_t feet = hero->view().x() + 14;
  kit::moveCharacter(kMonsterCharacter, std::clamp(feet - 28, 0, 264), kWaterLine - 84);
  kit::animate(kit::characterActor(kMonsterCharacter), 0, kit::kSequence);
  screens::schedule(dragDown, 10);
  return 1;
}

// ---- The walk: left of the beggars (0), right of them (1) ---------------------------

// The beggars stand in the way until they are warm.
template <int32_t Area>
int32_t pastTheBeggars() {
  if (fireLit()) return kit::gateInto<Area>();
  kit::say(kNobodyPasses);
  return 1;
}

const kit::Vertex kLeftHalf[] = {
    {-16, 176, kit::exitTo<kSz23>},  // left side: through the grid to the bear's chamber
    {-16, 104, kit::wall},           // the back wall
    {132, 104, pastTheBeggars<1>},   // the beggars round the stump
    {132, 176, intoThePool},         // near side: the pool
};
const kit::Vertex kRightHalf[] = {
    {132, 176, pastTheBeggars<0>},   // back past the beggars
    {132, 104, kit::wall},           // the back wall
    {304, 104, kit::exitTo<kSz20>},  // right side: the low door to the cellar
    {304, 176, intoThePool},         // near side: the pool
};
const kit::WalkArea kHeroAreas[] = {kLeftHalf, kRightHalf};

using actors::nodeId;
actors::GateNode g_leftGate{128, 108, 128, 172, 1, {nodeId(1, 0)}, {8}};
actors::GateNode g_rightGate{136, 108, 136, 172, 1, {nodeId(0, 0)}, {8}};
actors::NodeList g_leftNodes{1, {&g_leftGate}}, g_rightNodes{1, {&g_rightGate}};
actors::NodeList* const g_areas[] = {&g_leftNodes, &g_rightNodes, nullptr};
actors::WalkGraph g_walk{g_areas};

const kit::Entry kEntries[] = {
    {kSz23, 0, 140, 2},       // through the grid from the bear's chamber
    {kSz20, 288, 140, 6, 1},  // through the low door from the cellar
    {kit::kAnywhere, 0, 140, 2},
};

// ---- Start ----------------------------------------------------------------------------

int32_t placeFire() {
  showFire(false);
  return 0;
}

int32_t newVisit() {
  setAreaWord(kAttacked, 0);
  return 0;
}

// The fire flickers, the beggars shiver or warm themselves; a game saved while the
// monster had the hero goes on with his end.
int32_t begin() {
  g_shiver = 0;
  showBeggars();
  screens::schedule(shiver, 6);
  if (fireLit()) screens::schedule(flicker, 4);
  if (areaWord(kAttacked) && script().context.restored) {
    actors::setHeroArea(heroArea(), kBehindTheWater);
    g_sunk = 0;
    screens::schedule(sink, 1);
  }
  return 0;
}

const kit::Scene kFirePassage{
    .id = kSz31,
    .palette = &kPalette,
    .layers = kLayers,
    .characters = kCharacters,
    .hotspots = kHotspots,
    .heroAreas = kHeroAreas,
    .heroGraph = &g_walk,
    .heroBehind = kBehind,
    .entries = kEntries,
    .routines = kRoutines,
    .idles = kIdles,
    .loaded = placeFire,
    .freshEntry = newVisit,
    .started = begin,
};

}  // namespace

void startSz31(scene::ScriptContext& context) { kit::start(context, kFirePassage); }

}  // namespace story
