// The display test card (kalivera --test-card): all 256 colours of a fixed palette,
// a grid, a line of text, and a crosshair that follows the pointer; a left click
// leaves a marker where it landed. It shows that presentation, palette conversion,
// scaling and the pointer's mapping back to game pixels all work, without any game
// data. Esc or Enter quits.
#pragma once
#include <array>
#include <vector>

#include "screens/screen_object.h"

namespace screens {

class TestCard : public ScreenObject {
 public:
  static constexpr uint8_t kMarkerColour = 250;
  static constexpr uint8_t kCrossColour = 251;

  TestCard();
  int32_t onPush() override;
  void draw() override;
  void handleMessage(uint32_t msg, uint32_t wparam, int32_t lparam) override;

  // The palette of the card: entry i is a colour from a fixed ramp.
  static void colourOf(int i, uint8_t& r, uint8_t& g, uint8_t& b);

 private:
  std::array<uint8_t, 768> palette_{};
  int pointerX_ = -100, pointerY_ = -100;
  std::vector<std::pair<int, int>> marks_;
};

}  // namespace screens
