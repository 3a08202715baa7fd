/*
 * Checks the full-screen picture read from res06.vol and how it behaves on a ScreenStack with a
 * DisplayDevice. Construction loads the palette and the rows, and leaves width and height at 0 if
 * the file is missing or short. Pushing the screen shows its palette and hides the pointer, a tick
 * draws it over the whole frame, and Enter pops it, which brings back the pointer and the scene
 * palette.
 */
#include "screens/picture_screen.h"

#include <gtest/gtest.h>

#include "common/data_files.h"
#include "display/display_device.h"
#include "platform/headless_platform.h"
#include "platform/messages.h"
#include "screens/screen_stack.h"
#include "support/sheet_file.h"
#include "support/temp_dir.h"

using namespace screens;

namespace {

// A pointer painter that draws nothing and only records whether it is shown.
struct Pointer : display::PointerPainter {
  void drawPointer(uint8_t*) override {}
  void setPointerPosition(int, int) override {}
  void showPointer() override { visible = true; }
  void hidePointer() override { visible = false; }
  bool pointerVisible() const override { return visible; }
  bool visible = true;
};

}  // namespace

TEST(PictureScreen, ReadsPaletteAndBottomUpRowsFromRes06) {
  testsupport::TempDir dir;
  // The picture's row y holds 1 + y % 200, so row 239 holds 40. Both spellings of the file name
  // are found.
  dir.write("RES06.VOL", testsupport::makeSheetFile(320, 8, [](int, int) { return 0; }, true));
  common::setProgramDirectory(dir.dir());
  PictureScreen pic;
  ASSERT_EQ(pic.width(), 320);
  ASSERT_EQ(pic.height(), 240);
  EXPECT_EQ(pic.pixels()[0], 1);                 // picture row 0 is the last stored row
  EXPECT_EQ(pic.pixels()[239 * 320 + 5], 1 + 239 % 200);
  EXPECT_EQ(pic.palette()[3 * 10], 10);          // blue of entry 10, as stored
}

TEST(PictureScreen, AShortOrMissingFileLeavesItEmpty) {
  testsupport::TempDir dir;
  common::setProgramDirectory(dir.dir());
  PictureScreen missing;
  EXPECT_EQ(missing.width(), 0);
  // A file of this size is too short, so the picture stays 0 by 0.
  dir.write("res06.vol", std::vector<uint8_t>(61095 + 768 + 1000, 5));
  PictureScreen shortFile;
  EXPECT_EQ(shortFile.width(), 0);
  EXPECT_EQ(shortFile.height(), 0);
}

TEST(PictureScreen, ShowsItsPaletteHidesThePointerAndClosesBackToTheScene) {
  testsupport::TempDir dir;
  dir.write("res06.vol", testsupport::makeSheetFile(320, 8, [](int, int) { return 0; }, true));
  common::setProgramDirectory(dir.dir());
  platform::HeadlessPlatform platform({}, {});
  display::DisplayDevice display;
  ASSERT_EQ(display.create(&platform), 1);
  Pointer pointer;
  display.setPointerPainter(&pointer);
  std::vector<uint8_t> scenePal(768, 0);
  scenePal[3 * 10] = 100;
  display.setScenePalette(scenePal.data());
  display.setScenePalette(scenePal.data());
  ScreenStack stack;
  PictureScreen pic;
  stack.push(&pic);
  uint8_t r, g, b;
  // While the picture is on the stack, entry 10 shows the picture's colour instead of the scene's
  // 100.
  display.shownColour(10, r, g, b);
  EXPECT_EQ(r, 7);
  EXPECT_EQ(g, 245);
  EXPECT_EQ(b, 10);
  EXPECT_FALSE(pointer.visible);
  stack.tick();  // the picture covers the whole frame
  EXPECT_EQ(display.frameBuffer()[100 * 320 + 3], 1 + 100 % 200);
  pic.handleMessage(platform::kMsgMouseMove, 0, 0);  // ignored
  EXPECT_EQ(stack.count(), 1);
  pic.handleMessage(platform::kMsgKeyDown, platform::kVkReturn, 0);
  EXPECT_EQ(stack.count(), 0);
  EXPECT_TRUE(pointer.visible);
  display.shownColour(10, r, g, b);
  EXPECT_EQ(r, 100);  // the scene's own colours again
}
