// The one check of an item against what its scene expects (the game's and
// voltool's), and the directory checks of whole archives, on small hand-made
// items and volumes.
#include <gtest/gtest.h>

#include <cstring>

#include "common/le.h"
#include "resources/archive_check.h"
#include "resources/item_block.h"
#include "resources/item_check.h"
#include "resources/sprite_set_writer.h"
#include "resources/volume_writer.h"
#include "resource_test_support.h"
#include "support/temp_dir.h"

namespace {

using restest::Bytes;
using resources::ExpectedItem;
using resources::ItemKind;

// Copies `bytes` into a new item block from allocItem, the form itemFault checks, and the caller
// must release it with freeItem. The copy is skipped for an empty input, whose data() need not
// point anywhere.
uint8_t* block(const Bytes& bytes) {
  uint8_t* b = resources::allocItem(bytes.size());
  if (!bytes.empty()) std::memcpy(b, bytes.data(), bytes.size());
  return b;
}

// All w*h pixels are set to 9, so a 30x20 frame holds 600 bytes; only the offset and size matter
// to the cell checks below.
resources::SpriteFrameImage frame(int16_t dx, int16_t dy, int16_t w, int16_t h) {
  resources::SpriteFrameImage f;
  f.dx = dx, f.dy = dy, f.width = w, f.height = h;
  f.pixels.assign(size_t(w) * size_t(h), 9);
  return f;
}

// Writer failures are recorded as failed expectations that carry the writer's message, but the set
// is still returned, so a later case fails on its contents rather than stopping the test.
Bytes spriteSet(std::initializer_list<resources::SpriteFrameImage> frames,
                resources::Packing packing = resources::Packing::kStored) {
  resources::SpriteSetWriter writer;
  for (const auto& f : frames) EXPECT_TRUE(writer.addFrame(f, packing)) << writer.error();
  Bytes set;
  EXPECT_TRUE(writer.build(&set)) << writer.error();
  return set;
}

TEST(ItemCheck, EachKindAgainstWhatItsSceneExpects) {
  const ExpectedItem palette{"PAL.VGA", ItemKind::kPalette, 768};
  const ExpectedItem picture{"PIC.VGA", ItemKind::kPicture, 20 * 10};
  // Going by the faults below, this expects 2 frames in a 30x20 cell. The last field is the frame
  // buffer of 8 + 30*20 = 608 bytes, which the final check shrinks to 100.
  const ExpectedItem sprites{"SET.VGA", ItemKind::kSprites, 0, 2, 30, 20, 8 + 30 * 20};
  struct Case {
    const char* what;
    Bytes item;
    const ExpectedItem& expected;
    // When false, the item is reported as not unpacking, whatever its bytes, as the broken code
    // table case shows with a whole 768-byte palette.
    bool unpacked;
    const char* fault;  // "" when whole
  };
  // Built once because both the table and the small-buffer check below use the same Huffman-packed
  // set.
  Bytes packedLarge = spriteSet({frame(0, 0, 30, 20), frame(0, 0, 30, 20)}, resources::Packing::kHuffman);
  const Case cases[] = {
      {"a palette", Bytes(768, 1), palette, true, ""},
      {"a short palette", Bytes(767, 1), palette, true, "767 bytes, not 768"},
      {"a palette with a broken code table", Bytes(768, 1), palette, false, "does not unpack (a broken code table)"},
      {"a picture", Bytes(200, 1), picture, true, ""},
      {"a picture a byte long", Bytes(1, 1), picture, true, "1 bytes, not 200"},
      {"a set", spriteSet({frame(2, 3, 10, 5), frame(0, 0, 30, 20)}), sprites, true, ""},
      {"a set of packed frames", packedLarge, sprites, true, ""},
      {"a set of one frame too few", spriteSet({frame(0, 0, 4, 4)}), sprites, true, "1 frames, not 2"},
      {"a frame past its cell's right edge", spriteSet({frame(25, 0, 10, 5), frame(0, 0, 1, 1)}), sprites, true,
       "frame 0: a 10x5 frame at 25,0 outside its 30x20 cell"},
      {"a frame above its cell", spriteSet({frame(0, 0, 1, 1), frame(0, -1, 1, 1)}), sprites, true,
       "frame 1: a 1x1 frame at 0,-1 outside its 30x20 cell"},
      {"no sprite set", Bytes(40, 0), sprites, true, "not a sprite set"},
  };
  // No volume is opened for these checks; itemFault is only handed a manager, so the directory is
  // left empty.
  resources::ResourceManager m("");
  for (const Case& c : cases) {
    uint8_t* item = block(c.item);
    // An empty fault string means the item is whole.
    EXPECT_EQ(resources::itemFault(m, item, c.unpacked, c.expected), c.fault) << c.what;
    resources::freeItem(item);
  }
  // A packed frame larger than the frame buffer it must unpack into.
  ExpectedItem small = sprites;
  // 100 bytes is less than the 600 pixels of a 30x20 frame, so unpacking frame 0 must fail. Only
  // the start of the message is checked.
  small.buffer = 100;
  uint8_t* item = block(packedLarge);
  EXPECT_NE(resources::itemFault(m, item, true, small).find("frame 0 does not load"), std::string::npos);
  resources::freeItem(item);
}

TEST(ArchiveCheck, NamesArePrintedWithoutRawBytes) {
  EXPECT_EQ(resources::printableName("MU.VGA"), "MU.VGA");
  // The explicit length keeps every byte. The escape byte, 0xFF and the backslash become uppercase
  // \xHH, while '[', '2' and 'J' are kept as they are.
  EXPECT_EQ(resources::printableName(std::string("\x1b[2J\xff\\", 6)), "\\x1B[2J\\xFF\\x5C");
  // The length of 3 keeps the embedded NUL, which is printed as \x00 instead of ending the name.
  EXPECT_EQ(resources::printableName(std::string("A\0B", 3)), "A\\x00B");
}

// Going by the fault texts, the whole volume is 220 + 2976 = 3196 bytes. Its one item starts at
// 2208 in the scene file and fills it to the end (2208 + 768 = 2976), so a size of 769 runs one
// byte past.
TEST(ArchiveCheck, AVolumesDirectoriesMustLieWithinItAndHoldItsSceneFiles) {
  resources::VolumeWriter writer;
  ASSERT_TRUE(writer.addSceneFile("MAIN.SZN"));
  ASSERT_TRUE(writer.addItem("PAL.VGA", Bytes(768, 5).data(), 768, resources::Packing::kStored));
  Bytes good;
  ASSERT_TRUE(writer.build(&good));
  testsupport::TempDir dir;
  struct Case {
    const char* what;
    void (*damage)(Bytes&);
    std::vector<std::string> sceneFiles;
    const char* fault;
  };
  const Case cases[] = {
      {"whole", [](Bytes&) {}, {"MAIN.SZN"}, ""},
      {"a scene file the game needs is not there", [](Bytes&) {}, {"MAIN.SZN", "SZ01.SZN"},
       "scene file SZ01.SZN is not in the volume"},
      {"shorter than its directory", [](Bytes& v) { v.resize(219); },
       {}, "219 bytes, shorter than the directory of a volume (220)"},
      {"the scene file past the end", [](Bytes& v) { v.pop_back(); }, {},
       "scene file MAIN.SZN lies outside the volume (offset 220, 2976 bytes, the volume has 3195)"},
      {"an item past its scene file", [](Bytes& v) { common::writeLe32(v.data() + 220 + 18, 769); }, {},
       "scene file MAIN.SZN: item PAL.VGA lies outside the scene file (offset 2208, 769 bytes, the scene file has 2976)"},
      {"a scene file too small for its directory", [](Bytes& v) { common::writeLe32(v.data() + 18, 100); }, {},
       "scene file MAIN.SZN is 100 bytes, shorter than its item directory"},
      {"an item name without an end", [](Bytes& v) { std::memset(v.data() + 220, 'A', 14); }, {},
       "scene file MAIN.SZN: item entry 0 has a name without an end"},
  };
  // Each case damages its own copy of the whole volume and overwrites the same file, so no damage
  // carries over to the next case.
  for (const Case& c : cases) {
    Bytes volume = good;
    c.damage(volume);
    dir.write("V.VOL", volume);
    EXPECT_EQ(resources::volumeFault(dir.file("V.VOL"), c.sceneFiles), c.fault) << c.what;
  }
  // A path that was never written gives the read fault, not a directory fault.
  EXPECT_EQ(resources::volumeFault(dir.file("none.vol"), {}), "cannot be read");
}

}  // namespace
