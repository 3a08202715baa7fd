// SZ02.SZN: the princess's appeal. Ned tells how he first saw her; then the town
// at dusk, where Kalivera begs him to come, and at the end waves her kerchief and
// turns away, which leads to the market place.
#include <iterator>

#include "actors/layer_list.h"
#include "gfx/text.h"
#include "layout/sz02.h"
#include "screens/entry_points.h"
#include "story/kit/scene_kit.h"
#include "story/opening.h"

namespace story {
namespace {

using namespace layout::sz02;

// The blink colour alternates with the speech colour on Ned's answer line.
constexpr uint8_t kNarratorColour = 16, kSpeechColour = 255, kShadowColour = 40, kBlinkColour = 116;
// Her speech is drawn from this x, right of the princess; showSpeech clears from x 120 to the edge
// before each page.
constexpr int kSpeechX = 152;

// ---- Pages -------------------------------------------------------------------

KV_PAGE(kNarratorEn,
        "I was going to quit this game, and\n"
        "then I saw HER.  Her eyes were\n"
        "green and gray like an April day.\n"
        "Her hair was like a tangled sun\n"
        "beam of gold.  SHE said to me,");
// The narrator's page is drawn centred by drawCentredPage, so no column limit is checked for it.
KV_PAGE(kNarratorRu,
        "Я уже хотел было бросить игру,\n"
        "и тут увидел ЕЁ. Глаза её были\n"
        "серо-зелёные, как апрельский день,\n"
        "а волосы - как спутанный луч\n"
        "золотого солнца. И ОНА сказала:");

// Sixteen lines from row 13: rows 13..28, so the last line sits at y 224 and its shadow ends
// inside the 240-pixel screen.
KV_PAGE(kPlea1En,
        "\"Pray do not quit,\n 'Oh Noble Knight'.\n I'm the TSAR's    \n daughter or       \n"
        " KALIVERA as they   \n say in Russia.     \n My name is only    \n known to my Father \n"
        " and myself.  I'm   \n not allowed to tell\n it to you.  You can\n find it out though.\n"
        " But to do that,    \n you'll have to enter\n my land and reach   \n the Palace...\"");
KV_PAGE(kPlea2En,
        "\"When I was a young\n child, the Mighty\n Tsar swore a solemn\n oath that I would\n"
        " marry a noble man\n who'd come and say\n my birth name\n aloud.\"");
KV_PAGE(kPlea3En,
        "\"But since the name\n has been kept a\n secret, nobody is\n likely to come.\n"
        " Alas!  I'll have to\n fade in vain...\"");
KV_PAGE(kPlea4En, "\"I'm not in a\n position to help\n you, but I'll give\n you my gold-\n embroidered\n kerchief.\"");
KV_PAGE(kPlea5En, "\"Will you take the\n challenge,\n 'Oh Noble Knight'?\"");
KV_PAGE(kAnswerEn, "And Ned Crumbel said,\n   \n   \n   \n   \n   \n           \"Yes!!!\".");

KV_PAGE(kPlea1Ru,
        "\"Не бросай игру,\n 'О благородный\n рыцарь'. Я дочь\n ЦАРЯ, или, как\n"
        " говорят на Руси,\n КАЛИВЕРА. Имя моё\n ведомо лишь\n батюшке да мне\n"
        " самой. Открыть его\n тебе мне не велено.\n Но ты можешь его\n узнать. Только\n"
        " для этого придётся\n войти в мою землю\n и добраться\n до дворца...\"");
KV_PAGE(kPlea2Ru,
        "\"Когда я была\n малым дитятей,\n могучий царь дал\n клятву: я выйду\n"
        " за знатного мужа,\n что придёт и скажет\n моё имя вслух.\"");
KV_PAGE(kPlea3Ru,
        "\"Но имя держат\n в тайне, и вряд ли\n кто-то придёт.\n Увы! Суждено мне\n"
        " зачахнуть\n понапрасну...\"");
KV_PAGE(kPlea4Ru, "\"Помочь тебе\n я не в силах, но\n дам свой платок,\n шитый золотом.\n Прими его.\"");
KV_PAGE(kPlea5Ru, "\"Примешь ли вызов,\n 'О благородный\n рыцарь'?\"");
KV_PAGE(kAnswerRu, "И Нед Крамбл сказал:\n   \n   \n   \n   \n   \n           \"Да!!!\"");

// Her speech is drawn from x 152, so 21 columns reach the right edge of the screen.
constexpr size_t kSpeechColumns = 21;
// A fold over every page passed; one page wider than the limit fails the static_assert.
template <class... Pages>
constexpr bool fitBesideHer(const Pages&... pages) {
  // At 8 pixels a column, 152 + 21 * 8 = 320, the right edge of the screen.
  return ((pages.columns() <= kSpeechColumns) && ...);
}
static_assert(fitBesideHer(kPlea1En, kPlea2En, kPlea3En, kPlea4En, kPlea5En, kAnswerEn, kPlea1Ru, kPlea2Ru,
                           kPlea3Ru, kPlea4Ru, kPlea5Ru, kAnswerRu),
              "her speech stays on the screen");

// One step of her speech. showSpeech draws a page in the chosen language, and its delay sets when
// speak() runs next.
struct SpeechPage {
  common::PageLines english, russian;
  int row;        // the text row of its first line
  int32_t delay;  // ticks until the next step
};
// Steps 0..5 of speak(); the last page's delay of 7 matches the blink delay, so the blinking
// follows at once.
const SpeechPage kSpeech[] = {
    {kPlea1En, kPlea1Ru, 13, 382},   // who she is
    {kPlea2En, kPlea2Ru, 14, 182},   // the Tsar's oath
    {kPlea3En, kPlea3Ru, 14, 182},   // nobody will come
    {kPlea4En, kPlea4Ru, 14, 127},   // the kerchief
    {kPlea5En, kPlea5Ru, 14, 73},    // the challenge
    {kAnswerEn, kAnswerRu, 14, 7},   // Ned's answer
};
// Must equal the number of rows in kSpeech, since speak() indexes kSpeech up to this count.
constexpr int kSpeechPages = 6;
// Index 6 of the answer page: the line holding the "Yes!!!" and its Russian twin.
constexpr int kBlinkLine = 6;                   // of the last page
// After the six pages, steps 6..16 make eleven redraws of that line.
constexpr int kLastBlinkStep = 16;              // steps 6..16 blink
constexpr int32_t kBlinkDelay = 7;
// Row 14 is the answer page's first row, and 8 * (14 + 6) gives y 160.
constexpr int kBlinkX = kSpeechX, kBlinkY = 8 * (14 + kBlinkLine);  // (152, 160)

// ---- Layers and the princess -------------------------------------------------------

enum Layer : int { kSkyLayer, kTownLayer, kLayerCount };
// Both layers start hidden, because the scene sets noLayersShown; narrator() shows them only after
// the narrator's page.
const kit::Layer kLayers[] = {{&kSky}, {&kTown}};  // the town at dusk, as in the title
const int kDuskLayers[] = {kSkyLayer, kTownLayer};

int32_t toMarket() {
  requestScene(kSz03);
  return 0;
}
// Her action 0: she waves her kerchief and turns away; the last frame ends the opening.
const common::Routine kWaveCalls[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr, nullptr, toMarket};
// Action 0, which speak() plays once the blinking ends.
const actors::AnimationRecord kWave[] = {kit::animation(0, kWaveCalls)};
// Ties the call table to the frame count, so toMarket stays on the final frame.
static_assert(std::size(kWaveCalls) == kPrincess.frames, "she waves through every frame of her set");

// She stands facing the player, waiting, out of the picture until the town shows.
enum Character : int { kKalivera };
// Slot 1 holds her state; kHidden keeps her out of view until narrator() places her in the layer
// list.
const kit::Character kCharacters[] = {
    {.walk = {&kPrincess}, .actions = kWave, .slot = 1, .stepDelay = 4, .place = {kPrincess.x, kPrincess.y},
     .facing = 7, .set = 0, .behind = kit::kHidden},
};
// One kit layer per Layer value, as kDuskLayers and the list positions in narrator() assume.
static_assert(std::size(kLayers) == kLayerCount);

// ---- Routines ----------------------------------------------------------------------

const uint8_t* g_duskPalette = nullptr;
// The next step of speak(). narrator() resets it to 0 before scheduling the first step.
int32_t g_speechStep = 0;

// The shadow goes first, one pixel down and right, so the text is drawn over it.
void drawSpeechLine(const char* line, int x, int y, uint8_t colour) {
  gfx::drawSceneText(x + 1, y + 1, line, 0, kShadowColour);
  gfx::drawSceneText(x, y, line, 0, colour);
}

// The cleared strip lies left of the text at x 152, so the taller pages leave nothing behind when
// the shorter ones follow.
void showSpeech(const SpeechPage& page) {
  actors::redrawSceneRect(120, 0, 319, 239);
  common::PageLines lines = english() ? page.english : page.russian;
  for (int j = 0; lines[j]; ++j) drawSpeechLine(lines[j], kSpeechX, 8 * (page.row + j), kSpeechColour);
}

// Step b picks the action: b 0..5 shows page b, b 6..16 redraws the answer line (odd steps in the
// speech colour, even ones in the blink colour), and b 17 starts her wave, which ends in toMarket.
int32_t speak() {
  const int32_t b = g_speechStep++;
  if (b < kSpeechPages) {
    showSpeech(kSpeech[b]);
    screens::schedule(speak, kSpeech[b].delay);
  } else if (b <= kLastBlinkStep) {
    const SpeechPage& last = kSpeech[kSpeechPages - 1];
    const char* line = (english() ? last.english : last.russian)[kBlinkLine];
    drawSpeechLine(line, kBlinkX, kBlinkY, (b % 2) ? kSpeechColour : kBlinkColour);
    screens::schedule(speak, kBlinkDelay);
  } else {
    kit::animate(kit::characterActor(kKalivera), 0);
  }
  return 0;
}

// Scene routine 0, when Ned has arrived: the narrator's page, then the town.
int32_t narrator(actors::Actor*, uint32_t level, int32_t, uint8_t* record) {
  // Calls above level 0 do nothing.
  if (level > 0) return 0;
  // The word at record + 4 counts the calls to this routine, so the first call and any later one
  // take different paths.
  const int32_t call = common::readLe32s(record + 4);
  common::writeLe32(record + 4, uint32_t(call + 1));
  if (call == 0) {
    drawCentredPage(english() ? kNarratorEn : kNarratorRu, kNarratorColour);
    // The first call returns 237, not kResultDone; the next call finds the count at 1 and shows
    // the town.
    return 237;
  }
  // Order: the layers first, then Kalivera at list position 2 and Ned at 0, then the dusk palette,
  // then the speech from step 0.
  kit::showLayers(kDuskLayers);
  actors::placeInLayerList(kit::characterActor(kKalivera), 2);
  actors::placeInLayerList(script().hero, 0);
  showPalette(g_duskPalette);
  g_speechStep = 0;
  screens::schedule(speak, 1);
  return actors::kResultDone;
}
// Routine 0 of the scene is narrator().
const scene::SceneRoutine kRoutines[] = {narrator};
// The only hotspot row is the princess herself.
const kit::Hotspot kHotspots[] = {{kit::character(kKalivera)}};

// Ned walks to the same point and value that kEntries gives as his entry.
int32_t heroWalksUp() {
  kit::walkUp({80, 120, 4}, 0);
  return 0;
}

// Loaded with the scene, so narrator() finds the dusk palette ready; forgetDusk drops the pointer
// on leaving.
int32_t loadDusk() {
  g_duskPalette = kit::loadPalette(kDusk);
  return 0;
}

// The start only schedules Ned's walk; narrator() runs the rest of the scene.
int32_t begin() {
  screens::schedule(heroWalksUp, 1);
  return 0;
}

// Only the pointer is dropped here.
int32_t forgetDusk() {
  g_duskPalette = nullptr;
  return 0;
}

// Ned may walk anywhere on the open stage, with path search on.
const kit::WalkArea kHeroAreas[] = {openStage()};
// Any arrival puts Ned at (80, 120) with value 4.
const kit::Entry kEntries[] = {{kit::kAnywhere, 80, 120, 4}};

// Starts on the hero palette with the layers hidden; the dusk palette and the town come later, in
// narrator().
const kit::Scene kAppeal{
    .id = kSz02,
    .palette = &kHero,
    .layers = kLayers,
    .noLayersShown = true,
    .characters = kCharacters,
    .hotspots = kHotspots,
    .answers = false,
    .heroAreas = kHeroAreas,
    .heroPathSearch = true,
    .heroBehind = 0,
    .entries = kEntries,
    .routines = kRoutines,
    .loaded = loadDusk,
    .started = begin,
    .leaving = forgetDusk,
};

}  // namespace

// Hands the scene description to kit::start, which uses its hooks: loaded, then started, and
// leaving on exit.
void startSz02(scene::ScriptContext& context) { kit::start(context, kAppeal); }

}  // namespace story
