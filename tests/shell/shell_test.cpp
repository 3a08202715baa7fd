/*
 * Checks pieces of the shell in turn: the directory part of the command, case-blind lookup of data
 * files, option parsing, the byte layout of a TGA screenshot, how WindowProc handles focus, ticks
 * and the F6 and F11 keys, screenshot file naming, and the start-up checks of the data archives
 * and of the input script. Tests that write screenshots into the working directory switch it to a
 * temporary one first and switch back at their end. Tests that expect an error message swap in
 * recordShown as the error sink and restore the old sink after the call.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "common/data_files.h"
#include "common/error_report.h"
#include "common/le.h"
#include "display/display_device.h"
#include "platform/headless_platform.h"
#include "shell/data_check.h"
#include "shell/game.h"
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
  // The result keeps everything up to and including the last slash, or is "" when there is none. A
  // leading double quote is dropped, as in "\"/opt/my game/kalivera".
  for (const Case& c : cases) EXPECT_EQ(common::directoryOfCommand(c.command), c.dir) << c.command;
  const std::string longPath = std::string(5000, 'd') + "/" + std::string(3000, 'e') + "/kalivera";
  // A path longer than any fixed buffer is kept whole: 5000 + 1 + 3000 + 1 = 8002 characters, the
  // directory part with both slashes.
  EXPECT_EQ(common::directoryOfCommand(longPath).size(), 5000u + 1 + 3000 + 1);
}

TEST(DataFiles, AreFoundWhateverTheCaseOfTheirNames) {
  testsupport::TempDir dir;
  dir.write("BEGIN.VOL", std::vector<uint8_t>{1});
  dir.write("res06.vol", std::vector<uint8_t>{2});
  // The name is matched without regard to case, and the path comes back with the name as it is
  // spelled on disk.
  EXPECT_EQ(common::findDataFile(dir.dir(), "begin.vol"), dir.dir() + "BEGIN.VOL");
  EXPECT_EQ(common::findDataFile(dir.dir(), "RES06.VOL"), dir.dir() + "res06.vol");
  // When no file matches, or the directory does not exist, the result is the directory joined with
  // the name as asked.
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
  // `seed` is only set when the option is given, so it is dereferenced here.
  EXPECT_EQ(*o.seed, 42u);
  EXPECT_EQ(o.ticks, 9);
  EXPECT_EQ(o.desktopWidth, 800);
  // "800x600x16" gives the width 800 and the depth 16.
  EXPECT_EQ(o.desktopDepth, 16);
  EXPECT_EQ(o.scale, 3);
  EXPECT_EQ(o.depth, 24);
  EXPECT_EQ(o.language, "ru");

  struct Bad {
    std::vector<std::string> args;
    const char* error;
  };
  // Each wrong argument list must fail with exactly this message. The ranges follow from the
  // messages: a seed is 0 to 4294967295, a scale 1 to 8, and ticks at most 10000000. A lone
  // --headless is refused without --input or --ticks.
  const Bad bad[] = {
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"--seed"}, "option --seed needs a value"},
      {{"--seed", "x"}, "option --seed needs a number from 0 to 4294967295"},
      {{"--scale", "9"}, "option --scale needs a number from 1 to 8"},
      {{"--depth", "20"}, "option --depth takes 15, 16, 24 or 32"},
      {{"--desktop", "800x600"}, "option --desktop takes WIDTHxHEIGHTxDEPTH, e.g. 640x480x32 (depth 8, 16, 24 or 32)"},
      {{"--headless"}, "a headless run needs --input FILE or --ticks N"},
      {{"--language", "de"}, "option --language takes en or ru"},
      {{"--ticks", "10000001"}, "option --ticks needs a number from 0 to 10000000"},
  };
  for (const Bad& b : bad) {
    Options x;
    std::string e;
    EXPECT_FALSE(parseOptions(b.args, x, e)) << b.args[0];
    EXPECT_EQ(e, b.error);
  }
}

// --help, -h and --version are accepted even next to a --headless without --input or --ticks,
// which on its own is refused.
TEST(Options, HelpAndVersionWinOverEverythingElse) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help", "--headless"},
                                               std::vector<std::string>{"--headless", "-h"},
                                               std::vector<std::string>{"--version", "--headless"}}) {
    Options o;
    std::string error;
    EXPECT_TRUE(parseOptions(args, o, error)) << args[0] << " " << args[1] << ": " << error;
    EXPECT_TRUE(o.help || o.version);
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
  // The file is the 18-byte header, then the 768-byte colour map, then 320 * 240 = 76800 pixel
  // bytes.
  const std::vector<uint8_t> f = encodeScreenshot(display);
  ASSERT_EQ(f.size(), 18u + 768 + 76800);
  // The TGA header: no image id, a colour map, and image type 1, an uncompressed colour-mapped
  // image. The map has 256 entries of 24 bits. The image is 320 (0x40, 1) by 240, little-endian,
  // at 8 bits per pixel, and descriptor 0x20 puts the first row at the top.
  const uint8_t header[18] = {0, 1, 1, 0, 0, 0, 1, 24, 0, 0, 0, 0, 0x40, 1, 240, 0, 8, 0x20};
  for (int i = 0; i < 18; ++i) EXPECT_EQ(f[size_t(i)], header[i]) << "header byte " << i;
  EXPECT_EQ(f[18 + 6], 0x30);  // entry 2 as blue, green, red
  EXPECT_EQ(f[18 + 7], 0x20);
  EXPECT_EQ(f[18 + 8], 0x10);
  // The first pixel byte follows the map. The last byte of the file is the bottom-right pixel, so
  // rows run top to bottom.
  EXPECT_EQ(f[18 + 768], 2);
  EXPECT_EQ(f.back(), 7);
}

namespace {
// Records where the pointer was put and whether it is shown, without drawing anything. Focus
// handling can then be checked through `px`, `py` and `visible`.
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
  // Keeps each routed message with its wparam, and counts the update calls a timer tick makes.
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
  // Without the focus, the pointer is hidden, and timer ticks and key presses reach no screen. A
  // mouse move still sets the pointer's position: 33, 44.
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
  // Losing and regaining the focus restores the visibility the pointer had before. A pointer
  // hidden by a screen stays hidden.
  proc.handle({kMsgKillFocus, 0, 0, {}});
  proc.handle({kMsgSetFocus, 0, 0, {}});
  EXPECT_FALSE(pointer.visible);
  pointer.showPointer();
  proc.handle({kMsgTimer, 1, 0, {}});
  proc.handle({kMsgTimer, 2, 0, {}});  // another timer number is not a tick
  // Only the tick with timer number 1 updated the screen, so `updates` is 1.
  EXPECT_EQ(sink.updates, 1);
  proc.handle({kMsgChar, 'q', 0, {}});
  ASSERT_EQ(sink.got.size(), 1u);
  EXPECT_EQ(sink.got[0].first, kMsgChar);
}

TEST(WindowProc, F6QuitsWithoutRoutingAndF11ShootsThenRoutes) {
  testsupport::TempDir dir;
  const auto oldCwd = std::filesystem::current_path();
  // Screenshots are written in the working directory, so it is switched to the temporary one.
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
  // Each F11 writes the next file, ts0000.tga and then ts0001.tga, and is also routed to the
  // screen: two messages with wparam F11.
  EXPECT_EQ(std::filesystem::file_size(dir.file("ts0000.tga")), kScreenshotSize);
  EXPECT_TRUE(std::filesystem::exists(dir.file("ts0001.tga")));
  ASSERT_EQ(sink.got.size(), 2u);
  EXPECT_EQ(sink.got[0].second, kVkF11);
  // F6 is not routed. It posts a close message, and handling that close posts the quit message.
  proc.handle({kMsgKeyDown, kVkF6, 0, {}});
  EXPECT_EQ(sink.got.size(), 2u);  // not routed
  EXPECT_EQ(platform.getMessage().msg, kMsgClose);
  proc.handle({kMsgClose, 0, 0, {}});
  EXPECT_EQ(platform.getMessage().msg, kMsgQuit);
  std::filesystem::current_path(oldCwd);
}

namespace {
// A function-local list, so that recordShown, a plain function usable as an ErrorSink, can append
// to it.
std::vector<std::string>& shown() {
  static std::vector<std::string> list;
  return list;
}
void recordShown(const char* text) { shown().emplace_back(text); }
}  // namespace

TEST(Screenshot, F11TakesTheNextFreeNameAndNeverOverwrites) {
  testsupport::TempDir dir;
  const auto oldCwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.dir());
  // A file, a dangling link and a directory all take up their names. The counter skips each of
  // them: the first free names are ts0002 and ts0004.
  dir.write("ts0000.tga", std::string("an earlier run's screenshot"));
  std::filesystem::create_symlink(dir.file("elsewhere"), dir.file("ts0001.tga"));  // a dangling link
  std::filesystem::create_directory(dir.file("ts0003.tga"));
  platform::HeadlessPlatform platform({}, {});
  display::DisplayDevice display;
  ASSERT_EQ(display.create(&platform), 1);
  ScreenshotCounter shots;
  EXPECT_EQ(shots.take(display), "ts0002.tga");
  EXPECT_EQ(shots.take(display), "ts0004.tga");
  EXPECT_EQ(std::filesystem::file_size(dir.file("ts0002.tga")), kScreenshotSize);
  // The earlier file keeps its 27 bytes and the link's target is never created, so nothing is
  // written through an existing name.
  EXPECT_EQ(dir.read("ts0000.tga").size(), 27u);
  EXPECT_FALSE(std::filesystem::exists(dir.file("elsewhere")));
  std::filesystem::current_path(oldCwd);
}

TEST(Screenshot, F11WritesIntoThePicturesFolderMakingItOnce) {
  testsupport::TempDir dir;
  platform::HeadlessPlatform platform({}, {});
  display::DisplayDevice display;
  ASSERT_EQ(display.create(&platform), 1);
  ScreenshotCounter shots;
  // Given without a trailing slash, the folder is still joined with a slash. It is created by the
  // first take.
  shots.setFolder(dir.file("home/Pictures"), true);
  EXPECT_EQ(shots.take(display), dir.file("home/Pictures/ts0000.tga"));
  EXPECT_EQ(std::filesystem::file_size(dir.file("home/Pictures/ts0000.tga")), kScreenshotSize);
  dir.write("home/Pictures/ts0001.tga", std::string("the player's own picture"));
  // The player's own file at ts0001 is skipped and left at its 24 bytes.
  EXPECT_EQ(shots.take(display), dir.file("home/Pictures/ts0002.tga"));
  EXPECT_EQ(dir.read("home/Pictures/ts0001.tga").size(), 24u);

  // A folder that cannot be made (a file is in the way) is reported, not written.
  dir.write("blocked", std::string("x"));
  ScreenshotCounter blocked;
  // A file named "blocked" stands where a directory must be made, so take returns "" and one
  // message goes to the error sink.
  blocked.setFolder(dir.file("blocked/Pictures/"), true);
  shown().clear();
  const common::ErrorSink old = common::setErrorSink(recordShown);
  EXPECT_EQ(blocked.take(display), "");
  common::setErrorSink(old);
  EXPECT_EQ(shown(), std::vector<std::string>{"not create screenshot file"});
}

TEST(Screenshot, AScreenshotThatCannotBeWrittenIsReported) {
  const auto oldCwd = std::filesystem::current_path();
  {
    // Leaving this block destroys the temporary directory while it is still the working directory.
    // Every later create in it fails.
    testsupport::TempDir dir;
    std::filesystem::current_path(dir.dir());
  }  // the working directory is gone: nothing can be created in it
  platform::HeadlessPlatform platform({}, {});
  display::DisplayDevice display;
  ASSERT_EQ(display.create(&platform), 1);
  shown().clear();
  const common::ErrorSink old = common::setErrorSink(recordShown);
  ScreenshotCounter shots;
  EXPECT_EQ(shots.take(display), "");
  common::setErrorSink(old);
  std::filesystem::current_path(oldCwd);
  EXPECT_EQ(shown(), std::vector<std::string>{"not create screenshot file"});
}

// The start-up check of the data, and what the program does when it fails.
TEST(StartUp, EveryArchiveIsCheckedAndAFaultStopsTheGameWithItsReason) {
  // The directory of the built binary, with its trailing slash, where the unpacked data archives
  // are expected. Its data must pass the check.
  const std::string built = std::string(KALIVERA_BINARY).substr(0, std::string(KALIVERA_BINARY).rfind('/') + 1);
  EXPECT_EQ(checkGameData(built).path, "") << checkGameData(built).what;
  testsupport::TempDir dir;
  // The eight archives are copied as named on disk, "res06.vol" in lower case.
  for (const char* name : {"BEGIN.VOL", "RES00.VOL", "RES01.VOL", "RES02.VOL", "RES03.VOL", "RES04.VOL", "RES05.VOL",
                           "res06.vol"})
    std::filesystem::copy_file(built + name, dir.file(name));
  struct Case {
    const char* file;
    std::function<void(const std::string&)> damage;
    const char* what;
  };
  const Case cases[] = {
      {"BEGIN.VOL", [](const std::string& p) { std::filesystem::remove(p); }, "is missing"},
      {"BEGIN.VOL", [](const std::string& p) { std::filesystem::resize_file(p, 0); },
       "0 bytes, shorter than the directory of a volume (220)"},
      {"RES03.VOL", [](const std::string& p) { std::filesystem::resize_file(p, 1000); }, "lies outside the volume"},
      {"RES05.VOL", [](const std::string& p) { std::filesystem::remove(p); std::filesystem::create_directory(p); },
       "is not a file"},
      {"res06.vol", [](const std::string& p) { std::filesystem::resize_file(p, 5000); }, "shorter than the interface file"},
  };
  for (const Case& c : cases) {
    const std::string path = dir.file(c.file);
    // Keeps a copy of the archive before it is damaged, so it can be restored after the case.
    std::filesystem::copy_file(built + c.file, dir.file("saved"));
    c.damage(path);
    const DataFault fault = checkGameData(dir.dir());
    EXPECT_EQ(fault.path, path) << c.file;
    EXPECT_NE(fault.what.find(c.what), std::string::npos) << c.file << ": " << fault.what;
    // The whole program: a message box naming the file, on the standard error in
    // the headless runner, and exit code 1.
    testing::internal::CaptureStderr();
    // The full program must exit with 1 and name the damaged file and the reason on the standard
    // error.
    EXPECT_EQ(runGame({"kalivera", "--headless", "--ticks", "5", "--data", dir.dir(), "--save-dir", dir.dir()}), 1)
        << c.file;
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("kalivera: the game data is not whole: " + path + " "), std::string::npos) << told;
    EXPECT_NE(told.find(c.what), std::string::npos) << told;
    // remove_all also clears the directory that the "is not a file" case put in the archive's
    // place, before the copy is renamed back.
    std::filesystem::remove_all(path);
    std::filesystem::rename(dir.file("saved"), path);
  }
  // With every archive restored, the copied data passes the check again.
  EXPECT_EQ(checkGameData(dir.dir()).path, "");
}

TEST(StartUp, AnInputScriptMustBeARegularFileOfAtMostSixteenMegabytes) {
  testsupport::TempDir dir;
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.file("folder"));
  dir.write("huge", std::string());
  // One byte over 16 MiB (16777216 bytes), made by resizing rather than writing.
  std::filesystem::resize_file(dir.file("huge"), (size_t(16) << 20) + 1);
  struct Case {
    const char* script;
    const char* reason;  // told on the standard error
  };
  const Case cases[] = {
      {"fifo", "not a regular file"},      {"folder", "not a regular file"},
      {"huge", "longer than 16777216 bytes"}, {"missing", "No such file"},
      {"/dev/zero", "not a regular file"},
  };
  for (const Case& c : cases) {
    // A script starting with '/' is used as it stands; the others are files in the temporary
    // directory.
    const std::string path = c.script[0] == '/' ? c.script : dir.file(c.script);
    testing::internal::CaptureStderr();
    // A script that cannot be read makes the program exit with 2 and tell the path and the reason.
    EXPECT_EQ(runGame({"kalivera", "--headless", "--input", path}), 2) << c.script;
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("kalivera: cannot read the input script " + path + ": " + c.reason), std::string::npos)
        << told;
  }
}
