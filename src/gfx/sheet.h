// The interface sheet: the large palettised picture at the start of res06.vol from
// which the buttons, pointers, item icons, menu tiles and frame pieces are cut.
// Its row length is the 16-bit value at file offset 12; pixel (x, y) is the byte
// at 786 + y * row length + x.
#pragma once
#include <cstdint>

namespace gfx {

constexpr long kSheetRowLengthOffset = 12;
constexpr long kSheetPixelsOffset = 786;

// Reads a w x h piece at sheet position (x, y) into `destination`, rows top to
// bottom. The file is opened anew for every piece. A missing file, or a row that
// lies outside the file, leaves that part of the destination as it was.
void readSheetRect(int x, int y, int w, int h, uint8_t* destination);

// Draws the decorative frame around a rectangle of the FrameBuffer. The three
// pieces (corner 8 x 8, side 4 x 6, top 6 x 4) are read from the sheet when the
// painter is built; users build one while they draw.
class FramePainter {
 public:
  FramePainter();
  void drawFrame(int x, int y, int w, int h) const;

 private:
  uint8_t corner_[64] = {};
  uint8_t side_[24] = {};
  uint8_t top_[24] = {};
};

}  // namespace gfx
