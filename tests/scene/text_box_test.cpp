/*
 * Checks the text pages and the modal box that shows them. A TextPage is built from a
 * null-terminated table of lines and is checked for its centred geometry and its glyph bitmap. A
 * TextBox is opened with a sound name and five page tables, then driven by handleModal, which
 * returns 1 while the box stays and 0 once the last page is dismissed. The box tests run in
 * SceneFixture, whose pointer and frame they read after open, handleModal and draw.
 */
#include "scene/text_box.h"

#include <string>

#include "gfx/font.h"
#include "support/scene_fixture.h"

using namespace scene;
using namespace scenetest;

namespace {

using Rect = std::tuple<int, int, int, int>;
// Turns a rectangle into a tuple so EXPECT_EQ can compare all four fields at once and print them
// on failure.
Rect asTuple(const common::ScreenRect& r) { return {r.x, r.y, r.width, r.height}; }

// A table of n lines of the given length.
struct Lines {
  std::vector<std::string> text;
  std::vector<const char*> table;
  // All strings are built before any pointer is taken, so the c_str pointers in table stay valid.
  // Line i repeats the letter 'a' + i % 26, and table ends with nullptr as TextPage expects.
  Lines(int n, int length) {
    for (int i = 0; i < n; ++i) text.push_back(std::string(size_t(length), char('a' + i % 26)));
    for (const std::string& s : text) table.push_back(s.c_str());
    table.push_back(nullptr);
  }
};

TEST(TextPage, GeometryIsCentredWithAQuarterOfTheFreeHeightAbove) {
  struct Case {
    int lines, length;
    Rect text, page;
  };
  // Text takes 8 pixels per column and per line, is centred across 320, and has a quarter of the
  // free height above it; the page adds 4 on each side. For 12 x 30 this gives 240 x 96 text, x =
  // (320 - 240) / 2 = 40 and y = (240 - 96) / 4 = 36, so the page is 36, 32, 248, 104. An empty
  // table still gets an 8 x 8 page around the point 160, 60.
  for (const Case& c : {Case{12, 30, {40, 36, 240, 96}, {36, 32, 248, 104}},
                        Case{30, 40, {0, 0, 320, 240}, {-4, -4, 328, 248}},
                        Case{0, 0, {160, 60, 0, 0}, {156, 56, 8, 8}},
                        Case{35, 50, {0, 0, 320, 240}, {-4, -4, 328, 248}},  // cut to 40 x 30
                        Case{1, 3, {148, 58, 24, 8}, {144, 54, 32, 16}}}) {
    Lines l(c.lines, c.length);
    TextPage page(l.table.data(), kTextColour);
    EXPECT_EQ(asTuple(page.textRect()), c.text) << c.lines << " x " << c.length;
    EXPECT_EQ(asTuple(page.rect()), c.page) << c.lines << " x " << c.length;
  }
}

TEST(TextPage, ShortLinesArePaddedWithTheBlankGlyph) {
  const char* const table[] = {"AB", "C", nullptr};
  TextPage page(table, kTextColour);
  ASSERT_EQ(page.columns(), 2);
  ASSERT_EQ(page.lines(), 2);
  const std::vector<uint8_t>& bits = page.bitmap();
  // Each pixel row of a line takes one byte per column, so byte (line * 8 + r) * columns + column
  // holds row r of that cell. "C" is one column short, and its second cell takes glyph 0.
  for (int r = 0; r < 8; ++r) {
    EXPECT_EQ(bits[size_t(r * 2 + 0)], gfx::kFont8x8['A'][r]);
    EXPECT_EQ(bits[size_t(r * 2 + 1)], gfx::kFont8x8['B'][r]);
    EXPECT_EQ(bits[size_t((8 + r) * 2 + 0)], gfx::kFont8x8['C'][r]);
    EXPECT_EQ(bits[size_t((8 + r) * 2 + 1)], gfx::kFont8x8[0][r]);
  }
}

class TextBoxTest : public SceneFixture {};

TEST_F(TextBoxTest, PagesShowInOrderSkippingAbsentOnesAndCloseOnTheLastClick) {
  const char* const t1[] = {"one", nullptr};
  const char* const t3[] = {"three", nullptr};
  TextBox box;
  // The null page tables are skipped, so "one" and "three" become pages one and two, of 3 and 5
  // columns.
  box.open("sz03s01.wav", t1, nullptr, t3, nullptr, nullptr);
  ASSERT_EQ(box.pageCount(), 2);
  EXPECT_EQ(box.shownPage()->columns(), 3);
  EXPECT_EQ(box.handleModal(platform::kMsgLButtonDown, 0, 0, 0), 1);
  EXPECT_EQ(box.shownPage()->columns(), 5);
  // Enter on the last page closes the box, and a closed box then claims no point.
  EXPECT_EQ(box.handleModal(platform::kMsgKeyDown, platform::kVkReturn, 0, 0), 0);
  EXPECT_EQ(box.pageCount(), 0);
  EXPECT_EQ(box.contains(160, 100), 0);
}

TEST_F(TextBoxTest, OnlyClicksEnterAndEscAdvance) {
  const char* const t[] = {"x", nullptr};
  struct Case {
    uint32_t msg, wparam;
    int32_t stays;
  };
  for (const Case c : {Case{platform::kMsgMouseMove, 0, 1}, Case{platform::kMsgKeyDown, 'A', 1},
                       Case{platform::kMsgLButtonUp, 0, 1}, Case{platform::kMsgChar, 13, 1},
                       Case{platform::kMsgKeyDown, platform::kVkEscape, 0},
                       Case{platform::kMsgRButtonDown, 0, 0}, Case{platform::kMsgLButtonDown, 0, 0}}) {
    TextBox box;
    box.open("", t, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(box.handleModal(c.msg, c.wparam, 0, 0), c.stays) << std::hex << c.msg << " " << c.wparam;
  }
  // With no pages the box is closed from the start, so even a click reports it gone.
  TextBox empty;
  empty.open(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(empty.handleModal(platform::kMsgLButtonDown, 0, 0, 0), 0);
}

TEST_F(TextBoxTest, ThePointerWaitsOnlyUntilTheFirstAdvance) {
  const char* const t[] = {"x", nullptr};
  pointer_->set(kModeLook, 0);
  TextBox box;
  box.open("", t, t, t, nullptr, nullptr);
  EXPECT_EQ(pointer_->mode(), kModeWait);
  box.handleModal(platform::kMsgLButtonDown, 0, 0, 0);
  EXPECT_EQ(pointer_->mode(), kModeLook);
  EXPECT_EQ(pointer_->itemFlag(), 0);
  pointer_->set(3, 1);  // an item taken meanwhile stays on the pointer
  box.handleModal(platform::kMsgLButtonDown, 0, 0, 0);
  EXPECT_EQ(pointer_->heldItem(), 0);  // the box gives back what it saved at open
  EXPECT_EQ(pointer_->mode(), kModeLook);
}

TEST_F(TextBoxTest, DrawFramesShadesAndWritesTheLettersInTheTextColour) {
  const char* const t[] = {"\xDB", nullptr};  // a glyph with every pixel set
  // Filling the frame with 200 shows which pixels the draw touched.
  std::fill(frame(), frame() + common::kImageSize, uint8_t(200));
  TextBox box;
  box.open("", t, nullptr, nullptr, nullptr, nullptr);
  box.draw();
  const common::ScreenRect r = box.shownPage()->textRect();
  int letters = 0;
  for (int y = r.y; y < r.y + 8; ++y)
    for (int x = r.x; x < r.x + 8; ++x) letters += frame()[y * 320 + x] == kTextColour;
  int glyphBits = 0;
  for (int row = 0; row < 8; ++row) glyphBits += __builtin_popcount(gfx::kFont8x8[0xDB][row]);
  EXPECT_EQ(letters, glyphBits);
  EXPECT_GT(glyphBits, 0);
  EXPECT_EQ(frame()[0], 200);  // outside the page nothing changes
}

}  // namespace
