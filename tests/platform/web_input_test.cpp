// The browser backend's arithmetic: keys, typed characters, the canvas's fit on
// the page, pointer positions and the pacing of the 50 ticks a second.
#include <gtest/gtest.h>

#include "platform/messages.h"
#include "platform/web_input.h"
#include "platform/web_tick_pacer.h"

using namespace platform;
using namespace platform::web;

TEST(WebKeys, PhysicalCodesGiveTheVirtualKeys) {
  struct Case {
    const char* code;
    uint32_t vk;
  };
  const Case cases[] = {
      {"KeyA", kVkA},          {"KeyZ", kVkA + 25},        {"Digit0", kVk0},        {"Digit9", kVk0 + 9},
      {"Numpad0", kVkNumpad0}, {"Numpad5", kVkNumpad0 + 5}, {"F1", kVkF1},          {"F6", kVkF6},
      {"F12", kVkF12},         {"Enter", kVkReturn},       {"NumpadEnter", kVkReturn}, {"Escape", kVkEscape},
      {"Backspace", kVkBack},  {"ArrowLeft", kVkLeft},     {"ArrowDown", kVkDown},  {"PageUp", kVkPrior},
      {"ShiftRight", kVkShift}, {"AltLeft", kVkMenu},
      // Keys the game has no use for, and near misses of the counted names.
      {"F13", 0}, {"F0", 0}, {"Key", 0}, {"Keya", 0}, {"KeyAB", 0}, {"Digit10", 0}, {"NumpadAdd", 0},
      {"MetaLeft", 0}, {"Fn", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(virtualKeyFor(c.code, 0), c.vk) << c.code;
}

TEST(WebKeys, WithoutACodeTheLegacyKeyCodeCountsOnlyForKnownKeys) {
  EXPECT_EQ(virtualKeyFor("", kVkF1 + 4), kVkF1 + 4);
  EXPECT_EQ(virtualKeyFor("", kVkA + 2), kVkA + 2);
  EXPECT_EQ(virtualKeyFor("", 0x5B), 0u);  // the Windows key
  EXPECT_EQ(virtualKeyFor("KeyQ", kVkA), kVkA + 16) << "the code wins over the keyCode";
}

TEST(WebKeys, KeyPressesTypeTheirCodePage1251Characters) {
  struct Case {
    const char* key;
    uint32_t vk;
    bool ctrl, alt, meta;
    int typed;
  };
  const Case cases[] = {
      {"a", kVkA, false, false, false, 'a'},
      {"A", kVkA, false, false, false, 'A'},
      {"\xd1\x84", kVkA, false, false, false, 0xF4},  // Cyrillic ef on a Russian layout
      {"\xd0\x81", kVk0, false, false, false, 0xA8},  // Cyrillic capital Io
      {"Enter", kVkReturn, false, false, false, 13},
      {"Escape", kVkEscape, false, false, false, 27},
      {"Backspace", kVkBack, false, false, false, 8},
      {"Tab", kVkTab, false, false, false, 9},
      {"F1", kVkF1, false, false, false, -1},
      {"ArrowLeft", kVkLeft, false, false, false, -1},
      {"Dead", 0, false, false, false, -1},
      {"a", kVkA, true, false, false, -1},       // Ctrl+A is a shortcut
      {"a", kVkA, false, false, true, -1},       // so is Meta+A
      {"@", kVk0 + 2, true, true, false, '@'},   // AltGr (Ctrl and Alt) types
      {"\xe2\x82\xac", 0, false, true, false, 0x88},  // the euro sign
      {"\xe2\x98\x83", 0, false, false, false, -1},   // a snowman has no 1251 byte
  };
  for (const Case& c : cases) EXPECT_EQ(typedCharacter(c.key, c.vk, c.ctrl, c.alt, c.meta), c.typed) << c.key;
}

TEST(WebCanvas, FitsTheStageByTheLargestWholeFactorOfDevicePixels) {
  struct Case {
    double stageWidth, stageHeight, ratio;
    int factor;
    double width, height, left, top;
  };
  const Case cases[] = {
      {985, 736, 1, 3, 960, 720, 12, 8},     // a scroll bar makes the stage odd: the offset stays whole
      {1920, 1080, 1, 4, 1280, 960, 320, 60},
      {640, 480, 1, 2, 640, 480, 0, 0},       // exactly twice
      {639, 480, 1, 1, 320, 240, 159, 120},   // one pixel short of twice
      {200, 100, 1, 1, 320, 240, 0, 0},       // smaller than the frame: still whole pixels
      {800, 600, 2, 5, 800, 600, 0, 0},       // device pixels count, not CSS pixels
      {1000, 750, 1.25, 3, 768, 576, 116, 86.4},
      {0, 0, 0, 1, 320, 240, 0, 0},           // no ratio reported: taken as 1
  };
  for (const Case& c : cases) {
    const CanvasFit fit = fitCanvas(c.stageWidth, c.stageHeight, c.ratio, 320, 240);
    EXPECT_EQ(fit.factor, c.factor) << c.stageWidth << "x" << c.stageHeight << " at " << c.ratio;
    EXPECT_DOUBLE_EQ(fit.cssWidth, c.width);
    EXPECT_DOUBLE_EQ(fit.cssHeight, c.height);
    EXPECT_DOUBLE_EQ(fit.cssLeft, c.left);
    EXPECT_DOUBLE_EQ(fit.cssTop, c.top);
  }
}

TEST(WebCanvas, PointerPositionsMapBackToGamePixels) {
  struct Case {
    double offset, extent;
    int pixel;
  };
  const Case cases[] = {
      {0, 960, 0},     {2.9, 960, 0},  {3, 960, 1},      {301.5, 960, 100}, {959, 960, 319},
      {960, 960, 319},  // the far edge belongs to the last pixel
      {-4, 960, 0},     // outside the canvas: clamped
      {5000, 960, 319}, {10, 0, 0},     // a canvas with no size
  };
  for (const Case& c : cases) EXPECT_EQ(gamePixel(c.offset, c.extent, 320), c.pixel) << c.offset << " of " << c.extent;
}

TEST(WebTickPacer, FiftyTicksASecondWhateverTheFrameRate) {
  for (double refresh : {30.0, 60.0, 75.0, 144.0}) {
    TickPacer pacer;
    pacer.start(0, 20);
    int ticks = 0;
    for (int frame = 1; frame <= int(refresh) * 10; ++frame) ticks += pacer.due(frame * 1000.0 / refresh);
    EXPECT_NEAR(ticks, 500, 1) << refresh << " frames a second";
  }
}

TEST(WebTickPacer, NeverBurstsAfterAPauseAndStandsStillWhenStopped) {
  TickPacer pacer;
  EXPECT_EQ(pacer.due(1000), 0) << "not started";
  pacer.start(0, 20);
  EXPECT_EQ(pacer.due(19.9), 0);
  EXPECT_EQ(pacer.due(20), 1);
  EXPECT_EQ(pacer.due(20), 0) << "each tick once";
  // A hidden tab gets no callbacks for a minute: a few ticks, then on from now.
  EXPECT_EQ(pacer.due(60000), TickPacer::kMaxCatchUp);
  EXPECT_EQ(pacer.due(60010), 0);
  EXPECT_EQ(pacer.due(60020), 1);
  pacer.stop();
  EXPECT_FALSE(pacer.running());
  EXPECT_EQ(pacer.due(70000), 0);
}
