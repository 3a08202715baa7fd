// The system's answers about the player's folders: which folders may be written,
// folders made for this user only, small text files read only when regular, and
// the time of a file read.
#include "platform/folders.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_access.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Keeps the permission and special bits (07777). It returns 0 when stat fails, so a missing path
// never matches an expected mode.
unsigned modeOf(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
}

// Only an existing directory, or a link to one, counts as writable. A regular file, a missing path
// and a missing path with deeper parts all count as not writable.
TEST(SystemFolders, OnlyAnExistingDirectoryIsWritable) {
  testsupport::TempDir dir;
  dir.write("file", "x");
  fs::create_directory_symlink(dir.dir(), dir.file("link"));
  const platform::SystemFolders system;
  struct Case {
    std::string path;
    bool writable;
  };
  const Case cases[] = {
      {dir.dir(), true},       {dir.file("link"), true},         {dir.file("file"), false},
      {dir.file("no"), false}, {dir.file("no/deeper/"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(system.writable(c.path), c.writable) << c.path;

  // "" is the current directory.
  const fs::path old = fs::current_path();
  // The working directory belongs to the whole process, so it is put back right after the check.
  fs::current_path(dir.dir());
  EXPECT_TRUE(system.writable(""));
  fs::current_path(old);
}

TEST(SystemFolders, MissingFoldersAreMadeForThisUserOnly) {
  testsupport::TempDir dir;
  // A fixed umask makes the 0700 and 0755 checks independent of the environment the test runs in.
  // The old mask is restored at the end.
  const mode_t oldMask = ::umask(022);
  const std::string deep = dir.file("share/kalivera/");
  // Every missing level is created with the given mode, and a trailing slash is accepted.
  EXPECT_TRUE(platform::makeDirectories(deep, 0700));
  EXPECT_EQ(modeOf(dir.file("share")), 0700u);
  EXPECT_EQ(modeOf(dir.file("share/kalivera")), 0700u);
  // An existing folder counts as success, and its mode is not changed to the new one.
  EXPECT_TRUE(platform::makeDirectories(deep, 0755)) << "an existing folder is fine";
  EXPECT_EQ(modeOf(dir.file("share/kalivera")), 0700u) << "and keeps its mode";

  ::chmod(dir.dir().c_str(), 0751);
  EXPECT_TRUE(platform::makeDirectories(dir.file("pictures"), 0755));
  EXPECT_EQ(modeOf(dir.file("pictures")), 0755u);
  EXPECT_EQ(modeOf(dir.dir()), 0751u) << "a folder above that existed is left alone";

  dir.write("file", "x");
  // A regular file at the path or on the way to it, and an empty path, all make the call fail.
  EXPECT_FALSE(platform::makeDirectories(dir.file("file"), 0700));
  EXPECT_FALSE(platform::makeDirectories(dir.file("file/below"), 0700));
  EXPECT_FALSE(platform::makeDirectories("", 0700));
  ::umask(oldMask);
}

TEST(SystemFolders, TextFilesAreReadOnlyWhenRegular) {
  testsupport::TempDir dir;
  dir.write("user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n");
  fs::create_directory(dir.file("a-dir"));
  // One byte over 64 KiB is refused, so small text files only are read.
  dir.write("big", std::string(64 * 1024 + 1, 'x'));
  const platform::SystemFolders system;
  EXPECT_EQ(system.readText(dir.file("user-dirs.dirs")), "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n");
  EXPECT_EQ(system.readText(dir.file("missing")), std::nullopt);
  EXPECT_EQ(system.readText(dir.file("a-dir")), std::nullopt);
  EXPECT_EQ(system.readText(dir.file("big")), std::nullopt);
}

// utimensat sets both the access and the modification time to the same second. The optional
// out-pointer then receives that modification time in seconds.
TEST(FileAccess, AReadFileTellsItsTime) {
  testsupport::TempDir dir;
  dir.write("save1", "abc");
  const struct timespec times[2] = {{1700000000, 0}, {1700000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, dir.file("save1").c_str(), times, 0), 0);
  std::vector<uint8_t> bytes;
  int64_t modified = 0;
  EXPECT_EQ(platform::readRegularFile(dir.file("save1"), 10, bytes, &modified), platform::ReadResult::kOk);
  EXPECT_EQ(modified, 1700000000);
  EXPECT_EQ(bytes.size(), 3u);
}

}  // namespace
