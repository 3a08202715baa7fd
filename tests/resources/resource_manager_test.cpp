// Volume archives on disk: opening a scene file, loading items, and the faults of
// truncated or hostile directories.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "common/instance.h"
#include "common/le.h"
#include "resource_test_support.h"
#include "resources/directory.h"
#include "resources/item_block.h"
#include "resources/resource_manager.h"
#include "resources/volume_writer.h"

namespace {
using restest::Bytes;
using resources::Packing;
using resources::ResourceManager;
using resources::VolumeWriter;

// A stored item whose first byte is 0. The loads below check that this byte is returned as data,
// not dropped.
const Bytes kZeroFirst = {0, 9, 8, 7, 6};
// 320*40 = 12800 picture-like bytes, packed with method 2 in MAIN.SZN.
const Bytes kPicture = restest::pictureLike(320 * 40, 1);
// 20000 text-like bytes, packed with method 1 in MAIN.SZN. Only the first 100 bytes are stored
// again as SZ01.SZN's ZERO.VGA.
const Bytes kText = restest::textLike(20000, 2);

// MAIN.SZN: three items in all three forms; SZ01.SZN: one item; THIRTEEN.CHAR: 13 characters.
Bytes sampleVolume() {
  VolumeWriter w;
  EXPECT_TRUE(w.addSceneFile("MAIN.SZN"));
  EXPECT_TRUE(w.addItem("ZERO.VGA", kZeroFirst.data(), kZeroFirst.size(), Packing::kStored));
  EXPECT_TRUE(w.addItem("F0.VGA", kPicture.data(), kPicture.size(), Packing::kLzss));
  EXPECT_TRUE(w.addItem("TEXT.VGA", kText.data(), kText.size(), Packing::kHuffman));
  // This name is 13 characters long and only stores the first 2 bytes of kZeroFirst.
  EXPECT_TRUE(w.addItem("ABCDEFGHI.VGA", kZeroFirst.data(), 2, Packing::kStored));
  EXPECT_TRUE(w.addSceneFile("SZ01.SZN"));
  // Shares its name with MAIN.SZN's first item, so lookups can be shown to stay within the open
  // scene file.
  EXPECT_TRUE(w.addItem("ZERO.VGA", kText.data(), 100, Packing::kStored));
  // A 13-character scene file with no items, used to test the longest name that matches.
  EXPECT_TRUE(w.addSceneFile("THIRTEEN.CHAR"));
  Bytes volume;
  EXPECT_TRUE(w.build(&volume)) << w.error();
  return volume;
}

class ResourceManagerTest : public ::testing::Test {
 protected:
  // Each test gets a new temporary directory, which is removed afterwards. log_ collects the
  // errors reported while the test runs.
  void SetUp() override { dir_ = restest::makeTempDirectory(); }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void write(const char* name, const Bytes& bytes) { ASSERT_TRUE(restest::writeFile(dir_ + name, bytes)); }
  // A failed load returns {0xDE, 0xAD}, which no expected item equals. Otherwise the block's bytes
  // are copied out and the block is freed.
  Bytes load(ResourceManager& m, const char* name) {
    uint8_t* block = m.loadItem(name);
    if (!block) return {0xDE, 0xAD};
    Bytes out(block, block + resources::itemSize(block));
    resources::freeItem(block);
    return out;
  }
  std::string dir_;
  restest::ErrorLog log_;
};

TEST_F(ResourceManagerTest, LoadsItemsInEveryForm) {
  write("RES00.VOL", sampleVolume());
  ResourceManager m(dir_);
  // fileVolume returns 1 when the scene file is opened and 0 when it is not, as the cases below
  // show.
  ASSERT_EQ(m.fileVolume("RES00.VOL", "MAIN.SZN"), 1);
  EXPECT_EQ(load(m, "ZERO.VGA"), kZeroFirst) << "a stored item whose first byte is 0, that byte included";
  EXPECT_EQ(load(m, "F0.VGA"), kPicture);
  EXPECT_EQ(load(m, "TEXT.VGA"), kText);
  // Loading F0.VGA again after TEXT.VGA must give the same bytes, so nothing left in the shared
  // window may change the result.
  EXPECT_EQ(load(m, "F0.VGA"), kPicture) << "again, after another item used the window";
  EXPECT_TRUE(log_.take().empty());
  // Closes the scene file before the next one in the same volume is opened.
  m.close();
  ASSERT_EQ(m.fileVolume("RES00.VOL", "SZ01.SZN"), 1);
  EXPECT_EQ(load(m, "ZERO.VGA"), Bytes(kText.begin(), kText.begin() + 100)) << "this scene file's item of that name";
}

struct NameCase {
  const char* volume;
  const char* sceneFile;
  int result;
  const char* error;  // or null
};

TEST_F(ResourceManagerTest, FindsVolumesAndSceneFiles) {
  // Only the lower-case file exists. Volume names are matched whatever their case, but scene file
  // names must match exactly. 13 characters match, 14 do not, and an empty name never finds a free
  // entry. A missing volume reports "fileVolume".
  write("res00.vol", sampleVolume());  // the file's name in lower case
  const NameCase cases[] = {
      {"RES00.VOL", "MAIN.SZN", 1, nullptr},  // the volume is found whatever its case
      {"res00.vol", "SZ01.SZN", 1, nullptr},
      {"RES00.VOL", "main.szn", 0, "Not found file Szena"},  // scene files with case
      {"RES00.VOL", "THIRTEEN.CHAR", 1, nullptr},          // 13 characters match
      {"RES00.VOL", "THIRTEEN.CHARS", 0, "Not found file Szena"},
      {"RES00.VOL", "", 0, "Not found file Szena"},  // free entries are never found
      {"RES01.VOL", "MAIN.SZN", 0, "fileVolume"},
  };
  ResourceManager m(dir_);
  for (const NameCase& c : cases) {
    SCOPED_TRACE(std::string(c.volume) + " " + c.sceneFile);
    EXPECT_EQ(m.fileVolume(c.volume, c.sceneFile), c.result);
    const std::vector<std::string> errors = log_.take();
    if (c.error) EXPECT_EQ(errors, std::vector<std::string>{c.error});
    else EXPECT_TRUE(errors.empty());
    // Closing after each case, including failed ones, leaves the manager ready for the next open.
    m.close();  // also after a failure: ready for the next one
  }
}

TEST_F(ResourceManagerTest, ItemNames) {
  write("RES00.VOL", sampleVolume());
  ResourceManager m(dir_);
  ASSERT_EQ(m.fileVolume("RES00.VOL", "MAIN.SZN"), 1);
  EXPECT_EQ(load(m, "ABCDEFGHI.VGA"), Bytes(kZeroFirst.begin(), kZeroFirst.begin() + 2));  // 13 characters
  // Names that differ only in case, are one character too long, are absent, or are empty. Each
  // logs exactly one not-found error.
  const char* missing[] = {"zero.vga", "ABCDEFGHI.VGAX", "NONE.VGA", ""};
  for (const char* name : missing) {
    SCOPED_TRACE(name);
    EXPECT_EQ(m.loadItem(name), nullptr);
    EXPECT_EQ(log_.take(), std::vector<std::string>{"In Szena not found sprite"});
  }
  m.close();
  EXPECT_EQ(m.loadItem("ZERO.VGA"), nullptr) << "nothing is open after close";
  EXPECT_EQ(log_.take(), std::vector<std::string>{"In Szena not found sprite"});
}

// Renames entry `index` of the directory at `directoryAt` to `name`.
void rename(Bytes& volume, size_t directoryAt, int index, const char* name) {
  // Entries lie kEntrySize apart from directoryAt. The whole name field is zeroed first, so any
  // shorter name stays zero-terminated. The name is copied without its terminator and must be
  // shorter than kNameBytes to stay terminated.
  uint8_t* entry = volume.data() + directoryAt + index * resources::kEntrySize;
  std::memset(entry, 0, resources::kNameBytes);
  std::memcpy(entry, name, std::strlen(name));
}

TEST_F(ResourceManagerTest, DuplicateNamesTakeTheLowerEntry) {
  Bytes volume = sampleVolume();
  // Directory 0 is the volume's. Its entry 1 is SZ01.SZN.
  rename(volume, 0, 1, "MAIN.SZN");  // SZ01.SZN becomes a second MAIN.SZN
  // Entry 0's 32-bit offset field is at byte 14, and gives where MAIN.SZN, and so its item
  // directory, begins.
  const size_t mainAt = common::readLe32(volume.data() + 14);
  // Entry 1 of MAIN.SZN is F0.VGA, so ZERO.VGA now names both entries 0 and 1.
  rename(volume, mainAt, 1, "ZERO.VGA");  // F0.VGA becomes a second ZERO.VGA
  write("RES00.VOL", volume);
  ResourceManager m(dir_);
  ASSERT_EQ(m.fileVolume("RES00.VOL", "MAIN.SZN"), 1);
  EXPECT_EQ(load(m, "ZERO.VGA"), kZeroFirst);
  // TEXT.VGA exists only in the original MAIN.SZN, so finding it shows the lower entry was opened.
  EXPECT_EQ(load(m, "TEXT.VGA"), kText) << "it is the first MAIN.SZN";
}

struct DamageCase {
  const char* name;
  void (*damage)(Bytes& volume);
  const char* sceneError;  // fileVolume's report, or null when it opens
  const char* itemError;   // loading TEXT.VGA then, or null when it loads
};

// The offset of MAIN.SZN taken from the volume directory. The cases add 2 * 22 to reach TEXT.VGA's
// entry, whose offset is at +14 and size at +18.
size_t mainAt(const Bytes& v) { return common::readLe32(v.data() + 14); }
void setLe32(Bytes& v, size_t at, uint32_t value) { common::writeLe32(v.data() + at, value); }

TEST_F(ResourceManagerTest, DamagedArchivesAreRefused) {
  const DamageCase cases[] = {
      {"scene file past the end of the volume", [](Bytes& v) { setLe32(v, 18, uint32_t(v.size())); },
       "Not found file Szena", nullptr},
      {"scene file offset past the end", [](Bytes& v) { setLe32(v, 14, 0xFFFFFFF0u); }, "Not found file Szena",
       nullptr},
      {"volume cut inside its directory", [](Bytes& v) { v.resize(100); }, "Not found file Szena", nullptr},
      {"empty volume file", [](Bytes& v) { v.clear(); }, "Not found file Szena", nullptr},
      {"item past the end of its scene file",
       [](Bytes& v) { setLe32(v, mainAt(v) + 2 * 22 + 18, 0x00FFFFFFu); }, nullptr, "In Szena not found sprite"},
      {"item offset overflowing 32 bits",
       [](Bytes& v) { setLe32(v, mainAt(v) + 2 * 22 + 14, 0xFFFFFFFFu); }, nullptr, "In Szena not found sprite"},
      {"volume cut inside an item (and so inside its scene file)",
       [](Bytes& v) { v.resize(mainAt(v) + common::readLe32(v.data() + mainAt(v) + 2 * 22 + 14) + 100); },
       "Not found file Szena", nullptr},
      {"item name without its zero byte", [](Bytes& v) { std::memset(v.data() + mainAt(v) + 2 * 22, 'T', 14); },
       nullptr, "In Szena not found sprite"},
      {"declared size above 16 MiB", [](Bytes& v) {
         // The item's data starts at the scene file's start plus its offset: byte 0 is the method,
         // and the 32-bit size follows at +1.
         const size_t at = mainAt(v) + common::readLe32(v.data() + mainAt(v) + 2 * 22 + 14);
         // 0x01000001 is 16 MiB plus one byte, just over the limit the case name gives.
         setLe32(v, at + 1, 0x01000001u);
       }, nullptr, "item too large"},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes volume = sampleVolume();
    c.damage(volume);
    write("RES00.VOL", volume);
    ResourceManager m(dir_);
    const int opened = m.fileVolume("RES00.VOL", "MAIN.SZN");
    std::vector<std::string> errors = log_.take();
    if (c.sceneError) {
      EXPECT_EQ(opened, 0);
      EXPECT_EQ(errors, std::vector<std::string>{c.sceneError});
      // When the open is refused, no item is loaded for that case.
      continue;
    }
    ASSERT_EQ(opened, 1);
    uint8_t* block = m.loadItem("TEXT.VGA");
    errors = log_.take();
    if (c.itemError) {
      EXPECT_EQ(block, nullptr);
      EXPECT_EQ(errors, std::vector<std::string>{c.itemError});
    }
    resources::freeItem(block);
  }
}

// A short scene file: the directory is read as far as the scene file goes.
TEST_F(ResourceManagerTest, SceneFileShorterThanItsDirectory) {
  // The volume directory is followed by a 30-byte MAIN.SZN. Its first item entry, "A", has offset
  // 0 and size 8.
  Bytes volume(resources::kVolumeDirectorySize + 30, 0);
  resources::writeDirectoryEntry(volume.data(), "MAIN.SZN", resources::kVolumeDirectorySize, 30);
  resources::writeDirectoryEntry(volume.data() + resources::kVolumeDirectorySize, "A", 0, 8);
  write("RES00.VOL", volume);
  ResourceManager m(dir_);
  ASSERT_EQ(m.fileVolume("RES00.VOL", "MAIN.SZN"), 1);
  EXPECT_EQ(m.itemEntry(0).size, 8u);
  // The second entry would run past the 30 bytes of the scene file, so it reads as free instead of
  // taking the bytes that follow.
  EXPECT_TRUE(m.itemEntry(1).isFree()) << "the bytes after the scene file are not read as its directory";
  // Offset 0 points at the entry itself. Its first byte 'A' is not a method number, so the 8 bytes
  // are returned as they are: 'A' and seven zeros.
  EXPECT_EQ(load(m, "A"), Bytes({'A', 0, 0, 0, 0, 0, 0, 0}));  // the entry itself, as stored bytes
}

TEST_F(ResourceManagerTest, ServicesReachTheCurrentManager) {
  write("RES00.VOL", sampleVolume());
  // With no manager, the free function finds no current instance and logs the same error as an
  // item that does not exist.
  EXPECT_EQ(resources::loadItem("ZERO.VGA"), nullptr);
  EXPECT_EQ(log_.take(), std::vector<std::string>{"In Szena not found sprite"});
  {
    ResourceManager m(dir_);
    // Constructing a manager makes it the current instance, and destroying it at the end of the
    // block clears that again.
    EXPECT_EQ(common::Instance<ResourceManager>::get(), &m);
    ASSERT_EQ(m.fileVolume("RES00.VOL", "MAIN.SZN"), 1);
    uint8_t* block = resources::loadItem("ZERO.VGA");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(resources::itemSize(block), kZeroFirst.size());
    resources::freeItem(block);
  }
  EXPECT_EQ(common::Instance<ResourceManager>::get(), nullptr);
}

TEST(VolumeWriter, Limits) {
  VolumeWriter w;
  // Items belong to a scene file, so none can be added before the first one.
  EXPECT_FALSE(w.addItem("A", nullptr, 0)) << "an item before any scene file";
  // 14 characters is one past the 13 allowed, and empty names are refused too.
  EXPECT_FALSE(w.addSceneFile("FOURTEEN.CHARS"));
  EXPECT_FALSE(w.addSceneFile(""));
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(w.addSceneFile("S" + std::to_string(i)));
  EXPECT_FALSE(w.addSceneFile("S10"));
  EXPECT_NE(w.error().find("at most 10"), std::string::npos) << w.error();
  // All 100 items go into S9, the last scene file added. The 101st is refused.
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(w.addItem("I" + std::to_string(i), nullptr, 0));
  EXPECT_FALSE(w.addItem("I100", nullptr, 0));
  EXPECT_NE(w.error().find("at most 100"), std::string::npos) << w.error();
  VolumeWriter d;
  ASSERT_TRUE(d.addSceneFile("S"));
  ASSERT_TRUE(d.addItem("I", nullptr, 0));
  // A repeated item name in the same scene file is refused.
  EXPECT_FALSE(d.addItem("I", nullptr, 0));
  EXPECT_NE(d.error().find("already"), std::string::npos) << d.error();
}

}  // namespace
