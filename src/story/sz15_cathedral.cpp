// SZ15.SZN: the cathedral. The nave in candlelight before the golden iconostasis,
// the priest with his censer at the left, the Scripture on its lectern at the
// right. Reading the Scripture shows its first page, the register of the Tsar's
// children with the youngest daughter's name, in place of the scene: the page is
// the topmost layer, and the scene's input hook takes it away again on the next
// click, Enter or Esc. Exit: the near side, back to the palace square (SZ10).
#include <iterator>

#include "layout/sz15.h"
#include "screens/entry_points.h"
#include "screens/random.h"
#include "story/kit/scene_kit.h"

namespace story {
namespace {

using namespace layout::sz15;

enum Word : int32_t {
  kTalked,       // 1 once the priest has said his first word
  kPagesViewed,  // how many times the Scripture has been read
  kPriestLine,   // which of his blessings comes next
  kPageShown,    // 1 while the page covers the scene (the page layer's frame)
  kWordCount
};
static_assert(wordsFit(kSz15, kWordCount));

// ---- Texts ---------------------------------------------------------------------

KV_SAY(kCathedralLook, "sz15l01.wav",
       " \nThe cathedral.  Candles glow\nbefore the icons, and the gold\nof the iconostasis shines in the\n"
       "half-dark.  It smells of wax and\nincense.\n ",
       " \nСобор. Перед иконами теплятся\nсвечи, в полумраке сияет\nзолото иконостаса. Пахнет\nвоском и ладаном.\n ");
KV_SAY(kBookLook, "sz15l02.wav",
       " \nThe Scripture, open on the\nlectern.  Names are written on\nits first page.  Ned would have\n"
       "to turn back to it by hand.\n ",
       " \nНа аналое раскрыто Писание.\nНа первой странице записаны\nкакие-то имена. Чтобы их\n"
       "прочесть, надо своей рукой\nперелистать книгу.\n ");
KV_SAY(kCandlesLook, "sz15l03.wav",
       " \nThin wax candles burn before\nthe icons.  Somebody has been\npraying for a bride here, no\ndoubt.\n ",
       " \nПеред иконами горят тонкие\nвосковые свечи. Не иначе,\nкто-то молился тут о невесте.\n ");
KV_SAY(kPriestLook, "sz15l04.wav",
       " \nA grey-bearded priest in a black\ncassock.  He swings his censer\nand is in no hurry at all.\n ",
       " \nСедобородый священник в чёрной\nрясе. Машет кадилом и никуда\nне торопится.\n ");

KV_PAGE(kGreetNedEn, " \n NED:\n\"Good day, Father!  I am looking\nfor the Princess.  Could you\nhelp a stranger?\"\n ");
KV_PAGE(kGreetNedRu, " \n НЕД:\n\"Здравствуйте, батюшка! Я ищу\nцаревну. Не поможете ли\nчужестранцу?\"\n ");
KV_PAGE(kAdviceEn,
        " \n PRIEST:\n\"Read the Scripture, my son.\nEverything that matters is\nwritten there: who was born,\n"
        "who was christened, and by what\nname.\"\n ");
KV_PAGE(kAdviceRu,
        " \n СВЯЩЕННИК:\n\"Читай Писание, сын мой. Всё,\nчто важно, там записано: кто\nродился, кто крещён и каким\n"
        "именем наречён.\"\n ");
KV_SPEECH(kFirstTalk, "sz15s01.wav", kGreetNedEn, kGreetNedRu, kAdviceEn, kAdviceRu);

KV_SAY(kHaveYouRead, "sz15s02.wav", " \n PRIEST:\n\"Have you read the Scripture,\nmy son?\"\n ",
       " \n СВЯЩЕННИК:\n\"Прочёл ли ты Писание,\nсын мой?\"\n ");
KV_SAY(kBlessing, "sz15s03.wav", " \n PRIEST:\n\"God bless you, my son.\"\n ",
       " \n СВЯЩЕННИК:\n\"Благослови тебя Господь,\nсын мой.\"\n ");
KV_SAY(kGoInPeace, "sz15s04.wav", " \n PRIEST:\n\"Go in peace, my son, and\nremember what you have read.\"\n ",
       " \n СВЯЩЕННИК:\n\"Ступай с миром, сын мой,\nи помни, что прочёл.\"\n ");
KV_SAY(kDoNotTouch, "sz15s05.wav", " \n PRIEST:\n\"Do not touch a man of God.\"\n ",
       " \n СВЯЩЕННИК:\n\"Не тронь служителя Божия.\"\n ");
KV_SAY(kNoGifts, "sz15s06.wav", " \n PRIEST:\n\"God's house takes no gifts,\nmy son.\"\n ",
       " \n СВЯЩЕННИК:\n\"Дом Божий даров не берёт,\nсын мой.\"\n ");

// ---- Layers and the priest -------------------------------------------------------

// Back to front: the nave, the candle stands and the lectern behind the hero; a
// pillar, a candlestick and the chandelier in front of him; the page over all
// (frame 0 is empty).
enum Layer : int { kNaveLayer, kCandlesLayer, kBookLayer, kNearLayer, kPageLayer, kLayerCount };
const kit::Layer kLayers[] = {
    {&kNave}, {&kCandles}, {&kBook}, {&kNear}, {.picture = &kPage, .frameWord = kPageShown},
};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = 3;

enum Character : int { kPriestCharacter };
const int32_t kSwingFrames[] = {1, 2, 1, 0, 3, 0};
const int32_t kCrossFrames[] = {4, 5, 4, 0};
const actors::AnimationRecord kPriestActions[] = {kit::animation(8, kSwingFrames),   // 0: the censer swung
                                                  kit::animation(8, kCrossFrames)};  // 1: the sign of the cross
enum PriestAction : int32_t { kSwing, kCross };
const kit::Character kCharacters[] = {
    {.action = &kPriest, .actions = kPriestActions, .slot = 1, .stepDelay = 8, .place = {48, 122}, .facing = 3,
     .set = 8, .behind = kBehind},
};

const kit::Idle kIdles[] = {{kit::layer(kCandlesLayer), 3, 6, 6}};

// Now and then he swings the censer; one time in three he crosses himself.
int32_t censer() {
  kit::animate(kit::characterActor(kPriestCharacter), screens::random(2) == 0 ? kCross : kSwing);
  screens::schedule(censer, 30 + screens::random(60));
  return 0;
}

// ---- The page --------------------------------------------------------------------

int32_t closePage() {
  kit::setFrame(kPageLayer, 0);
  return 0;
}

int32_t showPage() {
  kit::setFrame(kPageLayer, 1);
  setAreaWord(kPagesViewed, areaWord(kPagesViewed) + 1);
  script().control->inputHook = closePage;
  return 0;
}

// ---- The priest's words ----------------------------------------------------------

int32_t talkToPriest() {
  if (areaWord(kTalked) == 0) {
    setAreaWord(kTalked, 1);
    kit::say(kFirstTalk);
  } else if (areaWord(kPagesViewed) == 0) {
    kit::say(kHaveYouRead);
  } else {
    const int32_t line = areaWord(kPriestLine);
    kit::say(line == 0 ? kBlessing : kGoInPeace);
    setAreaWord(kPriestLine, 1 - line);
  }
  return 0;
}

int32_t refuseGift() {
  kit::say(kNoGifts);
  return 0;
}

constexpr kit::Spot kBookSpot{232, 120, 2};
constexpr kit::Spot kPriestSpot{96, 128, 6};
enum Routine : int32_t { kReadRoutine, kTalkRoutine, kGiftRoutine };
const scene::SceneRoutine kRoutines[] = {kit::step<showPage>, kit::step<talkToPriest>, kit::step<refuseGift>};

const kit::Hotspot kHotspots[] = {
    {kit::layer(kNaveLayer), kit::say<kCathedralLook>},
    {kit::layer(kBookLayer), kit::say<kBookLook>, {}, kit::walkUp<kBookSpot, kReadRoutine>},
    {kit::layer(kCandlesLayer), kit::say<kCandlesLook>},
    {kit::character(kPriestCharacter), kit::say<kPriestLook>, kit::walkUp<kPriestSpot, kTalkRoutine>, kit::say<kDoNotTouch>,
     kit::walkUpWithItem<kPriestSpot, kGiftRoutine>},
    {kit::layer(kNearLayer), kit::say<kCathedralLook>},
};

// ---- The hero ----------------------------------------------------------------------

// The nave, clockwise, less the lectern's corner at the right; the near side
// between the pillars leads out to the square.
const kit::Vertex kNaveArea[] = {
    {8, 176, kit::wall},             // left side
    {8, 116, kit::wall},             // far side, before the candle stands
    {236, 116, kit::wall},           // round the lectern ...
    {236, 140, kit::wall},
    {304, 140, kit::wall},           // right side
    {304, 176, kit::wall},           // near side, right of the door
    {216, 176, kit::exitTo<kSz10>},  // the door: out to the square
    {96, 176, kit::wall},            // near side, left of the door
};
const kit::WalkArea kHeroAreas[] = {kNaveArea};

// One corner to walk round: before the lectern's front left corner.
actors::GateNode g_lecternCorner{232, 144, 232, 144};
actors::NodeList g_naveNodes{1, {&g_lecternCorner}};
actors::NodeList* const g_graphAreas[] = {&g_naveNodes, nullptr};
actors::WalkGraph g_graph{g_graphAreas};

const kit::Entry kEntries[] = {{kit::kAnywhere, 152, 156, 0}};  // from the square, or any other way

// The page never stays over the scene past a visit.
int32_t newVisit() {
  kit::showFrame(kPageLayer, 0);
  return 0;
}

int32_t begin() {
  if (kit::frameOf(kPageLayer) != 0) kit::setFrame(kPageLayer, 0);
  screens::schedule(censer, 30 + screens::random(60));
  return 0;
}

int32_t leave() {
  script().control->inputHook = nullptr;
  return 0;
}

const kit::Scene kCathedral{
    .id = kSz15,
    .palette = &kPalette,
    .layers = kLayers,
    .characters = kCharacters,
    .hotspots = kHotspots,
    .heroAreas = kHeroAreas,
    .heroGraph = &g_graph,
    .heroBehind = kBehind,
    .entries = kEntries,
    .routines = kRoutines,
    .idles = kIdles,
    .freshEntry = newVisit,
    .started = begin,
    .leaving = leave,
};

}  // namespace

void startSz15(scene::ScriptContext& context) { kit::start(context, kCathedral); }

}  // namespace story
