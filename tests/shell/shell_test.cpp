#include <gtest/gtest.h>

#include <filesystem>

#include "common/data_files.h"
#include "common/le.h"
#include "display/display_device.h"
#include "platform/headless_platform.h"
#include "shell/options.h"
#include "shell/screenshot.h"
#include "shell/window_proc.h"
#include "support/temp_dir.h"

using namespace shell;

TEST(ProgramDirectory, IsTheCommandsDirectoryPart) {
  struct Case {
    const char* command;
    const char* dir;
  };
  const Case cases[] = {
      {"kalivera", ""},
      {"./kalivera", "./"},
      {"/opt/game/kalivera", "/opt/game/"},
      {"\"/opt/my game/kalivera", "/opt/my game/"},
      {"/kalivera", "/"},
      {"a/b/", "a/b/"},
  };
  for (const Case& c : cases) EXPECT_EQ(common::directoryOfCommand(c.command), c.dir) << c.command;
  const std::string longPath = std::string(5000, 'd') + "/" + std::string(3000, 'e') + "/kalivera";
  EXPECT_EQ(common::directoryOfCommand(longPath).size(), 5000u + 1 + 3000 + 1);
}

TEST(DataFiles, AreFoundWhateverTheCaseOfTheirNames) {
  testsupport::TempDir dir;
  dir.write("BEGIN.VOL", std::vector<uint8_t>{1});
  dir.write("res06.vol", std::vector<uint8_t>{2});
  EXPECT_EQ(common::findDataFile(dir.dir(), "begin.vol"), dir.dir() + "BEGIN.VOL");
  EXPECT_EQ(common::findDataFile(dir.dir(), "RES06.VOL"), dir.dir() + "res06.vol");
  EXPECT_EQ(common::findDataFile(dir.dir(), "res00.vol"), dir.dir() + "res00.vol");  // absent: the name as asked
  EXPECT_EQ(common::findDataFile(dir.dir() + "nowhere/", "x"), dir.dir() + "nowhere/x");
}

TEST(Options, ParseAndRefuse) {
  Options o;
  std::string error;
  ASSERT_TRUE(parseOptions({"--data", "/d", "--seed", "42", "--headless", "--input", "s.txt", "--ticks", "9",
                            "--desktop", "800x600x16", "--scale", "3", "--depth", "24", "--language", "ru"},
                           o, error))
      << error;
  EXPECT_EQ(o.dataDir, "/d");
  EXPECT_EQ(*o.seed, 42u);
  EXPECT_EQ(o.ticks, 9);
  EXPECT_EQ(o.desktopWidth, 800);
  EXPECT_EQ(o.desktopDepth, 16);
  EXPECT_EQ(o.scale, 3);
  EXPECT_EQ(o.depth, 24);
  EXPECT_EQ(o.language, "ru");

  struct Bad {
    std::vector<std::string> args;
    const char* error;
  };
  const Bad bad[] = {
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"--seed"}, "option --seed needs a value"},
      {{"--seed", "x"}, "option --seed needs a number from 0 to 4294967295"},
      {{"--scale", "9"}, "option --scale needs a number from 1 to 8"},
      {{"--depth", "20"}, "option --depth takes 15, 16, 24 or 32"},
      {{"--desktop", "800x600"}, "option --desktop takes WIDTHxHEIGHTxDEPTH, e.g. 640x480x32 (depth 8, 16, 24 or 32)"},
      {{"--headless"}, "a headless run needs --input FILE or --ticks N"},
      {{"--language", "de"}, "option --language takes en or ru"},
  };
  for (const Bad& b : bad) {
    Options x;
    std::string e;
    EXPECT_FALSE(parseOptions(b.args, x, e)) << b.args[0];
    EXPECT_EQ(e, b.error);
  }
}

TEST(Screenshot, HeaderColourMapAndPixelsAreByteExact) {
  display::DisplayDevice display;
  platform::HeadlessPlatform platform({}, {});
  ASSERT_EQ(display.create(&platform), 1);
  std::vector<uint8_t> pal(768, 0);
  pal[3 * 2] = 0x10;
  pal[3 * 2 + 1] = 0x20;
  pal[3 * 2 + 2] = 0x30;
  display.setScenePalette(pal.data());
  display.setScenePalette(pal.data());
  display.frameBuffer()[0] = 2;
  display.frameBuffer()[320 * 240 - 1] = 7;
  const std::vector<uint8_t> f = encodeScreenshot(display);
  ASSERT_EQ(f.size(), 18u + 768 + 76800);
  const uint8_t header[18] = {0, 1, 1, 0, 0, 0, 1, 24, 0, 0, 0, 0, 0x40, 1, 240, 0, 8, 0x20};
  for (int i = 0; i < 18; ++i) EXPECT_EQ(f[size_t(i)], header[i]) << "header byte " << i;
  EXPECT_EQ(f[18 + 6], 0x30);  // entry 2 as blue, green, red
  EXPECT_EQ(f[18 + 7], 0x20);
  EXPECT_EQ(f[18 + 8], 0x10);
  EXPECT_EQ(f[18 + 768], 2);
  EXPECT_EQ(f.back(), 7);
}

namespace {
struct RecordingPointer : display::PointerPainter {
  void drawPointer(uint8_t*) override {}
  void setPointerPosition(int x, int y) override {
    px = x;
    py = y;
  }
  void showPointer() override { visible = true; }
  void hidePointer() override { visible = false; }
  bool pointerVisible() const override { return visible; }
  int px = -1, py = -1;
  bool visible = true;
};

// A screen object that counts the messages it is given.
struct Sink : screens::ScreenObject {
  void handleMessage(uint32_t msg, uint32_t wparam, int32_t) override { got.push_back({msg, wparam}); }
  void update() override { ++updates; }
  std::vector<std::pair<uint32_t, uint32_t>> got;
  int updates = 0;
};
}  // namespace

TEST(WindowProc, FocusGatesTicksAndInputButMovesStillReachThePointer) {
  platform::HeadlessPlatform platform({}, {});
  GameObjects objects;
  ASSERT_EQ(objects.display.create(&platform), 1);
  RecordingPointer pointer;
  objects.display.setPointerPainter(&pointer);
  Sink sink;
  objects.stack.push(&sink);
  WindowProc proc(platform, objects);
  using namespace platform;
  proc.handle({kMsgKillFocus, 0, 0, {}});
  EXPECT_FALSE(pointer.visible);
  proc.handle({kMsgTimer, 1, 0, {}});
  proc.handle({kMsgKeyDown, kVkA, 0, {}});
  proc.handle({kMsgMouseMove, 0, packPoint(33, 44), {}});
  EXPECT_EQ(sink.updates, 0);
  EXPECT_TRUE(sink.got.empty());
  EXPECT_EQ(pointer.px, 33);  // stored even without the focus
  EXPECT_EQ(pointer.py, 44);
  proc.handle({kMsgSetFocus, 0, 0, {}});
  EXPECT_TRUE(pointer.visible);
  // A pointer that a screen hid stays hidden across a focus change.
  pointer.hidePointer();
  proc.handle({kMsgKillFocus, 0, 0, {}});
  proc.handle({kMsgSetFocus, 0, 0, {}});
  EXPECT_FALSE(pointer.visible);
  pointer.showPointer();
  proc.handle({kMsgTimer, 1, 0, {}});
  proc.handle({kMsgTimer, 2, 0, {}});  // another timer number is not a tick
  EXPECT_EQ(sink.updates, 1);
  proc.handle({kMsgChar, 'q', 0, {}});
  ASSERT_EQ(sink.got.size(), 1u);
  EXPECT_EQ(sink.got[0].first, kMsgChar);
}

TEST(WindowProc, F6QuitsWithoutRoutingAndF11ShootsThenRoutes) {
  testsupport::TempDir dir;
  const auto oldCwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.dir());
  platform::HeadlessPlatform platform({}, {});
  GameObjects objects;
  ASSERT_EQ(objects.display.create(&platform), 1);
  Sink sink;
  objects.stack.push(&sink);
  WindowProc proc(platform, objects);
  using namespace platform;
  proc.handle({kMsgKeyDown, kVkF11, 0, {}});
  proc.handle({kMsgKeyDown, kVkF11, 0, {}});
  EXPECT_EQ(std::filesystem::file_size(dir.file("ts0000.tga")), kScreenshotSize);
  EXPECT_TRUE(std::filesystem::exists(dir.file("ts0001.tga")));
  ASSERT_EQ(sink.got.size(), 2u);
  EXPECT_EQ(sink.got[0].second, kVkF11);
  proc.handle({kMsgKeyDown, kVkF6, 0, {}});
  EXPECT_EQ(sink.got.size(), 2u);  // not routed
  EXPECT_EQ(platform.getMessage().msg, kMsgClose);
  proc.handle({kMsgClose, 0, 0, {}});
  EXPECT_EQ(platform.getMessage().msg, kMsgQuit);
  std::filesystem::current_path(oldCwd);
}
