/*
 * Shows one full-screen picture with its own palette. The constructor reads the palette and the
 * pixels from res06.vol and turns the rows upright. onPush shows that palette and hides the
 * pointer. close undoes both steps around the pop.
 */
#include "screens/picture_screen.h"

#include <cstdio>
#include <cstring>

#include "common/data_files.h"
#include "common/instance.h"
#include "display/display_device.h"
#include "gfx/draw.h"
#include "platform/messages.h"
#include "screens/screen_stack.h"

namespace screens {

PictureScreen::PictureScreen() {
  const std::string path = common::findDataFile(common::programDirectory(), "res06.vol");
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return;
  std::vector<uint8_t> rows(static_cast<size_t>(common::kImageSize));
  // The pixels are read straight after the 768 palette bytes, so they begin at
  // kPicturePaletteOffset + 768.
  const bool ok = std::fseek(f, kPicturePaletteOffset, SEEK_SET) == 0 &&
                  std::fread(palette_.data(), 1, palette_.size(), f) == palette_.size() &&
                  std::fread(rows.data(), 1, rows.size(), f) == rows.size();
  std::fclose(f);
  if (!ok) {
    // On a short read the palette is cleared and pixels_ stays empty, so width_ and height_ remain
    // 0 and draw copies nothing.
    palette_.fill(0);
    return;
  }
  // The first stored row is the bottom row of the picture.
  pixels_.resize(rows.size());
  const size_t w = size_t(common::kScreenWidth);
  // Row r comes from stored row kScreenHeight - 1 - r; with a height of 240, row 0 takes stored
  // row 239.
  for (size_t r = 0; r < size_t(common::kScreenHeight); ++r)
    std::memcpy(pixels_.data() + r * w, rows.data() + (size_t(common::kScreenHeight) - 1 - r) * w, w);
  width_ = common::kScreenWidth;
  height_ = common::kScreenHeight;
}

int32_t PictureScreen::onPush() {
  if (auto* d = common::Instance<display::DisplayDevice>::get()) {
    d->setShownPalette(palette_.data());
    if (d->pointerPainter()) d->pointerPainter()->hidePointer();
  }
  return 1;
}

void PictureScreen::draw() {
  gfx::fillRect(0, 0, width_, height_, 0);
  if (!pixels_.empty()) gfx::copyTransparent(0, 0, width_, height_, pixels_.data());
}

void PictureScreen::close() {
  auto* d = common::Instance<display::DisplayDevice>::get();
  if (d) d->applyBrightness();  // the scene underneath returns in its own colours
  // The pop comes after the brightness is applied, and the pointer is shown again only once this
  // screen is off the stack.
  if (ScreenStack* s = stack()) s->pop();
  if (d && d->pointerPainter()) d->pointerPainter()->showPointer();
}

void PictureScreen::handleMessage(uint32_t msg, uint32_t wparam, int32_t) {
  using namespace platform;
  if (msg == kMsgKeyDown && (wparam == kVkReturn || wparam == kVkEscape)) close();
  else if (msg == kMsgLButtonDown || msg == kMsgRButtonDown) close();
  else if (msg == kMsgKeyDown && wparam == kVkF12) {
    if (ScreenStack* s = stack()) s->quit();
  }
}

}  // namespace screens
