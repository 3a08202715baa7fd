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
// Writes them to `path`; false (and nothing written) when the file cannot be opened.
bool writeScreenshot(const std::string& path, const display::DisplayDevice& display);

// The F11 key: ts0000.tga, ts0001.tga, ... in the current directory, counting from
// 0 in every run. A file that cannot be written is skipped silently.
class ScreenshotCounter {
 public:
  void take(const display::DisplayDevice& display);
  int next() const { return next_; }

 private:
  int next_ = 0;
};

}  // namespace shell
