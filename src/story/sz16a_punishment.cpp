// SZ16A.SZN: the punishment yard. Every serious offence ends here: the hero is held
// at the whipping post, the scribe reads out the edict for what he did where he
// came from, the whipper lays on five strokes, and the hero is sent back to the
// market place.
#include <iterator>

#include "layout/sz16a.h"
#include "story/kit/scene_kit.h"

namespace story {
namespace {

using namespace layout::sz16a;

enum Word : int32_t {
  kCameFrom,  // the number of the scene the hero came from
  kStrokes,   // strokes given
  kStage,     // where the sequence stands
  kWordCount
};
static_assert(wordsFit(kSz16a, kWordCount));
enum Stage : int32_t { kEdict = 0, kWhipping = 1, kDismissal = 2 };
constexpr int32_t kStrokeCount = 5;

// ---- Texts ---------------------------------------------------------------------

KV_SAY(kHeroLook, "sz16al01.wav",
       " \nThis is Ned, age 21.\nNow he is not so keen\non the Russian Princess\nand computer games.\n ",
       " \nЭто Нед, 21 год.\nТеперь ему уже не так милы\nрусская царевна\nи компьютерные игры.\n ");
KV_SAY(kYardLook, "sz16al02.wav", " \nThe yard by the guardhouse.\nMany a back has been tanned\nhere.\n ",
       " \nДвор у караульной избы.\nНемало спин тут\nвыдублено.\n ");
KV_SAY(kFenceLook, "sz16al03.wav", " \nA stout fence of sharpened\nstakes.  No way out there.\n ",
       " \nКрепкий частокол из острых\nкольев. Тут не выбраться.\n ");
KV_SAY(kWhipperLook, "sz16al04.wav", " \nThe whipper.  Arms like oak\nlogs and a knout in his fist.\n ",
       " \nКат. Руки как дубовые\nколоды, в кулаке кнут.\n ");
KV_SAY(kScribeLook, "sz16al05.wav", " \nA scribe at his little desk.\nHe writes it all down.\n ",
       " \nПодьячий за столиком.\nВсё записывает.\n ");
KV_SAY(kQuiet, "sz16as03.wav", " \n SCRIBE:\n\"Quiet!  I'm writing.\"\n ", " \n ПОДЬЯЧИЙ:\n\"Тихо! Я пишу.\"\n ");

KV_SAY(kPassport, "sz16as01.wav",
       " \n SCRIBE:\n\"By order of the Tsar: for\nroaming the town without a\npassport, like a vagrant,\nfive strokes of the knout!\"\n ",
       " \n ПОДЬЯЧИЙ:\n\"По царскому указу:\nза бродяжничество\nбез пачпорта - пять\nударов кнутом!\"\n ");
KV_SAY(kGate, "sz16as01.wav",
       " \n SCRIBE:\n\"By order of the Tsar: for\nraising a false alarm at the\ntown gate, five strokes of\nthe knout!\"\n ",
       " \n ПОДЬЯЧИЙ:\n\"По царскому указу:\nза ложную тревогу\nу городских ворот -\nпять ударов кнутом!\"\n ");
KV_SAY(kPalace, "sz16as01.wav",
       " \n SCRIBE:\n\"By order of the Tsar: for\nloitering in the palace\nwithout leave, five strokes\nof the knout!\"\n ",
       " \n ПОДЬЯЧИЙ:\n\"По царскому указу:\nза шатание по дворцу\nбез дозволения -\nпять ударов кнутом!\"\n ");
KV_SAY(kCellar, "sz16as01.wav",
       " \n SCRIBE:\n\"By order of the Tsar: for\nthieving in the Tsar's wine\ncellar, five strokes of the\nknout!\"\n ",
       " \n ПОДЬЯЧИЙ:\n\"По царскому указу:\nза воровство в царском\nпогребе - пять ударов\nкнутом!\"\n ");
KV_SAY(kDoor, "sz16as01.wav",
       " \n SCRIBE:\n\"By order of the Tsar: for\nforcing the Tsar's door\nunbidden, five strokes of\nthe knout!\"\n ",
       " \n ПОДЬЯЧИЙ:\n\"По царскому указу:\nза то, что ломился\nв царские двери\nбез зова - пять\nударов кнутом!\"\n ");
KV_SAY(kAnswer, "sz16as01.wav",
       " \n SCRIBE:\n\"By order of the Tsar: for\ngiving the Tsar a wrong\nanswer, five strokes of the\nknout!\"\n ",
       " \n ПОДЬЯЧИЙ:\n\"По царскому указу:\nза неверный ответ\nцарю - пять ударов\nкнутом!\"\n ");
KV_SAY(kPeace, "sz16as01.wav",
       " \n SCRIBE:\n\"By order of the Tsar: for\ndisturbing the peace, five\nstrokes of the knout!\"\n ",
       " \n ПОДЬЯЧИЙ:\n\"По царскому указу:\nза нарушение порядка -\nпять ударов кнутом!\"\n ");
KV_SAY(kDone, "sz16as02.wav", " \n SCRIBE:\n\"Done.  Now be off with you,\nand mind you behave!\"\n ",
       " \n ПОДЬЯЧИЙ:\n\"Всё. А теперь ступай прочь,\nда впредь веди себя смирно!\"\n ");

// The edict for the scene the hero came from.
struct Edict {
  SceneId from;  // kit::kAnywhere ends the table
  const kit::Speech& edict;
};
const Edict kEdicts[] = {
    {kSz06, kPassport},           // the drinking house: no passport
    {kSz07, kGate},               // the town gate: the bell, or the gate passage
    {kSz17, kPalace},             // the palace wings
    {kSz18, kPalace},
    {kSz20, kCellar},             // the wine cellar
    {kSz27, kDoor},               // the office: the Tsar's door
    {kSz29, kAnswer},             // the Tsar's hall: a wrong name
    {kit::kAnywhere, kPeace},     // anything else
};

const kit::Speech& edictFor(int32_t sceneNumber) {
  const Edict* e = kEdicts;
  while (e->from != kit::kAnywhere && kSceneSpecs[e->from].number != sceneNumber) ++e;
  return e->edict;
}

// ---- Layers and characters -----------------------------------------------------

enum Layer : int { kYardLayer, kFenceLayer, kLayerCount };
const kit::Layer kLayers[] = {{&kYard}, {&kFence}};

enum Character : int { kWhipperCharacter, kScribeCharacter };
const actors::AnimationRecord kStroke[] = {{8, 6}};  // action 0: one stroke of the knout
const kit::Character kCharacters[] = {
    {.action = &kWhipper, .actions = kStroke, .slot = 1, .stepDelay = 4, .place = {184, 56}, .set = 8,
     .flags = actors::kFlagStanding, .behind = 1},
    {.action = &kScribe, .slot = 2, .stepDelay = 10, .place = {76, 72}, .set = 8, .flags = actors::kFlagStanding,
     .behind = 1},
};
static_assert(std::size(kLayers) == kLayerCount);
// The scribe's pen: his two pictures in turn.
const kit::Idle kIdles[] = {{kit::character(kScribeCharacter), 2, 12}};

// ---- The sequence ----------------------------------------------------------------

int32_t toMarket() {
  actors::clearCommands(script().hero->view());  // let him go
  requestScene(kSz03);
  return 0;
}

int32_t sequence() {
  switch (areaWord(kStage)) {
    case kEdict:
      kit::say(edictFor(areaWord(kCameFrom)));
      setAreaWord(kStage, kWhipping);
      screens::schedule(sequence, 20);
      return 0;
    case kWhipping:
      if (const int32_t given = areaWord(kStrokes); given < kStrokeCount) {
        kit::animate(kit::characterActor(kWhipperCharacter), 0);
        setAreaWord(kStrokes, given + 1);
        screens::schedule(sequence, 36);
        return 0;
      }
      setAreaWord(kStage, kDismissal);
      screens::schedule(sequence, 10);
      return 0;
    default:
      kit::say(kDone);
      screens::schedule(toMarket, 1);
      return 0;
  }
}

// ---- Hotspots and the yard -------------------------------------------------------

const kit::Hotspot kHotspots[] = {
    {kit::hero(), kit::say<kHeroLook>},
    {kit::layer(kYardLayer), kit::say<kYardLook>},
    {kit::layer(kFenceLayer), kit::say<kFenceLook>},
    {kit::character(kWhipperCharacter), kit::say<kWhipperLook>, threat},
    {kit::character(kScribeCharacter), kit::say<kScribeLook>, kit::say<kQuiet>},
};

// The yard, walled on every side.
const kit::Vertex kYardArea[] = {{64, 176, kit::wall}, {64, 104, kit::wall}, {256, 104, kit::wall}, {256, 176, kit::wall}};
const kit::WalkArea kHeroAreas[] = {kYardArea};
const kit::Entry kEntries[] = {{kit::kAnywhere, 148, 112, 0}};

int32_t newPunishment() {
  setAreaWord(kCameFrom, script().previousScene);
  setAreaWord(kStrokes, 0);
  setAreaWord(kStage, kEdict);
  return 0;
}

// Held at the post: the player's clicks cannot move him.
int32_t begin() {
  if (!script().context.restored) kit::hold(script().hero);
  screens::schedule(sequence, script().context.restored ? 2 : 10);
  return 0;
}

const kit::Scene kPunishment{
    .id = kSz16a,
    .palette = &kPalette,
    .layers = kLayers,
    .characters = kCharacters,
    .hotspots = kHotspots,
    .heroAreas = kHeroAreas,
    .heroBehind = 1,
    .entries = kEntries,
    .idles = kIdles,
    .freshEntry = newPunishment,
    .started = begin,
};

}  // namespace

void startSz16a(scene::ScriptContext& context) { kit::start(context, kPunishment); }

}  // namespace story
