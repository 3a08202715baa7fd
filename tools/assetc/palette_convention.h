// The palette convention shared by every palette of the game: fixed colours at
// fixed indices (the interface, the hero, the items and pointers, the texts of the
// opening) and named ranges, read from assets/palette/base.txt. The asset compiler
// builds every scene palette around these entries and refuses one that breaks them.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace assetc {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

using Palette = std::array<Rgb, 256>;

struct IndexRange {
  std::string name;
  int first = 0, last = -1;
  bool contains(int i) const { return i >= first && i <= last; }
};

class PaletteConvention {
 public:
  // Reads the convention file; false with *error naming the file and line.
  bool load(const std::string& path, std::string* error);
  bool parse(const std::string& text, const std::string& sourceName, std::string* error);

  bool isFixed(int index) const { return fixed_[size_t(index)]; }
  const Rgb& colour(int index) const { return colours_[size_t(index)]; }
  const std::string& colourName(int index) const { return names_[size_t(index)]; }
  // The named range, or null.
  const IndexRange* range(const std::string& name) const;
  // The indices a scene may fill with its own colours: the scene range without the
  // fixed entries, and without the cycle range when `withCycle` (that palette then
  // carries the title's colour ring there).
  std::vector<int> freeIndices(bool withCycle) const;
  // The base palette: the fixed colours, and a neutral ramp with dark tones in the
  // free entries (for palettes that have no pictures of their own yet).
  Palette basePalette() const;

  // Empty when `palette` keeps every fixed entry; otherwise one line per broken
  // entry ("entry 16 is (1, 2, 3), the convention fixes (248, 196, 60) frame-gold").
  std::vector<std::string> check(const Palette& palette) const;

 private:
  std::array<bool, 256> fixed_{};
  Palette colours_{};
  std::array<std::string, 256> names_{};
  std::vector<IndexRange> ranges_;
};

// The title's colour ring (24 colours) as written into entries 232..255 at step 0.
Rgb cycleRingColour(int k);

}  // namespace assetc
