// SZ24.SZN: the empty room. A state room of the palace that nobody uses: painted
// walls, a cold tiled stove in the corner, a mica window, dust on the floor. A
// door at the left leads back to the court (the other wing), a double door at the
// right to the dining room. Whoever calls out here hears only the echo.
#include <iterator>

#include "layout/sz24.h"
#include "story/kit/scene_kit.h"

namespace story {
namespace {

using namespace layout::sz24;

enum Word : int32_t {
  kEcho,  // which call the next talk makes
  kSpare1,
  kSpare2,
  kWordCount
};
static_assert(wordsFit(kSz24, kWordCount));

// ---- Texts -------------------------------------------------------------------

KV_SAY(kRoomLook, "sz24l01.wav",
       " \nAn empty room.  Nobody has\nlived here for a long time.\nBut through the double door\n"
       "on the right comes a smell of\nroast swan.\n ",
       " \nПустая комната. Здесь давно\nникто не живёт.\n"
       "Зато из двустворчатой двери\nсправа тянет жареным лебедем.\n ");
KV_SAY(kEcho1, "sz24s01.wav", " \n NED:\n\"Hello?\"\n \n ECHO:\n\"Hello... hello... lo...\"\n ",
       " \n НЕД:\n\"Эй! Есть кто?\"\n \n ЭХО:\n\"...кто... кто... о...\"\n ");
KV_SAY(kEcho2, "sz24s02.wav", " \n NED:\n\"Anybody home?\"\n \n ECHO:\n\"...home... home... ome...\"\n ",
       " \n НЕД:\n\"Хозяева!\"\n \n ЭХО:\n\"...ева... ева... а...\"\n ");
KV_SAY(kEcho3, "sz24s03.wav", " \n NED:\n\"Kalivera?\"\n \n ECHO:\n\"...vera... era... a...\"\n ",
       " \n НЕД:\n\"Каливера?\"\n \n ЭХО:\n\"...вера... ера... а...\"\n ");
KV_SAY(kStoveLook, "sz24l02.wav", " \nA stove of green glazed\ntiles, each with a flower.\n ",
       " \nПечь из зелёных изразцов,\nна каждом - цветок.\n ");
KV_SAY(kStoveCold, "sz24l03.wav", " \nCold.  Nobody lives here.\n ", " \nХолодная. Никто здесь\nне живёт.\n ");
KV_SAY(kWindowLook, "sz24l04.wav", " \nThrough the mica Ned sees the\ncourt.\n ",
       " \nСквозь слюду Нед видит\nвнутренний двор.\n ");
KV_SAY(kDustLook, "sz24l05.wav", " \nDust, and an old broom that\nnobody has touched for years.\n ",
       " \nПыль и старый веник,\nк которому годами никто\nне прикасался.\n ");

// ---- Layers and handlers -------------------------------------------------------

enum Layer : int { kRoomLayer, kStoveLayer, kWindowLayer, kDustLayer, kLayerCount };
const kit::Layer kLayers[] = {{&kRoom}, {&kStove}, {&kWindow}, {&kDust}};
static_assert(std::size(kLayers) == kLayerCount);
constexpr int32_t kBehind = kDustLayer;  // the hero walks before the room, the stove and the window

// Ned calls out, and the room answers with his own last syllables, in turn.
int32_t callOut() {
  const int32_t i = areaWord(kEcho);
  kit::say(i == 0 ? kEcho1 : i == 1 ? kEcho2 : kEcho3);
  setAreaWord(kEcho, (i + 1) % 3);
  return 0;
}

const kit::Hotspot kHotspots[] = {
    {kit::layer(kRoomLayer), kit::say<kRoomLook>, callOut},
    {kit::layer(kStoveLayer), kit::say<kStoveLook>, {}, kit::say<kStoveCold>},
    {kit::layer(kWindowLayer), kit::say<kWindowLook>},
    {kit::layer(kDustLayer), kit::say<kDustLook>},
};

// ---- The hero -----------------------------------------------------------------------

const kit::Vertex kFloor[] = {
    {-16, 176, kit::exitTo<kSz18>},   // left: the door to the court
    {-16, 104, kit::wall},            // the back wall
    {304, 104, kit::exitTo<kSz25>},   // right: the double door to the dining room
    {304, 176, kit::wall},            // the near side
};
const kit::WalkArea kHeroAreas[] = {kFloor};

const kit::Entry kEntries[] = {
    {kSz18, 0, 140, 2},     // from the court
    {kSz25, 288, 140, 6},   // back from the dining room
    {kit::kAnywhere, 0, 140, 2},
};

const kit::Scene kEmptyRoom{
    .id = kSz24,
    .palette = &kPalette,
    .layers = kLayers,
    .hotspots = kHotspots,
    .heroAreas = kHeroAreas,
    .heroBehind = kBehind,
    .entries = kEntries,
};

}  // namespace

void startSz24(scene::ScriptContext& context) { kit::start(context, kEmptyRoom); }

}  // namespace story
