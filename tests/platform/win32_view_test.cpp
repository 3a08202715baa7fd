// The Windows backend's frame geometry: the whole-factor scale that fits, the frame
// centred in the client area, client points back to game pixels, and the scaling
// of converted rows into the off-screen surface.
#include "platform/win32_view.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

// fittingScale is the smaller whole quotient of area over frame in the two axes, capped by
// maxScale and never below 1. For example, 1920x1080 gives min(6, 4) = 4, and 1600x500 gives
// min(5, 2) = 2.
TEST(Win32View, FittingScaleIsTheLargestWholeFactorThatFits) {
  struct Case {
    const char* what;
    int areaWidth, areaHeight, maxScale, expected;
  };
  const Case cases[] = {
      {"exactly twice", 640, 480, 4, 2},
      {"one pixel short of twice", 639, 480, 4, 1},
      {"height decides", 1600, 500, 8, 2},
      {"capped by the maximum", 3840, 2160, 4, 4},
      {"a 1080p monitor in fullscreen", 1920, 1080, 64, 4},
      {"too small still gives 1", 100, 100, 4, 1},
      {"an empty area gives 1", 0, 0, 4, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fittingScale(c.areaWidth, c.areaHeight, 320, 240, c.maxScale), c.expected) << c.what;
  }
}

// Each border is half the leftover space: (1024 - 3*320)/2 = 32 and (768 - 3*240)/2 = 24. Width
// and height stay the game frame's 320x240, not the scaled size.
TEST(Win32View, CentredViewLeavesEqualBordersAndNoneWhenItFillsTheArea) {
  const FrameView full = centredView(1024, 768, 320, 240, 3);
  EXPECT_EQ(full.scale, 3);
  EXPECT_EQ(full.left, 32);
  EXPECT_EQ(full.top, 24);
  const FrameView window = centredView(640, 480, 320, 240, 2);
  EXPECT_EQ(window.left, 0);
  EXPECT_EQ(window.top, 0);
  EXPECT_EQ(window.width, 320);
  EXPECT_EQ(window.height, 240);
}

// The game pixel is (client - border) / scale, clamped into the frame. Client x 34 gives (34-32)/3
// = 0 and 35 gives 1, while 641 in the window gives 320, clamped to 319.
TEST(Win32View, ClientPointsMapToGamePixelsClampedIntoTheFrame) {
  const FrameView full = centredView(1024, 768, 320, 240, 3);  // frame at (32, 24), 960 x 720
  const FrameView window = centredView(640, 480, 320, 240, 2);
  struct Case {
    const char* what;
    const FrameView& view;
    int clientX, clientY, gameX, gameY;
  };
  const Case cases[] = {
      {"the frame's first desktop pixel", full, 32, 24, 0, 0},
      {"the last desktop pixel of game pixel (0, 0)", full, 34, 26, 0, 0},
      {"the first of game pixel (1, 1)", full, 35, 27, 1, 1},
      {"inside game pixel (100, 75)", full, 32 + 300 + 2, 24 + 225 + 1, 100, 75},
      {"the frame's last desktop pixel", full, 32 + 959, 24 + 719, 319, 239},
      {"the black border top left", full, 0, 0, 0, 0},
      {"the black border bottom right", full, 1023, 767, 319, 239},
      {"a captured pointer left of the window", window, -5, -1, 0, 0},
      {"a captured pointer right of the window", window, 641, 10, 319, 5},
  };
  for (const Case& c : cases) {
    int x = -1, y = -1;
    clientToGame(c.view, c.clientX, c.clientY, x, y);
    EXPECT_EQ(x, c.gameX) << c.what;
    EXPECT_EQ(y, c.gameY) << c.what;
  }
}

// The last two arguments select source rows 1 and 2, so the scaled rows of source row 0 must keep
// their 0xEE fill.
TEST(Win32View, ScaleRowsRepeatsEachPixelAndRowAndTouchesOnlyTheGivenRows) {
  constexpr int kWidth = 3, kHeight = 3;
  for (int bytes : {2, 3, 4}) {
    for (int scale : {1, 2, 3}) {
      // Source pixels are numbered; padding at the end of each row must not leak.
      const int srcPitch = kWidth * bytes + 5;
      // Row padding is 0xAB, and each pixel byte holds 16 times the pixel index plus the byte
      // number, so any misplaced or leaked byte shows up.
      std::vector<uint8_t> src(size_t(srcPitch * kHeight), 0xAB);
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
          for (int b = 0; b < bytes; ++b) src[size_t(y * srcPitch + x * bytes + b)] = uint8_t(16 * (y * kWidth + x) + b);
      // Seven bytes of padding per destination row make the pitch differ from the width that is
      // written.
      const int dstPitch = kWidth * scale * bytes + 7;
      std::vector<uint8_t> dst(size_t(dstPitch * kHeight * scale), 0xEE);
      scaleRows(src.data(), srcPitch, dst.data(), dstPitch, kWidth, bytes, scale, 1, 2);
      for (int y = 0; y < kHeight * scale; ++y) {
        for (int x = 0; x < kWidth * scale; ++x) {
          for (int b = 0; b < bytes; ++b) {
            const int sy = y / scale, sx = x / scale;
            const uint8_t expected = sy == 0 ? 0xEE : uint8_t(16 * (sy * kWidth + sx) + b);
            ASSERT_EQ(dst[size_t(y * dstPitch + x * bytes + b)], expected)
                << bytes << " bytes, scale " << scale << ", pixel (" << x << ", " << y << ") byte " << b;
          }
        }
        // The first padding byte after each scaled row must stay untouched.
        ASSERT_EQ(dst[size_t(y * dstPitch + kWidth * scale * bytes)], 0xEE) << "past the row, scale " << scale;
      }
    }
  }
}
