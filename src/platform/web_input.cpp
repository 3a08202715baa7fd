/*
 * Works out, as pure functions, what the browser backend needs from raw key and pointer data.
 * virtualKeyFor maps a physical key code, or else a legacy keyCode limited to the same set, to a
 * virtual key. typedCharacter then uses that key and utf8ToCp1251 to find the character typed.
 * fitCanvas gives the whole-factor CSS size of the canvas, and gamePixel divides by that size to
 * turn a pointer offset into a game pixel.
 */
#include "platform/web_input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/messages.h"
#include "platform/text_codepage.h"

namespace platform::web {
namespace {

// Several codes can share one virtual key, as left and right Shift do.
struct NamedKey {
  std::string_view code;
  uint32_t virtualKey;
};

// Keys with a name of their own; letters, digits, the numeric pad and the
// function keys are counted below.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", kVkReturn},       {"NumpadEnter", kVkReturn},  {"Escape", kVkEscape},     {"Backspace", kVkBack},
    {"Tab", kVkTab},            {"Space", kVkSpace},         {"Delete", kVkDelete},     {"Insert", kVkInsert},
    {"Home", kVkHome},          {"End", kVkEnd},             {"PageUp", kVkPrior},      {"PageDown", kVkNext},
    {"ArrowLeft", kVkLeft},     {"ArrowRight", kVkRight},    {"ArrowUp", kVkUp},        {"ArrowDown", kVkDown},
    {"ShiftLeft", kVkShift},    {"ShiftRight", kVkShift},    {"ControlLeft", kVkControl},
    {"ControlRight", kVkControl}, {"AltLeft", kVkMenu},      {"AltRight", kVkMenu},
};

// The number after `prefix` in `code` ("F12" -> 12), or -1.
int numberAfter(std::string_view code, std::string_view prefix) {
  // Text after the prefix of zero or more than two characters is rejected: "F" and "F123" both
  // give -1.
  if (code.size() <= prefix.size() || code.substr(0, prefix.size()) != prefix || code.size() > prefix.size() + 2)
    return -1;
  int n = 0;
  for (char c : code.substr(prefix.size())) {
    // A non-digit here gives -1, so "NumpadEnter" falls through to the named-key table.
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

uint32_t virtualKeyForCode(std::string_view code) {
  // For example, "KeyQ" gives kVkA + 16.
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
    return kVkA + uint32_t(code[3] - 'A');
  if (int n = numberAfter(code, "Digit"); n >= 0 && n <= 9) return kVk0 + uint32_t(n);
  if (int n = numberAfter(code, "Numpad"); n >= 0 && n <= 9) return kVkNumpad0 + uint32_t(n);
  // "F13" gives 13, which fails this range check and is not in the table, so it yields 0.
  if (int n = numberAfter(code, "F"); n >= 1 && n <= 12) return kVkF1 + uint32_t(n - 1);
  for (const NamedKey& k : kNamedKeys)
    if (k.code == code) return k.virtualKey;
  return 0;
}

// Whether a legacy keyCode is one of the keys virtualKeyForCode can give.
bool knownVirtualKey(uint32_t vk) {
  // These ranges mirror the ones virtualKeyForCode produces.
  if ((vk >= kVkA && vk <= kVkA + 25) || (vk >= kVk0 && vk <= kVk0 + 9)) return true;
  if ((vk >= kVkNumpad0 && vk <= kVkNumpad0 + 9) || (vk >= kVkF1 && vk <= kVkF12)) return true;
  return std::any_of(std::begin(kNamedKeys), std::end(kNamedKeys),
                     [vk](const NamedKey& k) { return k.virtualKey == vk; });
}

}  // namespace

uint32_t virtualKeyFor(std::string_view code, uint32_t legacyKeyCode) {
  // A non-empty code is final even when it maps to 0; keyCode is consulted only when code is
  // empty.
  if (!code.empty()) return virtualKeyForCode(code);
  return knownVirtualKey(legacyKeyCode) ? legacyKeyCode : 0;
}

int typedCharacter(std::string_view key, uint32_t virtualKey, bool ctrl, bool alt, bool meta) {
  switch (virtualKey) {
    // These four keys give their control characters whatever the modifiers or key text.
    case kVkBack: return 8;
    case kVkTab: return 9;
    case kVkReturn: return 13;
    case kVkEscape: return 27;
    default: break;
  }
  // Ctrl and Alt together are AltGr on many layouts, which does type.
  if (meta || (ctrl && !alt)) return -1;
  bool ok = false;
  const std::string bytes = utf8ToCp1251(key, &ok);
  // A named key such as "F1" converts to several bytes, and a character the code page lacks leaves
  // ok false; both are rejected.
  if (!ok || bytes.size() != 1) return -1;
  return int(uint8_t(bytes[0]));
}

CanvasFit fitCanvas(double stageCssWidth, double stageCssHeight, double devicePixelRatio, int frameWidth,
                    int frameHeight) {
  const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  CanvasFit fit;
  if (frameWidth > 0 && frameHeight > 0) {
    // For example, a 1000 x 700 stage at ratio 1.5 with a 320 x 240 frame gives floor(4.69) = 4
    // across and floor(4.375) = 4 down, so the factor is 4 and the size is 853.33 x 640 CSS
    // pixels.
    const double across = std::floor(stageCssWidth * ratio / frameWidth);
    const double down = std::floor(stageCssHeight * ratio / frameHeight);
    // The factor is at least 1 even on a stage too small for the frame, and at most 64; with no
    // frame size it stays 1.
    fit.factor = std::max(1, int(std::min({across, down, 64.0})));
  }
  fit.cssWidth = frameWidth * fit.factor / ratio;
  fit.cssHeight = frameHeight * fit.factor / ratio;
  // Continuing the example: floor(146.67 * 1.5 / 2) = 110 device pixels, which is 73.33 CSS
  // pixels; the top offset is 45 / 1.5 = 30.
  fit.cssLeft = std::max(0.0, std::floor((stageCssWidth - fit.cssWidth) * ratio / 2) / ratio);
  fit.cssTop = std::max(0.0, std::floor((stageCssHeight - fit.cssHeight) * ratio / 2) / ratio);
  return fit;
}

int gamePixel(double cssOffset, double cssExtent, int pixels) {
  if (pixels <= 0) return 0;
  // Written as a negation so that a NaN extent also gives 0.
  if (!(cssExtent > 0)) return 0;
  const double at = std::floor(cssOffset * pixels / cssExtent);
  // For example, offset 100 in 853.33 CSS pixels for 320 pixels gives floor(37.5) = 37; offsets
  // outside the canvas clamp to the edge pixels.
  return int(std::clamp(at, 0.0, double(pixels - 1)));
}

}  // namespace platform::web
