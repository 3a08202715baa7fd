// --list-saves, run as the player runs it: the 25 slots of a save folder holding a
// save the game made, damaged and refused files, doctored descriptions and empty
// slots, listed without a window and without trusting any of them.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "scene/save_file.h"
#include "support/replay.h"
#include "support/script.h"
#include "support/temp_dir.h"

namespace {

// The program's output lines for a command run with the shell.
std::vector<std::string> outputOf(const std::string& command, int& exitCode) {
  std::vector<std::string> lines;
  std::FILE* p = ::popen(command.c_str(), "r");
  if (!p) return lines;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, p)) {
    std::string line = buffer;
    if (!line.empty() && line.back() == '\n') line.pop_back();
    lines.push_back(line);
  }
  const int status = ::pclose(p);
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return lines;
}

// A slot file whose record is `record` with another description (raw bytes,
// code page 1251), coded and checked as the game codes it.
std::vector<uint8_t> withDescription(std::vector<uint8_t> record, const std::string& description) {
  std::fill(record.begin(), record.begin() + scene::kDescriptionSize, uint8_t(0));
  std::copy(description.begin(), description.end(), record.begin());
  return scene::encodeSlotFile(record.data(), record.size());
}

void setTime(const std::string& path, time_t seconds) {
  const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

TEST(ListSaves, EverySlotIsListedAsWhatItHolds) {
  testsupport::TempDir dir;
  // Slot 1: a game saved in the market by the real program.
  testsupport::Script s;
  testsupport::saveGame(s, 20, "market");
  s.add(20 + testsupport::kSaveTicks + 10, "state");
  const auto saved = testsupport::runReplay(dir, s.text(), "--seed 3 --start-scene BEGIN.VOL/SZ03.SZN");
  ASSERT_EQ(saved.exitCode, 0);
  // The menu highlights the middle slot of its diamond first; the save moves to slot 1.
  const std::vector<uint8_t> good = dir.read("save13");
  std::filesystem::rename(dir.file("save13"), dir.file("save1"));
  std::vector<uint8_t> record(scene::kFullRecordSize);
  ASSERT_TRUE(scene::decodeSlotFile(good, record.data(), record.size()));

  std::vector<uint8_t> flipped = good;
  flipped[flipped.size() / 2] ^= 0x55;
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  dir.write("save2", flipped);
  dir.write("save3", longer);
  std::filesystem::create_directory(dir.file("save4"));
  dir.write("save5", withDescription(record, "A\x1b[2J\x07" "B"));
  dir.write("save6", withDescription(record, "\xD0\xFB\xED\xEE\xEA"));  // "Рынок" in code page 1251
  dir.write("save7", std::vector<uint8_t>{});
  dir.write("save25", std::vector<uint8_t>(2 * scene::kFullRecordSize + 17, 0x41));
  for (const char* name : {"save1", "save2", "save3", "save5", "save6", "save7"}) setTime(dir.file(name), 1700000000);

  int code = -1;
  const std::vector<std::string> lines =
      outputOf("cd '" + dir.dir() + "' && DISPLAY= WAYLAND_DISPLAY= TZ=UTC '" + KALIVERA_BINARY +
                   "' --list-saves --save-dir '" + dir.dir() + "' 2>&1",
               code);
  EXPECT_EQ(code, 0);
  ASSERT_EQ(lines.size(), 26u) << (lines.empty() ? "" : lines.front());
  EXPECT_EQ(lines[0], "Saved games in " + dir.dir() + ":");
  struct Expected {
    int slot;
    std::string line;
  };
  const Expected expected[] = {
      {1, "  1  market              2023-11-14 22:13"},
      {2, "  2  (damaged)           2023-11-14 22:13"},
      {3, "  3  (damaged)           2023-11-14 22:13"},
      {4, "  4  (refused: not a regular file)"},
      {5, "  5  A?[2J?B             2023-11-14 22:13"},
      {6, "  6  Рынок               2023-11-14 22:13"},
      {7, "  7  (damaged)           2023-11-14 22:13"},
      {8, "  8  (empty)"},
      {24, " 24  (empty)"},
      {25, " 25  (refused: longer than 17488 bytes)"},
  };
  for (const Expected& e : expected) EXPECT_EQ(lines[size_t(e.slot)], e.line);
  EXPECT_FALSE(std::filesystem::exists(dir.file("save8"))) << "the listing writes nothing";
}

}  // namespace
