// The palette convention: its file format, the check every palette goes through,
// and the promises the game's own base file must keep (the indices the engine and
// the opening draw with, the hero and item ranges, dark tones for the shade table).
#include "palette_convention.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using assetc::Palette;
using assetc::PaletteConvention;
using assetc::Rgb;

PaletteConvention loadBase() {
  PaletteConvention c;
  std::string error;
  EXPECT_TRUE(c.load(KALIVERA_CONVENTION, &error)) << error;
  return c;
}

TEST(PaletteConventionFile, RefusesMalformedLines) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"range hero 40 30\n", "t:1: expected \"range NAME FIRST LAST\""},   // first after last
      {"range hero 10 256\n", "t:1: expected \"range NAME FIRST LAST\""},  // beyond 255
      {"16 248 196\n", "t:1: expected \"INDEX R G B NAME\""},            // a component missing
      {"16 248 196 300 gold\n", "t:1: expected \"INDEX R G B NAME\""},   // component beyond 255
      {"gold 1 2 3\n", "t:1: expected \"INDEX R G B NAME\""},            // no index
      {"# ok\n16 1 2 3 a\n16 1 2 3 b\n", "t:3: entry 16 is fixed twice"},
  };
  for (const Case& c : cases) {
    PaletteConvention convention;
    std::string error;
    EXPECT_FALSE(convention.parse(c.text, "t", &error)) << c.text;
    EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error << "\nexpected: " << c.expected;
  }
}

TEST(PaletteConventionCheck, NamesEveryBrokenEntry) {
  PaletteConvention c;
  std::string error;
  ASSERT_TRUE(c.parse("range scene 10 20\n3 10 20 30 ink\n7 1 1 1 dark\n", "t", &error)) << error;
  Palette p{};
  p[3] = Rgb{10, 20, 30};
  p[7] = Rgb{1, 1, 1};
  p[12] = Rgb{200, 0, 0};  // a free entry: anything goes
  EXPECT_TRUE(c.check(p).empty());
  p[3] = Rgb{10, 20, 31};
  p[7] = Rgb{0, 0, 0};
  const auto faults = c.check(p);
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_EQ(faults[0], "entry 3 is (10, 20, 31), the convention fixes (10, 20, 30) ink");
  EXPECT_EQ(faults[1], "entry 7 is (0, 0, 0), the convention fixes (1, 1, 1) dark");
}

TEST(PaletteConventionCheck, FreeIndicesLeaveOutFixedEntriesAndTheCycle) {
  PaletteConvention c;
  std::string error;
  ASSERT_TRUE(c.parse("range scene 10 20\nrange cycle 18 20\n12 1 2 3 fixed\n", "t", &error)) << error;
  EXPECT_EQ(c.freeIndices(false), (std::vector<int>{10, 11, 13, 14, 15, 16, 17, 18, 19, 20}));
  EXPECT_EQ(c.freeIndices(true), (std::vector<int>{10, 11, 13, 14, 15, 16, 17}));
}

TEST(BasePalette, FixesEveryIndexTheEngineAndTheOpeningDrawWith) {
  const PaletteConvention c = loadBase();
  // panel fill, frame/selection, text and light bevel, grid line, dark bevel,
  // highlight; the history's text and shadow; the princess's pages and blink.
  for (int i : {15, 16, 17, 18, 19, 24, 40, 81, 116, 158, 255}) EXPECT_TRUE(c.isFixed(i)) << "entry " << i;
  const auto* interface = c.range("interface");
  ASSERT_NE(interface, nullptr);
  for (int i : {15, 16, 17, 18, 19, 24}) EXPECT_TRUE(interface->contains(i)) << i;
}

TEST(BasePalette, TextColoursStandOutFromTheirBackgrounds) {
  const PaletteConvention c = loadBase();
  auto luma = [&](int i) {
    const Rgb& k = c.colour(i);
    return 0.3 * k.r + 0.59 * k.g + 0.11 * k.b;
  };
  struct Pair {
    int text, ground;
  };
  // text 17 on panel 15; shadows 40 and 81 under texts 255 and 158; selection 16 on 15;
  // black text (index 0) on the description fill 24; the blink colour 116 over shadow 40.
  const Pair pairs[] = {{17, 15}, {255, 40}, {158, 81}, {16, 15}, {24, 0}, {116, 40}, {17, 18}, {17, 19}};
  for (const Pair& p : pairs)
    EXPECT_GT(std::fabs(luma(p.text) - luma(p.ground)), 60.0) << p.text << " on " << p.ground;
}

TEST(BasePalette, HeroAndItemRangesAreFixedThroughout) {
  const PaletteConvention c = loadBase();
  for (const char* name : {"hero", "items", "interface"}) {
    const auto* r = c.range(name);
    ASSERT_NE(r, nullptr) << name;
    for (int i = r->first; i <= r->last; ++i) EXPECT_TRUE(c.isFixed(i)) << name << " entry " << i;
  }
  const auto* scene = c.range("scene");
  const auto* cycle = c.range("cycle");
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(cycle, nullptr);
  EXPECT_EQ(cycle->first, 232);
  EXPECT_GE(c.freeIndices(true).size(), 100u) << "scenes need room for their own colours";
}

// The shade table darkens every colour to the nearest entry of (R*0.66, G*0.55,
// B*0.825); in a palette that holds only the fixed entries and the neutral ramps
// that nearest entry must really be darker, or shaded boxes would glow.
TEST(BasePalette, EveryColourHasADarkerNeighbourForTheShadeTable) {
  const PaletteConvention c = loadBase();
  const Palette p = c.basePalette();
  EXPECT_TRUE(c.check(p).empty());
  auto luma = [](const Rgb& k) { return 0.3 * k.r + 0.59 * k.g + 0.11 * k.b; };
  for (int i = 1; i < 255; ++i) {
    const double tr = p[i].r * 0.66, tg = p[i].g * 0.55, tb = p[i].b * 0.825;
    int best = 0;
    double bestD = 1e18;
    for (int j = 0; j < 255; ++j) {
      const double d = (p[j].r - tr) * (p[j].r - tr) + (p[j].g - tg) * (p[j].g - tg) + (p[j].b - tb) * (p[j].b - tb);
      if (d < bestD) bestD = d, best = j;
    }
    if (luma(p[i]) > 24.0) {
      EXPECT_LT(luma(p[best]), luma(p[i])) << "entry " << i << " shades to " << best;
    }
  }
}

}  // namespace
