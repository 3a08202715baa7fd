// PLACEHOLDER scene: stands in for every scene whose script is not written yet, so
// that the story's exits lead somewhere and a player can always find the way back.
// It shows a parchment naming the place; any verb or item on it, and walking off
// any edge, requests the market place.
#include <cstring>
#include <vector>

#include "actors/barrier.h"
#include "actors/hero.h"
#include "actors/layer_list.h"
#include "actors/output.h"
#include "common/codepage.h"
#include "common/instance.h"
#include "gfx/draw.h"
#include "gfx/text.h"
#include "resources/resource_manager.h"
#include "scene/scene_switch.h"
#include "screens/entry_points.h"
#include "story/defaults.h"
#include "story/hero_setup.h"
#include "story/scenes.h"
#include "story/script_kit.h"
#include "story/story_layout.h"
#include "story/text_page.h"

namespace story {
namespace {

struct PlaceName {
  const char* sceneFile;
  const char* english;
  const char* russian;  // UTF-8; converted when drawn
};

// The places, as the scene catalogue describes them.
const PlaceName kPlaces[] = {
    {"MAIN.SZN", "the title", "заставка"},
    {"SZ01.SZN", "the history of old Russia", "история древней Руси"},
    {"SZ02.SZN", "the princess's appeal", "мольба царевны"},
    {"SZ03.SZN", "the market place", "рыночная площадь"},
    {"SZ04.SZN", "a dead-end side street", "глухой переулок"},
    {"SZ05.SZN", "a street with a drinking house", "улица с кабаком"},
    {"SZ06.SZN", "inside the drinking house", "в кабаке"},
    {"SZ07.SZN", "the town gate", "городские ворота"},
    {"SZ08.SZN", "a barn with ropes and boards", "сарай с верёвками и досками"},
    {"SZ09.SZN", "a yard with a locked well", "двор с запертым колодцем"},
    {"SZ10.SZN", "the palace square", "дворцовая площадь"},
    {"SZ11.SZN", "an underground river", "подземная река"},
    {"SZ12.SZN", "a yard with a new well", "двор с новым колодцем"},
    {"SZ13.SZN", "an underground corridor", "подземный коридор"},
    {"SZ14.SZN", "the underground labyrinth", "подземный лабиринт"},
    {"SZ15.SZN", "inside the cathedral", "в соборе"},
    {"SZ16.SZN", "the palace backyard", "задний двор дворца"},
    {"SZ16A.SZN", "the punishment yard", "место наказания"},
    {"SZ17.SZN", "the palace's left wing", "левое крыло дворца"},
    {"SZ18.SZN", "the palace court", "дворцовые палаты"},
    {"SZ19.SZN", "the courtyard behind the palace", "двор за дворцом"},
    {"SZ20.SZN", "the wine cellar", "винный погреб"},
    {"SZ21.SZN", "the dungeon", "темница"},
    {"SZ22.SZN", "the Tsar's stable", "царская конюшня"},
    {"SZ23.SZN", "a vaulted chamber", "сводчатая палата"},
    {"SZ24.SZN", "an empty room", "пустая горница"},
    {"SZ25.SZN", "the dining room", "трапезная"},
    {"SZ26.SZN", "the suitors' hall", "зал женихов"},
    {"SZ27.SZN", "the clerk's office", "приказная изба"},
    {"SZ28.SZN", "a room with two chests", "горница с сундуками"},
    {"SZ29.SZN", "the Tsar's hall", "царская палата"},
    {"SZ30.SZN", "a dark passage", "тёмный ход"},
    {"SZ31.SZN", "a passage of fire and water", "ход огня и воды"},
    {"SZ32.SZN", "the wedding", "свадьба"},
};

// Code page 866 of a UTF-8 text, at run time.
std::string to866(const char* utf8) {
  std::string out;
  const size_t n = std::strlen(utf8);
  for (size_t i = 0; i < n;) out.push_back(char(common::codepage_detail::to866(common::codepage_detail::nextCodePoint(utf8, n, i))));
  return out;
}

// Palette indices of the interface range, the same in every scene palette.
constexpr uint8_t kInk = 1, kParchment = 6, kParchmentShade = 5, kWood = 9, kWoodDark = 7, kGold = 16;

common::ScreenRect g_rect{0, 0, 320, 240};
std::vector<uint8_t> g_picture(static_cast<size_t>(common::kImageSize));
actors::Actor g_parchment;
actors::Actor* g_rows[] = {nullptr, &g_parchment, nullptr};
const uint8_t* g_palette = nullptr;

int32_t toMarket() {
  requestScene("BEGIN.VOL", "SZ03.SZN");
  return 1;
}
int32_t toMarketItem(int32_t, int32_t, int32_t) { return toMarket(); }
int32_t describe();

const scene::VerbHandler kLook[] = {heroDescription, describe};
const scene::VerbHandler kToMarket[] = {cantDo, toMarket};
const scene::ItemHandler kItems[] = {cantDoItem, toMarketItem};

// The walk area: the lower part of the screen; every edge leads to the market.
const actors::Barrier kEdges[] = {
    {-8, 96, 304.f, 0.f, 1.f, toMarket, 0},     // far side
    {296, 96, 96.f, 1.f, 0.f, toMarket, 0},     // right
    {296, 192, 304.f, 0.f, -1.f, toMarket, 0},  // near side
    {-8, 192, 96.f, -1.f, 0.f, toMarket, 0},    // left
};
const actors::Barrier* const kArea[] = {&kEdges[0], &kEdges[1], &kEdges[2], &kEdges[3], nullptr};
const actors::BarrierList kBarriers[] = {kArea, nullptr};

KV_PAGE(kAboutEn, " \nThis place is not painted yet.\nUse any verb on the parchment, or walk\noff an edge, to go back to the market.\n ");
KV_PAGE(kAboutRu, " \nЭто место ещё не нарисовано.\nЛюбое действие с пергаментом или шаг\nза край вернёт на рынок.\n ");

int32_t describe() {
  say("", kAboutEn, kAboutRu);
  return 0;
}

const PlaceName* placeOf(const char* sceneFile) {
  for (const PlaceName& p : kPlaces)
    if (std::strcmp(p.sceneFile, sceneFile) == 0) return &p;
  return nullptr;
}

bool isCutScene(const char* sceneFile);

void drawCentred(gfx::Image img, int y, const std::string& text, uint8_t c) {
  const int x = (320 - int(text.size()) * 8) / 2;
  gfx::drawTextRaw(img, x, y, text.c_str(), int(text.size()), c);
}

void paintParchment(const char* sceneFile) {
  gfx::Image img{g_picture.data()};
  gfx::fillRect(img, 0, 0, 320, 240, kWoodDark);
  gfx::fillRect(img, 12, 10, 296, 220, kParchment);
  // Speckles of an older shade, scattered the same way every time.
  uint32_t seed = 12345;
  for (int i = 0; i < 900; ++i) {
    seed = seed * 1103515245u + 12345u;
    const int x = 14 + int((seed >> 8) % 292), y = 12 + int((seed >> 20) % 216);
    g_picture[size_t(y * 320 + x)] = kParchmentShade;
  }
  gfx::drawFrameRect(img, 12, 10, 296, 220, kWood);
  gfx::drawFrameRect(img, 16, 14, 288, 212, kGold);
  const PlaceName* place = placeOf(sceneFile);
  const bool en = english();
  drawCentred(img, 30, en ? "KALIVERA" : to866("КАЛИВЕРА"), kWood);
  drawCentred(img, 46, place ? (en ? place->english : to866(place->russian)) : sceneFile, kInk);
  drawCentred(img, 58, std::string("(") + sceneFile + ")", kWood);
  drawCentred(img, 78, en ? "This place is not painted yet." : to866("Это место ещё не нарисовано."), kInk);
  if (isCutScene(sceneFile)) {
    drawCentred(img, 206, en ? "Click to go on to the market place." : to866("Щёлкни, чтобы идти на рынок."), kInk);
  } else {
    drawCentred(img, 206, en ? "Walk off any edge to go back" : to866("Шагни за край - вернёшься"), kInk);
    drawCentred(img, 216, en ? "to the market place." : to866("на рыночную площадь."), kInk);
  }
}

// The palette of the scene file: its first item whose name ends in "PAL.VGA".
const uint8_t* loadPalette() {
  resources::ResourceManager* m = common::Instance<resources::ResourceManager>::get();
  if (!m || !m->isOpen()) return nullptr;
  for (int i = 0; i < 100; ++i) {
    const char* name = m->itemEntry(i).name;
    const size_t n = std::strlen(name);
    if (n >= 7 && std::strcmp(name + n - 7, "PAL.VGA") == 0) return load(name);
  }
  return nullptr;
}

// The opening's cut-scenes have no verbs: after a while (or at once on a click,
// which a cut-scene takes up when its next timed routine has run) they go on to
// the market place. The routine ticks every 10 ticks for that.
int32_t g_cutCountdown = 0;
int32_t cutTick() {
  g_cutCountdown -= 10;
  if (g_cutCountdown <= 0) requestScene("BEGIN.VOL", "SZ03.SZN");
  else screens::schedule(cutTick, 10);
  return 0;
}

bool isCutScene(const char* sceneFile) {
  return std::strcmp(sceneFile, "MAIN.SZN") == 0 || std::strcmp(sceneFile, "SZ01.SZN") == 0 ||
         std::strcmp(sceneFile, "SZ02.SZN") == 0;
}

int32_t leave() {
  freeLoaded();
  g_palette = nullptr;
  return 0;
}

}  // namespace

void startPlaceholder(scene::ScriptContext& context) {
  const char* sceneFile = context.control->names.sceneFile;
  beginScene(context, sceneFile);
  g_palette = loadPalette();
  paintParchment(sceneFile);
  g_parchment.rect = &g_rect;
  g_parchment.picture = g_picture.data();
  context.control->leaveRoutine = leave;
  context.engine->routines = nullptr;
  context.engine->routineCount = 0;
  actors::Actor* hero = script().hero;
  g_rows[0] = hero;
  installHotspots(g_rows, kLook, kToMarket, kToMarket, kItems);
  actors::Actor* layers[] = {&g_parchment};
  setLayers(layers, 1);
  const bool cut = isCutScene(sceneFile);
  if (std::strcmp(sceneFile, "MAIN.SZN") == 0) {
    // The title's duties for the whole game: Ned's sprite sets and his first items.
    loadHero();
    giveStartingItems();
  }
  if (hero && !cut) {
    actors::heroControl().barriers = kBarriers;
    actors::heroControl().walkGraph = nullptr;
    if (!context.restored) {
      actors::ActorStateView s = hero->view();
      s.setX(144);
      s.setY(140);
      s.setFrame(0);
      s.setStep(0);
      s.setSpriteSet(4);
      s.setFlags(actors::kFlagPoseNormal | actors::kFlagDepthSorted | actors::kFlagStanding | 4);
      s.setDefaultResult(2);
    }
    actors::setHeroArea(0, 1);
    actors::DefineScrn(hero);
  }
  const SceneAreaRow* row = sceneAreaRow(sceneFile);
  showPalette(g_palette);
  finishStart(row ? row->number : 0);
  if (cut) {
    g_cutCountdown = 250;
    screens::schedule(cutTick, 10);
  }
}

}  // namespace story
