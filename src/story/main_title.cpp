// MAIN.SZN: the title. Three stages: the painted title (shown while the display
// fades in from black), the town at dusk under a shimmering sky, and Ned, who
// walks in and introduces himself. Its start also sets up what the whole game
// keeps: Ned's sprite sets and his first three items.
#include <algorithm>
#include <cstring>

#include "actors/commands.h"
#include "actors/hero.h"
#include "actors/layer_list.h"
#include "actors/output.h"
#include "actors/scene_picture.h"
#include "gfx/draw.h"
#include "gfx/text.h"
#include "scene/scene_switch.h"
#include "screens/entry_points.h"
#include "story/hero_setup.h"
#include "story/opening.h"
#include "story/scenes.h"
#include "story/script_kit.h"
#include "story/text_page.h"

namespace story {

// ---- Pages drawn without a box (shared with the princess's narrator) --------

PageArea centredPageArea(common::PageLines page) {
  int lines = 0, longest = 0;
  for (; page && page[lines]; ++lines) longest = std::max(longest, int(std::strlen(page[lines])));
  const int w = std::min(longest + 2, 38), h = std::min(lines + 2, 25);
  return PageArea{(40 - w) / 2 * 8, (30 - h) / 4 * 8, w * 8, h * 8};
}

PageArea drawCentredPage(common::PageLines page, uint8_t colour) {
  const PageArea area = centredPageArea(page);
  for (int j = 0; page && page[j]; ++j) gfx::drawSceneText(area.x, area.y + 8 * j, page[j], 0, colour);
  return area;
}

void erasePageArea(const PageArea& area) {
  if (area.width <= 0 || area.height <= 0) return;
  actors::redrawSceneRect(area.x, area.y, std::min(319, area.x + area.width - 1), std::min(239, area.y + area.height - 1));
}

// ---- The colour ring ---------------------------------------------------------

namespace {
const uint8_t kRing[kCycleLength][3] = {
    {76, 64, 80}, {80, 64, 84}, {84, 68, 88},  {92, 68, 92}, {96, 72, 96},  {100, 72, 100},
    {96, 72, 100}, {92, 68, 96}, {88, 68, 96}, {80, 64, 92}, {76, 64, 92},  {72, 60, 88},
    {76, 64, 92}, {76, 64, 92}, {80, 68, 96},  {80, 68, 96}, {84, 72, 100}, {84, 72, 100},
    {84, 72, 96}, {80, 68, 92}, {80, 68, 88},  {76, 64, 84}, {76, 64, 80},  {72, 60, 76},
};
}  // namespace

void writeCycleStep(int32_t step, uint8_t* palette768) {
  const int s = ((step % kCycleLength) + kCycleLength) % kCycleLength;
  for (int k = 0; k < kCycleLength; ++k) {
    const uint8_t* c = kRing[(k - s + kCycleLength) % kCycleLength];
    std::memcpy(palette768 + (kCycleFirst + k) * 3, c, 3);
  }
}

// ---- Ned's bare stage --------------------------------------------------------

namespace {
const actors::Barrier kStageEdges[] = {
    {-64, -64, 448.f, 0.f, 1.f, nullptr, 1},   // above the picture
    {384, -64, 368.f, 1.f, 0.f, nullptr, 1},   // right of it
    {384, 304, 448.f, 0.f, -1.f, nullptr, 1},  // below it
    {-64, 304, 368.f, -1.f, 0.f, nullptr, 1},  // left of it
};
const actors::Barrier* const kStageArea[] = {&kStageEdges[0], &kStageEdges[1], &kStageEdges[2], &kStageEdges[3],
                                             nullptr};
const actors::BarrierList kStage[] = {kStageArea, nullptr};
actors::NodeList g_stageNodes;  // no gates: the search only adds its start and goal
actors::NodeList* const kStageGraphAreas[] = {&g_stageNodes, nullptr};
actors::WalkGraph g_stageGraph{kStageGraphAreas};
}  // namespace

actors::BarrierTable openStage() { return kStage; }
actors::WalkGraph* openStageGraph() { return &g_stageGraph; }

namespace {

// ---- Data --------------------------------------------------------------------

constexpr int32_t kSceneNumber = 0;
constexpr int32_t kStageDelay = 100;     // each of the first two stages
constexpr int32_t kHeroEntryDelay = 10;  // from the third stage to Ned's first step
constexpr int32_t kPageColour = 16;

// The painted title: four bands of "ZZ.VGA", then the name and the ornament below it.
common::ScreenRect g_titleRects[6] = {
    {0, 0, 320, 60}, {0, 60, 320, 60}, {0, 120, 320, 60}, {0, 180, 320, 60},  // ZZ bands
    {32, 14, 256, 72},                                                        // ZN: the name
    {72, 206, 176, 26},                                                       // CC: the ornament
};
// The town at dusk: the sky in the ring's colours, the town in front of it.
common::ScreenRect g_duskRects[2] = {{0, 0, 320, 240}, {0, 0, 320, 240}};

actors::Actor g_title[6];
actors::Actor g_dusk[2];  // F0, F1

struct Files {
  const uint8_t* zz = nullptr;
  const uint8_t* zn = nullptr;
  const uint8_t* cc = nullptr;
  const uint8_t* f0 = nullptr;
  const uint8_t* f1 = nullptr;
  const uint8_t* blackPalette = nullptr;  // BPAL.VGA
  const uint8_t* duskPalette = nullptr;   // FF.VGA
  const uint8_t* heroPalette = nullptr;   // H-PAL.VGA
};
Files g_files;

uint8_t g_cyclePalette[768];
int32_t g_cycleStep = 0;
bool g_cycleStopped = false;
PageArea g_shownPage;

actors::Actor* g_hotspots[4] = {};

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
        "Я говорю о древней Руси, куда\n"
        "не попасть иначе, как через эту\n"
        "чудесную приключенческую игру.\n"
        "Идёмте со мной!");

// ---- Routines ----------------------------------------------------------------

int32_t nothing() { return 0; }
const scene::VerbHandler kLook[] = {nothing, nothing, nothing};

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
  requestScene("BEGIN.VOL", "SZ01.SZN");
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
  static const int32_t kProgram[] = {7, 0, 8, 3, actors::CmdWalkTo, 80, 120, actors::CmdTurn, 4, actors::CmdCustom, 0};
  const actors::CommandPair pairs[] = {{actors::CmdProgram, kProgram}};
  actors::giveCommands(script().hero, int32_t(actors::kLevelOrdinary), 1, pairs);
  return 0;
}

int32_t stage3() {
  setLayers(nullptr, 0);
  actors::layerList().heroIndexWord.set(0);
  actors::placeInLayerList(script().hero, 0);
  g_cycleStopped = true;
  showPalette(g_files.heroPalette);
  screens::schedule(heroWalksIn, kHeroEntryDelay);
  return 0;
}

int32_t stage2() {
  actors::Actor* layers[] = {&g_dusk[0], &g_dusk[1]};
  setLayers(layers, 2);
  actors::placeInLayerList(script().hero, 0);
  if (g_files.duskPalette) std::memcpy(g_cyclePalette, g_files.duskPalette, sizeof g_cyclePalette);
  showPalette(g_files.duskPalette ? g_cyclePalette : nullptr);
  g_cycleStep = 0;
  g_cycleStopped = false;
  screens::schedule(cycleColours, 1);
  screens::schedule(stage3, kStageDelay);
  return 0;
}

int32_t leave() {
  freeLoaded();
  g_files = Files{};
  g_cycleStopped = true;
  return 0;
}

void loadFiles() {
  g_files.zz = load("ZZ.VGA");
  g_files.zn = load("ZN.VGA");
  g_files.cc = load("CC.VGA");
  g_files.f0 = load("F0.VGA");
  g_files.f1 = load("F1.VGA");
  g_files.blackPalette = load("BPAL.VGA");
  g_files.duskPalette = load("FF.VGA");
  g_files.heroPalette = load("H-PAL.VGA");
}

void setUpActors() {
  for (int i = 0; i < 4; ++i) {
    g_title[i].rect = &g_titleRects[i];
    g_title[i].picture = g_files.zz ? g_files.zz + size_t(i) * 60 * 320 : nullptr;
  }
  g_title[4].rect = &g_titleRects[4];
  g_title[4].picture = g_files.zn;
  g_title[5].rect = &g_titleRects[5];
  g_title[5].picture = g_files.cc;
  g_dusk[0].rect = &g_duskRects[0];
  g_dusk[0].picture = g_files.f0;
  g_dusk[1].rect = &g_duskRects[1];
  g_dusk[1].picture = g_files.f1;
}

// Ned stands just outside the top-left corner until the third stage.
void setUpHero(actors::Actor* hero) {
  actors::heroControl().barriers = openStage();
  actors::heroControl().walkGraph = openStageGraph();
  std::memset(hero->state, 0, size_t(actors::kStateSlotBytes));
  const actors::ActorStateView s = hero->view();
  s.setFlags(actors::kFlagPoseNormal);
  s.setDefaultResult(2);
  s.setX(-28);
  s.setY(-52);
  actors::DefineScrn(hero);
}

}  // namespace

void startMain(scene::ScriptContext& context) {
  beginScene(context, "MAIN.SZN");
  actors::Actor* hero = script().hero;
  loadHero();  // kept for the whole game
  loadFiles();
  setUpActors();
  context.control->leaveRoutine = leave;
  context.engine->routines = kRoutines;
  context.engine->routineCount = 1;
  g_hotspots[0] = hero;
  g_hotspots[1] = &g_dusk[0];
  g_hotspots[2] = &g_dusk[1];
  installHotspots(g_hotspots, kLook, nullptr, nullptr, nullptr);
  actors::Actor* layers[] = {&g_title[0], &g_title[1], &g_title[2], &g_title[3], &g_title[4], &g_title[5]};
  setLayers(layers, 6);
  if (hero && hero->state) setUpHero(hero);
  g_shownPage = PageArea{};
  g_cycleStopped = true;
  showPalette(g_files.blackPalette);
  finishStart(kSceneNumber);
  screens::schedule(stage2, kStageDelay);
  giveStartingItems();
}

}  // namespace story
