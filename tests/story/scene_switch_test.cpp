// Finding and switching scenes through the table, with small scenes whose start
// routines log what they see.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scene_fixture.h"
#include "scene/scene_switch.h"
#include "screens/entry_points.h"
#include "story/scene_registry.h"

using namespace scenetest;

namespace {

std::vector<std::string>& log() {
  static std::vector<std::string> l;
  return l;
}

// Scheduled by A's start routine three ticks ahead, so its log entry shows whether a routine of
// the old scene still ran after a switch.
int32_t oldRoutine() {
  log().push_back("old routine");
  return 0;
}

void startA(scene::ScriptContext& c) {
  log().push_back("A");
  // Both request flags are zeroed on each start so that a later request is the only thing that can
  // raise them again.
  c.control->requestFlags[0] = c.control->requestFlags[1] = 0;
  screens::schedule(oldRoutine, 3);
}
void startB(scene::ScriptContext& c) {
  log().push_back("B");
  c.control->requestFlags[0] = c.control->requestFlags[1] = 0;
}
// Requests another scene from inside its own start, after lowering the flags.
void startAsking(scene::ScriptContext& c) {
  // The flags are lowered before requestScene, so the request it makes is the one left standing.
  log().push_back("asking");
  c.control->requestFlags[0] = c.control->requestFlags[1] = 0;
  scene::requestScene("V", "B");
}

class SwitchTest : public SceneFixture {
 protected:
  // The body runs after every member has been built, so the table can be installed from rows_
  // here.
  SwitchTest() {
    log().clear();
    scene::installSceneTable(rows_, 3);
  }
  // These are declared before rows_ so they exist when rows_ takes their addresses.
  scene::GameScene a_{"V", "A", startA}, b_{"V", "B", startB}, asking_{"V", "ASK", startAsking};
  scene::SceneRow rows_[3] = {{"V", "A", &a_}, {"V", "B", &b_}, {"V", "ASK", &asking_}};
};

}  // namespace

// SZ16A sits at index 17, just after SZ16 at 16, so later rows are shifted by one: SZ29 is at 30
// and SZ32 at 33, the last of 34 rows.
TEST(SceneTable, HasItsThirtyFourRowsInOrderWithTheirVariants) {
  EXPECT_STREQ(story::kSceneSpecs[0].sceneFile, "MAIN.SZN");
  EXPECT_STREQ(story::kSceneSpecs[17].sceneFile, "SZ16A.SZN");  // row 18
  EXPECT_STREQ(story::kSceneSpecs[16].sceneFile, "SZ16.SZN");
  EXPECT_STREQ(story::kSceneSpecs[33].sceneFile, "SZ32.SZN");
  EXPECT_EQ(story::kSceneSpecs[15].variant, scene::SceneVariant::Hook);    // SZ15
  EXPECT_EQ(story::kSceneSpecs[30].variant, scene::SceneVariant::Answer);  // SZ29
  for (int i : {0, 1, 2}) EXPECT_EQ(story::kSceneSpecs[i].variant, scene::SceneVariant::Cut);
}

TEST_F(SwitchTest, FindsTheExactCaseSensitivePair) {
  // Building the records swaps the fixture's three rows for the game's table; a lookup needs both
  // names to match exactly, case included.
  story::SceneRecords records;  // installs the game's own table
  ASSERT_NE(scene::findScene("RES01.VOL", "SZ16A.SZN"), nullptr);
  EXPECT_EQ(scene::findScene("RES01.VOL", "SZ16A.SZN")->scene, records.at(17));
  EXPECT_NE(scene::findScene("RES01.VOL", "SZ16.SZN")->scene, records.at(17));
  EXPECT_EQ(scene::findScene("res01.vol", "SZ16A.SZN"), nullptr);
  EXPECT_EQ(scene::findScene("RES00.VOL", "SZ16A.SZN"), nullptr);
}

// The push runs ASK's start, which asks for B, but B is entered only at the next tick.
TEST_F(SwitchTest, ARequestMadeDuringOnPushIsTakenAtTheFirstUpdate) {
  scene::requestScene("V", "ASK");
  scene::switchScene();
  EXPECT_EQ(stack_->top(), &asking_);
  EXPECT_EQ(log(), std::vector<std::string>{"asking"});
  stack_->tick();
  EXPECT_EQ(stack_->top(), &b_);
  EXPECT_EQ(log(), (std::vector<std::string>{"asking", "B"}));
}

// Both requests come before one tick, so the later one overwrites the earlier.
TEST_F(SwitchTest, OfTwoRequestsTheSecondWins) {
  scene::requestScene("V", "B");
  scene::switchScene();
  scene::requestScene("V", "ASK");
  scene::requestScene("V", "A");
  stack_->tick();
  EXPECT_EQ(stack_->top(), &a_);
}

// The count stays at one: a restart replaces the top scene instead of pushing another copy.
TEST_F(SwitchTest, RequestingTheCurrentSceneRestartsIt) {
  scene::requestScene("V", "B");
  scene::switchScene();
  scene::requestScene("V", "B");
  stack_->tick();
  EXPECT_EQ(stack_->top(), &b_);
  EXPECT_EQ(stack_->count(), 1);
  EXPECT_EQ(log(), (std::vector<std::string>{"B", "B"}));
}

// Scheduled with 3 and ticked once, the routine is two ticks away when B is requested; ten more
// ticks show it was dropped.
TEST_F(SwitchTest, APendingRoutineOfTheOldSceneNeverRunsInTheNewOne) {
  scene::requestScene("V", "A");
  scene::switchScene();
  stack_->tick();  // A's routine is now two ticks from running
  scene::requestScene("V", "B");
  for (int i = 0; i < 10; ++i) stack_->tick();
  EXPECT_EQ(stack_->top(), &b_);
  EXPECT_EQ(log(), (std::vector<std::string>{"A", "B"}));
}

// The old scene is popped but no scene is found to push, which leaves an empty stack.
TEST_F(SwitchTest, UnknownNamesLeaveTheStackWithoutAScene) {
  scene::requestScene("V", "B");
  scene::switchScene();
  scene::requestScene("V", "NOWHERE");
  stack_->tick();
  EXPECT_EQ(stack_->count(), 0);
}
