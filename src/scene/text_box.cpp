/*
 * Draws the box the game speaks in. Each TextPage renders its lines once into a one-bit bitmap in
 * the 8 x 8 font. It frames and shades its rectangle, then lets a GlyphLayer blit the bits.
 * TextBox keeps its pages as a stack whose top slot, count_ - 1, is on screen. Each click, Enter
 * or Esc pops one page and puts back the pointer mode saved at open.
 */
#include "scene/text_box.h"

#include <algorithm>
#include <cstring>

#include "gfx/draw.h"
#include "gfx/font.h"
#include "gfx/sheet.h"
#include "platform/messages.h"
#include "scene/control_panel.h"
#include "scene/pointer_cursor.h"

namespace scene {
namespace {

// Half-open bounds: x == r.x + r.width is outside.
bool inside(const common::ScreenRect& r, int32_t x, int32_t y) {
  return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

// Falls back to option 0 when no control panel exists.
int32_t currentSpeechOption() {
  const ControlPanel* p = controlPanel();
  return p ? p->speechOption() : 0;
}

}  // namespace

// ---- GlyphLayer ---------------------------------------------------------

void GlyphLayer::draw() {
  gfx::Image fb = gfx::frameBuffer();
  if (!fb.pixels || !bits_) return;
  // TextPage always makes the width a multiple of 8. For any other width, the pixels past the last
  // whole byte are not drawn.
  const int bytesPerRow = rect_.width / 8;
  for (int r = 0; r < rect_.height; ++r) {
    const int py = rect_.y + r;
    // Rows and pixels off the screen are skipped, so a page larger than the screen is clipped
    // instead of writing outside the frame buffer.
    if (py < 0 || py >= common::kScreenHeight) continue;
    const uint8_t* row = bits_ + size_t(r) * size_t(bytesPerRow);
    for (int b = 0; b < bytesPerRow; ++b) {
      const uint8_t bits = row[b];
      if (!bits) continue;
      // The lowest bit is the leftmost pixel: byte 0x81 colours pixels 0 and 7 of its group.
      for (int k = 0; k < 8; ++k) {
        const int px = rect_.x + 8 * b + k;
        if ((bits >> k) & 1 && px >= 0 && px < common::kScreenWidth) fb.pixels[py * common::kScreenWidth + px] = colour_;
      }
    }
  }
}

int32_t GlyphLayer::contains(int32_t x, int32_t y) { return inside(rect_, x, y) ? 1 : 0; }

// ---- TextPage -----------------------------------------------------------

TextPage::TextPage(common::PageLines lines, uint8_t colour) {
  int n = 0;
  size_t longest = 0;
  if (lines)
    for (; lines[n]; ++n) longest = std::max(longest, std::strlen(lines[n]));
  // Clamped to 40 columns and 30 lines; a null table gives a 0 x 0 page. For example, 3 lines with
  // the longest of 12 characters give 96 x 24 pixels at x = (kScreenWidth - 96) / 2 and y =
  // (kScreenHeight - 24) / 4.
  columns_ = int(std::min<size_t>(longest, kMaxPageColumns));
  lines_ = std::min(n, kMaxPageLines);
  // One byte per character column per pixel row, row-major: pixel row j * 8 + r holds columns_
  // bytes.
  bitmap_.assign(size_t(columns_) * size_t(lines_) * 8, 0);
  const int width = columns_ * 8, height = lines_ * 8;
  text_ = {int16_t((common::kScreenWidth - width) / 2), int16_t((common::kScreenHeight - height) / 4), int16_t(width),
           int16_t(height)};
  for (int j = 0; j < lines_; ++j) {
    const char* line = lines[j];
    bool ended = false;
    for (int c = 0; c < columns_; ++c) {
      // Past a line's terminator, the remaining columns take glyph code 0 instead of reading
      // beyond the string; a longer line is cut at 40 columns.
      if (!ended && line[c] == 0) ended = true;
      const uint8_t code = ended ? 0 : uint8_t(line[c]);
      for (int r = 0; r < 8; ++r) bitmap_[size_t(j * 8 + r) * size_t(columns_) + size_t(c)] = gfx::kFont8x8[code][r];
    }
  }
  // The layer points into bitmap_, which is never resized after this, so the pointer stays valid
  // while the page lives.
  layer_ = std::make_unique<GlyphLayer>(bitmap_.data(), text_.x, text_.y, width, height, colour);
  rect_ = {int16_t(text_.x - 4), int16_t(text_.y - 4), int16_t(width + 8), int16_t(height + 8)};
}

void TextPage::draw() {
  const gfx::FramePainter painter;
  painter.drawFrame(rect_.x, rect_.y, rect_.width, rect_.height);
  gfx::shadeRect(rect_.x, rect_.y, rect_.width, rect_.height);
  layer_->draw();
}

int32_t TextPage::contains(int32_t x, int32_t y) { return inside(rect_, x, y) ? 1 : 0; }

// ---- TextBox ------------------------------------------------------------

TextBox::TextBox() : speech_(currentSpeechOption()) {}

TextBox::~TextBox() { releasePages(); }

int32_t TextBox::open(const char* sound, common::PageLines t1, common::PageLines t2, common::PageLines t3,
                      common::PageLines t4, common::PageLines t5) {
  // The pointer's mode and item flag are saved here and restored on every advance.
  if (PointerCursor* p = pointerCursor()) {
    savedItemFlag_ = p->itemFlag();
    savedMode_ = p->mode();
    p->set(kModeWait, 0);
  }
  // An empty sound string counts as no sound.
  hasSound_ = sound != nullptr && sound[0] != 0;
  sound_ = sound ? sound : "";
  speech_ = currentSpeechOption();
  count_ = 0;
  // Tables are pushed from t5 down to t1, so t1 takes the highest index and shows first. Null
  // tables are skipped: with only t1 and t3, pages_[0] is t3, pages_[1] is t1 and count_ is 2.
  for (common::PageLines t : {t5, t4, t3, t2, t1})
    if (t && count_ < kPageSlots) pages_[size_t(count_++)] = std::make_unique<TextPage>(t, kTextColour);
  return 1;
}

void TextBox::releasePages() {
  for (auto& page : pages_) page.reset();
  count_ = 0;
  sound_.clear();
  hasSound_ = false;
}

void TextBox::draw() {
  if (count_ <= 0) return;
  // With speech option 1 and a sound, the pages exist but none is drawn.
  if (speech_ == 1 && hasSound_) return;  // the spoken form shows no page
  shownPage()->draw();
}

int32_t TextBox::advance() {
  // The pointer is restored on each advance, even when more pages remain.
  if (PointerCursor* p = pointerCursor()) p->set(savedMode_, savedItemFlag_);
  // The spoken form ends the whole box in one step.
  if (speech_ == 1 && hasSound_) {
    releasePages();
    return 0;
  }
  if (count_ <= 0) return 0;
  --count_;
  pages_[size_t(count_)].reset();
  // When the last page goes, the sound is cleared too; 1 is returned only while pages remain.
  if (count_ == 0) {
    releasePages();
    return 0;
  }
  return 1;
}

int32_t TextBox::handleModal(uint32_t msg, uint32_t wparam, int32_t, int32_t) {
  using namespace platform;
  const bool key = msg == kMsgKeyDown && (wparam == kVkReturn || wparam == kVkEscape);
  if (key || msg == kMsgLButtonDown || msg == kMsgRButtonDown) return advance();
  // Every other message is taken and 1 returned, which keeps the box modal.
  return 1;
}

int32_t TextBox::contains(int32_t x, int32_t y) { return count_ > 0 ? shownPage()->contains(x, y) : 0; }

// When the box is empty, bounds is left untouched; 0 is returned either way.
int32_t TextBox::getBounds(common::ScreenRect& bounds) {
  if (count_ > 0) bounds = shownPage()->rect();
  return 0;
}

}  // namespace scene
