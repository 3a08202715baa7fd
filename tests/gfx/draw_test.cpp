#include "gfx/draw.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "display/display_device.h"

using namespace gfx;

namespace {

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override { img_.fill(0xEE); }
  Image img() { return Image{img_.data()}; }
  uint8_t at(int x, int y) const { return img_[size_t(y * 320 + x)]; }
  int countOf(uint8_t c) const {
    int n = 0;
    for (uint8_t p : img_) n += p == c;
    return n;
  }
  std::array<uint8_t, 320 * 240> img_{};
};

}  // namespace

TEST_F(DrawTest, FillRectClipsAndRejects) {
  struct Case {
    int x, y, w, h;
    int filled;
  };
  const Case cases[] = {
      {10, 10, 0, 5, 0},        // zero width
      {10, 10, 5, 0, 0},        // zero height
      {-3, -2, 5, 4, 2 * 2},    // hangs over the top-left corner
      {318, 238, 10, 10, 2 * 2},
      {320, 0, 5, 5, 0},        // wholly right of the image
      {0, -5, 5, 5, 0},         // wholly above
      {0, 0, 320, 240, 320 * 240},
  };
  for (const Case& c : cases) {
    SetUp();
    fillRect(img(), c.x, c.y, c.w, c.h, 3);
    EXPECT_EQ(countOf(3), c.filled) << c.x << "," << c.y << " " << c.w << "x" << c.h;
  }
}

TEST_F(DrawTest, CopyTransparentKeepsTheSourceAlignedWhenClipped) {
  // 4 x 3 picture, value = 10 * row + column + 1, with one transparent pixel.
  std::vector<uint8_t> pic(12);
  for (int i = 0; i < 12; ++i) pic[size_t(i)] = uint8_t(10 * (i / 4) + i % 4 + 1);
  pic[5] = 0;
  copyTransparent(img(), -2, -1, 4, 3, pic.data());
  EXPECT_EQ(at(0, 0), 13);  // picture (2, 1)
  EXPECT_EQ(at(1, 0), 14);
  EXPECT_EQ(at(0, 1), 23);
  EXPECT_EQ(at(1, 1), 24);
  EXPECT_EQ(at(2, 0), 0xEE);
  copyTransparent(img(), 100, 100, 4, 3, pic.data());
  EXPECT_EQ(at(101, 101), 0xEE);  // the 0 left the destination alone
  EXPECT_EQ(at(100, 101), 11);
}

TEST_F(DrawTest, LinesFramesAndBevels) {
  drawHLine(img(), -5, 7, 10, 1);
  EXPECT_EQ(at(0, 7), 1);
  EXPECT_EQ(at(4, 7), 1);
  EXPECT_EQ(at(5, 7), 0xEE);
  drawHLine(img(), 0, 240, 10, 1);  // row outside
  drawVLine(img(), 319, 235, 10, 2);
  EXPECT_EQ(at(319, 239), 2);
  EXPECT_EQ(countOf(2), 5);
  drawVLine(img(), 320, 0, 10, 9);  // column outside
  EXPECT_EQ(countOf(9), 0);

  SetUp();
  drawFrameRect(img(), 10, 20, 5, 4, 6);
  EXPECT_EQ(at(10, 20), 6);
  EXPECT_EQ(at(14, 23), 6);
  EXPECT_EQ(at(12, 22), 0xEE);
  EXPECT_EQ(countOf(6), 2 * 5 + 2 * 2);

  SetUp();
  drawBevel(img(), 10, 20, 5, 4, 17, 19);
  EXPECT_EQ(at(9, 19), 17);   // top line from x - 1 at y - 1
  EXPECT_EQ(at(15, 19), 17);  // w + 2 long
  EXPECT_EQ(at(15, 24), 19);  // bottom right corner is dark
  EXPECT_EQ(at(9, 24), 19);   // bottom line starts at x - 1
  EXPECT_EQ(at(9, 20), 17);   // left side
  EXPECT_EQ(at(15, 20), 19);  // right side
  EXPECT_EQ(at(10, 20), 0xEE);
}

TEST_F(DrawTest, ShadeRectMapsThroughTheShadeTable) {
  display::DisplayDevice display;
  std::vector<uint8_t> pal(768, 0);
  pal[3 * 1] = pal[3 * 1 + 1] = pal[3 * 1 + 2] = 255;  // 1 white
  pal[3 * 2] = 168;                                    // 2 the shade of white
  pal[3 * 2 + 1] = 140;
  pal[3 * 2 + 2] = 210;
  display.setScenePalette(pal.data());
  fillRect(img(), 0, 0, 10, 10, 1);
  shadeRect(img(), 5, 5, 10, 10);
  EXPECT_EQ(at(4, 4), 1);
  EXPECT_EQ(at(5, 5), 2);
  EXPECT_EQ(at(12, 12), 0);  // 0xEE -> nearest dark colour is black (0)
}

