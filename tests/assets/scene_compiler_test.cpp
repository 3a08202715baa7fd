// The asset compiler on small fixtures: every check stops the compile with a
// message naming the manifest line, the scene file and the item; good input comes
// out as palettes that keep the convention, pictures in that palette and sprite
// sets cropped to their frames.
#include "scene_compiler.h"

#include <gtest/gtest.h>

#include "manifest.h"
#include "png_image.h"
#include "quantise.h"
#include "resources/sprite_set.h"
#include "support/temp_dir.h"

namespace {

using assetc::Palette;
using assetc::Rgb;

// A convention small enough to read: interface 1..3, hero 4..5, the rest free.
const char* kConvention =
    "range interface 1 3\nrange hero 4 5\nrange scene 6 254\nrange cycle 232 254\n"
    "1 10 10 10 ink\n2 240 230 200 cream\n3 200 160 40 gold\n4 250 200 160 skin\n5 30 20 40 outline\n";

// Every test gets a fresh temporary folder and a convention parsed from kConvention; the helpers
// write fixture PNGs into that folder and compile a one-scene manifest against the convention.
class Compiler : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // An ASSERT in SetUp aborts the test on a parse failure, so every test body can rely on
    // convention_ holding kConvention's ranges and fixed entries.
    ASSERT_TRUE(convention_.parse(kConvention, "convention", &error)) << error;
  }

  // An indexed strip: `frames` cells of w x h, each with a filled box at (x, y) of bw x bh.
  void writeStrip(const std::string& name, int w, int h, int frames, int x, int y, int bw, int bh, uint8_t index) {
    // Cells sit side by side, so the image is w * frames wide and h high, and every pixel outside
    // a box stays index 0; writeStrip("hero.png", 10, 12, 2, 1, 1, 8, 10, 4) gives a 20x12 image
    // with boxes over columns 1..8 and 11..18, rows 1..10.
    std::vector<uint8_t> px(size_t(w * frames * h), 0);
    for (int f = 0; f < frames; ++f)
      for (int yy = y; yy < y + bh; ++yy)
        for (int xx = x; xx < x + bw; ++xx) px[size_t(yy * w * frames + f * w + xx)] = index;
    std::string error;
    // The strip is saved as an indexed PNG over the base palette, so the box keeps its raw index
    // for the range checks.
    ASSERT_TRUE(assetc::writeIndexedPng(dir_.file(name), w * frames, h, px, convention_.basePalette(), &error));
  }

  // A colour picture: a horizontal gradient from dark red to light blue.
  void writeGradient(const std::string& name, int w, int h) {
    std::vector<uint8_t> rgba(size_t(w * h * 4));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint8_t* p = &rgba[size_t((y * w + x) * 4)];
        // Integer division keeps each channel in range: red falls from 120, green rises with y
        // from 40, blue rises from 60; at x = 16 of a 32-wide picture red is 120 - 50 = 70 and
        // blue 60 + 90 = 150.
        p[0] = uint8_t(120 - x * 100 / w), p[1] = uint8_t(40 + y * 60 / h), p[2] = uint8_t(60 + x * 180 / w);
        // Fully opaque, so no pixel of the gradient may come out as the transparent index.
        p[3] = 255;
      }
    std::string error;
    ASSERT_TRUE(assetc::writeRgbaPng(dir_.file(name), w, h, rgba, &error));
  }

  bool compile(const std::string& items, assetc::CompiledScene* scene, std::string* error) {
    const std::string text = "volume TEST.VOL\nscene SZ99.SZN\n" + items;
    // The manifest is also written to disk so that relative sources resolve beside it in the
    // temporary folder.
    dir_.write("SZ99.SZN.txt", text);
    assetc::Manifest manifest;
    if (!assetc::parseManifest(text, dir_.file("SZ99.SZN.txt"), &manifest, error)) return false;
    // Sources written as @gen/... resolve under dir_ + "gen"; the fixtures put nothing there, so
    // such a source is reported as missing.
    assetc::SceneCompiler compiler(convention_, dir_.dir() + "gen");
    return compiler.compile(manifest, scene, error);
  }

  // Linear search by name; nullptr when absent, so callers assert before dereferencing.
  const assetc::CompiledItem* item(const assetc::CompiledScene& s, const std::string& name) {
    for (const auto& i : s.items)
      if (i.name == name) return &i;
    return nullptr;
  }

  testsupport::TempDir dir_;
  assetc::PaletteConvention convention_;
};

TEST_F(Compiler, EachFaultStopsTheCompileWithItsMessage) {
  // The box is the only nonzero content of each cell, so cropping leaves frames of exactly 8x10.
  writeStrip("hero.png", 10, 12, 2, 1, 1, 8, 10, 4);      // frames of 8 x 10: 88 bytes each
  writeStrip("wrong.png", 10, 12, 2, 1, 1, 8, 10, 2);     // an interface index in a hero set
  writeGradient("wall.png", 32, 16);
  std::vector<uint8_t> broken;
  // The base palette flattened to 768 bytes, three per entry in R, G, B order.
  for (const Rgb& c : convention_.basePalette()) broken.insert(broken.end(), {c.r, c.g, c.b});
  // Offset 3 * 2 is the red byte of entry 2, which turns it into (1, 230, 200), the value named in
  // the expected message.
  broken[3 * 2] = 1;                                       // entry 2 is not the convention's cream
  dir_.write("broken.pal", broken);
  struct Case {
    const char* items;
    const char* expected;
  };
  // Each case compiles alone in a fresh scene; several expected texts are only the tail of the
  // message, e.g. "missing source" without its path.
  const Case cases[] = {
      {"sprites HERO.VGA hero.png cell=10x12 frames=2 buffer=80 range=hero\n",
       "SZ99.SZN.txt:3: SZ99.SZN: HERO.VGA: frame 0 is 8x10 and needs 88 bytes, more than the frame buffer of 80 bytes"},
      {"palette P.VGA\npicture WALL.VGA wall.png size=32x15\n",
       "SZ99.SZN.txt:4: SZ99.SZN: WALL.VGA: the picture is 32x16 but its layer rectangle is 32x15"},
      {"palette P.VGA\npicture A-VERY-LONG.VGA wall.png size=32x16\n",
       "SZ99.SZN.txt:4: name \"A-VERY-LONG.VGA\" has 15 characters; names have 1 to 13"},
      {"palette P.VGA\npicture WALL.VGA nowhere.png size=32x16\n", "WALL.VGA: missing source"},
      {"sprites HERO.VGA @gen/hero/MU.png cell=10x12 frames=2 buffer=800 range=hero\n",
       "HERO.VGA: missing source " },
      {"palette P.VGA from=broken.pal\n",
       "SZ99.SZN: P.VGA: the palette breaks the convention: entry 2 is (1, 230, 200), the convention fixes (240, 230, 200) cream"},
      {"palette P.VGA from=missing.pal\n", "P.VGA: missing source"},
      {"sprites HERO.VGA wrong.png cell=10x12 frames=2 buffer=800 range=hero\n",
       "HERO.VGA: pixel (1, 1) has index 2, outside the hero range 4..5"},
      {"sprites HERO.VGA hero.png cell=10x12 frames=3 buffer=800 range=hero\n",
       "HERO.VGA: the strip is 20x12, expected 3 cells of 10x12"},
      {"sprites HERO.VGA hero.png cell=10x12 frames=2 range=hero\n", "HERO.VGA: a sprite set needs buffer=BYTES"},
      {"picture WALL.VGA wall.png size=32x16\n", "WALL.VGA: a colour picture needs a palette line before it"},
      {"palette P.VGA\npicture WALL.VGA wall.png size=32x16 shade=1\n", "WALL.VGA: unknown option \"shade\""},
      {"palette P.VGA\npalette P.VGA\n", "SZ99.SZN.txt:4: SZ99.SZN: P.VGA: the name is used twice"},
  };
  for (const Case& c : cases) {
    assetc::CompiledScene scene;
    std::string error;
    // Only a substring is compared, so the full message may carry more around the expected text.
    EXPECT_FALSE(compile(c.items, &scene, &error)) << c.items;
    EXPECT_NE(error.find(c.expected), std::string::npos) << "items: " << c.items << "got: " << error
                                                         << "\nexpected: " << c.expected;
  }
}

TEST_F(Compiler, ManifestStatementsAreChecked) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Errors carry the name passed to parseManifest ("m") and the line; a manifest without its scene
  // line is reported without a line number.
  const Case cases[] = {
      {"volume A.VOL\nscene S.SZN\nimage X.VGA a.png\n", "m:3: unknown statement \"image\""},
      {"volume A.VOL\nscene S.SZN\npicture\n", "m:3: picture needs an item name"},
      {"volume A.VOL\npicture X.VGA a.png size=1x1\n", "m: the manifest must name its volume and its scene file"},
  };
  for (const Case& c : cases) {
    assetc::Manifest m;
    std::string error;
    EXPECT_FALSE(assetc::parseManifest(c.text, "m", &m, &error));
    EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
  }
}

TEST_F(Compiler, FixedSpritesAreCroppedAndKeepTheirIndices) {
  // Three 10x12 cells, each with a 5x7 box at (4, 3) in index 5, the top of the hero range 4..5.
  writeStrip("hero.png", 10, 12, 3, 4, 3, 5, 7, 5);
  assetc::CompiledScene scene;
  std::string error;
  // packing=stored asks for plain frames, so the header and pixels below can be read straight from
  // the bytes.
  ASSERT_TRUE(compile("sprites HERO.VGA hero.png cell=10x12 frames=3 buffer=100 range=hero packing=stored\n", &scene, &error))
      << error;
  const assetc::CompiledItem* set = item(scene, "HERO.VGA");
  ASSERT_NE(set, nullptr);
  // The test reads the stored frame header as dx at byte 0, dy at 2, width at 4 and height at 6,
  // with the first pixel at 8; the crop must match the box written above.
  ASSERT_EQ(resources::spriteFrameCount(set->bytes.data(), set->bytes.size()), 3);
  resources::FrameLocation at;
  ASSERT_EQ(resources::locateFrame(set->bytes.data(), set->bytes.size(), 2, &at), resources::FrameFault::kNone);
  const uint8_t* f = set->bytes.data() + at.start;
  ASSERT_FALSE(resources::isPackedMethod(f[0]));  // stored plain, as asked
  EXPECT_EQ(f[0], 4);                              // dx
  EXPECT_EQ(f[2], 3);                              // dy
  EXPECT_EQ(f[4], 5);                              // width
  EXPECT_EQ(f[6], 7);                              // height
  EXPECT_EQ(f[8], 5);                              // the hero index, unchanged
  // Only hero.png was read as a source.
  EXPECT_EQ(scene.inputs.size(), 1u);
}

TEST_F(Compiler, ScenePaletteKeepsTheConventionAndHoldsThePicture) {
  writeGradient("wall.png", 48, 20);
  assetc::CompiledScene scene;
  std::string error;
  // The palette line comes before the picture because a colour picture needs one, as the fault
  // cases show.
  ASSERT_TRUE(compile("palette SZ99-PAL.VGA dither=0\npicture WALL.VGA wall.png size=48x20\n", &scene, &error))
      << error;
  const assetc::CompiledItem* pal = item(scene, "SZ99-PAL.VGA");
  const assetc::CompiledItem* pic = item(scene, "WALL.VGA");
  ASSERT_TRUE(pal && pic);
  // 256 entries times 3 bytes; the picture holds one index byte per pixel, 48 * 20 = 960.
  ASSERT_EQ(pal->bytes.size(), 768u);
  ASSERT_EQ(pic->bytes.size(), 48u * 20u);
  Palette p{};
  for (int i = 0; i < 256; ++i) p[i] = Rgb{pal->bytes[3 * i], pal->bytes[3 * i + 1], pal->bytes[3 * i + 2]};
  // The generated palette must still hold every fixed entry of kConvention.
  EXPECT_TRUE(convention_.check(p).empty());
  // every pixel is close to its source colour and none is transparent
  assetc::SourceImage src;
  ASSERT_TRUE(assetc::readPng(dir_.file("wall.png"), &src, &error));
  int worst = 0;
  for (size_t i = 0; i < pic->bytes.size(); ++i) {
    // Index 0 would be transparent, and the gradient is fully opaque.
    ASSERT_NE(pic->bytes[i], 0) << "pixel " << i;
    const Rgb& c = p[pic->bytes[i]];
    worst = std::max({worst, std::abs(c.r - src.rgba[4 * i]), std::abs(c.g - src.rgba[4 * i + 1]),
                      std::abs(c.b - src.rgba[4 * i + 2])});
  }
  // No channel of any pixel may be more than 12 away from the source colour.
  EXPECT_LE(worst, 12);
}

TEST_F(Compiler, ColourSpritesComeOutInExactColoursOfTheScenePalette) {
  // two frames of 4 x 4, rows 1 and 2 filled: frame 0 in one colour, frame 1 in
  // another, neither of them a fixed entry
  std::vector<uint8_t> rgba(size_t(8 * 4 * 4), 0);
  for (int y = 1; y <= 2; ++y)
    for (int x = 0; x < 8; ++x) {
      uint8_t* p = &rgba[size_t((y * 8 + x) * 4)];
      // Columns 0..3 (frame 0) get (91, 143, 77), columns 4..7 (frame 1) get (17, 201, 9); rows 0
      // and 3 keep alpha 0.
      p[0] = x < 4 ? 91 : 17, p[1] = x < 4 ? 143 : 201, p[2] = x < 4 ? 77 : 9, p[3] = 255;
    }
  std::string error;
  ASSERT_TRUE(assetc::writeRgbaPng(dir_.file("girl.png"), 8, 4, rgba, &error));
  assetc::CompiledScene scene;
  ASSERT_TRUE(compile("palette P.VGA\nsprites KU.VGA girl.png cell=4x4 frames=2 buffer=64 packing=stored\n", &scene, &error))
      << error;
  const assetc::CompiledItem* pal = item(scene, "P.VGA");
  const assetc::CompiledItem* set = item(scene, "KU.VGA");
  ASSERT_TRUE(pal && set);
  resources::FrameLocation at;
  ASSERT_EQ(resources::locateFrame(set->bytes.data(), set->bytes.size(), 0, &at), resources::FrameFault::kNone);
  const uint8_t* f = set->bytes.data() + at.start;
  ASSERT_FALSE(resources::isPackedMethod(f[0]));
  // The first stored pixel of the cropped frame 0 is a filled one; an index of 6 or more lies past
  // the interface and hero ranges, and its palette entry must equal the source colour exactly.
  const int index = f[8];
  EXPECT_GE(index, 6) << "a free entry";
  EXPECT_EQ(pal->bytes[3 * index], 91);
  EXPECT_EQ(pal->bytes[3 * index + 1], 143);
  EXPECT_EQ(pal->bytes[3 * index + 2], 77);
}

TEST_F(Compiler, CyclePaletteCarriesTheTitleRing) {
  assetc::CompiledScene scene;
  std::string error;
  // The cycle range 232..254 of kConvention holds 23 entries, the count the loop checks.
  ASSERT_TRUE(compile("palette FF.VGA cycle\n", &scene, &error)) << error;
  // The palette is the scene's only item, so it is item 0.
  const auto& b = scene.items.at(0).bytes;
  for (int k = 0; k < 23; ++k) {
    const Rgb ring = assetc::cycleRingColour(k);
    EXPECT_EQ(b[3 * (232 + k)], ring.r) << k;
    EXPECT_EQ(b[3 * (232 + k) + 1], ring.g) << k;
    EXPECT_EQ(b[3 * (232 + k) + 2], ring.b) << k;
  }
}

TEST(Manifest, SourcesResolveBesideTheManifestOrInTheGeneratedFolder) {
  // A @gen/ prefix maps into the generated folder, a relative name resolves in the manifest's
  // directory, and an absolute path passes unchanged.
  EXPECT_EQ(assetc::resolveSource("@gen/hero/MU.png", "/a/assets/m.txt", "/b/art"), "/b/art/hero/MU.png");
  EXPECT_EQ(assetc::resolveSource("wall.png", "/a/assets/m.txt", "/b/art"), "/a/assets/wall.png");
  EXPECT_EQ(assetc::resolveSource("/x/y.png", "/a/assets/m.txt", "/b/art"), "/x/y.png");
}

}  // namespace
