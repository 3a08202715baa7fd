// The empty room: what each row answers, the echo in turn, the entries from the
// court and the dining room and the two ways out; then the real program: through
// the room from the court to the dining room, and the room's reviewed picture.
#include "sz_palace_inner_support.h"

using namespace palaceinner;
using testsupport::RunnerLines;
using testsupport::runReplay;
using testsupport::Script;

namespace {

enum Row { kHero, kRoom, kStove, kWindow, kDust };
enum Word { kEcho };

class EmptyRoomTest : public PalaceFixture {
 protected:
  void enter(int32_t previous = 18) { enterScene(story::kSz24, previous); }
};

TEST_F(EmptyRoomTest, EveryRowAnswers) {
  checkRows(story::kSz24, 18,
            {
                {kHero, "say: This is Ned Crumbel, 21.", "can't", "can't", "can't"},
                {kRoom, "say: An empty room.  Nobody has", "say: NED: \"Hello?\"", "can't", "can't"},
                {kStove, "say: A stove of green glazed", "can't", "say: Cold.  Nobody lives here.", "can't"},
                {kWindow, "say: Through the mica Ned sees the", "can't", "can't", "can't"},
                {kDust, "say: Dust, and an old broom that", "can't", "can't", "can't"},
            });
}

// Each call gets its own echo, in turn, and the turn is kept between visits.
TEST_F(EmptyRoomTest, TheRoomEchoesHisCallsInTurn) {
  enter();
  const char* const calls[] = {
      "NED: \"Hello?\" ECHO: \"Hello... hello... lo...\"",
      "NED: \"Anybody home?\" ECHO: \"...home... home... ome...\"",
      "NED: \"Kalivera?\" ECHO: \"...vera... era... a...\"",
      "NED: \"Hello?\" ECHO: \"Hello... hello... lo...\"",
  };
  for (const char* call : calls) {
    talk(kRoom);
    EXPECT_EQ(page(), call);
  }
  EXPECT_EQ(word(kEcho), 1);
  leave();
  enter(25);
  talk(kRoom);
  EXPECT_EQ(page(), calls[1]);
}

TEST_F(EmptyRoomTest, TheHeroArrivesFromTheCourtOrTheDiningRoom) {
  struct Case {
    int32_t from, x, y, facing;
  };
  for (const Case& c : {Case{18, 0, 140, 2}, Case{25, 288, 140, 6}, Case{3, 0, 140, 2}}) {
    SCOPED_TRACE(c.from);
    enter(c.from);
    EXPECT_EQ(hero().x(), c.x);
    EXPECT_EQ(hero().y(), c.y);
    EXPECT_EQ(hero().facing(), c.facing);
    leave();
  }
}

TEST_F(EmptyRoomTest, TheDoorsLeadToTheCourtAndTheDiningRoom) {
  enter();
  EXPECT_EQ(edges(), (std::vector<std::string>{"go: SZ18.SZN", "wall", "go: SZ25.SZN", "wall"}));
}

TEST_F(EmptyRoomTest, RussianPagesFitTheBox) {
  scene::languageFlag() = 0;
  checkRows(story::kSz24, 18,
            {
                {kRoom, "say: Пустая комната. Здесь давно", "say: НЕД: \"Эй! Есть кто?\"", "can't", "can't"},
                {kStove, "say: Печь из зелёных изразцов,", "can't", "say: Холодная. Никто здесь", "can't"},
                {kWindow, "say: Сквозь слюду Нед видит", "can't", "can't", "can't"},
                {kDust, "say: Пыль и старый веник,", "can't", "can't", "can't"},
            });
  for (int i = 0; i < 3; ++i) {
    talk(kRoom);
    EXPECT_NE(said(), "") << "call " << i;
  }
}

}  // namespace

// ---- The real program ------------------------------------------------------------

namespace {

constexpr const char* kRoomStart = "--seed 5 --start-scene RES03.VOL/SZ24.SZN";

// As a player does: a call into the empty room, then across it to the dining room.
TEST(EmptyRoomReplay, ACallThenOnToTheDiningRoom) {
  testsupport::TempDir dir;
  Script s;
  s.add(5, "act talk 1").add(120, "state").add(121, "key Enter");
  walkMode(s, 130);
  s.add(210, "click 318 190").add(500, "state");
  const auto r = runReplay(dir, s.text(), kRoomStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  EXPECT_EQ(textOf(stateAt(out, 120)), "NED: \"Hello?\" ECHO: \"Hello... hello... lo...\"");
  EXPECT_EQ(stateAt(out, 500).value("scene", ""), "SZ25.SZN");
}

TEST(EmptyRoomLook, TheRoomLooksAsReviewed) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "1 key Esc\n40 key F3\n120 click 300 20\n300 shot sz24.tga\n", kRoomStart);
  ASSERT_EQ(r.exitCode, 0);
  expectLooksAsReviewed(dir, "sz24.tga", __FILE__);
}

}  // namespace
