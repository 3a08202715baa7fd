// The scene's composed picture, rebuilt rectangle by rectangle from the layer list.
#include "actors/scene_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actors/layer_list.h"
#include "screens/screen_stack.h"

namespace {

using actors::redrawSceneRect;

TEST(RedrawSceneRect, RejectsDegenerateAndOutsideRectangles) {
  screens::ScreenStack stack;
  actors::LayerList& list = actors::layerList();
  list.setCount(1);
  struct Case {
    int x0, y0, x1, y1;
  };
  const Case cases[] = {{10, 10, 10, 20}, {10, 10, 20, 10}, {30, 5, 20, 9}, {-10, 0, -1, 5}, {320, 0, 400, 5},
                        {0, -9, 5, -1},   {0, 240, 5, 250}};
  for (const Case& c : cases) EXPECT_EQ(redrawSceneRect(c.x0, c.y0, c.x1, c.y1), -1) << c.x0 << "," << c.y0;
  list.setCount(0);
  EXPECT_EQ(redrawSceneRect(0, 0, 10, 10), -1);  // no layers: nothing changes
}

TEST(RedrawSceneRect, ComposesTheLayersBackToFrontWithTransparency) {
  screens::ScreenStack stack;
  uint8_t* scene = stack.sceneBuffer();
  std::fill(scene, scene + 320 * 240, 0x55);
  std::vector<uint8_t> back(20 * 10, 1), front(4 * 4, 2);
  front[0] = 0;  // transparent corner shows the back layer
  common::ScreenRect backRect{0, 0, 20, 10}, frontRect{5, 5, 4, 4};
  actors::Actor a, b;
  a.rect = &backRect;
  a.picture = back.data();
  b.rect = &frontRect;
  b.picture = front.data();
  actors::LayerList& list = actors::layerList();
  list.entries[0] = &a;
  list.entries[1] = &b;
  list.setCount(2);
  EXPECT_EQ(redrawSceneRect(-5, -5, 30, 7), 0);
  EXPECT_EQ(scene[0], 1);
  EXPECT_EQ(scene[5 * 320 + 5], 1);  // transparent pixel of the front layer
  EXPECT_EQ(scene[5 * 320 + 6], 2);
  EXPECT_EQ(scene[7 * 320 + 25], 0);  // covered by no layer: index 0
  EXPECT_EQ(scene[8 * 320 + 6], 0x55);  // outside the rectangle: untouched
  list.setCount(0);
  list.entries[0] = list.entries[1] = nullptr;
}

}  // namespace
