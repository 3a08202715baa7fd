// Corrupted archives against the game and voltool. Every item of every scene file
// (the catalogue the build writes from the manifests; one test a scene file) is
// corrupted one field at a time in a copy of the built data: its packed size, its directory size or
// offset, its name, a sprite set's frame count or first frame size; so are the
// volumes' own directories and res06.vol's layout. For each case the start-up
// check runs, voltool's check looks at the scene file, and the game loads Ned and
// plays the scene for 60 ticks (closing the error box on the way). Verdict: the
// game refuses (at start-up, or an item with its error box) exactly when voltool
// reports a fault, and a case the game accepts shows no error box; reads outside
// a block abort the sanitizer build, so there every accepted case is drawn within
// bounds.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "layout/catalogue.h"
#include "platform/messages.h"
#include "resources/archive_check.h"
#include "resources/item_block.h"
#include "resources/resource_manager.h"
#include "resources/sprite_set.h"
#include "shell/data_check.h"
#include "support/archive_edit.h"
#include "support/game_fixture.h"

namespace {

using testsupport::Bytes;
using testsupport::ItemPlace;

enum class Field { kPackedSize, kStoredSize, kOffset, kName, kFrameCount, kFirstFrameSize };

struct Corruption {
  const char* what;
  Field field;
  uint32_t value;
};

const Corruption kItemCorruptions[] = {
    {"unpacked size 0", Field::kPackedSize, 0},
    {"unpacked size 1", Field::kPackedSize, 1},
    {"unpacked size 100", Field::kPackedSize, 100},
    {"directory size 0", Field::kStoredSize, 0},
    {"directory size 1", Field::kStoredSize, 1},
    {"offset past the scene file", Field::kOffset, 0},
    {"name with an escape byte", Field::kName, 0x1B},
    {"frame count 0", Field::kFrameCount, 0},
    {"frame count 65535", Field::kFrameCount, 65535},
    {"first frame size 0", Field::kFirstFrameSize, 0},
    {"first frame size 65535", Field::kFirstFrameSize, 65535},
};

Bytes readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The item's unpacked bytes, read from the built data.
Bytes unpacked(const std::string& volume, const std::string& sceneFile, const std::string& item) {
  resources::ResourceManager m(testsupport::builtData());
  Bytes bytes;
  if (m.fileVolume(volume.c_str(), sceneFile.c_str())) {
    const uint8_t* block = m.loadItem(item.c_str());
    if (block) bytes.assign(block, block + resources::itemSize(block));
    resources::freeItem(block);
  }
  m.close();
  return bytes;
}

// The volume with one field of the item corrupted; false when the corruption
// does not apply to the item (a packed size of an item stored plain, a frame
// count of a picture).
bool corrupt(const Bytes& volume, const resources::CatalogueRow& row, const Corruption& c, Bytes* out) {
  ItemPlace place;
  if (!testsupport::findItem(volume, row.sceneFile, row.item.name, &place)) return false;
  *out = volume;
  switch (c.field) {
    case Field::kPackedSize:
      if (place.storedSize < 5 || !resources::isPackedMethod(volume[place.itemAt])) return false;
      common::writeLe32(out->data() + place.itemAt + 1, c.value);
      return true;
    case Field::kStoredSize:
      testsupport::setEntrySize(*out, place.itemEntryAt, c.value);
      return true;
    case Field::kOffset:
      testsupport::setEntryOffset(*out, place.itemEntryAt, uint32_t(place.sceneSize));
      return true;
    case Field::kName:
      (*out)[place.itemEntryAt] = uint8_t(c.value);
      return true;
    case Field::kFrameCount:
    case Field::kFirstFrameSize: {
      if (row.item.kind != resources::ItemKind::kSprites) return false;
      Bytes set = unpacked(row.volume, row.sceneFile, row.item.name);
      if (set.size() < 5) return false;
      common::writeLe16(set.data() + (c.field == Field::kFrameCount ? 1 : 3), uint16_t(c.value));
      *out = testsupport::replaceStored(volume, place, set);  // kind byte 4: stored plain
      return true;
    }
  }
  return false;
}

struct Outcome {
  bool startRefused = false;   // the start-up check
  bool itemRefused = false;    // a load of Ned or of the scene
  std::vector<std::string> voltool;
  std::vector<std::string> boxes;
  bool refused() const { return startRefused || itemRefused; }
};

class ArchiveCorruptionTest : public ::testing::Test {
 protected:
  ArchiveCorruptionTest() {
    for (const char* name : testsupport::kDataFiles)
      std::filesystem::copy_file(testsupport::builtData() + name, data_.file(name));
    for (const char* name : testsupport::kDataFiles) original_[name] = readBytes(data_.file(name));
  }

  // Writes `file` over the copy of `name`, judges, and puts the original back.
  Outcome judge(const std::string& name, const Bytes& file, const char* sceneFile) {
    writeBytes(data_.file(name), file);
    Outcome o;
    o.startRefused = !shell::checkGameData(data_.dir()).path.empty();
    o.voltool = name == "res06.vol" ? resources::checkInterfaceFile(data_.file(name)).faults
                                    : resources::checkVolumeFile(data_.file(name), story::layout::kCatalogue, sceneFile).faults;
    if (sceneFile) play(name, sceneFile, o);
    writeBytes(data_.file(name), original_[name]);
    return o;
  }

  // Ned and the scene, as a start in the scene loads them; 60 ticks with the
  // error box closed after 20.
  void play(const std::string& volume, const char* sceneFile, Outcome& o) {
    testsupport::RunningGame game(data_.dir(), saves_.dir());
    for (const auto& r : game.loadHero()) o.itemRefused = o.itemRefused || !r.ok;
    game.start(volume.c_str(), sceneFile);
    for (const auto& r : story::kit::loadRecords()) o.itemRefused = o.itemRefused || !r.ok;
    game.tick(20);
    if (!testsupport::RunningGame::errors().empty()) {
      // The box is shown in colours in which it can be read: its text light.
      uint8_t r = 0, g = 0, b = 0;
      game.objects().display.shownColour(17, r, g, b);
      EXPECT_GE(r + g + b, 3 * 150) << volume << " / " << sceneFile << ": the error box's text is shown dark";
    }
    for (int i = 0; i < 3; ++i) game.objects().stack.route(platform::kMsgKeyDown, platform::kVkReturn, 0);
    game.tick(40);
    o.boxes = testsupport::RunningGame::errors();
  }

  // Tallies a case and checks the verdict.
  void expectAgreement(const std::string& kind, const std::string& where, const Outcome& o) {
    Tally& t = tallies_[kind];
    ++t.cases;
    (o.refused() ? t.refused : t.accepted)++;
    EXPECT_EQ(o.refused(), !o.voltool.empty())
        << where << ": the game " << (o.refused() ? "refuses" : "accepts") << " the archive, voltool "
        << (o.voltool.empty() ? "finds nothing" : "says " + o.voltool.front());
    if (!o.refused()) {
      EXPECT_TRUE(o.boxes.empty()) << where << ": an accepted archive showed " << o.boxes.front();
    }
    for (const std::string& line : o.voltool)
      for (const char c : line) ASSERT_TRUE(uint8_t(c) >= 0x20 && uint8_t(c) < 0x7F) << where << ": raw byte in " << line;
  }

  void printTallies() const {
    for (const auto& [kind, t] : tallies_)
      std::printf("corruption %-28s %4d cases: %4d refused, %4d accepted and drawn within bounds\n", kind.c_str(),
                  t.cases, t.refused, t.accepted);
  }

  struct Tally {
    int cases = 0, refused = 0, accepted = 0;
  };
  testsupport::TempDir data_, saves_;
  std::map<std::string, Bytes> original_;
  std::map<std::string, Tally> tallies_;
};

TEST_F(ArchiveCorruptionTest, TheBuiltDataIsWholeForTheGameAndForVoltool) {
  for (const char* name : testsupport::kDataFiles) {
    const Outcome o = judge(name, original_[name], nullptr);
    EXPECT_FALSE(o.startRefused) << name;
    EXPECT_TRUE(o.voltool.empty()) << name << ": " << o.voltool.front();
  }
}

// The scene files of the catalogue, one test each (so that the test command's
// two cores share them out, and a broken one is named).
struct SceneFileParam {
  const char* volume;
  const char* sceneFile;
};

void PrintTo(const SceneFileParam& p, std::ostream* os) { *os << p.volume << "/" << p.sceneFile; }

std::vector<SceneFileParam> catalogueSceneFiles() {
  std::vector<SceneFileParam> files;
  for (const resources::CatalogueRow& row : story::layout::kCatalogue)
    if (files.empty() || std::strcmp(files.back().sceneFile, row.sceneFile) != 0 ||
        std::strcmp(files.back().volume, row.volume) != 0)
      files.push_back({row.volume, row.sceneFile});
  return files;
}

std::string paramName(const ::testing::TestParamInfo<SceneFileParam>& info) {
  std::string name = std::string(info.param.volume) + "_" + info.param.sceneFile;
  for (char& c : name)
    if (!std::isalnum(uint8_t(c))) c = '_';
  return name;
}

class ItemCorruptionTest : public ArchiveCorruptionTest, public ::testing::WithParamInterface<SceneFileParam> {};

TEST_P(ItemCorruptionTest, EverySingleFieldOfEveryItemIsRefusedOrDrawnWithinBounds) {
  const SceneFileParam& p = GetParam();
  for (const resources::CatalogueRow& row : story::layout::kCatalogue) {
    if (std::strcmp(row.volume, p.volume) != 0 || std::strcmp(row.sceneFile, p.sceneFile) != 0) continue;
    for (const Corruption& c : kItemCorruptions) {
      Bytes file;
      if (!corrupt(original_[row.volume], row, c, &file)) continue;
      const std::string where = std::string(row.volume) + " / " + row.sceneFile + " / " + row.item.name + ": " + c.what;
      const Outcome o = judge(row.volume, file, row.sceneFile);
      expectAgreement(c.what, where, o);
      // A refused item is named by its box (or is the resource manager's missing one).
      if (o.itemRefused && !o.startRefused) {
        const std::string named = std::string("Bad item ") + row.item.name;
        EXPECT_TRUE(std::find(o.boxes.begin(), o.boxes.end(), named) != o.boxes.end() ||
                    std::find(o.boxes.begin(), o.boxes.end(), "In Szena not found sprite") != o.boxes.end())
            << where << ": no box names the item";
      }
    }
  }
  printTallies();
}

INSTANTIATE_TEST_SUITE_P(EverySceneFile, ItemCorruptionTest, ::testing::ValuesIn(catalogueSceneFiles()), paramName);

// Each kind of corruption applies to some item of the built data (a packed item,
// a sprite set), so that none of the rows above is idle.
TEST_F(ArchiveCorruptionTest, EveryKindOfCorruptionAppliesToSomeItem) {
  for (const Corruption& c : kItemCorruptions) {
    int applies = 0;
    for (const resources::CatalogueRow& row : story::layout::kCatalogue) {
      Bytes file;
      if (corrupt(original_[row.volume], row, c, &file)) ++applies;
    }
    EXPECT_GT(applies, 0) << c.what;
  }
}

// The volumes' own directories and the interface file, each broken in the ways a
// damaged copy breaks: refused at start-up, and by voltool.
TEST_F(ArchiveCorruptionTest, BrokenDirectoriesAndABrokenInterfaceFileAreRefusedAtStartUp) {
  struct VolumeCase {
    const char* what;
    void (*apply)(Bytes& volume);
  };
  const VolumeCase volumeCases[] = {
      {"empty file", [](Bytes& v) { v.clear(); }},
      {"cut inside the directory", [](Bytes& v) { v.resize(100); }},
      {"cut before its last scene file ends", [](Bytes& v) { v.resize(v.size() - 1); }},
      {"first scene file past the end", [](Bytes& v) { testsupport::setEntrySize(v, 0, uint32_t(v.size())); }},
      {"first scene file renamed", [](Bytes& v) { v[0] = 'Q'; }},
      {"first scene file's name without an end", [](Bytes& v) { std::memset(v.data(), 'A', 14); }},
  };
  for (const char* name : testsupport::kDataFiles) {
    if (std::string(name) == "res06.vol") continue;
    for (const VolumeCase& c : volumeCases) {
      Bytes file = original_[name];
      c.apply(file);
      const Outcome o = judge(name, file, nullptr);
      EXPECT_TRUE(o.startRefused) << name << ": " << c.what;
      expectAgreement(std::string("volume: ") + c.what, std::string(name) + ": " + c.what, o);
    }
  }
  struct InterfaceCase {
    const char* what;
    void (*apply)(Bytes& file);
  };
  const InterfaceCase interfaceCases[] = {
      {"empty file", [](Bytes& f) { f.clear(); }},
      {"cut in the picture", [](Bytes& f) { f.resize(f.size() - 1); }},
      {"sheet 319 wide", [](Bytes& f) { common::writeLe16(f.data() + 12, 319); }},
      {"sheet of 10 rows", [](Bytes& f) { common::writeLe16(f.data() + 14, 10); }},
      {"sheet of 65535 rows", [](Bytes& f) { common::writeLe16(f.data() + 14, 65535); }},
      {"not colour-mapped", [](Bytes& f) { f[2] = 2; }},
  };
  for (const InterfaceCase& c : interfaceCases) {
    Bytes file = original_["res06.vol"];
    c.apply(file);
    const Outcome o = judge("res06.vol", file, nullptr);
    EXPECT_TRUE(o.startRefused) << "res06.vol: " << c.what;
    expectAgreement(std::string("res06.vol: ") + c.what, std::string("res06.vol: ") + c.what, o);
  }
  printTallies();
}

// An archive that passed the start-up check and is gone when its scene is entered
// (removed, or cut to nothing, while the game runs): its error box comes up in
// colours in which it can be read, and the scene goes on without its items.
TEST_F(ArchiveCorruptionTest, AnArchiveLostAfterStartUpIsToldInColoursThatCanBeRead) {
  struct Case {
    const char* what;
    void (*lose)(const std::string& path);
    bool fromTheMarket;  // walked into from a scene on screen, or the first scene
  };
  const Case cases[] = {
      {"removed, first scene", [](const std::string& p) { std::filesystem::remove(p); }, false},
      {"removed, from the market", [](const std::string& p) { std::filesystem::remove(p); }, true},
      {"cut to nothing, from the market", [](const std::string& p) { std::filesystem::resize_file(p, 0); }, true},
  };
  for (const Case& c : cases) {
    testsupport::RunningGame game(data_.dir(), saves_.dir());
    game.loadHero();
    if (c.fromTheMarket) {
      game.start("BEGIN.VOL", "SZ03.SZN");
      game.tick(20);
      ASSERT_TRUE(testsupport::RunningGame::errors().empty()) << c.what;
    }
    c.lose(data_.file("RES05.VOL"));
    if (c.fromTheMarket) scene::requestScene("RES05.VOL", "SZ32.SZN");
    else game.start("RES05.VOL", "SZ32.SZN");
    game.tick(20);
    EXPECT_FALSE(testsupport::RunningGame::errors().empty()) << c.what;
    uint8_t r = 0, g = 0, b = 0;
    game.objects().display.shownColour(17, r, g, b);
    EXPECT_GE(r + g + b, 3 * 150) << c.what << ": the error box's text is shown dark";
    writeBytes(data_.file("RES05.VOL"), original_["RES05.VOL"]);
  }
}

}  // namespace
