#include "screens/key_help_screen.h"

#include <gtest/gtest.h>

#include "support/scene_fixture.h"
#include "gfx/font.h"

using namespace scenetest;

namespace {

class KeyHelpTest : public SceneFixture {};

TEST_F(KeyHelpTest, DrawsTheRussianTextsThroughTheCodePageMapping) {
  std::fill(frame(), frame() + common::kImageSize, uint8_t(200));
  keyHelp_->draw();
  // Row 1's meaning starts with "В" (1251: 0xC2, font: 0x82) at (136, 68) in colour 17.
  for (int r = 0; r < 8; ++r)
    for (int k = 0; k < 8; ++k) {
      const bool set = (gfx::kFont8x8[0x82][r] >> k) & 1;
      if (set) {
        EXPECT_EQ(frame()[(68 + r) * 320 + 136 + k], 17);
      }
    }
  // The key text "Esc" in colour 24 at (72, 68).
  int keyPixels = 0;
  for (int r = 0; r < 8; ++r)
    for (int x = 72; x < 72 + 24; ++x) keyPixels += frame()[(68 + r) * 320 + x] == 24;
  EXPECT_GT(keyPixels, 0);
  EXPECT_EQ(frame()[0], 200);
}

TEST_F(KeyHelpTest, ClosesOnClicksEnterAndEscOnly) {
  struct Case {
    uint32_t msg, key;
    bool closes;
  };
  for (const Case c : {Case{platform::kMsgKeyDown, 'A', false}, Case{platform::kMsgMouseMove, 0, false},
                       Case{platform::kMsgKeyDown, platform::kVkReturn, true},
                       Case{platform::kMsgKeyDown, platform::kVkEscape, true},
                       Case{platform::kMsgLButtonDown, 0, true}, Case{platform::kMsgRButtonDown, 0, true}}) {
    stack_->push(keyHelp_.get());
    stack_->route(c.msg, c.key, 0);
    EXPECT_EQ(stack_->count(), c.closes ? 0 : 1) << std::hex << c.msg << " " << c.key;
    while (stack_->count()) stack_->pop();
  }
}

}  // namespace
