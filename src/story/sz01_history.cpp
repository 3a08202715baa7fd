// SZ01.SZN: the history of old Russia. Eight pages of twelve lines appear one
// after another on a lacquered panel set in a landscape, while two parties of
// travellers make their way along the road beneath it.
#include <algorithm>
#include <iterator>

#include "gfx/text.h"
#include "layout/sz01.h"
#include "screens/entry_points.h"
#include "story/kit/scene_kit.h"

namespace story {
namespace {

using namespace layout::sz01;

enum Word : int32_t { kNextPage, kWordCount };
static_assert(wordsFit(kSz01, kWordCount));

constexpr int kPageCount = 8;
constexpr int kPageLines = 12;
constexpr uint8_t kTextColour = 158, kShadowColour = 81;

// ---- Layers --------------------------------------------------------------------

// Back to front: the landscape around the panel, the clouds, the panel, the road,
// and the two parties of travellers on it.
enum Layer : int {
  kSkyLayer, kBirchesLeftLayer, kBirchesRightLayer, kCloudOverPanelLayer, kCloudLeftLayer, kCloudRightLayer,
  kPanelLayer, kRoadLayer, kPilgrimsLayer, kBoyarLayer, kLayerCount
};
const kit::Layer kLayers[] = {
    {&kSky},                                  // top: sky
    {&kBirchesLeft},                          // left: birches
    {&kBirchesRight},                         // right: birches
    {.sprites = &kCloudOverPanel},            // cloud over the panel
    {.sprites = &kCloudLeft},                 // cloud on the left
    {.sprites = &kCloudRight},                // cloud on the right
    {&kPanel},                                // the middle panel
    {&kRoad},                                 // bottom: the road
    {.sprites = &kPilgrims},                  // pilgrims, far off
    {.sprites = &kBoyar},                     // a boyar and his guard
};
static_assert(std::size(kLayers) == kLayerCount);

// ---- Pages ---------------------------------------------------------------------

KV_PAGE(kPage0En, " \n   You are now in\n   medieval Russia,\n   some five hundred\n   years ago.\n \n   In those days the\n   land was simply\n   called Russ.\n \n \n ");
KV_PAGE(kPage1En, " \n Russ stretched from\n the Baltic Sea to the\n Black Sea coast, and\n from the mouth of the\n Desna river east to\n the great Volga.\n \n A land wide enough to\n lose a whole army in.\n \n ");
KV_PAGE(kPage2En, " \n  Its dark forests,\n  bottomless swamps\n  and endless steppe\n  made the roads\n  almost impassable.\n \n  A journey of a week\n  could easily take a\n  whole summer.\n \n ");
KV_PAGE(kPage3En, " \n  The forests belonged\n  to the bear. People\n  feared him so much\n  that they would not\n  say his name, and\n  called him instead\n  \"the one who\n   eats honey\".\n \n \n ");
KV_PAGE(kPage4En, " \n Towns were built on\n the steep banks of\n rivers, so that an\n enemy was seen from\n afar and the river\n itself guarded the\n walls.\n \n \n \n ");
KV_PAGE(kPage5En, " \n   Towns were built\n   of timber: houses,\n   walls, churches,\n   even the streets.\n \n   And a town of\n   timber burned like\n   a torch.\n \n \n ");
KV_PAGE(kPage6En, " \nEvery town was girded\nwith high walls.\n \nSevere-looking guards \nat the town gate were  \nsupposed to stop any   \nvisitor unless bribed. \n \nA lean purse kept many\na traveller outside.\n ");
KV_PAGE(kPage7En, " \nIn the Kremlin, in his\npalace, lived the Tsar.\nHis daughters were all\nbeautiful.\n \nBut there was one   \ndaughter much more  \nbeautiful than any  \nother.              \n \n ");

KV_PAGE(kPage0Ru, " \n   Вы перенеслись\n   в средневековую\n   Россию, какой она\n   была лет пятьсот\n   назад.\n \n   В те времена страну\n   называли просто\n   Русь.\n \n ");
KV_PAGE(kPage1Ru, " \n Русь простиралась\n от Варяжского моря\n до берегов Чёрного,\n от устья Десны\n до самой Волги-реки.\n \n Земля столь широкая,\n что в ней могло\n сгинуть целое войско.\n \n ");
KV_PAGE(kPage2Ru, " \n  Тёмные леса,\n  бездонные топи\n  и бескрайняя степь\n  делали дороги почти\n  непроходимыми.\n \n  Недельный путь\n  мог растянуться\n  на целое лето.\n \n ");
KV_PAGE(kPage3Ru, " \n  Лесами владел\n  медведь. Люди так\n  боялись его, что\n  даже по имени\n  звать не смели\n  и говорили иначе:\n  \"тот, кто\n   мёд ест\".\n \n \n ");
KV_PAGE(kPage4Ru, " \n Города ставили\n на крутых берегах\n рек, чтобы издалека\n завидеть врага,\n а сама река\n стерегла стены.\n \n \n \n \n ");
KV_PAGE(kPage5Ru, " \n   Города рубили\n   из дерева: избы,\n   стены, церкви,\n   даже мостовые.\n \n   И деревянный город\n   вспыхивал, как\n   факел.\n \n \n ");
KV_PAGE(kPage6Ru, " \nКаждый город окружали\nвысокие стены.\n \nСуровые стражники\nу городских ворот\nне пускали в город\nникого без мзды.\n \nТощий кошель оставлял\nпутника за воротами.\n ");
KV_PAGE(kPage7Ru, " \nВ Кремле, в своём\nдворце, жил царь.\nВсе его дочери были\nкрасавицами.\n \nНо одна дочь была   \nпрекраснее всех     \nпрочих.             \n \n \n ");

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
// Twelve lines each, and no wider than the panel: the text starts 24 pixels into
// it, and 24 columns leave about as much on the right.
constexpr size_t kPanelColumns = 24;
template <class... Pages>
constexpr bool fitThePanel(const Pages&... pages) {
  return ((pages.lineCount() == size_t(kPageLines) && pages.columns() <= kPanelColumns) && ...);
}
static_assert(fitThePanel(kPage0En, kPage1En, kPage2En, kPage3En, kPage4En, kPage5En, kPage6En, kPage7En),
              "every English page has twelve lines that fit the panel");
static_assert(fitThePanel(kPage0Ru, kPage1Ru, kPage2Ru, kPage3Ru, kPage4Ru, kPage5Ru, kPage6Ru, kPage7Ru),
              "every Russian page has twelve lines that fit the panel");

void showPage(const HistoryPage& page) {
  kit::redrawLayer(kPanelLayer);
  common::PageLines lines = english() ? page.english : page.russian;
  for (int i = 0; i < kPageLines && lines[i]; ++i) {
    const int x = kPanel.x + 24, y = kPanel.y + 64 + 8 * i;
    gfx::drawSceneText(x + 1, y + 1, lines[i], 0, kShadowColour);
    gfx::drawSceneText(x, y, lines[i], 0, kTextColour);
  }
}

int32_t nextPage() {
  const int32_t p = areaWord(kNextPage);
  if (p < 0 || p >= kPageCount) {
    setAreaWord(kNextPage, 0);
    requestScene(kSz02);
    return 0;
  }
  showPage(kPages[p]);
  setAreaWord(kNextPage, p + 1);
  screens::schedule(nextPage, kPages[p].delay);
  return 0;
}

// ---- The travellers ------------------------------------------------------------

// Each party shows its four frames in turn and moves on 4 pixels after the
// fourth, from beyond the left edge to beyond the right one.
struct Party {
  int layer;
  const layout::SpriteItem& sprites;
  int32_t stepDelay, startDelay;
};
const Party kParties[] = {
    {kPilgrimsLayer, kPilgrims, 3, 520},
    {kBoyarLayer, kBoyar, 2, 200},
};
constexpr int kFigureEnd = 360, kFigureStride = 4;
int g_partyX[2] = {};

template <int P>
int32_t stepParty() {
  const Party& party = kParties[P];
  const layout::SpriteItem& s = party.sprites;
  if (g_partyX[P] >= kFigureEnd) return 0;
  const int oldX = g_partyX[P];
  const int32_t frame = (kit::frameOf(party.layer) + 1) % s.frames;
  if (frame == 0) g_partyX[P] += kFigureStride;
  kit::showSpriteFrame(party.layer, frame, g_partyX[P], s.y);
  const int x0 = std::max(0, oldX), x1 = std::min(319, g_partyX[P] + s.cellWidth - 1);
  if (x1 >= x0) actors::redrawSceneRect(x0, s.y, x1, std::min(239, s.y + s.cellHeight - 1));
  screens::schedule(stepParty<P>, party.stepDelay);
  return 0;
}

// ---- Start ---------------------------------------------------------------------

// Ned is in the list, as in every scene, but hidden behind the sky.
int32_t newHistory() {
  setAreaWord(kNextPage, 0);
  actors::Actor* hero = script().hero;
  if (!hero || !hero->state) return 0;
  const actors::ActorStateView s = hero->view();
  s.setFlags(actors::kFlagPoseNormal | actors::kFlagDepthSorted);
  s.setX(0);
  s.setY(0);
  actors::DefineScrn(hero);
  actors::placeInLayerList(hero, 0);
  return 0;
}

int32_t begin() {
  g_partyX[0] = kPilgrims.x;
  g_partyX[1] = kBoyar.x;
  screens::schedule(nextPage, 1);
  screens::schedule(stepParty<1>, kParties[1].startDelay);
  screens::schedule(stepParty<0>, kParties[0].startDelay);
  return 0;
}

const kit::Scene kHistory{
    .id = kSz01,
    .palette = &kPalette,
    .layers = kLayers,
    .answers = false,
    .freshEntry = newHistory,
    .started = begin,
};

}  // namespace

void startSz01(scene::ScriptContext& context) { kit::start(context, kHistory); }

}  // namespace story
