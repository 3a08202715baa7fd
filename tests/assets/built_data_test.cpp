// The data the build made beside the game: res06.vol with every interface piece
// where the game cuts it, the picture screen's map, the hero's eight sets, and a
// palette in every scene file that keeps the convention.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "common/le.h"
#include "palette_convention.h"
#include "resources/item_block.h"
#include "resources/resource_manager.h"
#include "resources/sprite_set.h"

namespace {

// KALIVERA_DATA_DIR comes from the build definitions.
const std::string kData = std::string(KALIVERA_DATA_DIR) + "/";

// A missing file yields an empty vector, which the size checks below catch.
std::vector<uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

assetc::PaletteConvention convention() {
  assetc::PaletteConvention c;
  std::string error;
  // EXPECT rather than ASSERT: a failed load is reported, and the test goes on with the convention
  // as returned.
  EXPECT_TRUE(c.load(KALIVERA_CONVENTION, &error)) << error;
  return c;
}

class InterfaceFile : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = readFile(kData + "res06.vol");
    // The header words at bytes 12 and 14 and the pixels from byte 786 are read only once this
    // check passes.
    ASSERT_GT(file_.size(), 786u) << "res06.vol missing from " << kData;
    rowLength_ = common::readLe16s(&file_[12]);
  }
  // The sheet's pixels start at byte 786, stored row by row, rowLength_ bytes per row.
  int px(int x, int y) const { return file_[786 + size_t(y) * size_t(rowLength_) + size_t(x)]; }
  // Share of opaque pixels in a piece.
  double cover(int x, int y, int w, int h) const {
    int n = 0;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) n += px(x + i, y + j) != 0;
    // A non-zero pixel counts as opaque. For example, 461 opaque pixels in a 24×24 piece give
    // about 0.80.
    return double(n) / (w * h);
  }
  std::vector<uint8_t> piece(int x, int y, int w, int h) const {
    std::vector<uint8_t> out;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) out.push_back(uint8_t(px(x + i, y + j)));
    return out;
  }
  std::vector<uint8_t> file_;
  int rowLength_ = 0;
};

TEST_F(InterfaceFile, LayoutMatchesWhatTheGameReads) {
  EXPECT_EQ(rowLength_, 320);
  // The file holds the sheet up to byte 61095, then a 768-byte palette (256 × 3), then a 320 × 240
  // picture of 76800 bytes.
  EXPECT_EQ(file_.size(), 61095u + 768u + 76800u);
  const int rows = common::readLe16s(&file_[14]);
  EXPECT_GE(rows, 188) << "the item icons end at sheet row 188";
  // The sheet starts at 786 and holds 320-byte rows. 188 rows end at 60946, while 189 rows would
  // pass 61095, so together these checks pin rows to 188.
  EXPECT_LE(786u + size_t(rows) * 320u, 61095u);
}

TEST_F(InterfaceFile, EveryPieceIsDrawnWhereTheGameCutsIt) {
  struct Piece {
    const char* name;
    int x, y, w, h;
    double minCover;
  };
  std::vector<Piece> pieces = {
      {"language badge", 288, 0, 24, 24, 0.8}, {"frame corner", 288, 24, 8, 8, 0.6},
      {"frame side", 296, 24, 4, 6, 0.9},      {"frame top", 300, 24, 6, 4, 0.9},
      {"selected empty tile", 160, 48, 16, 8, 0.9}, {"selected used tile", 176, 48, 16, 8, 0.9},
      {"empty tile", 160, 56, 16, 8, 0.9},     {"used tile", 176, 56, 16, 8, 0.9},
      {"edit marker, empty", 192, 48, 24, 15, 0.1}, {"edit marker, used", 216, 48, 24, 15, 0.1},
      {"plate", 240, 48, 32, 16, 0.95},
  };
  // Twelve 24-pixel buttons fill x 0..287, which leaves x 288 for the badge.
  for (int i = 0; i < 12; ++i) {
    pieces.push_back({"button", 24 * i, 0, 24, 24, 0.8});
    pieces.push_back({"pressed button", 24 * i, 24, 24, 24, 0.8});
  }
  // The labels form a 4 × 4 grid of 40 × 10 pieces, with x 0..159 and y 48..87.
  for (int x : {0, 40, 80, 120})
    for (int y : {48, 58, 68, 78}) pieces.push_back({"label", x, y, 40, 10, 0.95});  // English, then Russian
  // Items run in rows of ten from y 116. Item 25 sits at (120, 164) and ends on row 188, the
  // sheet's last.
  for (int i = 0; i < 26; ++i) pieces.push_back({"item", (i % 10) * 24, (i / 10) * 24 + 116, 24, 24, 0.15});
  // Pointers sit on y 92..115, just above the items.
  for (int i = 0; i < 6; ++i) pieces.push_back({"pointer", 24 * i, 92, 24, 24, 0.08});
  for (const Piece& p : pieces)
    EXPECT_GE(cover(p.x, p.y, p.w, p.h), p.minCover) << p.name << " at (" << p.x << ", " << p.y << ")";
}

TEST_F(InterfaceFile, PiecesThatShowDifferentThingsDiffer) {
  // Sets drop duplicate pixel blocks, so each size counts the distinct pieces.
  std::set<std::vector<uint8_t>> buttons, pressed, items, labels;
  for (int i = 0; i < 12; ++i) {
    buttons.insert(piece(24 * i, 0, 24, 24));
    pressed.insert(piece(24 * i, 24, 24, 24));
    EXPECT_NE(piece(24 * i, 0, 24, 24), piece(24 * i, 24, 24, 24)) << "button " << i << " has no pressed form";
  }
  for (int i = 0; i < 26; ++i) items.insert(piece((i % 10) * 24, (i / 10) * 24 + 116, 24, 24));
  for (int x : {0, 40, 80, 120})
    for (int y : {48, 58, 68, 78}) labels.insert(piece(x, y, 40, 10));
  EXPECT_EQ(buttons.size(), 12u);
  EXPECT_EQ(pressed.size(), 12u);
  EXPECT_EQ(items.size(), 26u);
  EXPECT_EQ(labels.size(), 16u) << "four labels, focused and normal, in two languages";
  // Compares the badge with the last button, at x 264.
  EXPECT_NE(piece(288, 0, 24, 24), piece(264, 0, 24, 24)) << "the badge must change the language button";
}

// The pointer is drawn with its top-left corner at the mouse position, which is also
// where a click acts: arrows point there, and every picture is clear around its shape.
TEST_F(InterfaceFile, PointersAreClearAroundAndPointUpLeft) {
  for (int i = 0; i < 6; ++i) {
    const int x0 = 24 * i, y0 = 92;
    // The bottom-right, top-right and bottom-left corners must be clear.
    EXPECT_EQ(px(x0 + 23, y0 + 23), 0) << "pointer " << i;
    EXPECT_EQ(px(x0 + 23, y0), 0) << "pointer " << i;
    EXPECT_EQ(px(x0, y0 + 23), 0) << "pointer " << i;
    // The sixth pointer does not need an opaque hot-spot pixel.
    if (i < 5) {
      EXPECT_NE(px(x0, y0), 0) << "pointer " << i << " does not start at its hot spot";
    }
    int clearInLastRowAndColumn = 0;
    // The last row and column give 48 checks, with their shared corner counted twice; at least 40
    // must be clear.
    for (int k = 0; k < 24; ++k) clearInLastRowAndColumn += (px(x0 + k, y0 + 23) == 0) + (px(x0 + 23, y0 + k) == 0);
    EXPECT_GE(clearInLastRowAndColumn, 40) << "pointer " << i;
  }
}

TEST_F(InterfaceFile, SheetUsesOnlyColoursEveryPaletteShares) {
  const auto c = convention();
  const auto* interface = c.range("interface");
  const auto* items = c.range("items");
  ASSERT_TRUE(interface && items);
  // Only rows 0..187, the sheet's used rows, are checked.
  for (int y = 0; y < 188; ++y)
    for (int x = 0; x < 320; ++x) {
      const int v = px(x, y);
      ASSERT_TRUE(v == 0 || interface->contains(v) || items->contains(v)) << "(" << x << ", " << y << ") = " << v;
    }
}

TEST_F(InterfaceFile, MapPictureIsPaintedInAPaletteThatKeepsTheConvention) {
  const auto c = convention();
  assetc::Palette p{};
  for (int i = 0; i < 256; ++i)  // stored blue, green, red
    p[i] = assetc::Rgb{file_[61095 + 3 * i + 2], file_[61095 + 3 * i + 1], file_[61095 + 3 * i]};
  // gtest builds the message only on failure, so front() is reached only when the list of faults
  // is not empty.
  EXPECT_TRUE(c.check(p).empty()) << c.check(p).front();
  std::set<int> used;
  size_t transparent = 0;
  // Scans the whole picture after the palette: it must use more than 60 indices and never index 0.
  for (size_t i = 61095 + 768; i < file_.size(); ++i) {
    used.insert(file_[i]);
    transparent += file_[i] == 0;
  }
  EXPECT_GT(used.size(), 60u) << "a painted picture, not a few flat colours";
  EXPECT_EQ(transparent, 0u) << "the picture screen copies with index 0 transparent";
}

struct VolumeScenes {
  const char* volume;
  std::vector<const char*> sceneFiles;
};

const VolumeScenes kVolumes[] = {
    {"BEGIN.VOL", {"MAIN.SZN", "SZ01.SZN", "SZ02.SZN", "SZ03.SZN", "SZ04.SZN", "SZ05.SZN"}},
    {"RES00.VOL", {"SZ06.SZN", "SZ07.SZN", "SZ08.SZN", "SZ09.SZN", "SZ10.SZN", "SZ11.SZN", "SZ12.SZN"}},
    {"RES01.VOL", {"SZ13.SZN", "SZ14.SZN", "SZ15.SZN", "SZ16.SZN", "SZ16A.SZN"}},
    {"RES02.VOL", {"SZ17.SZN", "SZ18.SZN", "SZ19.SZN", "SZ20.SZN", "SZ21.SZN"}},
    {"RES03.VOL", {"SZ22.SZN", "SZ23.SZN", "SZ24.SZN", "SZ25.SZN", "SZ26.SZN"}},
    {"RES04.VOL", {"SZ27.SZN", "SZ28.SZN", "SZ29.SZN", "SZ30.SZN"}},
    {"RES05.VOL", {"SZ31.SZN", "SZ32.SZN"}},
};

// For each scene, the scene file of its volume must open, and then every live item with a valid
// name is loaded. A 768-byte item whose first byte is not the sprite-set kind is read as a
// palette, here in red, green, blue order. Every scene must hold at least one palette.
TEST(BuiltVolumes, EverySceneFileOpensAndEveryPaletteKeepsTheConvention) {
  const auto c = convention();
  resources::ResourceManager manager(kData);
  for (const VolumeScenes& v : kVolumes)
    for (const char* scene : v.sceneFiles) {
      ASSERT_EQ(manager.fileVolume(v.volume, scene), 1) << v.volume << " / " << scene;
      int palettes = 0;
      for (int i = 0; i < resources::kItemEntries; ++i) {
        const auto& e = manager.itemEntry(i);
        if (e.isFree() || !e.nameValid) continue;
        uint8_t* block = manager.loadItemAt(i);
        ASSERT_NE(block, nullptr) << scene << " " << e.name;
        if (resources::itemSize(block) == 768 && block[0] != resources::kSpriteSetKind) {
          assetc::Palette p{};
          for (int k = 0; k < 256; ++k) p[k] = assetc::Rgb{block[3 * k], block[3 * k + 1], block[3 * k + 2]};
          const auto faults = c.check(p);
          EXPECT_TRUE(faults.empty()) << scene << " " << e.name << ": " << faults.front();
          ++palettes;
        }
        // Each block is freed whether or not it was a palette.
        resources::freeItem(block);
      }
      EXPECT_GE(palettes, 1) << scene << " has no palette";
      // The manager is closed before the next scene file opens.
      manager.close();
    }
}

TEST(BuiltVolumes, HeroSetsHaveTheirFramesWithinHisBoxAndBuffer) {
  const auto c = convention();
  const auto* hero = c.range("hero");
  ASSERT_NE(hero, nullptr);
  struct Set {
    const char* name;
    int frames;
  };
  // The sets run through the eight directions; the left and right sets have 11 frames and the
  // others 7.
  const Set sets[] = {{"MU.VGA", 7}, {"MUR.VGA", 7}, {"MR.VGA", 11}, {"MDR.VGA", 7},
                      {"MD.VGA", 7}, {"MDL.VGA", 7}, {"ML.VGA", 11}, {"MUL.VGA", 7}};
  resources::ResourceManager manager(kData);
  ASSERT_EQ(manager.fileVolume("BEGIN.VOL", "MAIN.SZN"), 1);
  std::vector<uint8_t> buffer(3000);
  for (const Set& s : sets) {
    uint8_t* set = manager.loadItem(s.name);
    ASSERT_NE(set, nullptr) << s.name;
    ASSERT_EQ(resources::spriteFrameCount(set, resources::itemSize(set)), s.frames) << s.name;
    std::set<std::vector<uint8_t>> distinct;
    for (int f = 0; f < s.frames; ++f) {
      const uint8_t* header = nullptr;
      // Each frame is decoded into the 3000-byte buffer. A null result means the frame does not
      // fit.
      const uint8_t* pixels = manager.Zagr_sprt_volume(set, f, &header, buffer.data(), buffer.size());
      ASSERT_NE(pixels, nullptr) << s.name << " frame " << f << " does not fit the 3000-byte buffer";
      // The header holds four signed 16-bit values: offset x, offset y, width and height.
      const int dx = common::readLe16s(header), dy = common::readLe16s(header + 2);
      const int w = common::readLe16s(header + 4), h = common::readLe16s(header + 6);
      // The frame must lie inside a 28 × 52 box, stand at least 40 rows high and fit the buffer
      // with its 8-byte header.
      EXPECT_TRUE(dx >= 0 && dy >= 0 && dx + w <= 28 && dy + h <= 52)
          << s.name << " frame " << f << ": " << dx << "," << dy << " " << w << "x" << h;
      EXPECT_GE(h, 40) << s.name << " frame " << f << " is not a whole figure";
      EXPECT_LE(8 + w * h, 3000);
      std::vector<uint8_t> img(pixels, pixels + size_t(w) * size_t(h));
      for (uint8_t v : img) ASSERT_TRUE(v == 0 || hero->contains(v)) << s.name << " frame " << f << " index " << int(v);
      distinct.insert(img);
    }
    // Every frame in a set must differ from the others, so the set size must equal the frame
    // count.
    EXPECT_EQ(distinct.size(), size_t(s.frames)) << s.name << ": a walking cycle has no repeated frames";
    resources::freeItem(set);
  }
  manager.close();
}

}  // namespace
