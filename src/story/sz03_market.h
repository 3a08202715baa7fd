// The market place's fixed values that its tests share with its script: the
// SceneArea words, the items of the letter exchange, Katherine's slot and
// places, the layer rectangles and the hero's entry places.
#pragma once
#include <cstdint>

#include "common/types.h"

namespace story {

// SceneArea words.
constexpr int32_t kWordTalked = 0;       // 1 once the introduction has been heard
constexpr int32_t kWordCountdown = 1;    // 8-tick steps before Katherine comes; -1 once she set off
constexpr int32_t kWordLetterGiven = 2;  // 1 when the letter was handed over during this visit

// Items of the exchange.
constexpr int32_t kLetterItem = 25;  // her father's letter, taken
constexpr int32_t kAppleItem = 10;   // the rejuvenating apple, given
constexpr int32_t kReplyItem = 26;   // her reply to her father, given

constexpr int32_t kKatherineSlot = 1;         // actor-state slot of the story state
constexpr int32_t kKatherineFrameBuffer = 1844;
constexpr int32_t kKatherineStepDelay = 6;    // ticks between her steps
constexpr int32_t kKatherineFrames[4] = {7, 9, 7, 9};  // KU, KR, KD, KL: standing frame and walking cycle
constexpr int32_t kMarketActorsBehind = 2;    // characters walk behind the square and the gate

struct Place {
  int32_t x, y;
};
constexpr Place kAppearRight{352, 120};
constexpr Place kAppearLeft{-32, 128};
constexpr Place kParked{360, 260};  // off the screen, where she waits between visits

// The layers' rectangles (x, y, width, height); tools/art/scenes/market.py paints
// the pictures to them and the manifest names the same sizes.
constexpr int kMarketLayerCount = 5;
constexpr common::ScreenRect kSquareRect{0, 0, 320, 240};
constexpr common::ScreenRect kGateRect{132, 0, 56, 132};
constexpr common::ScreenRect kAwningRect{0, 112, 100, 128};
constexpr common::ScreenRect kCounterRect{0, 170, 96, 70};
constexpr common::ScreenRect kRackRect{232, 148, 88, 92};

// The hero's place and facing on arrival.
struct EntryPlace {
  int32_t x, y, facing;
};
EntryPlace marketEntry(int32_t previousScene);

}  // namespace story
