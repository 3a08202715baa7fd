// Faults an attack on the built game found, played again through the real
// program: the title's items given once, the wedding's hidden hero held in his
// pen, a refused item told on the standard error of the headless runner, a
// screenshot that cannot be written reported, and links, FIFOs and directories
// in the save folder left harmless.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "common/le.h"
#include "support/archive_edit.h"
#include "support/game_fixture.h"
#include "support/replay.h"
#include "support/runner_lines.h"
#include "support/script.h"

using testsupport::RunnerLines;
using testsupport::runReplay;

namespace {

bool contains(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

TEST(AttackMends, StartingInTheTitleGivesTheStartingItemsOnce) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "2 state\n", "--start-scene BEGIN.VOL/MAIN.SZN");
  ASSERT_EQ(r.exitCode, 0);
  const RunnerLines out(r.lines);
  ASSERT_NE(out.state(2), nullptr);
  EXPECT_EQ((*out.state(2))["quickItem"], 3);
  EXPECT_EQ((*out.state(2))["inventory"], nlohmann::json::parse("[1,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]"));
}

// Ned stands hidden behind the arches at (0, 0); whatever the walking keys ask,
// he stays in his pen there.
TEST(AttackMends, TheWeddingsHiddenHeroCannotWalkAway) {
  testsupport::TempDir dir;
  std::string script;
  const char* keys[] = {"Left", "Up", "Right", "Down", "KP7", "KP3"};
  int tick = 2;
  for (const char* key : keys)
    for (int i = 0; i < 40; ++i, tick += 5) script += std::to_string(tick) + " key " + key + "\n";
  script += std::to_string(tick + 20) + " state\n";
  const auto r = runReplay(dir, script, "--start-scene RES05.VOL/SZ32.SZN");
  ASSERT_EQ(r.exitCode, 0);
  const RunnerLines out(r.lines);
  ASSERT_NE(out.state(tick + 20), nullptr);
  const nlohmann::json& hero = (*out.state(tick + 20))["hero"];
  EXPECT_LE(std::abs(hero["x"].get<int>()), 4) << hero;
  EXPECT_LE(std::abs(hero["y"].get<int>()), 4) << hero;
}

// An item of the market refused as its scene loads: the box in the game, and a
// line naming the archive, the scene file, the item and the fault on standard
// error; the run goes on to its end.
TEST(AttackMends, TheHeadlessRunnerTellsWhichItemWasRefused) {
  testsupport::TempDir dir, data;
  for (const char* name : testsupport::kDataFiles)
    std::filesystem::copy_file(testsupport::builtData() + name, data.file(name));
  std::ifstream in(data.file("BEGIN.VOL"), std::ios::binary);
  testsupport::Bytes volume(std::istreambuf_iterator<char>(in), {});
  testsupport::ItemPlace place;
  ASSERT_TRUE(testsupport::findItem(volume, "SZ03.SZN", "P03-F0-1.VGA", &place));
  ASSERT_TRUE(volume[place.itemAt] >= 1 && volume[place.itemAt] <= 3) << "the market's square is stored packed";
  common::writeLe32(volume.data() + place.itemAt + 1, 1);  // its unpacked size
  std::ofstream(data.file("BEGIN.VOL"), std::ios::binary)
      .write(reinterpret_cast<const char*>(volume.data()), std::streamsize(volume.size()));
  const auto r = runReplay(dir, "30 state\n", "--data " + data.dir() + " --start-scene BEGIN.VOL/SZ03.SZN");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(contains(r.lines, "kalivera: BEGIN.VOL / SZ03.SZN: P03-F0-1.VGA: 1 bytes, not 76800")) << r.lines[0];
  const RunnerLines out(r.lines);
  ASSERT_NE(out.state(30), nullptr);
  EXPECT_EQ((*out.state(30))["text"], nlohmann::json::parse(R"(["ERROR","-----","Bad item P03-F0-1.VGA","-----"])"));
}

TEST(AttackMends, AScreenshotThatCannotBeWrittenIsToldAndTheRunGoesOn) {
  testsupport::TempDir dir;
  std::filesystem::create_directory(dir.file("ts0000.tga"));  // F11 takes the next free name
  std::filesystem::create_directory(dir.file("shots"));
  const auto r = runReplay(dir, "2 key F11\n3 shot shots\n4 shot nowhere/x.tga\n5 state\n", "--start-scene BEGIN.VOL/SZ03.SZN");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.file("ts0001.tga")));
  EXPECT_TRUE(contains(r.lines, "kalivera: cannot write the screenshot shots: "));
  EXPECT_TRUE(contains(r.lines, "kalivera: cannot write the screenshot nowhere/x.tga"));
  EXPECT_NE(RunnerLines(r.lines).state(5), nullptr);
}

// The save folder holds links named like every slot's new file (to someone's
// file), a FIFO as slot 2 and a directory as slot 3. The game starts (it reads
// every slot's description), saves into the slot its menu offers and restores
// it: that slot's link is replaced, not followed, and nothing waits on the FIFO. Should the game ever
// block on it, a guard opens the FIFO's other end after a minute so that the run
// ends, and the test fails.
TEST(AttackMends, LinksFifosAndDirectoriesInTheSaveFolderAreHarmless) {
  testsupport::TempDir dir;
  dir.write("victim.txt", std::string("not a save"));
  for (int slot = 1; slot <= 25; ++slot)
    std::filesystem::create_symlink(dir.file("victim.txt"), dir.file("save" + std::to_string(slot) + ".new"));
  ASSERT_EQ(::mkfifo(dir.file("save2").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.file("save3"));
  std::atomic<bool> done{false}, unblocked{false};
  std::thread guard([&] {
    for (int i = 0; i < 600 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (done) return;
    const int fd = ::open(dir.file("save2").c_str(), O_WRONLY | O_NONBLOCK);  // succeeds only if a reader waits
    if (fd >= 0) {
      unblocked = true;
      ::close(fd);
    }
  });
  testsupport::Script script;
  script.add(2, "state");
  testsupport::saveGame(script, 5, "kept");
  script.add(5 + testsupport::kSaveTicks + 5, "state");
  testsupport::restoreGame(script, 40);
  script.add(40 + testsupport::kRestoreTicks + 5, "state");
  const auto r = runReplay(dir, script.text(), "--start-scene BEGIN.VOL/SZ03.SZN");
  done = true;
  guard.join();
  EXPECT_FALSE(unblocked) << "the game waited on the FIFO in the save folder";
  EXPECT_EQ(r.exitCode, 0);
  const RunnerLines out(r.lines);
  EXPECT_NE(out.state(2), nullptr);
  EXPECT_NE(out.state(40 + testsupport::kRestoreTicks + 5), nullptr);
  EXPECT_FALSE(contains(r.lines, "ERROR")) << r.lines.front();
  std::ifstream victim(dir.file("victim.txt"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "not a save");
  std::vector<int> saved;  // slots now holding a regular file, whose link is gone
  for (int slot = 1; slot <= 25; ++slot) {
    const std::string name = dir.file("save" + std::to_string(slot));
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(name))) continue;
    saved.push_back(slot);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(name + ".new"))) << slot;
  }
  EXPECT_EQ(saved.size(), 1u) << "the game saved into one slot";
  EXPECT_TRUE(std::filesystem::is_fifo(dir.file("save2")));
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("save3")));
}

}  // namespace
