/*
 * Draws box-less centred pages straight into the scene picture and erases them by redrawing from
 * the layers. It also writes the title's colour ring into a palette and holds Ned's bare stage
 * outline.
 */
#include "story/opening.h"

#include <algorithm>
#include <cstring>

#include "actors/scene_picture.h"
#include "gfx/text.h"

namespace story {

// ---- Pages drawn without a box (shared with the princess's narrator) --------

PageArea centredPageArea(common::PageLines page) {
  int lines = 0, longest = 0;
  for (; page && page[lines]; ++lines) longest = std::max(longest, int(std::strlen(page[lines])));
  // For example, 4 lines with 33 characters in the longest give w 35 and h 6, placed at x = (40 -
  // 35) / 2 * 8 = 16 and y = (30 - 6) / 4 * 8 = 48.
  const int w = std::min(longest + 2, 38), h = std::min(lines + 2, 25);
  return PageArea{(40 - w) / 2 * 8, (30 - h) / 4 * 8, w * 8, h * 8};
}

PageArea drawCentredPage(common::PageLines page, uint8_t colour) {
  const PageArea area = centredPageArea(page);
  for (int j = 0; page && page[j]; ++j) gfx::drawSceneText(area.x, area.y + 8 * j, page[j], 0, colour);
  return area;
}

void erasePageArea(const PageArea& area) {
  // A default PageArea has zero size, so erasing before any page was drawn does nothing; the right
  // and bottom are clipped to 319 and 239.
  if (area.width <= 0 || area.height <= 0) return;
  actors::redrawSceneRect(area.x, area.y, std::min(319, area.x + area.width - 1), std::min(239, area.y + area.height - 1));
}

// ---- The colour ring ---------------------------------------------------------

namespace {
const uint8_t kRing[kCycleLength][3] = {
    {76, 64, 80}, {80, 64, 84}, {84, 68, 88},  {92, 68, 92}, {96, 72, 96},  {100, 72, 100},
    {96, 72, 100}, {92, 68, 96}, {88, 68, 96}, {80, 64, 92}, {76, 64, 92},  {72, 60, 88},
    {76, 64, 92}, {76, 64, 92}, {80, 68, 96},  {80, 68, 96}, {84, 72, 100}, {84, 72, 100},
    {84, 72, 96}, {80, 68, 92}, {80, 68, 88},  {76, 64, 84}, {76, 64, 80},  {72, 60, 76},
};
}  // namespace

void writeCycleStep(int32_t step, uint8_t* palette768) {
  // Normalising twice makes negative steps wrap as well: step -1 becomes 23.
  const int s = ((step % kCycleLength) + kCycleLength) % kCycleLength;
  for (int k = 0; k < kCycleLength; ++k) {
    // Each step moves every colour one entry up, so at s = 1 entry 233 gets ring colour 0.
    const uint8_t* c = kRing[(k - s + kCycleLength) % kCycleLength];
    std::memcpy(palette768 + (kCycleFirst + k) * 3, c, 3);
  }
}

// ---- Ned's bare stage --------------------------------------------------------

namespace {
const kit::Vertex kStage[] = {
    {-64, 304, kit::wall},  // left of the picture
    {-64, -64, kit::wall},  // above it
    {384, -64, kit::wall},  // right of it
    {384, 304, kit::wall},  // below it
};
}  // namespace

kit::WalkArea openStage() { return kStage; }

}  // namespace story
