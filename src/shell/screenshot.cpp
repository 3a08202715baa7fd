/*
 * Turns the display's current frame and palette into TGA bytes and writes them out. The target is
 * either a given path or, through ScreenshotCounter, the next free numbered name in a folder. take
 * creates the folder on first use when asked and claims a name by exclusive creation. Any file it
 * could not finish is removed and reported.
 */
#include "shell/screenshot.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "common/error_report.h"
#include "common/le.h"
#include "display/display_device.h"
#include "platform/file_access.h"
#include "platform/folders.h"

namespace shell {

std::vector<uint8_t> encodeScreenshot(const display::DisplayDevice& d) {
  std::vector<uint8_t> out(kScreenshotSize, 0);
  uint8_t* h = out.data();
  h[1] = 1;                       // colour map present
  h[2] = 1;                       // uncompressed, colour-mapped
  common::writeLe16(h + 5, 256);  // colour-map length
  h[7] = 24;                      // bits per colour-map entry
  common::writeLe16(h + 12, 320);
  common::writeLe16(h + 14, 240);
  h[16] = 8;     // bits per pixel
  h[17] = 0x20;  // first row is the top row
  // Colour-map entries follow the 18-byte header, three bytes each, in blue, green, red order.
  for (int i = 0; i < 256; ++i) {
    uint8_t r = 0, g = 0, b = 0;
    d.shownColour(i, r, g, b);
    out[size_t(18 + i * 3)] = b;
    out[size_t(18 + i * 3 + 1)] = g;
    out[size_t(18 + i * 3 + 2)] = r;
  }
  const uint8_t* fb = d.frameBuffer();
  // Pixels are palette indices copied as they are; the frame buffer must hold at least 320 x 240
  // bytes.
  std::copy(fb, fb + 320 * 240, out.begin() + 18 + 768);
  return out;
}

namespace {

constexpr unsigned kPicturesFolderMode = 0755;

bool writeAll(std::FILE* f, const display::DisplayDevice& d) {
  if (!f) return false;
  const std::vector<uint8_t> bytes = encodeScreenshot(d);
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The file is closed even when the write fell short; either failure gives false.
  return std::fclose(f) == 0 && ok;
}

void reportFailure(const std::string& name, const std::string& why) {
  const std::string detail = "screenshot " + name + ": " + why;
  common::reportDetail(detail.c_str());
  common::showError("not create screenshot file");
}

}  // namespace

bool writeScreenshot(const std::string& path, const display::DisplayDevice& d) {
  return writeAll(platform::openRegularForWriting(path), d);
}

void ScreenshotCounter::setFolder(std::string folder, bool createWhenTaking) {
  if (!folder.empty() && folder.back() != '/') folder.push_back('/');
  folder_ = std::move(folder);
  create_ = createWhenTaking;
}

std::string ScreenshotCounter::take(const display::DisplayDevice& d) {
  // When making the folder fails, create_ stays set, so the next screenshot tries again.
  if (create_ && !platform::makeDirectories(folder_, kPicturesFolderMode)) {
    reportFailure(folder_, "the folder cannot be made");
    return "";
  }
  create_ = false;
  for (; next_ <= kLast; ++next_) {
    char number[32];
    // %.4d pads the number to four digits: 7 gives ts0007.tga.
    std::snprintf(number, sizeof number, "ts%.4d.tga", next_);
    const std::string name = folder_ + number;
    if (platform::pathExists(name)) continue;
    std::FILE* f = platform::createExclusively(name);
    if (!f && platform::pathExists(name)) continue;  // made by someone else meanwhile
    // The counter moves past this name before the outcome is known, so the next screenshot does
    // not retry a failing name.
    ++next_;
    if (!f) {
      reportFailure(name, platform::lastFileError());
      return "";
    }
    if (writeAll(f, d)) return name;
    // errno is saved before removeName can change it.
    const std::string why = std::strerror(errno);
    platform::removeName(name);  // a part-written file is no screenshot
    reportFailure(name, why);
    return "";
  }
  reportFailure(folder_ + "ts0000.tga .. ts9999.tga", "every name is taken");
  return "";
}

}  // namespace shell
