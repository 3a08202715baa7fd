/*
 * Reads the palette convention text into per-index fixed colours, their names and a list of named
 * ranges, then answers queries about it. A line is either "range NAME FIRST LAST" or "INDEX R G B
 * [NAME]", and '#' starts a comment. freeIndices works from the ranges called scene and cycle,
 * basePalette fills those free indices with four tinted ramps laid over the fixed colours, and
 * check compares a finished palette with every fixed entry. load and parse add to what is already
 * held, so an index repeated in a second call fails as fixed twice.
 */
#include "palette_convention.h"

#include <fstream>
#include <sstream>

namespace assetc {

namespace {

// The ring's 24 colours in step order, read only through cycleRingColour.
constexpr uint8_t kRing[24][3] = {
    {76, 64, 80}, {80, 64, 84}, {84, 68, 88}, {92, 68, 92}, {96, 72, 96}, {100, 72, 100},
    {96, 72, 100}, {92, 68, 96}, {88, 68, 96}, {80, 64, 92}, {76, 64, 92}, {72, 60, 88},
    {76, 64, 92}, {76, 64, 92}, {80, 68, 96}, {80, 68, 96}, {84, 72, 100}, {84, 72, 100},
    {84, 72, 96}, {80, 68, 92}, {80, 68, 88}, {76, 64, 84}, {76, 64, 80}, {72, 60, 76}};

std::string describe(const Rgb& c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

}  // namespace

Rgb cycleRingColour(int k) {
  // The double modulo maps any k, including negative ones, into 0..23. For example, k = -1 gives
  // ((-1 % 24) + 24) % 24 = 23, and k = 25 gives 1.
  const uint8_t* c = kRing[((k % 24) + 24) % 24];
  return Rgb{c[0], c[1], c[2]};
}

bool PaletteConvention::load(const std::string& path, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = path + ": cannot open the palette convention";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return parse(text.str(), path, error);
}

bool PaletteConvention::parse(const std::string& text, const std::string& sourceName, std::string* error) {
  std::istringstream lines(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(lines, line)) {
    ++lineNo;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string first;
    if (!(words >> first)) continue;
    const std::string where = sourceName + ":" + std::to_string(lineNo) + ": ";
    if (first == "range") {
      IndexRange r;
      // A range is accepted only inside 0..255 with first <= last. Ranges may overlap, and a
      // repeated name is stored again, but range() returns the first match.
      if (!(words >> r.name >> r.first >> r.last) || r.first < 0 || r.last > 255 || r.first > r.last) {
        *error = where + "expected \"range NAME FIRST LAST\" within 0..255";
        return false;
      }
      ranges_.push_back(r);
      continue;
    }
    int index = -1, r = -1, g = -1, b = -1;
    std::string name;
    try {
      // stoi throws on a word that is not a number, and the catch turns that into -1 so the check
      // below rejects the line. stoi does take a leading number, so "12abc" reads as 12.
      index = std::stoi(first);
    } catch (...) {
      index = -1;
    }
    if (index < 0 || index > 255 || !(words >> r >> g >> b) || r < 0 || r > 255 || g < 0 || g > 255 || b < 0 ||
        b > 255) {
      *error = where + "expected \"INDEX R G B NAME\" with values 0..255";
      return false;
    }
    // The name is optional; when it is missing the entry's name stays empty.
    words >> name;
    if (fixed_[size_t(index)]) {
      *error = where + "entry " + std::to_string(index) + " is fixed twice";
      return false;
    }
    // Marks the index as taken, so a second line for the same index is caught above.
    fixed_[size_t(index)] = true;
    colours_[size_t(index)] = Rgb{uint8_t(r), uint8_t(g), uint8_t(b)};
    names_[size_t(index)] = name;
  }
  return true;
}

const IndexRange* PaletteConvention::range(const std::string& name) const {
  for (const IndexRange& r : ranges_)
    if (r.name == name) return &r;
  return nullptr;
}

std::vector<int> PaletteConvention::freeIndices(bool withCycle) const {
  std::vector<int> out;
  const IndexRange* scene = range("scene");
  const IndexRange* cycle = range("cycle");
  // Without a scene range there are no free indices at all, whatever the cycle range holds.
  if (!scene) return out;
  for (int i = scene->first; i <= scene->last; ++i) {
    if (fixed_[size_t(i)]) continue;
    if (withCycle && cycle && cycle->contains(i)) continue;
    out.push_back(i);
  }
  return out;
}

Palette PaletteConvention::basePalette() const {
  Palette p = colours_;
  const std::vector<int> free = freeIndices(false);
  // Four ramps from near black to light: earth, moss, dusk blue, grey.
  static const double tints[4][3] = {{1.0, 0.78, 0.56}, {0.74, 0.86, 0.58}, {0.6, 0.7, 1.0}, {0.9, 0.9, 0.92}};
  for (size_t k = 0; k < free.size(); ++k) {
    // Worked example with 40 free entries: ramp = k*4/40 picks ramp 0..3 in blocks of 10, and
    // inRamp = 11. So k = 5 gets level 12 + 236*5/11 ≈ 119.3, and the earth tint makes that (119,
    // 93, 66). Since k % inRamp is at most inRamp - 1, level stays below 248 and every channel
    // fits a byte.
    const size_t ramp = k * 4 / free.size();
    const size_t inRamp = free.size() / 4 + 1;
    const double level = 12.0 + 236.0 * double(k % inRamp) / double(inRamp);
    p[size_t(free[k])] = Rgb{uint8_t(level * tints[ramp][0]), uint8_t(level * tints[ramp][1]),
                             uint8_t(level * tints[ramp][2])};
  }
  return p;
}

std::vector<std::string> PaletteConvention::check(const Palette& palette) const {
  std::vector<std::string> faults;
  // Index 0 is skipped, so a convention entry at 0 is never checked.
  for (int i = 1; i < 256; ++i) {
    if (!fixed_[size_t(i)] || palette[size_t(i)] == colours_[size_t(i)]) continue;
    faults.push_back("entry " + std::to_string(i) + " is " + describe(palette[size_t(i)]) +
                     ", the convention fixes " + describe(colours_[size_t(i)]) + " " + names_[size_t(i)]);
  }
  return faults;
}

}  // namespace assetc
