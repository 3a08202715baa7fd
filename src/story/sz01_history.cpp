// SZ01.SZN: the history of old Russia. Eight pages of twelve lines appear one
// after another on a lacquered panel set in a landscape, while two parties of
// travellers make their way along the road beneath it.
#include <algorithm>
#include <cstring>

#include "actors/hero.h"
#include "actors/layer_list.h"
#include "actors/output.h"
#include "actors/scene_picture.h"
#include "gfx/draw.h"
#include "gfx/text.h"
#include "resources/resource_manager.h"
#include "resources/sprite_set.h"
#include "scene/scene_switch.h"
#include "screens/entry_points.h"
#include "story/opening.h"
#include "story/scenes.h"
#include "story/script_kit.h"
#include "story/text_page.h"

namespace story {

bool showSetFrame(actors::Actor* actor, const uint8_t* set, int index, int x, int y) {
  if (!actor || !actor->rect || !set) return false;
  const uint8_t* header = nullptr;
  const uint8_t* pixels = resources::Zagr_sprt_volume(set, index, &header, actor->frameBuffer, actor->frameBufferSize);
  if (!pixels || !header) return false;
  actor->rect->x = int16_t(x + common::readLe16s(header));
  actor->rect->y = int16_t(y + common::readLe16s(header + 2));
  actor->rect->width = common::readLe16s(header + 4);
  actor->rect->height = common::readLe16s(header + 6);
  actor->picture = pixels;
  return true;
}

namespace {

constexpr int32_t kSceneNumber = 1;
constexpr int kPageCount = 8;
constexpr int kPageLines = 12;
constexpr uint8_t kTextColour = 158, kShadowColour = 81;

// ---- Actors ------------------------------------------------------------------

struct Piece {
  const char* file;
  common::ScreenRect rect;
};
// Back to front: the landscape around the panel, the clouds, the panel, the road.
const Piece kPieces[] = {
    {"TX-UP.VGA", {0, 0, 320, 78}},      // top: sky
    {"TX-LF.VGA", {0, 78, 48, 115}},     // left: birches
    {"TX-RG.VGA", {272, 78, 48, 115}},   // right: birches
    {"OBL1-1.VGA", {80, -12, 164, 51}},  // cloud over the panel
    {"OBL3-1.VGA", {0, 28, 112, 42}},    // cloud on the left
    {"OBL3-2.VGA", {220, 28, 136, 44}},  // cloud on the right
    {"TX-RM.VGA", {44, 16, 236, 178}},   // the middle panel
    {"TX-DW.VGA", {0, 193, 320, 47}},    // bottom: the road
};
constexpr int kPieceCount = 8;
constexpr int kFirstCloud = 3, kPanel = 6;

struct Figure {
  const char* file;
  int y, width, height, frameBufferSize, stepDelay, startDelay;
};
const Figure kFigures[] = {
    {"SMALL.VGA", 202, 60, 32, 1920, 3, 520},  // pilgrims, far off
    {"BIG.VGA", 196, 76, 41, 3116, 2, 200},    // a boyar and his guard
};
constexpr int kSmall = 0, kBig = 1;
constexpr int kFigureStart = -80, kFigureEnd = 360, kFigureStride = 4, kFigureFrames = 4;

common::ScreenRect g_rects[kPieceCount + 2];
actors::Actor g_actors[kPieceCount + 2];
uint8_t g_cloudBuffers[3][164 * 51 + 8];
uint8_t g_smallBuffer[1920];
uint8_t g_bigBuffer[3116];
const uint8_t* g_sets[2] = {};
int g_figureX[2] = {kFigureStart, kFigureStart};
int g_figureFrame[2] = {};
const uint8_t* g_palette = nullptr;
actors::Actor* g_rows[2] = {};  // the hotspot list: only Ned

// ---- Pages -------------------------------------------------------------------

KV_PAGE(kPage0En, " \n   You are now in\n   medieval Russia,\n   some five hundred\n   years ago.\n \n   In those days the\n   land was simply\n   called Russ.\n \n \n ");
KV_PAGE(kPage1En, " \n Russ stretched from\n the Baltic Sea to the\n Black Sea coast, and\n from the mouth of the\n Desna river east to\n the great Volga.\n \n A land wide enough to\n lose a whole army in.\n \n ");
KV_PAGE(kPage2En, " \n  Its dark forests,\n  bottomless swamps\n  and endless steppe\n  made travel almost\n  impassable.\n \n  A journey of a week\n  could easily take a\n  whole summer.\n \n ");
KV_PAGE(kPage3En, " \n  The forests belonged\n  to the bear. People\n  feared him so much\n  that they would not\n  say his name, and\n  called him instead\n  'the one who\n   eats honey'.\n \n \n ");
KV_PAGE(kPage4En, " \n Towns were built on\n the steep banks of\n rivers, so that an\n enemy was seen from\n afar and the river\n itself guarded the\n walls.\n \n \n \n ");
KV_PAGE(kPage5En, " \n   Towns were built\n   of timber: houses,\n   walls, churches,\n   even the streets.\n \n   And a town of\n   timber burned like\n   a torch.\n \n \n ");
KV_PAGE(kPage6En, " \nEvery town was girded\nwith high walls.\n \nSevere looking guards  \nat the town gate were  \nsupposed to stop any   \nvisitor unless bribed. \n \nA lean purse kept many\na traveller outside.\n ");
KV_PAGE(kPage7En, " \nIn the Kremlin, in his\npalace, lived the Tsar.\nHis daughters were all\nbeautiful.\n \nBut there was one   \ndaughter much more  \nbeautiful than any  \nother.              \n \n ");

KV_PAGE(kPage0Ru, " \n   Вы перенеслись в\n   средневековую Русь,\n   какой она была лет\n   пятьсот назад.\n \n   В те времена страну\n   называли просто\n   Русь.\n \n \n ");
KV_PAGE(kPage1Ru, " \n Русь простиралась от\n Варяжского моря до\n берегов Чёрного, от\n устья Десны и до\n самой Волги-реки.\n \n Земля столь широкая,\n что в ней могло\n сгинуть целое войско.\n \n ");
KV_PAGE(kPage2Ru, " \n  Тёмные леса,\n  бездонные топи\n  и бескрайняя степь\n  делали дороги почти\n  непроходимыми.\n \n  Недельный путь\n  мог растянуться\n  на целое лето.\n \n ");
KV_PAGE(kPage3Ru, " \n  Лесами владел\n  медведь. Люди так\n  боялись его, что не\n  смели звать его по\n  имени, а говорили\n  иначе:\n  'тот, кто\n   мёд ест'.\n \n \n ");
KV_PAGE(kPage4Ru, " \n Города ставили на\n крутых берегах рек,\n чтобы издалека\n завидеть врага, а\n сама река стерегла\n стены.\n \n \n \n \n ");
KV_PAGE(kPage5Ru, " \n   Города рубили из\n   дерева: избы,\n   стены, церкви и\n   даже мостовые.\n \n   И деревянный город\n   вспыхивал, как\n   факел.\n \n \n ");
KV_PAGE(kPage6Ru, " \nКаждый город окружали\nвысокие стены.\n \nСуровые стражники у\nгородских ворот не\nпускали в город\nникого без мзды.\n \nТощий кошель оставлял\nпутника за воротами.\n ");
KV_PAGE(kPage7Ru, " \nВ Кремле, в своём\nдворце, жил Царь.\nВсе его дочери были\nкрасавицами.\n \nНо одна дочь была   \nпрекраснее всех     \nпрочих.             \n \n \n ");

struct HistoryPage {
  common::PageLines english, russian;
  int32_t delay;  // ticks until the next page
};
const HistoryPage kPages[kPageCount] = {
    {kPage0En, kPage0Ru, 146},  // old Russia, called Russ
    {kPage1En, kPage1Ru, 255},  // its borders
    {kPage2En, kPage2Ru, 219},  // forests, swamps, steppe
    {kPage3En, kPage3Ru, 219},  // the bear
    {kPage4En, kPage4Ru, 182},  // towns on river banks
    {kPage5En, kPage5Ru, 127},  // towns of timber
    {kPage6En, kPage6Ru, 328},  // walls and guards
    {kPage7En, kPage7Ru, 255},  // the Tsar and his daughter
};
static_assert(kPage0En.lineCount() == kPageLines && kPage1En.lineCount() == kPageLines &&
              kPage2En.lineCount() == kPageLines && kPage3En.lineCount() == kPageLines &&
              kPage4En.lineCount() == kPageLines && kPage5En.lineCount() == kPageLines &&
              kPage6En.lineCount() == kPageLines && kPage7En.lineCount() == kPageLines,
              "every English page has twelve lines");
static_assert(kPage0Ru.lineCount() == kPageLines && kPage1Ru.lineCount() == kPageLines &&
              kPage2Ru.lineCount() == kPageLines && kPage3Ru.lineCount() == kPageLines &&
              kPage4Ru.lineCount() == kPageLines && kPage5Ru.lineCount() == kPageLines &&
              kPage6Ru.lineCount() == kPageLines && kPage7Ru.lineCount() == kPageLines,
              "every Russian page has twelve lines");

void showPage(const HistoryPage& page) {
  const common::ScreenRect& panel = kPieces[kPanel].rect;
  actors::redrawSceneRect(panel.x, panel.y, panel.x + panel.width - 1, panel.y + panel.height - 1);
  common::PageLines lines = english() ? page.english : page.russian;
  for (int i = 0; i < kPageLines && lines[i]; ++i) {
    const int x = panel.x + 24, y = panel.y + 64 + 8 * i;
    gfx::drawSceneText(x + 1, y + 1, lines[i], 0, kShadowColour);
    gfx::drawSceneText(x, y, lines[i], 0, kTextColour);
  }
}

int32_t nextPage() {
  const int32_t p = areaWord(0);
  if (p < 0 || p >= kPageCount) {
    setAreaWord(0, 0);
    requestScene("BEGIN.VOL", "SZ02.SZN");
    return 0;
  }
  showPage(kPages[p]);
  setAreaWord(0, p + 1);
  screens::schedule(nextPage, kPages[p].delay);
  return 0;
}

// ---- The travellers ----------------------------------------------------------

actors::Actor& figureActor(int f) { return g_actors[kPieceCount + f]; }

void stepFigure(int f) {
  const Figure& fig = kFigures[f];
  const int oldX = g_figureX[f];
  g_figureFrame[f] = (g_figureFrame[f] + 1) % kFigureFrames;
  if (g_figureFrame[f] == 0) g_figureX[f] += kFigureStride;
  showSetFrame(&figureActor(f), g_sets[f], g_figureFrame[f], g_figureX[f], fig.y);
  const int x0 = std::max(0, oldX), x1 = std::min(319, g_figureX[f] + fig.width - 1);
  if (x1 >= x0) actors::redrawSceneRect(x0, fig.y, x1, std::min(239, fig.y + fig.height - 1));
}

int32_t stepSmall() {
  if (g_figureX[kSmall] >= kFigureEnd) return 0;
  stepFigure(kSmall);
  screens::schedule(stepSmall, kFigures[kSmall].stepDelay);
  return 0;
}

int32_t stepBig() {
  if (g_figureX[kBig] >= kFigureEnd) return 0;
  stepFigure(kBig);
  screens::schedule(stepBig, kFigures[kBig].stepDelay);
  return 0;
}

// ---- Start and leave ---------------------------------------------------------

int32_t leave() {
  freeLoaded();
  g_sets[0] = g_sets[1] = nullptr;
  g_palette = nullptr;
  return 0;
}

void setUpPieces() {
  for (int i = 0; i < kPieceCount; ++i) {
    actors::Actor& a = g_actors[i];
    g_rects[i] = kPieces[i].rect;
    a.rect = &g_rects[i];
    const uint8_t* item = load(kPieces[i].file);
    if (i >= kFirstCloud && i < kFirstCloud + 3) {
      a.frameBuffer = g_cloudBuffers[i - kFirstCloud];
      a.frameBufferSize = sizeof g_cloudBuffers[0];
      a.picture = nullptr;
      showSetFrame(&a, item, 0, kPieces[i].rect.x, kPieces[i].rect.y);
    } else {
      a.picture = item;
    }
  }
}

void setUpFigures() {
  uint8_t* buffers[2] = {g_smallBuffer, g_bigBuffer};
  for (int f = 0; f < 2; ++f) {
    actors::Actor& a = figureActor(f);
    const Figure& fig = kFigures[f];
    g_rects[kPieceCount + f] = common::ScreenRect{int16_t(kFigureStart), int16_t(fig.y), int16_t(fig.width),
                                                  int16_t(fig.height)};
    a.rect = &g_rects[kPieceCount + f];
    a.frameBuffer = buffers[f];
    a.frameBufferSize = uint32_t(fig.frameBufferSize);
    a.picture = nullptr;
    g_sets[f] = load(fig.file);
    g_figureX[f] = kFigureStart;
    g_figureFrame[f] = 0;
    showSetFrame(&a, g_sets[f], 0, kFigureStart, fig.y);
  }
}

// Ned is in the list, as in every scene, but hidden behind the sky.
void setUpHero(actors::Actor* hero) {
  if (!hero || !hero->state) return;
  const actors::ActorStateView s = hero->view();
  s.setFlags(actors::kFlagPoseNormal | actors::kFlagDepthSorted);
  s.setX(0);
  s.setY(0);
  actors::DefineScrn(hero);
  actors::placeInLayerList(hero, 0);
}

}  // namespace

void startSz01(scene::ScriptContext& context) {
  beginScene(context, "SZ01.SZN");
  setUpPieces();
  setUpFigures();
  g_palette = load("TX-PAL.VGA");
  context.control->leaveRoutine = leave;
  context.engine->routines = nullptr;
  context.engine->routineCount = 0;
  g_rows[0] = script().hero;
  installHotspots(g_rows, nullptr, nullptr, nullptr, nullptr);
  actors::Actor* layers[kPieceCount + 2];
  for (int i = 0; i < kPieceCount + 2; ++i) layers[i] = &g_actors[i];
  setLayers(layers, kPieceCount + 2);
  setUpHero(script().hero);
  setAreaWord(0, 0);
  showPalette(g_palette);
  finishStart(kSceneNumber);
  screens::schedule(nextPage, 1);
  screens::schedule(stepBig, kFigures[kBig].startDelay);
  screens::schedule(stepSmall, kFigures[kSmall].startDelay);
}

}  // namespace story
