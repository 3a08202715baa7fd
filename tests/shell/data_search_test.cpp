/*
 * Checks how the program finds its data folder. dataFolders turns the command used to start the
 * program, the running program's file and the installed folder into an ordered list of folders to
 * try. firstFolderWithData then picks the first folder in that list that holds begin.vol as a
 * file, and falls back to the first folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/program_file.h"
#include "shell/data_search.h"
#include "support/temp_dir.h"

using namespace shell;

TEST(DataSearch, LooksBesideTheProgramThenInShareThenInTheInstalledFolder) {
  struct Case {
    const char* command;
    const char* programFile;
    const char* installed;
    std::vector<std::string> folders;
  };
  // A command with a slash gives its own folder; otherwise the program file's folder is used. Next
  // comes that folder's ../share/kalivera/, then the installed folder with a slash added, unless
  // it is already first. With nothing known, the list is just "", the current directory.
  const Case cases[] = {
      // Started by a path: its folder, whatever the running file says.
      {"build/kalivera", "/work/build/kalivera", "/usr/share/kalivera/",
       {"build/", "build/../share/kalivera/", "/usr/share/kalivera/"}},
      // Started from PATH: the folder of the running program's file.
      {"kalivera", "/usr/games/kalivera", "/usr/share/kalivera",
       {"/usr/games/", "/usr/games/../share/kalivera/", "/usr/share/kalivera/"}},
      // The installed folder is not looked in twice.
      {"/usr/share/kalivera/kalivera", "", "/usr/share/kalivera",
       {"/usr/share/kalivera/", "/usr/share/kalivera/../share/kalivera/"}},
      // A build that knows no installed folder.
      {"./kalivera", "", "", {"./", "./../share/kalivera/"}},
      // Nothing known of the program's place: the current directory only.
      {"kalivera", "", "", {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(dataFolders(c.command, c.programFile, c.installed), c.folders) << c.command;
}

TEST(DataSearch, TakesTheFirstFolderThatHoldsTheData) {
  testsupport::TempDir root;
  std::filesystem::create_directories(root.file("usr/games"));
  std::filesystem::create_directories(root.file("usr/share/kalivera"));
  const std::string games = root.dir() + "usr/games/", share = games + "../share/kalivera/";
  const std::vector<std::string> folders{games, share, "/nonexistent/kalivera/"};

  EXPECT_EQ(firstFolderWithData(folders), games) << "no data anywhere: the program's folder, for the message";
  root.write("usr/share/kalivera/BEGIN.VOL", std::vector<uint8_t>{1});
  EXPECT_EQ(firstFolderWithData(folders), share) << "an installed tree";
  // Only a regular file counts, in either letter case, so a directory named begin.vol is passed
  // over.
  std::filesystem::create_directories(root.file("usr/games/begin.vol"));
  EXPECT_EQ(firstFolderWithData(folders), share) << "a folder named begin.vol is no data";
  std::filesystem::remove(root.file("usr/games/begin.vol"));
  root.write("usr/games/begin.vol", std::vector<uint8_t>{1});
  EXPECT_EQ(firstFolderWithData(folders), games) << "data beside the program wins";
  EXPECT_EQ(firstFolderWithData({}), "");
}

TEST(DataSearch, KnowsWhereTheRunningProgramIs) {
  const std::string self = platform::runningProgramPath();
  ASSERT_FALSE(self.empty());
  // On Linux /proc/self/exe names the running program, so equivalent checks that both paths name
  // the same file.
  EXPECT_TRUE(std::filesystem::equivalent(self, "/proc/self/exe")) << self;
}
