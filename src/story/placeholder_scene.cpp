// PLACEHOLDER scene: stands in for every scene whose script is not written yet, so
// that the story's exits lead somewhere and a player can always find the way back.
// It shows a parchment naming the place; any verb or item on it, and walking off
// any edge, requests the market place.
#include <cstring>
#include <string>
#include <vector>

#include "common/codepage.h"
#include "gfx/draw.h"
#include "gfx/text.h"
#include "layout/catalogue.h"
#include "screens/entry_points.h"
#include "story/hero_setup.h"
#include "story/kit/scene_kit.h"

namespace story {
namespace {

// Palette indices of the interface range, the same in every scene palette.
constexpr uint8_t kInk = 1, kParchment = 6, kParchmentShade = 5, kWood = 9, kWoodDark = 7, kGold = 16;

std::vector<uint8_t> g_picture(static_cast<size_t>(common::kImageSize));

int32_t toMarket() { return requestScene(kSz03); }
int32_t toMarketItem(int32_t, int32_t, int32_t) { return toMarket(); }

KV_SAY(kAbout, "", " \nThis place is not painted yet.\nUse any verb on the parchment, or walk\noff an edge, to go back to the market.\n ",
       " \nЭто место ещё не нарисовано.\nЛюбое действие с пергаментом или шаг\nза край вернёт на рынок.\n ");

enum Layer : int { kParchmentLayer };
const kit::Layer kLayers[] = {{.painted = {0, 0, 320, 240}}};
const kit::Hotspot kHotspots[] = {
    {kit::layer(kParchmentLayer), kit::say<kAbout>, toMarket, toMarket, toMarketItem},
};

// The walk area: the lower part of the screen; every edge leads to the market.
const kit::Vertex kFloor[] = {
    {-8, 192, toMarket}, {-8, 96, toMarket}, {296, 96, toMarket}, {296, 192, toMarket},
};
const kit::WalkArea kHeroAreas[] = {kFloor};
const kit::Entry kEntries[] = {{kit::kAnywhere, 144, 140, 4}};

bool isCutScene(const SceneSpec& spec) { return spec.variant == scene::SceneVariant::Cut; }

void drawCentred(gfx::Image img, int y, const std::string& text, uint8_t c) {
  const int x = (320 - int(text.size()) * 8) / 2;
  gfx::drawTextRaw(img, x, y, text.c_str(), int(text.size()), c);
}

void paintParchment(const SceneSpec& spec) {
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
  const bool en = english();
  drawCentred(img, 30, en ? "KALIVERA" : common::cp866("КАЛИВЕРА"), kWood);
  drawCentred(img, 46, en ? spec.place : common::cp866(spec.placeRu), kInk);
  drawCentred(img, 58, std::string("(") + spec.sceneFile + ")", kWood);
  drawCentred(img, 78, en ? "This place is not painted yet." : common::cp866("Это место ещё не нарисовано."), kInk);
  if (isCutScene(spec)) {
    drawCentred(img, 206, en ? "Click to go on to the market place." : common::cp866("Щёлкни, чтобы идти на рынок."),
                kInk);
  } else {
    drawCentred(img, 206, en ? "Walk off any edge to go back" : common::cp866("Шагни за край - вернёшься"), kInk);
    drawCentred(img, 216, en ? "to the market place." : common::cp866("на рыночную площадь."), kInk);
  }
}

// The palette of the scene file, as its manifest names it.
layout::PaletteItem g_palette{nullptr};
const layout::PaletteItem* findPalette(const SceneSpec& spec) {
  for (const resources::CatalogueRow& row : layout::kCatalogue)
    if (row.item.kind == resources::ItemKind::kPalette && std::strcmp(row.volume, spec.volume) == 0 &&
        std::strcmp(row.sceneFile, spec.sceneFile) == 0) {
      g_palette.name = row.item.name;
      return &g_palette;
    }
  return nullptr;
}

// The opening's cut-scenes have no verbs: after a while (or at once on a click,
// which a cut-scene takes up when its next timed routine has run) they go on to
// the market place. The routine ticks every 10 ticks for that.
int32_t g_cutCountdown = 0;
int32_t cutTick() {
  g_cutCountdown -= 10;
  if (g_cutCountdown <= 0) requestScene(kSz03);
  else screens::schedule(cutTick, 10);
  return 0;
}

int32_t paint() {
  paintParchment(*script().spec);
  kit::setPixels(kParchmentLayer, g_picture.data());
  return 0;
}

int32_t begin() {
  if (isCutScene(*script().spec)) {
    g_cutCountdown = 250;
    screens::schedule(cutTick, 10);
  }
  return 0;
}

// One scene description for whichever row the placeholder plays now.
kit::Scene g_scene{.id = kMain};

}  // namespace

void startPlaceholder(scene::ScriptContext& context) {
  const SceneSpec* spec = sceneSpec(context.control->names.sceneFile);
  if (!spec) spec = &kSceneSpecs[kMain];
  const bool cut = isCutScene(*spec);
  if (spec == &kSceneSpecs[kMain]) {
    // The title's duties for the whole game: Ned's sprite sets and his first items.
    loadHero();
    giveStartingItems();
  }
  g_scene = kit::Scene{
      .id = SceneId(spec - kSceneSpecs),
      .palette = findPalette(*spec),
      .layers = kLayers,
      .hotspots = kHotspots,
      .heroAreas = cut ? std::span<const kit::WalkArea>() : kHeroAreas,
      .heroBehind = 1,
      .entries = cut ? std::span<const kit::Entry>() : kEntries,
      .loaded = paint,
      .started = begin,
  };
  kit::start(context, g_scene);
}

}  // namespace story
