// The files the player's machine hands the game: only regular files are read or
// written, new files are created without following links, and a read stops at
// its limit. Nothing here may block (a FIFO without a writer or reader).
#include "platform/file_access.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/temp_dir.h"

using platform::ReadResult;

namespace {

// Reads in binary mode so that the text compares byte for byte with what was written.
std::string text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each case pairs a path with a limit. "twelve bytes" is 12 bytes long, so a limit of 12 reads it
// but 11 gives kTooLarge, which shows the limit is inclusive.
TEST(FileAccess, OnlyRegularFilesWithinTheLimitAreRead) {
  testsupport::TempDir dir;
  dir.write("file", std::string("twelve bytes"));
  // A FIFO with no writer would block an ordinary open for reading, so it must be turned away as
  // kNotRegular without waiting.
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.file("folder"));
  // A link to a regular file is read through to the file behind it, as the "link" case expects.
  std::filesystem::create_symlink(dir.file("file"), dir.file("link"));
  struct Case {
    const char* name;
    size_t limit;
    ReadResult result;
    size_t size;
  };
  const Case cases[] = {
      {"file", 12, ReadResult::kOk, 12},       {"file", 11, ReadResult::kTooLarge, 0},
      {"link", 100, ReadResult::kOk, 12},      {"missing", 100, ReadResult::kMissing, 0},
      {"fifo", 100, ReadResult::kNotRegular, 0}, {"folder", 100, ReadResult::kNotRegular, 0},
  };
  for (const Case& c : cases) {
    // The vector starts as three 7s. The size checks then show that a failed read leaves it empty,
    // and that a successful read replaces its contents, giving 12 bytes rather than 15.
    std::vector<uint8_t> bytes(3, 7);
    EXPECT_EQ(platform::readRegularFile(dir.file(c.name), c.limit, bytes), c.result) << c.name;
    EXPECT_EQ(bytes.size(), c.size) << c.name;
  }
  std::vector<uint8_t> zeros;
  // /dev/zero is a character device with no end, so it is refused outright rather than read up to
  // the 1 MiB limit.
  EXPECT_EQ(platform::readRegularFile("/dev/zero", 1 << 20, zeros), ReadResult::kNotRegular);
  std::FILE* fifo = platform::openRegularForReading(dir.file("fifo"));
  EXPECT_EQ(fifo, nullptr);
  std::FILE* regular = platform::openRegularForReading(dir.file("file"));
  ASSERT_NE(regular, nullptr);
  std::fclose(regular);
}

TEST(FileAccess, NewFilesAreCreatedOnlyWhereNothingIsAndLinksAreNotFollowed) {
  testsupport::TempDir dir;
  dir.write("victim", std::string("keep me"));
  std::filesystem::create_symlink(dir.file("victim"), dir.file("link"));
  std::filesystem::create_symlink(dir.file("nowhere"), dir.file("dangling"));
  EXPECT_EQ(platform::createExclusively(dir.file("victim")), nullptr);
  EXPECT_EQ(platform::createExclusively(dir.file("link")), nullptr);
  EXPECT_EQ(platform::createExclusively(dir.file("dangling")), nullptr);
  EXPECT_FALSE(std::filesystem::exists(dir.file("nowhere")));
  EXPECT_EQ(text(dir.file("victim")), "keep me");

  std::FILE* f = platform::createExclusively(dir.file("fresh"));
  ASSERT_NE(f, nullptr);
  std::fputs("new", f);
  std::fclose(f);
  // replaceFile puts "fresh" in place of the name "link" itself. Afterwards that name is a regular
  // file holding "new", while the file the link pointed to keeps its text.
  ASSERT_TRUE(platform::replaceFile(dir.file("fresh"), dir.file("link")));  // the link is replaced, not followed
  EXPECT_EQ(text(dir.file("link")), "new");
  EXPECT_FALSE(std::filesystem::is_symlink(dir.file("link")));
  EXPECT_EQ(text(dir.file("victim")), "keep me");
  // removeName deletes the dangling link itself. Calling it again on a name that is already gone
  // still returns true.
  EXPECT_TRUE(platform::removeName(dir.file("dangling")));
  EXPECT_FALSE(platform::pathExists(dir.file("dangling")));
  EXPECT_TRUE(platform::removeName(dir.file("dangling")));  // already gone
}

TEST(FileAccess, WritingOverwritesRegularFilesAndRefusesEverythingElse) {
  testsupport::TempDir dir;
  dir.write("old", std::string("a longer old text"));
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.file("folder"));
  // Writing "short" over the longer text leaves only "short", so opening for writing truncates the
  // file.
  std::FILE* f = platform::openRegularForWriting(dir.file("old"));
  ASSERT_NE(f, nullptr);
  std::fputs("short", f);
  std::fclose(f);
  EXPECT_EQ(text(dir.file("old")), "short");
  EXPECT_EQ(platform::openRegularForWriting(dir.file("fifo")), nullptr);
  EXPECT_EQ(platform::openRegularForWriting(dir.file("folder")), nullptr);
  // After a refused open, lastFileError holds a message.
  EXPECT_FALSE(platform::lastFileError().empty());
}

}  // namespace
