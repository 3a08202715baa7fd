// What the three scenes of the opening share: the pages they draw themselves
// (without a text box), the title's colour ring, and Ned's bare stage.
#pragma once
#include <cstdint>

#include "common/types.h"
#include "story/kit/walk_areas.h"

namespace story {

// A page drawn straight into the scene picture, centred by its size in 8 x 8 cells:
// w = min(longest + 2, 38), h = min(lines + 2, 25) cells, placed at
// x = (40 - w) / 2 * 8, y = (30 - h) / 4 * 8. Line j is drawn at (x, y + 8j).
struct PageArea {
  int x = 0, y = 0, width = 0, height = 0;  // pixels
};
PageArea centredPageArea(common::PageLines page);
// Draws the page in `colour` and returns its area (for erasing it later).
PageArea drawCentredPage(common::PageLines page, uint8_t colour);
// Redraws the area from the layers.
void erasePageArea(const PageArea& area);

// The title's ring of 24 colours for palette entries 232..255.
constexpr int kCycleFirst = 232;
constexpr int kCycleLength = 24;
// Step s (0..23): entry 232 + k receives ring colour (k - s) mod 24.
void writeCycleStep(int32_t step, uint8_t* palette768);

// The walk area of Ned's bare stage in the title and the princess's scene: the
// whole picture and a margin around it, so he can walk in from outside it.
kit::WalkArea openStage();

}  // namespace story
