// Screenshots: the FrameBuffer as an uncompressed colour-mapped Truevision TGA,
// 320 x 240, with the colours the display shows now. Every file is
// 18 + 768 + 76800 bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace display {
class DisplayDevice;
}

namespace shell {

constexpr size_t kScreenshotSize = 18 + 768 + 320 * 240;

// The file's bytes for the display's current frame and palette.
std::vector<uint8_t> encodeScreenshot(const display::DisplayDevice& display);
// Writes them to `path` (a regular file, created or overwritten; never a FIFO or
// device). False, with nothing written, when it cannot be opened.
bool writeScreenshot(const std::string& path, const display::DisplayDevice& display);

// The F11 key: the first free name of ts0000.tga .. ts9999.tga in the
// screenshot folder (the current directory unless set), created anew (an
// existing file or link of that name is never touched), counting on from the
// last one taken. A screenshot that cannot be written is reported ("not create
// screenshot file" and a detailed report).
class ScreenshotCounter {
 public:
  static constexpr int kLast = 9999;
  // The folder, ending in '/' (empty: the current directory). With
  // `createWhenTaking`, the first screenshot makes it if it is missing.
  void setFolder(std::string folder, bool createWhenTaking);
  // The path written, or "" after a report.
  std::string take(const display::DisplayDevice& display);
  int next() const { return next_; }

 private:
  int next_ = 0;
  std::string folder_;
  bool create_ = false;
};

}  // namespace shell
