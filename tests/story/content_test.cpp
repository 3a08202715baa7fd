// What the written scenes say and do: for each, a table of its hotspot rows and
// the verbs (look, talk, hand, an item) with what the click answers; the hero's
// place on arrival from each neighbour; and the punishment yard's edict and
// strokes for every scene the hero can be sent from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/commands.h"
#include "support/story_fixture.h"

using namespace scenetest;
using story::SceneId;

namespace {

// One row of a scene's table: what look, talk, hand and item 1 answer.
struct RowAnswers {
  int row;
  const char* look;
  const char* talk;
  const char* hand;
  const char* item;
};

class ContentTest : public StoryFixture {
 protected:
  // Enters the scene, silences its own timed events, and checks every row.
  void checkRows(SceneId id, const std::vector<RowAnswers>& rows) {
    enter(id, 0);
    current().dropTimers();
    for (const RowAnswers& r : rows) {
      SCOPED_TRACE(std::string(story::kSceneSpecs[id].sceneFile) + " row " + std::to_string(r.row));
      look(r.row);
      EXPECT_EQ(outcome(), r.look) << "look";
      talk(r.row);
      EXPECT_EQ(outcome(), r.talk) << "talk";
      hand(r.row);
      EXPECT_EQ(outcome(), r.hand) << "hand";
      use(1, r.row);
      EXPECT_EQ(outcome(), r.item) << "item 1";
    }
    EXPECT_TRUE(errors().empty()) << errors().front();
  }
};

constexpr const char* kHero = "say: This is Ned Crumbel, 21.";

TEST_F(ContentTest, TheMarketPlaceAnswersEveryRow) {
  checkRows(story::kSz03,
            {
                {0, kHero, "can't", "can't", "can't"},
                {1, "say: This is where you'll", "can't", "can't", "can't"},  // the square
                {2, "say: This is where you'll", "can't", "can't", "can't"},  // the town gate
                {3, "say: There are wooden spoons,", "can't", "can't", "can't"},  // the awning
                {4, "say: There are wooden spoons,", "can't", "can't", "can't"},  // the counter
                {5, "say: There are wooden spoons,", "can't", "can't", "can't"},  // the rack
                {6, "say: She's nothing special.", "say: NED: \"Hi, lovely child!\"", "rebuff",
                 "say: KATHERINE: \"I don't need it.\""},  // Katherine
            });
}

TEST_F(ContentTest, ThePunishmentYardAnswersEveryRow) {
  checkRows(story::kSz16a,
            {
                {0, "say: This is Ned, age 21.", "can't", "can't", "can't"},
                {1, "say: The yard by the guardhouse.", "can't", "can't", "can't"},
                {2, "say: A stout fence of sharpened", "can't", "can't", "can't"},
                {3, "say: The whipper.  Arms like oak", "threat", "can't", "can't"},
                {4, "say: A scribe at his little desk.", "say: SCRIBE: \"Quiet!  I'm writing.\"", "can't", "can't"},
            });
}

TEST_F(ContentTest, TheTsarsHallAnswersEveryRow) {
  constexpr const char* kHall = "say: The Tsar's hall.  Painted";
  constexpr const char* kBoyars = "say: The boyars: fur hats a yard";
  constexpr const char* kTsar = "say: Neddy!  Do not stare at the";
  constexpr const char* kGuard = "say: The Tsar's guard.  A halberd";
  checkRows(story::kSz29,
            {
                {0, kHero, "can't", "can't", "can't"},
                {1, kHall, "can't", "can't", "can't"},      // the hall
                {2, kHall, "can't", "can't", "can't"},      // the dais
                {3, kHall, "can't", "can't", "can't"},      // the left wall
                {4, kHall, "can't", "can't", "can't"},      // the right wall
                {5, "say: A heavy oak door bound with", "can't", "can't", "can't"},
                {6, kBoyars, "can't", "can't", "can't"},    // the boyars
                {7, kBoyars, "can't", "can't", "can't"},    // one strokes his beard
                {8, kBoyars, "can't", "can't", "can't"},    // one nods
                {9, kTsar, "can't", "can't", "can't"},      // the Tsar
                {10, kTsar, "can't", "can't", "can't"},     // the throne
                {11, kGuard, "threat", "can't", "can't"},   // the guards
                {12, kGuard, "threat", "can't", "can't"},
            });
}

TEST_F(ContentTest, NothingAnswersAClickAtTheWedding) {
  enter(story::kSz32, 29);
  current().dropTimers();
  EXPECT_EQ(scene::scriptServices().look, nullptr);
  EXPECT_EQ(scene::scriptServices().talk, nullptr);
  EXPECT_EQ(scene::scriptServices().hand, nullptr);
  for (int item = 1; item <= scene::kItemCount; ++item) EXPECT_EQ(scene::scriptServices().items[item - 1], nullptr);
}

TEST_F(ContentTest, TheHeroArrivesWhereTheSceneSaysForEachNeighbour) {
  struct Case {
    SceneId scene;
    int32_t from;  // the previous scene's number
    int32_t x, y, facing;
  };
  const Case cases[] = {
      {story::kSz03, 4, 300, 138, 6},   {story::kSz03, 5, 0, 138, 2},    {story::kSz03, 7, 172, 138, 4},
      {story::kSz03, 32, 144, 138, 0},  {story::kSz03, 2, 144, 138, 0},  {story::kSz16a, 29, 148, 112, 0},
      {story::kSz16a, 6, 148, 112, 0},  {story::kSz29, 27, 144, 180, 0}, {story::kSz29, 3, 144, 180, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(story::kSceneSpecs[c.scene].sceneFile) + " from " + std::to_string(c.from));
    hero().setX(77);
    hero().setFrame(3);
    enter(c.scene, c.from);
    EXPECT_EQ(hero().x(), c.x);
    EXPECT_EQ(hero().y(), c.y);
    EXPECT_EQ(hero().facing(), c.facing);
    EXPECT_EQ(hero().spriteSet(), c.facing) << "he shows the set of the way he faces";
    EXPECT_EQ(hero().frame(), 0) << "standing";
    EXPECT_EQ(hero().area(), 0);
    EXPECT_EQ(scene::sceneControl().sceneNumber, story::kSceneSpecs[c.scene].number);
    leave();
  }
}

// ---- The punishment yard ---------------------------------------------------------

class PunishmentTest : public StoryFixture {
 protected:
  // Plays the yard from a fresh entry until it asks for the next scene, closing
  // each page after a few ticks. Returns the edict's text (the first page).
  std::string play(int32_t cameFrom) {
    enter(story::kSz16a, cameFrom);
    std::string edict;
    for (int tick = 0; tick < 2000 && !scene::sceneControl().requestFlags[0]; ++tick) {
      if (current().textRequested() && edict.empty()) edict = shownText();
      if (current().textRequested() && tick % 5 == 0) press(*stack_, platform::kVkReturn);
      stack_->tick();
    }
    return edict;
  }
  // The strokes: the whipper's actions given since the yard was entered.
  int strokes() const {
    int n = 0;
    for (const GivenCommand& g : given())
      n += g.opcode == actors::CmdAnimate && g.actor != actors::heroActor() && g.block.size() == 4 && g.block[3] == 0;
    return n;
  }
};

TEST_F(PunishmentTest, TheScribeReadsTheEdictForWhereTheHeroCameFrom) {
  struct Case {
    int32_t from;
    const char* reason;  // words of the edict
  };
  const Case cases[] = {
      {6, "roaming the town without a passport"},   // the drinking house
      {7, "raising a false alarm at the town gate"},  // the town gate
      {17, "loitering in the palace"},               // the wings
      {18, "loitering in the palace"},
      {20, "thieving in the Tsar's wine cellar"},   // the cellar
      {27, "forcing the Tsar's door"},               // the office
      {29, "giving the Tsar a wrong answer"},       // the hall
      {3, "disturbing the peace"},                   // anywhere else
      {25, "disturbing the peace"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("from scene " + std::to_string(c.from));
    const std::string edict = play(c.from);
    EXPECT_NE(edict.find(c.reason), std::string::npos) << edict;
    EXPECT_NE(edict.find("five strokes of the knout"), std::string::npos) << edict;
    EXPECT_EQ(areaWord(story::kSz16a, 0), c.from) << "the yard remembers where he came from";
    leave();
  }
}

TEST_F(PunishmentTest, FiveStrokesThenBackToTheMarket) {
  given().clear();
  play(29);
  EXPECT_EQ(strokes(), 5);
  EXPECT_EQ(areaWord(story::kSz16a, 1), 5);
  ASSERT_TRUE(scene::sceneControl().requestFlags[0]);
  EXPECT_STREQ(scene::sceneControl().names.sceneFile, "SZ03.SZN");
}

TEST_F(PunishmentTest, TheHeroIsHeldAtThePostUntilHeIsSentAway) {
  given().clear();
  enter(story::kSz16a, 7);
  ASSERT_FALSE(given().empty());
  const GivenCommand& first = given().front();
  EXPECT_EQ(first.actor, actors::heroActor());
  EXPECT_EQ(first.opcode, actors::CmdIdle);
  EXPECT_EQ(first.level, 77) << "the player's clicks cannot take him away";
}

}  // namespace
