// The scene's composed picture: the SceneBuffer holds the layer list drawn back to
// front, and whatever changes an actor's picture or place redraws the rectangle
// it touched from the list.
#pragma once

namespace actors {

// Rebuilds the inclusive rectangle (x0, y0)-(x1, y1) of the SceneBuffer from the
// scene's layer list. Returns 0 when done, -1 when nothing was done (a rectangle
// must span at least two columns and two rows and touch the image).
int redrawSceneRect(int x0, int y0, int x1, int y1);

}  // namespace actors
