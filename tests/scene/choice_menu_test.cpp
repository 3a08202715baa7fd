/*
 * Drives a ChoiceMenu opened by screens::openChoiceMenu above an Answer-variant GameScene, routing
 * keys and clicks through the fixture's stack. Up and Down move the selection, and only Return
 * chooses: it closes the menu, restores the pointer mode and leaves the chosen index pending in
 * the scene. The scene's answer routine receives that index on the next tick. A second test reads
 * the drawn frame to check the highlight colour.
 */
#include "scene/choice_menu.h"

#include <gtest/gtest.h>

#include "support/scene_fixture.h"
#include "screens/entry_points.h"

using namespace scenetest;

namespace {

void startNothing(scene::ScriptContext&) {}
int32_t g_answer = -1;
int32_t answer(int32_t index) {
  g_answer = index;
  return 0;
}

class ChoiceMenuTest : public SceneFixture {
 protected:
  // Pushing the riddle first puts the menu on top of it, so Return goes back to the riddle.
  ChoiceMenuTest() { stack_->push(&riddle_); }
  scene::ChoiceMenu menu_;
  scene::GameScene riddle_{"RES04.VOL", "SZ29.SZN", startNothing, scene::SceneVariant::Answer, answer};
  // Three answers at entries 6, 8 and 10.
  const char* table_[13] = {nullptr, " ", "Who?", " ", nullptr, nullptr, "Anna", nullptr, "Maria",
                            nullptr, "Olga", nullptr, nullptr};
};

TEST_F(ChoiceMenuTest, UpStopsAtTheTopDownWrapsAndOnlyEnterChooses) {
  // A known mode before opening, so that its restoration after Return can be checked.
  pointer_->set(scene::kModeLook, 0);
  screens::openChoiceMenu(table_);
  ASSERT_EQ(stack_->top(), &menu_);
  ASSERT_EQ(menu_.answerCount(), 3);
  EXPECT_EQ(menu_.page()->lines(), 9);  // spacer, question, spacer, then answer and spacer each
  EXPECT_EQ(pointer_->mode(), scene::kModeWait);
  struct Step {
    uint32_t msg, key;
    int selection;
  };
  // Up at the top stays on 0 and Down wraps from 2 to 0. Escape and the mouse buttons neither move
  // nor close the menu.
  for (const Step s : {Step{platform::kMsgKeyDown, platform::kVkUp, 0},
                       Step{platform::kMsgKeyDown, platform::kVkDown, 1},
                       Step{platform::kMsgKeyDown, platform::kVkDown, 2},
                       Step{platform::kMsgKeyDown, platform::kVkDown, 0},
                       Step{platform::kMsgKeyDown, platform::kVkUp, 0},
                       Step{platform::kMsgKeyDown, platform::kVkDown, 1},
                       Step{platform::kMsgKeyDown, platform::kVkEscape, 1},
                       Step{platform::kMsgLButtonDown, 0, 1}, Step{platform::kMsgRButtonDown, 0, 1}}) {
    stack_->route(s.msg, s.key, 0);
    EXPECT_EQ(menu_.selection(), s.selection);
    EXPECT_EQ(stack_->top(), &menu_);
  }
  g_answer = -1;
  press(*stack_, platform::kVkReturn);
  EXPECT_EQ(stack_->top(), &riddle_);
  EXPECT_EQ(menu_.page(), nullptr);
  EXPECT_EQ(pointer_->mode(), scene::kModeLook);
  EXPECT_EQ(riddle_.pendingAnswer(), 1);
  stack_->tick();
  EXPECT_EQ(g_answer, 1);
}

TEST_F(ChoiceMenuTest, TheHighlightRedrawsTheSelectedAnswerInColour24) {
  screens::openChoiceMenu(table_);
  press(*stack_, platform::kVkDown);
  stack_->tick();
  const common::ScreenRect t = menu_.page()->textRect();
  const int lineY = t.y + 8 * (3 + 2 * 1);
  auto colourCount = [&](int y, uint8_t colour) {
    int n = 0;
    for (int r = y; r < y + 8; ++r)
      for (int x = t.x; x < t.x + t.width; ++x) n += frame()[r * 320 + x] == colour;
    return n;
  };
  EXPECT_GT(colourCount(lineY, 24), 0);
  EXPECT_EQ(colourCount(lineY, scene::kTextColour), 0);
  EXPECT_EQ(colourCount(t.y + 8 * 3, 24), 0);  // the first answer is not highlighted
  EXPECT_GT(colourCount(t.y + 8 * 3, scene::kTextColour), 0);
}

}  // namespace
