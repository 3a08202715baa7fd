// What the browser backend works out without a browser: the virtual key of a key
// event, the character a key press types, the whole-factor fit of the canvas and
// the game pixel under the pointer. Kept apart from web_platform.cpp so that the
// native build tests it.
#pragma once
#include <cstdint>
#include <string_view>

namespace platform::web {

// The virtual key for a key event's physical `code` ("KeyA", "Numpad8", "F5",
// "ArrowLeft", ...). Browsers that give no code fall back on the legacy keyCode,
// which uses the same numbers. 0 when the game has no use for the key.
uint32_t virtualKeyFor(std::string_view code, uint32_t legacyKeyCode);

// The code page 1251 character a key press types: Backspace, Tab, Enter and Esc
// their control characters, a one-character `key` value (UTF-8) its 1251 byte.
// -1 when it types nothing (a shortcut with Ctrl or Meta, a named key like "F1",
// a character the code page lacks).
int typedCharacter(std::string_view key, uint32_t virtualKey, bool ctrl, bool alt, bool meta);

// The canvas's place on the stage: the frame scaled by the largest whole factor
// of device pixels that fits (at least 1), that size in CSS pixels, and the
// offset that centres it, rounded down to a whole device pixel so that every
// game pixel covers the same number of screen pixels.
struct CanvasFit {
  int factor = 1;
  double cssWidth = 0, cssHeight = 0;
  double cssLeft = 0, cssTop = 0;
};
CanvasFit fitCanvas(double stageCssWidth, double stageCssHeight, double devicePixelRatio, int frameWidth,
                    int frameHeight);

// The game pixel (0..pixels-1) at `cssOffset` CSS pixels into a canvas shown
// `cssExtent` CSS pixels wide (or high) for `pixels` game pixels.
int gamePixel(double cssOffset, double cssExtent, int pixels);

}  // namespace platform::web
