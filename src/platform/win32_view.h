// Where the Windows backend shows the 320 x 240 frame inside its client area: scaled
// by a whole factor, centred (black around it in fullscreen), and how a point of the
// client area maps back to a game pixel. Plain arithmetic without system headers, so
// every build tests it.
#pragma once
#include <cstdint>

namespace platform {

struct FrameView {
  int width = 320, height = 240;  // the frame in game pixels
  int scale = 1;                  // every game pixel is scale x scale desktop pixels
  int left = 0, top = 0;          // the frame's top-left corner in the client area
};

// The largest whole factor from 1 to maxScale at which a width x height frame fits
// into an area of areaWidth x areaHeight; 1 when even that does not fit.
int fittingScale(int areaWidth, int areaHeight, int width, int height, int maxScale);

// A frame of width x height scaled by `scale` and centred in the client area.
FrameView centredView(int clientWidth, int clientHeight, int width, int height, int scale);

// The game pixel under a client point, clamped into the frame (a point on the black
// border lands on the nearest edge pixel).
void clientToGame(const FrameView& view, int clientX, int clientY, int& gameX, int& gameY);

// Copies rows firstRow..lastRow of a frame `width` pixels wide (2, 3 or 4 bytes a pixel)
// from src into dst, each pixel repeated `scale` times across and each row
// `scale` times down: source row r fills destination rows r * scale onward.
void scaleRows(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int width, int bytesPerPixel, int scale,
               int firstRow, int lastRow);

}  // namespace platform
