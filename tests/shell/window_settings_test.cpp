// The window's scale and fullscreen state in the settings file: what the command
// line chose is kept, what is kept opens the next window, the command line wins,
// a broken or out-of-range value is the default.
#include "shell/window_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

using namespace shell;

namespace {

Options optionsOf(const std::vector<std::string>& args) {
  Options o;
  std::string error;
  EXPECT_TRUE(parseOptions(args, o, error)) << error;
  return o;
}

TEST(WindowSettings, WhatTheCommandLineChoseOpensTheNextWindow) {
  testsupport::TempDir dir;
  const std::string path = dir.file("config/kalivera/settings");
  // Another key of the file (the language) and a line this game does not know.
  ASSERT_TRUE(saveSettings(path, Settings::parse("language=ru\nvolume=7\n")));

  Settings settings = loadSettings(path);
  EXPECT_TRUE(keepWindowOptions(optionsOf({"--scale", "3", "--fullscreen"}), settings));
  ASSERT_TRUE(saveSettings(path, settings));
  EXPECT_FALSE(keepWindowOptions(optionsOf({"--scale", "3"}), settings)) << "nothing new to keep";

  const Settings read = loadSettings(path);
  EXPECT_EQ(read.get("language"), "ru");
  EXPECT_EQ(read.get("volume"), "7");
  const WindowChoice next = startingWindow(optionsOf({}), read);
  EXPECT_EQ(next.scale, 3);
  EXPECT_TRUE(next.fullscreen);

  // Alt+Enter back to the window: kept beside the rest.
  ASSERT_TRUE(rememberFullscreen(path, false));
  const Settings after = loadSettings(path);
  EXPECT_FALSE(startingWindow(optionsOf({}), after).fullscreen);
  EXPECT_EQ(startingWindow(optionsOf({}), after).scale, 3);
  EXPECT_EQ(after.get("language"), "ru");
  EXPECT_EQ(after.text(), "fullscreen=0\nlanguage=ru\nscale=3\nvolume=7\n");
}

TEST(WindowSettings, ABrokenOrOutOfRangeValueIsTheDefault) {
  struct Case {
    const char* text;
    int scale;
    bool fullscreen;
  };
  const Case cases[] = {
      {"scale=1\nfullscreen=1\n", 1, true},
      {"scale=8\nfullscreen=0\n", 8, false},
      {"", 0, false},
      {"scale=0\n", 0, false},
      {"scale=9\n", 0, false},
      {"scale=-2\n", 0, false},
      {"scale=03\n", 0, false},
      {"scale=2x\n", 0, false},
      {"scale=99999999999999999999\n", 0, false},
      {"scale=\n", 0, false},
      {"fullscreen=yes\n", 0, false},
      {"fullscreen=2\n", 0, false},
      {"fullscreen=10\n", 0, false},
      {"scale=4\nscale=junk\n", 0, false},  // the later line wins, and is broken
      {"scale = 5 \r\n fullscreen = 1\r\n", 5, true},
  };
  for (const Case& c : cases) {
    const WindowChoice w = startingWindow(optionsOf({}), Settings::parse(c.text));
    EXPECT_EQ(w.scale, c.scale) << c.text;
    EXPECT_EQ(w.fullscreen, c.fullscreen) << c.text;
  }
}

TEST(WindowSettings, TheCommandLineWins) {
  struct Case {
    std::vector<std::string> args;
    const char* text;
    int scale;
    bool fullscreen;
  };
  const Case cases[] = {
      {{"--scale", "2"}, "scale=5\nfullscreen=1\n", 2, true},
      {{"--window"}, "scale=5\nfullscreen=1\n", 5, false},
      {{"--fullscreen"}, "fullscreen=0\n", 0, true},
      {{"--fullscreen", "--window"}, "", 0, false},  // the last one given
      {{"--scale", "1", "--fullscreen"}, "scale=junk\nfullscreen=junk\n", 1, true},
  };
  for (const Case& c : cases) {
    const WindowChoice w = startingWindow(optionsOf(c.args), Settings::parse(c.text));
    EXPECT_EQ(w.scale, c.scale) << c.text;
    EXPECT_EQ(w.fullscreen, c.fullscreen) << c.text;
  }
}

}  // namespace
