/*
 * Drives DisplayDevice on a headless platform whose desktop size and pixel format each test
 * chooses. The device turns a 320x240 frame of palette indices into 16, 24 or 32-bit desktop
 * pixels through the scene palette. The first setScenePalette of a run shows black and sets
 * brightness to 100, so tests call it twice before checking colours. The tests also cover the
 * shade table, clipping at the desktop edges, and conversion of changed rows only until the
 * palette or the window origin changes.
 */
#include "display/display_device.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/headless_platform.h"

using display::DisplayDevice;
using platform::HeadlessPlatform;
using platform::PixelFormat;

namespace {

// A 768-byte palette, black except for the listed entries.
std::vector<uint8_t> paletteWith(std::initializer_list<std::pair<int, std::array<uint8_t, 3>>> entries) {
  std::vector<uint8_t> pal(768, 0);
  for (auto& [i, c] : entries) std::memcpy(&pal[size_t(i) * 3], c.data(), 3);
  return pal;
}

struct Desk {
  HeadlessPlatform platform;
  DisplayDevice display;
  // The platform member is declared first, so it exists before create() is called on it in the
  // body; create returns 1 on success.
  Desk(int w, int h, PixelFormat f) : platform(makeOptions(w, h, f), {}) { EXPECT_EQ(display.create(&platform), 1); }
  static HeadlessPlatform::Options makeOptions(int w, int h, PixelFormat f) {
    HeadlessPlatform::Options o;
    o.desktop = {w, h, f};
    return o;
  }
  // Rows step by the platform's pitch, which need not equal width times bytes per pixel.
  const uint8_t* at(int x, int y, int bytes) const {
    return platform.desktopPixels().data() + size_t(y) * size_t(platform.pitch()) + size_t(x) * size_t(bytes);
  }
};

// Channel masks for 5-6-5 and 5-5-5 hi-colour and for 32-bit with red in the top byte.
const PixelFormat k565{16, 0xF800, 0x07E0, 0x001F};
const PixelFormat k555{16, 0x7C00, 0x03E0, 0x001F};
const PixelFormat k32{32, 0xFF0000, 0x00FF00, 0x0000FF};

}  // namespace

TEST(DisplayDevice, RefusesDesktopsThatAreNotHiColourOrTrueColour) {
  // 8, 15 and 4 bits per pixel are refused with 0.
  for (int bits : {8, 15, 4}) {
    HeadlessPlatform p(Desk::makeOptions(640, 480, {bits, 0, 0, 0}), {});
    DisplayDevice d;
    EXPECT_EQ(d.create(&p), 0) << bits;
  }
}

TEST(DisplayDevice, PacksSixteenBitPixelsIntoTheChannelMasks) {
  struct Case {
    PixelFormat format;
    std::array<uint8_t, 3> rgb;
    uint32_t pixel;
  };
  // Channels are cut to their high bits: (7, 3, 7) drops to 0, while (8, 4, 8) gives red 1 << 11 =
  // 0x0800, green 1 << 5 = 0x20 and blue 1, together 0x0821.
  const Case cases[] = {
      {k565, {255, 255, 255}, 0xFFFF}, {k565, {255, 0, 0}, 0xF800}, {k565, {0, 255, 0}, 0x07E0},
      {k565, {0, 0, 255}, 0x001F},     {k565, {7, 3, 7}, 0x0000},   {k565, {8, 4, 8}, 0x0821},
      {k555, {255, 255, 255}, 0x7FFF}, {k555, {255, 0, 0}, 0x7C00}, {k555, {0, 0, 255}, 0x001F},
  };
  for (const Case& c : cases) {
    Desk d(640, 480, c.format);
    auto pal = paletteWith({{1, c.rgb}});
    d.display.setScenePalette(pal.data());  // the first palette of a run is shown at brightness 0
    d.display.setScenePalette(pal.data());
    EXPECT_EQ(d.display.desktopPixel(1), c.pixel) << int(c.rgb[0]) << "," << int(c.rgb[1]) << "," << int(c.rgb[2]);
  }
}

TEST(DisplayDevice, WritesTrueColourBytesInTheDesktopsOrder) {
  struct Case {
    PixelFormat format;
    int bytes;
    std::array<uint8_t, 4> expected;
  };
  // Expected bytes are in memory order for the colour (1, 2, 3); with red in the top mask, blue 3
  // comes first and the fourth byte stays 0.
  const Case cases[] = {
      {k32, 4, {3, 2, 1, 0}},
      {{32, 0x0000FF, 0x00FF00, 0xFF0000}, 4, {1, 2, 3, 0}},
      {{24, 0xFF0000, 0x00FF00, 0x0000FF}, 3, {3, 2, 1, 0}},
      {{24, 0x0000FF, 0x00FF00, 0xFF0000}, 3, {1, 2, 3, 0}},
  };
  for (const Case& c : cases) {
    Desk d(640, 480, c.format);
    auto pal = paletteWith({{9, {1, 2, 3}}});
    d.display.setScenePalette(pal.data());
    d.display.setScenePalette(pal.data());
    d.display.setClientOrigin(0, 0);
    d.display.frameBuffer()[0] = 9;
    d.display.convertFrame();
    const uint8_t* p = d.at(0, 0, c.bytes);
    for (int k = 0; k < c.bytes; ++k) EXPECT_EQ(p[k], c.expected[size_t(k)]) << c.format.bitsPerPixel << " byte " << k;
  }
}

TEST(DisplayDevice, FirstScenePaletteIsShownBlackThenFullStrength) {
  Desk d(640, 480, k32);
  auto pal = paletteWith({{1, {200, 100, 50}}});
  EXPECT_EQ(d.display.brightness(), 0);
  d.display.setScenePalette(pal.data());
  // Right after the first palette the pixel is still black although brightness already reads 100.
  EXPECT_EQ(d.display.desktopPixel(1), 0u);
  EXPECT_EQ(d.display.brightness(), 100);
  d.display.setScenePalette(pal.data());
  // (200, 100, 50) packed as 0xC86432.
  EXPECT_EQ(d.display.desktopPixel(1), 0xC86432u);
  // A null palette returns 0 and leaves the shown colours as they were.
  EXPECT_EQ(d.display.setScenePalette(nullptr), 0);
  EXPECT_EQ(d.display.desktopPixel(1), 0xC86432u);
}

TEST(DisplayDevice, ShownPaletteBypassesBrightnessUntilItIsAppliedAgain) {
  Desk d(640, 480, k32);
  auto pal = paletteWith({{1, {10, 20, 30}}});
  d.display.setScenePalette(pal.data());
  d.display.setScenePalette(pal.data());
  std::vector<uint8_t> bgr(768, 0);
  // setShownPalette takes each entry in B, G, R order.
  bgr[3] = 0x33;  // entry 1: blue
  bgr[4] = 0x22;  // green
  bgr[5] = 0x11;  // red
  d.display.setShownPalette(bgr.data());
  EXPECT_EQ(d.display.desktopPixel(1), 0x112233u);
  uint8_t r, g, b;
  d.display.shownColour(1, r, g, b);
  EXPECT_EQ(r, 0x11);
  EXPECT_EQ(b, 0x33);
  d.display.applyBrightness();
  // applyBrightness brings back the scene colour (10, 20, 30), i.e. 0x0A141E.
  EXPECT_EQ(d.display.desktopPixel(1), 0x0A141Eu);
}

TEST(DisplayDevice, ShadeTableFindsTheNearestDarkerColour) {
  Desk d(640, 480, k32);
  // All entries equal: the lowest index wins every tie.
  std::vector<uint8_t> flat(768, 77);
  d.display.setScenePalette(flat.data());
  for (int i = 0; i < 256; ++i) ASSERT_EQ(d.display.shadeTable()[i], 0) << i;

  // White shades to (168, 140, 210); entry 5 is exact, entry 255 is exact too but never chosen.
  auto pal = paletteWith({{1, {255, 255, 255}}, {4, {160, 140, 210}}, {5, {168, 140, 210}}, {255, {168, 140, 210}}});
  d.display.setScenePalette(pal.data());
  EXPECT_EQ(d.display.shadeTable()[1], 5);
  EXPECT_EQ(d.display.shadeTable()[0], 0);  // black stays black
}

TEST(DisplayDevice, ShadeTableNeverPicksIndex255) {
  Desk d(640, 480, k32);
  std::vector<uint8_t> pal(768, 255);  // everything white ...
  pal[255 * 3] = pal[255 * 3 + 1] = pal[255 * 3 + 2] = 0;  // ... except 255, which is black
  // Both 0 and 255 are black, the darkest choice for white; the table must pick 0.
  pal[0] = pal[1] = pal[2] = 0;  // make 0 black as well to see the tie
  d.display.setScenePalette(pal.data());
  for (int i = 0; i < 256; ++i) EXPECT_NE(d.display.shadeTable()[i], 255);
}

TEST(DisplayDevice, ClipsTheFrameAtTheDesktopEdges) {
  struct Case {
    int originX, originY;
    int expectX, expectY;  // desktop position of frame pixel (sx, sy) = (40, 30)
    bool visible;
  };
  // Frame pixel (40, 30) lands at origin plus (40, 30) on the 400x300 desktop: (-20, 5) gives (20,
  // 35).
  const Case cases[] = {
      {-20, 5, 20, 35, true},    // left part cut off
      {100, -10, 140, 20, true}, // top cut off
      {300, 100, 340, 130, true},
      {-400, 0, 0, 0, false},    // entirely left of the desktop
      {0, 480, 0, 0, false},     // entirely below
  };
  for (const Case& c : cases) {
    Desk d(400, 300, k32);
    auto pal = paletteWith({{7, {9, 9, 9}}});
    d.display.setScenePalette(pal.data());
    d.display.setScenePalette(pal.data());
    std::memset(d.display.frameBuffer(), 0, 320 * 240);
    d.display.frameBuffer()[30 * 320 + 40] = 7;
    d.display.setClientOrigin(c.originX, c.originY);
    // An unchanged lock count shows that a wholly hidden frame does not touch the desktop at all.
    const int locksBefore = d.platform.lockCount();
    d.display.convertFrame();
    if (!c.visible) {
      EXPECT_EQ(d.platform.lockCount(), locksBefore) << c.originX << "," << c.originY;
      continue;
    }
    uint32_t px;
    std::memcpy(&px, d.at(c.expectX, c.expectY, 4), 4);
    EXPECT_EQ(px, 0x090909u) << c.originX << "," << c.originY;
    // Nothing is written past the desktop's right edge into the pitch padding.
    const uint8_t* pad = d.at(400, 0, 4);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(pad[k], 0);
  }
}

TEST(DisplayDevice, ConvertsOnlyRowsThatChangedUntilPaletteOrPositionChange) {
  Desk d(400, 300, k32);
  auto pal = paletteWith({{1, {1, 1, 1}}, {2, {2, 2, 2}}});
  d.display.setScenePalette(pal.data());
  d.display.setScenePalette(pal.data());
  d.display.setClientOrigin(0, 0);
  std::memset(d.display.frameBuffer(), 1, 320 * 240);
  d.display.convertFrame();
  auto desktopAt = [&](int x, int y) {
    uint32_t v;
    std::memcpy(&v, d.at(x, y, 4), 4);
    return v;
  };
  // Scribble on the desktop: an unchanged frame row is not written again ...
  auto* raw = const_cast<uint8_t*>(d.at(5, 10, 4));
  std::memset(raw, 0xAB, 4);
  d.display.frameBuffer()[20 * 320 + 7] = 2;  // ... while a changed row is
  d.display.convertFrame();
  // Row 10 did not change in the frame, so the scribble survives.
  EXPECT_EQ(desktopAt(5, 10), 0xABABABABu);
  EXPECT_EQ(desktopAt(7, 20), 0x020202u);
  // A palette change rewrites everything.
  d.display.setScenePalette(pal.data());
  d.display.convertFrame();
  EXPECT_EQ(desktopAt(5, 10), 0x010101u);
  // So does a move of the window.
  std::memset(raw, 0xAB, 4);
  d.display.setClientOrigin(1, 0);
  d.display.convertFrame();
  EXPECT_EQ(desktopAt(5, 10), 0x010101u);
}
