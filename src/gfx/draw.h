// Drawing primitives on 320 x 240 palettised images. Copies treat index 0 as
// transparent; fills and lines write their colour, 0 included. Everything is
// clipped to the image; a primitive that lies wholly outside draws nothing.
// The forms without an Image draw into the FrameBuffer.
#pragma once
#include <cstdint>

#include "common/types.h"

namespace gfx {

struct Image {
  uint8_t* pixels;  // 320 x 240 bytes, rows top to bottom
};

Image frameBuffer();  // the display's FrameBuffer (null pixels when there is no display)
Image sceneBuffer();  // the scene's composed picture (null pixels before the stack exists)
// The screen stack, which owns the scene's picture, names it here (null: none).
void setSceneBuffer(uint8_t* pixels);

void fillRect(Image img, int x, int y, int w, int h, uint8_t c);
void copyTransparent(Image img, int x, int y, int w, int h, const uint8_t* pixels);
void shadeRect(Image img, int x, int y, int w, int h);
void drawHLine(Image img, int x, int y, int w, uint8_t c);
void drawVLine(Image img, int x, int y, int h, uint8_t c);
void drawFrameRect(Image img, int x, int y, int w, int h, uint8_t c);
void drawBevel(Image img, int x, int y, int w, int h, uint8_t light, uint8_t dark);

inline void fillRect(int x, int y, int w, int h, uint8_t c) { fillRect(frameBuffer(), x, y, w, h, c); }
inline void copyTransparent(int x, int y, int w, int h, const uint8_t* p) {
  copyTransparent(frameBuffer(), x, y, w, h, p);
}
inline void shadeRect(int x, int y, int w, int h) { shadeRect(frameBuffer(), x, y, w, h); }
inline void drawHLine(int x, int y, int w, uint8_t c) { drawHLine(frameBuffer(), x, y, w, c); }
inline void drawVLine(int x, int y, int h, uint8_t c) { drawVLine(frameBuffer(), x, y, h, c); }
inline void drawFrameRect(int x, int y, int w, int h, uint8_t c) { drawFrameRect(frameBuffer(), x, y, w, h, c); }
inline void drawBevel(int x, int y, int w, int h, uint8_t light, uint8_t dark) {
  drawBevel(frameBuffer(), x, y, w, h, light, dark);
}

}  // namespace gfx
