/*
 * Builds one palette for a palette group in stages. The convention's fixed colours go in first,
 * then each exact colour of the colour sprites takes a free entry. Next, libimagequant quantises
 * all of the group's pictures together, with those colours added to its histogram as fixed
 * colours, and each colour of its result is placed the same way. The pictures are remapped to the
 * quantiser's palette and translated through that placement into final indices. Unused free
 * entries get the base palette's ramps, and with request.cycle the cycle range gets the title
 * ring. Index 0 stays transparent throughout.
 */
#include "quantise.h"

#include <libimagequant.h>

#include <algorithm>
#include <memory>

namespace assetc {

namespace {

// Deleter for unique_ptr, so every libimagequant object is destroyed on each return path.
struct LiqFree {
  void operator()(liq_attr* p) const { liq_attr_destroy(p); }
  void operator()(liq_histogram* p) const { liq_histogram_destroy(p); }
  void operator()(liq_result* p) const { liq_result_destroy(p); }
  void operator()(liq_image* p) const { liq_image_destroy(p); }
};

// Fills the free entries not taken by the scene with the neutral ramps of the base
// palette, and the cycle range with the ring, so every palette has dark tones.
void finishPalette(const PaletteConvention& convention, const PaletteRequest& request,
                   const std::vector<bool>& taken, Palette* palette) {
  // Fixed colours are written again here because this also runs on the early path that skips the
  // quantiser.
  const Palette base = convention.basePalette();
  for (int i = 1; i < 256; ++i)
    if (convention.isFixed(i)) (*palette)[size_t(i)] = convention.colour(i);
  for (int i : convention.freeIndices(false))
    if (!taken[size_t(i)]) (*palette)[size_t(i)] = base[size_t(i)];
  if (request.cycle)
    if (const IndexRange* cycle = convention.range("cycle"))
      for (int i = cycle->first; i <= cycle->last; ++i) (*palette)[size_t(i)] = cycleRingColour(i - 232);
}

}  // namespace

// The search starts at 1, so transparent index 0 is never returned; when colours repeat, the
// lowest index wins.
int findExact(const Palette& palette, const Rgb& colour) {
  for (int i = 1; i < 256; ++i)
    if (palette[size_t(i)] == colour) return i;
  return -1;
}

bool quantiseGroup(const PaletteConvention& convention, const PaletteRequest& request,
                   std::vector<QuantisedPicture>* pictures, Palette* palette, std::string* error) {
  // With a cycle, the cycle range is left out of free, so neither exact nor quantised colours land
  // there; finishPalette fills it.
  const std::vector<int> free = convention.freeIndices(request.cycle);
  std::vector<bool> taken(256, false);
  size_t nextFree = 0;
  *palette = Palette{};
  for (int i = 1; i < 256; ++i)
    if (convention.isFixed(i)) (*palette)[size_t(i)] = convention.colour(i);

  auto place = [&](const Rgb& c) -> int {
    // An exact match is reused only when its entry is fixed or already taken. An unassigned slot
    // is still black from the reset, so placing black must not land on a slot that finishPalette
    // later overwrites. Otherwise the next free index is used in order, and -1 means the free
    // entries ran out.
    if (int at = findExact(*palette, c); at > 0 && (convention.isFixed(at) || taken[size_t(at)])) return at;
    if (nextFree >= free.size()) return -1;
    const int at = free[nextFree++];
    (*palette)[size_t(at)] = c;
    taken[size_t(at)] = true;
    return at;
  };
  for (const Rgb& c : request.exactColours)
    if (place(c) < 0) {
      *error = "the exact sprite colours need more than the " + std::to_string(free.size()) + " free entries";
      return false;
    }
  // With no pictures only the exact colours matter, so the quantiser is skipped.
  if (pictures->empty()) {
    finishPalette(convention, request, taken, palette);
    return true;
  }

  int fixedCount = 0;
  for (int i = 1; i < 256; ++i) fixedCount += convention.isFixed(i) || taken[size_t(i)];
  // The 1 counts the transparent colour added below. For example, 40 fixed entries and 10 exact
  // colours give fixedCount 50. With 150 free entries of which 10 are used, that leaves 140, so
  // maxColours = 1 + 50 + 140 = 191.
  const int maxColours = std::min(256, 1 + fixedCount + int(free.size() - nextFree));
  std::unique_ptr<liq_attr, LiqFree> attr(liq_attr_create());
  liq_set_max_colors(attr.get(), maxColours);
  liq_set_speed(attr.get(), 4);
  std::unique_ptr<liq_histogram, LiqFree> histogram(liq_histogram_create(attr.get()));
  std::vector<std::unique_ptr<liq_image, LiqFree>> images;
  for (QuantisedPicture& p : *pictures) {
    images.emplace_back(liq_image_create_rgba(attr.get(), p.image->rgba.data(), p.image->width, p.image->height, 0));
    if (!images.back() || liq_histogram_add_image(histogram.get(), attr.get(), images.back().get()) != LIQ_OK) {
      *error = "the quantiser refused a picture";
      return false;
    }
  }
  // The transparent colour goes into the histogram, so the quantiser keeps a slot for it, which
  // pixels with alpha 0 map to.
  liq_histogram_add_fixed_color(histogram.get(), liq_color{0, 0, 0, 0}, 0);
  for (int i = 1; i < 256; ++i)
    if (convention.isFixed(i) || taken[size_t(i)]) {
      const Rgb& c = (*palette)[size_t(i)];
      liq_histogram_add_fixed_color(histogram.get(), liq_color{c.r, c.g, c.b, 255}, 0);
    }
  liq_result* raw = nullptr;
  if (liq_histogram_quantize(histogram.get(), attr.get(), &raw) != LIQ_OK) {
    *error = "the quantiser failed";
    return false;
  }
  std::unique_ptr<liq_result, LiqFree> result(raw);
  std::vector<std::vector<uint8_t>> remapped(pictures->size());
  for (size_t k = 0; k < pictures->size(); ++k) {
    QuantisedPicture& p = (*pictures)[k];
    // Dithering is a setting of the result, so it is set again before each picture's remap.
    liq_set_dithering_level(result.get(), p.dither);
    remapped[k].resize(size_t(p.image->width) * size_t(p.image->height));
    liq_write_remapped_image(result.get(), images[k].get(), remapped[k].data(), remapped[k].size());
  }
  const liq_palette* liqPalette = liq_get_palette(result.get());
  // Entries start at 0, so quantiser colours with alpha under 128 map to transparent index 0.
  int map[256] = {};
  for (unsigned j = 0; j < liqPalette->count; ++j) {
    const liq_color c = liqPalette->entries[j];
    if (c.a < 128) continue;
    // A quantiser colour equal to a fixed or already placed colour reuses that entry, so the fixed
    // colours added to the histogram come back at their own indices. A new colour takes the next
    // free entry.
    map[j] = place(Rgb{c.r, c.g, c.b});
    if (map[j] < 0) {
      *error = "the pictures need more than the " + std::to_string(free.size()) + " free palette entries";
      return false;
    }
  }
  for (size_t k = 0; k < pictures->size(); ++k) {
    QuantisedPicture& p = (*pictures)[k];
    p.indices.resize(remapped[k].size());
    for (size_t i = 0; i < remapped[k].size(); ++i)
      p.indices[i] = p.image->rgba[4 * i + 3] ? uint8_t(map[remapped[k][i]]) : 0;
  }
  // Runs after placement, so only the free entries that are still untaken get the ramps.
  finishPalette(convention, request, taken, palette);
  return true;
}

}  // namespace assetc
