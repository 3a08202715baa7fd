// MAIN.SZN: the title. Three stages: the painted title (shown while the display
// fades in from black), the town at dusk under a shimmering sky, and Ned, who
// walks in and introduces himself. Its start also sets up what the whole game
// keeps: Ned's sprite sets and his first three items.
#include <cstring>
#include <iterator>

#include "actors/layer_list.h"
#include "layout/main.h"
#include "screens/entry_points.h"
#include "story/hero_setup.h"
#include "story/kit/scene_kit.h"
#include "story/opening.h"

namespace story {
namespace {

using namespace layout::main;

constexpr int32_t kStageDelay = 100;     // each of the first two stages
constexpr int32_t kHeroEntryDelay = 10;  // from the third stage to Ned's first step
constexpr uint8_t kPageColour = 16;

// ---- Layers --------------------------------------------------------------------

// The painted title is one picture shown in four bands of 60 rows, then the name
// and the ornament below it; the town at dusk is the sky in the ring's colours
// with the town in front of it.
enum Layer : int { kBand0, kBand1, kBand2, kBand3, kNameLayer, kOrnamentLayer, kSkyLayer, kTownLayer, kLayerCount };
constexpr int kBandRows = 60;
const kit::Layer kLayers[] = {
    {.painted = {0, 0, 320, kBandRows}},
    {.painted = {0, kBandRows, 320, kBandRows}},
    {.painted = {0, 2 * kBandRows, 320, kBandRows}},
    {.painted = {0, 3 * kBandRows, 320, kBandRows}},
    {&kName},
    {&kOrnament},
    {&kSky},
    {&kTown},
};
static_assert(std::size(kLayers) == kLayerCount);
const int kTitleStage[] = {kBand0, kBand1, kBand2, kBand3, kNameLayer, kOrnamentLayer};
const int kDuskStage[] = {kSkyLayer, kTownLayer};

// ---- Texts ---------------------------------------------------------------------

KV_PAGE(kHelloEn, "Hi,\nI'm Ned Crumbel.\nI think there's nothing like a\ngood adventure game.");
KV_PAGE(kHelloRu, "Привет,\nя Нед Крамбл.\nПо-моему, нет ничего лучше\nхорошей приключенческой игры.");
KV_PAGE(kInviteEn,
        "What do you think of traveling to\n"
        "Russia?  Not the Russia you've\n"
        "heard so much about recently, nor\n"
        "the one you used to be afraid of\n"
        "when you were much younger.  I\n"
        "mean a Russia unreachable in any\n"
        "other way but through this\n"
        "wonderful adventure game.  Please\n"
        "join me.");
KV_PAGE(kInviteRu,
        "Не махнуть ли нам в Россию?\n"
        "Не в ту, о которой столько\n"
        "толкуют нынче, и не в ту, которой\n"
        "вы боялись в далёком детстве.\n"
        "Я говорю о той России, куда\n"
        "не попасть иначе, как через эту\n"
        "чудесную приключенческую игру.\n"
        "Идёмте со мной!");

// ---- The stages ----------------------------------------------------------------

const uint8_t* g_duskPalette = nullptr;
const uint8_t* g_heroPalette = nullptr;
uint8_t g_cyclePalette[768];
int32_t g_cycleStep = 0;
bool g_cycleStopped = true;
PageArea g_shownPage;

// Scene routine 0, at the end of Ned's walk: his two pages, then the history.
int32_t heroSpeaks(actors::Actor*, uint32_t level, int32_t, uint8_t* record) {
  if (level > 0) return 0;  // nothing interrupts him
  const int32_t call = common::readLe32s(record + 4);
  common::writeLe32(record + 4, uint32_t(call + 1));
  erasePageArea(g_shownPage);
  if (call == 0) {
    g_shownPage = drawCentredPage(english() ? kHelloEn : kHelloRu, kPageColour);
    return 100;
  }
  if (call == 1) {
    g_shownPage = drawCentredPage(english() ? kInviteEn : kInviteRu, kPageColour);
    return 392;
  }
  requestScene(kSz01);
  return actors::kResultDone;
}
const scene::SceneRoutine kRoutines[] = {heroSpeaks};

int32_t cycleColours() {
  if (g_cycleStopped) return 0;
  g_cycleStep = (g_cycleStep + 1) % kCycleLength;
  writeCycleStep(g_cycleStep, g_cyclePalette);
  scene::SceneEngineTable& engine = scene::sceneEngineTable();
  if (engine.setPalette) engine.setPalette(g_cyclePalette);
  engine.currentPalette = g_cyclePalette;
  screens::schedule(cycleColours, 1);
  return 0;
}

// Walk in to (80, 120), face the player, speak.
int32_t heroWalksIn() {
  kit::walkUp({80, 120, 4}, 0);
  return 0;
}

int32_t stage3() {
  kit::showLayers({});
  actors::layerList().heroIndexWord.set(0);
  actors::placeInLayerList(script().hero, 0);
  g_cycleStopped = true;
  showPalette(g_heroPalette);
  screens::schedule(heroWalksIn, kHeroEntryDelay);
  return 0;
}

int32_t stage2() {
  kit::showLayers(kDuskStage);
  actors::placeInLayerList(script().hero, 0);
  if (g_duskPalette) std::memcpy(g_cyclePalette, g_duskPalette, sizeof g_cyclePalette);
  showPalette(g_duskPalette ? g_cyclePalette : nullptr);
  g_cycleStep = 0;
  g_cycleStopped = false;
  screens::schedule(cycleColours, 1);
  screens::schedule(stage3, kStageDelay);
  return 0;
}

// ---- Start and leave -------------------------------------------------------------

// Ned's sets (kept for the whole game), the title's bands and the other palettes.
int32_t loadTitle() {
  loadHero();
  const uint8_t* title = kit::loadPicture(kTitle);
  for (int band = kBand0; band <= kBand3; ++band)
    kit::setPixels(band, title ? title + size_t(band) * kBandRows * 320 : nullptr);
  g_duskPalette = kit::loadPalette(kDusk);
  g_heroPalette = kit::loadPalette(kHero);
  return 0;
}

// Ned stands just outside the top-left corner until the third stage.
int32_t newTitle() {
  actors::Actor* hero = script().hero;
  if (!hero || !hero->state) return 0;
  std::memset(hero->state, 0, size_t(actors::kStateSlotBytes));
  const actors::ActorStateView s = hero->view();
  s.setFlags(actors::kFlagPoseNormal);
  s.setDefaultResult(2);
  s.setX(-28);
  s.setY(-52);
  return 0;
}

int32_t begin() {
  g_shownPage = PageArea{};
  g_cycleStopped = true;
  screens::schedule(stage2, kStageDelay);
  giveStartingItems();
  return 0;
}

int32_t stopCycle() {
  g_cycleStopped = true;
  g_duskPalette = g_heroPalette = nullptr;
  return 0;
}

const kit::WalkArea kHeroAreas[] = {openStage()};

const kit::Scene kTitleScene{
    .id = kMain,
    .palette = &kBlack,
    .layers = kLayers,
    .shownLayers = kTitleStage,
    .hotspots = {},
    .answers = false,
    .heroAreas = kHeroAreas,
    .heroPathSearch = true,
    .heroBehind = kit::kHidden,
    .routines = kRoutines,
    .loaded = loadTitle,
    .freshEntry = newTitle,
    .started = begin,
    .leaving = stopCycle,
};

}  // namespace

void startMain(scene::ScriptContext& context) { kit::start(context, kTitleScene); }

}  // namespace story
