// SZ02.SZN: the princess's appeal. Ned tells how he first saw her; then the town
// at dusk, where Kalivera begs him to come, and at the end waves her kerchief and
// turns away, which leads to the market place.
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
#include "story/opening.h"
#include "story/scenes.h"
#include "story/script_kit.h"
#include "story/text_page.h"

namespace story {
namespace {

constexpr int32_t kSceneNumber = 2;
constexpr uint8_t kNarratorColour = 16, kSpeechColour = 255, kShadowColour = 40, kBlinkColour = 116;
constexpr int kSpeechX = 152;
constexpr int32_t kPrincessFrameBuffer = 1196;
constexpr int kWaveFrames = 13;

// ---- Pages -------------------------------------------------------------------

KV_PAGE(kNarratorEn,
        "I was going to quit this game, and\n"
        "then I saw HER.  Her eyes were\n"
        "green and gray like an April day.\n"
        "Her hair was like a tangled sun\n"
        "beam of gold.  SHE said to me,");
KV_PAGE(kNarratorRu,
        "Я уже хотел было бросить игру,\n"
        "и тут увидел ЕЁ. Глаза её были\n"
        "серо-зелёные, как апрельский день,\n"
        "а волосы - как спутанный луч\n"
        "золотого солнца. И ОНА сказала:");

KV_PAGE(kPlea1En,
        "\"Pray do not quit,\n 'Oh Noble Knight'.\n I'm the TSAR's    \n daughter or       \n"
        " KALIVERA as they   \n say in Russia.     \n My name is only    \n known to my Father \n"
        " and myself.  I'm   \n not allowed to tell\n it to you.  You can\n find it out though.\n"
        " But to do that,    \n you'll have to enter\n my land and reach   \n the Palace...\"");
KV_PAGE(kPlea2En,
        "\"When I was a young\n child, the Mighty\n Tsar swore a solemn\n oath that I would\n"
        " marry a noble man\n who'd come and say\n my birth name aloud\"");
KV_PAGE(kPlea3En,
        "\"But since the name\n has been kept a\n secret, nobody is\n likely to come.\n"
        " Alas!  I'll have to\n fade in vain...\"");
KV_PAGE(kPlea4En, "\"I'm not in a\n position to help\n you, but I'll give\n you my gold\n embroidered\n kerchief.\"");
KV_PAGE(kPlea5En, "\"Will you take the\n challenge,\n Oh Noble Knight'?\"");
KV_PAGE(kAnswerEn, "And Ned Crumbel said,\n   \n   \n   \n   \n   \n           \"Yes!!!\".");

KV_PAGE(kPlea1Ru,
        "\"Не бросай игру,\n 'О, благородный\n рыцарь'. Я дочь\n ЦАРЯ, или КАЛИВЕРА,\n"
        " как говорят на Руси.\n Имя моё ведомо\n лишь батюшке да\n мне самой. Открыть\n"
        " его тебе мне не\n велено. Но ты\n можешь его узнать.\n Только для этого\n"
        " придётся войти в\n мою землю и\n добраться до\n дворца...\"");
KV_PAGE(kPlea2Ru,
        "\"Когда я была\n малым дитятей,\n могучий Царь дал\n клятву: я выйду\n"
        " за знатного мужа,\n что придёт и скажет\n моё имя вслух.\"");
KV_PAGE(kPlea3Ru,
        "\"Но имя держат в\n тайне, и вряд ли\n кто-то придёт.\n Увы! Суждено мне\n"
        " зачахнуть\n понапрасну...\"");
KV_PAGE(kPlea4Ru, "\"Помочь тебе я\n не в силах, но\n дам тебе свой\n платок, шитый\n золотом.\n Прими его.\"");
KV_PAGE(kPlea5Ru, "\"Примешь ли вызов,\n 'О, благородный\n рыцарь'?\"");
KV_PAGE(kAnswerRu, "И Нед Крамбл сказал:\n   \n   \n   \n   \n   \n           \"Да!!!\".");

struct SpeechPage {
  common::PageLines english, russian;
  int row;        // the text row of its first line
  int32_t delay;  // ticks until the next step
};
const SpeechPage kSpeech[] = {
    {kPlea1En, kPlea1Ru, 13, 382},   // who she is
    {kPlea2En, kPlea2Ru, 14, 182},   // the Tsar's oath
    {kPlea3En, kPlea3Ru, 14, 182},   // nobody will come
    {kPlea4En, kPlea4Ru, 14, 127},   // the kerchief
    {kPlea5En, kPlea5Ru, 14, 73},    // the challenge
    {kAnswerEn, kAnswerRu, 14, 7},   // Ned's answer
};
constexpr int kSpeechPages = 6;
constexpr int kBlinkLine = 6;                   // of the last page
constexpr int kLastBlinkStep = 16;              // steps 6..16 blink
constexpr int32_t kBlinkDelay = 7;
constexpr int kBlinkX = kSpeechX, kBlinkY = 8 * (14 + kBlinkLine);  // (152, 160)

// ---- Actors ------------------------------------------------------------------

common::ScreenRect g_duskRects[2] = {{0, 0, 320, 240}, {0, 0, 320, 240}};
actors::Actor g_dusk[2];  // F0, F1: the town at dusk, as in the title
common::ScreenRect g_princessRect{104, 185, 26, 44};
actors::Actor g_princess;
uint8_t g_princessBuffer[kPrincessFrameBuffer];
const uint8_t* g_duskPalette = nullptr;
const uint8_t* g_heroPalette = nullptr;
int32_t g_speechStep = 0;
actors::Actor* g_rows[3] = {};

int32_t toMarket() {
  requestScene("BEGIN.VOL", "SZ03.SZN");
  return 0;
}
// Her action 0: she waves her kerchief and turns away; the last frame ends the opening.
const common::Routine kWaveCalls[kWaveFrames] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr, nullptr, toMarket};
const actors::AnimationRecord kWave{0, kWaveFrames, nullptr, nullptr, kWaveCalls};

int32_t princessTick() { return actors::runCommands(&g_princess); }

// ---- Routines ----------------------------------------------------------------

void drawSpeechLine(const char* line, int x, int y, uint8_t colour) {
  gfx::drawSceneText(x + 1, y + 1, line, 0, kShadowColour);
  gfx::drawSceneText(x, y, line, 0, colour);
}

void showSpeech(const SpeechPage& page) {
  actors::redrawSceneRect(120, 0, 319, 239);
  common::PageLines lines = english() ? page.english : page.russian;
  for (int j = 0; lines[j]; ++j) drawSpeechLine(lines[j], kSpeechX, 8 * (page.row + j), kSpeechColour);
}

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
    static const int32_t kAnimate[] = {7, 0, 1, 0};
    const actors::CommandPair pairs[] = {{actors::CmdAnimate, kAnimate}};
    actors::giveCommands(&g_princess, int32_t(actors::kLevelOrdinary), 1, pairs);
  }
  return 0;
}

// Scene routine 0, when Ned has arrived: the narrator's page, then the town.
int32_t narrator(actors::Actor*, uint32_t level, int32_t, uint8_t* record) {
  if (level > 0) return 0;
  const int32_t call = common::readLe32s(record + 4);
  common::writeLe32(record + 4, uint32_t(call + 1));
  if (call == 0) {
    drawCentredPage(english() ? kNarratorEn : kNarratorRu, kNarratorColour);
    return 237;
  }
  actors::Actor* layers[] = {&g_dusk[0], &g_dusk[1]};
  setLayers(layers, 2);
  actors::placeInLayerList(&g_princess, 2);
  actors::placeInLayerList(script().hero, 0);
  showPalette(g_duskPalette);
  g_speechStep = 0;
  screens::schedule(speak, 1);
  return actors::kResultDone;
}
const scene::SceneRoutine kRoutines[] = {narrator};

int32_t heroWalksUp() {
  static const int32_t kProgram[] = {7, 0, 8, 3, actors::CmdWalkTo, 80, 120, actors::CmdTurn, 4, actors::CmdCustom, 0};
  const actors::CommandPair pairs[] = {{actors::CmdProgram, kProgram}};
  actors::giveCommands(script().hero, int32_t(actors::kLevelOrdinary), 1, pairs);
  return 0;
}

int32_t leave() {
  freeLoaded();
  g_duskPalette = g_heroPalette = nullptr;
  g_princess.spriteSets[0] = nullptr;
  return 0;
}

// She stands facing the player, waiting; her state is slot 1.
void setUpPrincess(const uint8_t* set) {
  g_princess.rect = &g_princessRect;
  g_princess.state = actorSlot(1);
  g_princess.tick = princessTick;
  g_princess.frameBuffer = g_princessBuffer;
  g_princess.frameBufferSize = kPrincessFrameBuffer;
  g_princess.spriteSets[0] = set;
  g_princess.animations[actors::kActionAnimationBase] = &kWave;
  if (!g_princess.state) return;
  std::memset(g_princess.state, 0, size_t(actors::kStateSlotBytes));
  const actors::ActorStateView s = g_princess.view();
  s.setFlags(actors::kFlagStanding | actors::kFlagDepthSorted | 7);  // 79
  s.setDefaultResult(4);
  s.setX(104);
  s.setY(185);
  s.setSpriteSet(0);
  actors::DefineScrn(&g_princess);
}

void setUpHero(actors::Actor* hero) {
  if (!hero || !hero->state) return;
  actors::heroControl().barriers = openStage();
  actors::heroControl().walkGraph = openStageGraph();
  const actors::ActorStateView s = hero->view();
  s.setFlags(actors::kFlagPoseNormal | actors::kFlagDepthSorted | actors::kFlagStanding | 4);
  s.setSpriteSet(4);
  s.setFrame(0);
  s.setDefaultResult(2);
  s.setX(80);
  s.setY(120);
  actors::DefineScrn(hero);
  actors::placeInLayerList(hero, 0);
}

}  // namespace

void startSz02(scene::ScriptContext& context) {
  beginScene(context, "SZ02.SZN");
  g_dusk[0].rect = &g_duskRects[0];
  g_dusk[0].picture = load("F0.VGA");
  g_dusk[1].rect = &g_duskRects[1];
  g_dusk[1].picture = load("F1.VGA");
  g_duskPalette = load("FF.VGA");
  g_heroPalette = load("H-PAL.VGA");
  const uint8_t* set = load("PL.VGA");
  context.control->leaveRoutine = leave;
  context.engine->routines = kRoutines;
  context.engine->routineCount = 1;
  g_rows[0] = script().hero;
  g_rows[1] = &g_princess;
  installHotspots(g_rows, nullptr, nullptr, nullptr, nullptr);
  setLayers(nullptr, 0);
  setUpHero(script().hero);
  setUpPrincess(set);  // whether or not restored: the scene always starts afresh
  showPalette(g_heroPalette);
  finishStart(kSceneNumber);
  screens::schedule(heroWalksUp, 1);
}

}  // namespace story
