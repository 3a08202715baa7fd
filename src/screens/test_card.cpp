/*
 * Shows a test card built from a fixed palette. The constructor fills a red, green, blue palette
 * from colourOf, and onPush hands it to the display after reversing each entry into blue, green,
 * red order. draw paints the colour grid, the text, the markers and the crosshair. handleMessage
 * updates the pointer position, appends markers on left clicks and quits on Esc or Enter.
 */
#include "screens/test_card.h"

#include "common/instance.h"
#include "display/display_device.h"
#include "gfx/draw.h"
#include "gfx/text.h"
#include "platform/messages.h"
#include "screens/screen_stack.h"

namespace screens {

void TestCard::colourOf(int i, uint8_t& r, uint8_t& g, uint8_t& b) {
  // Sixteen hues in sixteen brightness steps, then fixed colours for the marks.
  const int hue = i / 16, step = i % 16;
  static const uint8_t hues[16][3] = {{255, 255, 255}, {255, 0, 0},   {255, 128, 0}, {255, 255, 0},
                                      {128, 255, 0},   {0, 255, 0},   {0, 255, 128}, {0, 255, 255},
                                      {0, 128, 255},   {0, 0, 255},   {128, 0, 255}, {255, 0, 255},
                                      {255, 0, 128},   {128, 128, 128}, {192, 160, 96}, {96, 160, 192}};
  // For i = 37: hue 2 (255, 128, 0), step 5, giving 255*6/16 = 95, 128*6/16 = 48 and 0.
  r = uint8_t(hues[hue][0] * (step + 1) / 16);
  g = uint8_t(hues[hue][1] * (step + 1) / 16);
  b = uint8_t(hues[hue][2] * (step + 1) / 16);
  // Entry 0 is forced to black, and the two mark entries replace their ramp colours.
  if (i == 0) r = g = b = 0;
  if (i == kMarkerColour) r = 255, g = 255, b = 0;
  if (i == kCrossColour) r = 0, g = 255, b = 255;
}

TestCard::TestCard() {
  for (int i = 0; i < 256; ++i) colourOf(i, palette_[size_t(i) * 3], palette_[size_t(i) * 3 + 1], palette_[size_t(i) * 3 + 2]);
}

int32_t TestCard::onPush() {
  if (auto* d = common::Instance<display::DisplayDevice>::get()) {
    std::array<uint8_t, 768> bgr{};
    for (size_t i = 0; i < 256; ++i) {
      bgr[i * 3] = palette_[i * 3 + 2];
      bgr[i * 3 + 1] = palette_[i * 3 + 1];
      bgr[i * 3 + 2] = palette_[i * 3];
    }
    d->setShownPalette(bgr.data());
  }
  return 1;
}

void TestCard::draw() {
  // Entry 210 is the third step of the grey ramp: 128*3/16 = 24 in each channel.
  gfx::fillRect(0, 0, 320, 240, 13 * 16 + 2);
  // Sixteen 16-pixel columns and sixteen 10-pixel rows from (32, 40), ending at x 288 and y 200;
  // each cell is 15 by 9, leaving one-pixel gaps.
  for (int i = 0; i < 256; ++i) gfx::fillRect(32 + (i % 16) * 16, 40 + (i / 16) * 10, 15, 9, uint8_t(i));
  gfx::drawFrameRect(0, 0, 320, 240, 15);
  gfx::drawText(8, 8, "KALIVERA TEST CARD", 40, 15);
  // 15 + 48 = 63 is hue 3 at full step, pure yellow.
  gfx::drawText(8, 20, "Esc quits", 40, 15 + 16 * 3);
  for (auto [x, y] : marks_) gfx::fillRect(x - 2, y - 2, 5, 5, kMarkerColour);
  // A 13-pixel cross centred on the pointer; the starting -100 keeps it off the card until the
  // first mouse move.
  gfx::drawHLine(pointerX_ - 6, pointerY_, 13, kCrossColour);
  gfx::drawVLine(pointerX_, pointerY_ - 6, 13, kCrossColour);
}

void TestCard::handleMessage(uint32_t msg, uint32_t wparam, int32_t lparam) {
  using namespace platform;
  if (msg == kMsgMouseMove) {
    pointerX_ = pointX(lparam);
    pointerY_ = pointY(lparam);
  } else if (msg == kMsgLButtonDown) {
    marks_.emplace_back(pointX(lparam), pointY(lparam));
  } else if (msg == kMsgKeyDown && (wparam == kVkEscape || wparam == kVkReturn)) {
    if (ScreenStack* s = stack()) s->quit();
  }
}

}  // namespace screens
