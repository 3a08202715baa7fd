// Window messages and key codes the game is written against. The numbers are the
// classic desktop values the game's input handling was designed around; every
// backend (the SDL2 window, the Win32 window, the headless runner) produces them.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Message numbers.
constexpr uint32_t kMsgMove = 0x0003;         // lparam: client x (low 16 bits), y (high 16 bits)
constexpr uint32_t kMsgSetFocus = 0x0007;
constexpr uint32_t kMsgKillFocus = 0x0008;
constexpr uint32_t kMsgPaint = 0x000F;
constexpr uint32_t kMsgClose = 0x0010;
constexpr uint32_t kMsgQuit = 0x0012;         // wparam: exit code
constexpr uint32_t kMsgKeyDown = 0x0100;      // wparam: virtual key
constexpr uint32_t kMsgKeyUp = 0x0101;
constexpr uint32_t kMsgChar = 0x0102;         // wparam: character, code page 1251
constexpr uint32_t kMsgTimer = 0x0113;        // wparam: timer number
constexpr uint32_t kMsgMouseMove = 0x0200;    // lparam: x (low 16 bits), y (high 16 bits)
constexpr uint32_t kMsgLButtonDown = 0x0201;
constexpr uint32_t kMsgLButtonUp = 0x0202;
constexpr uint32_t kMsgRButtonDown = 0x0204;
constexpr uint32_t kMsgRButtonUp = 0x0205;

// Requests of the headless runner's input script that the shell answers itself;
// they never reach a screen object. The text field carries their argument.
constexpr uint32_t kMsgRunnerShot = 0x8001;   // text: file name
constexpr uint32_t kMsgRunnerState = 0x8002;  // print the state line
constexpr uint32_t kMsgRunnerWord = 0x8003;   // wparam: story-state byte offset
constexpr uint32_t kMsgRunnerAct = 0x8004;    // wparam: the verb's pointer mode, lparam: hotspot row
constexpr uint32_t kMsgRunnerGive = 0x8005;   // wparam: item, lparam: hotspot row
constexpr uint32_t kMsgRunnerWait = 0x8006;   // wparam: what for, lparam: limit; text, args: the rest
constexpr uint32_t kMsgRunnerChoose = 0x8007;  // text: the answer (UTF-8)

// Button state flag carried in wparam of button messages.
constexpr uint32_t kButtonLeft = 0x0001;
constexpr uint32_t kButtonRight = 0x0002;

// Virtual-key codes.
constexpr uint32_t kVkBack = 0x08;
constexpr uint32_t kVkTab = 0x09;
constexpr uint32_t kVkReturn = 0x0D;
constexpr uint32_t kVkShift = 0x10;
constexpr uint32_t kVkControl = 0x11;
constexpr uint32_t kVkMenu = 0x12;  // Alt
constexpr uint32_t kVkEscape = 0x1B;
constexpr uint32_t kVkSpace = 0x20;
constexpr uint32_t kVkPrior = 0x21;
constexpr uint32_t kVkNext = 0x22;
constexpr uint32_t kVkEnd = 0x23;
constexpr uint32_t kVkHome = 0x24;
constexpr uint32_t kVkLeft = 0x25;
constexpr uint32_t kVkUp = 0x26;
constexpr uint32_t kVkRight = 0x27;
constexpr uint32_t kVkDown = 0x28;
constexpr uint32_t kVkInsert = 0x2D;
constexpr uint32_t kVkDelete = 0x2E;
constexpr uint32_t kVk0 = 0x30;  // '0'..'9' are 0x30..0x39
constexpr uint32_t kVkA = 0x41;  // 'A'..'Z' are 0x41..0x5A
constexpr uint32_t kVkNumpad0 = 0x60;  // numeric pad 0..9 are 0x60..0x69
constexpr uint32_t kVkF1 = 0x70;       // F1..F12 are 0x70..0x7B
constexpr uint32_t kVkF6 = 0x75;
constexpr uint32_t kVkF11 = 0x7A;
constexpr uint32_t kVkF12 = 0x7B;

inline int32_t packPoint(int x, int y) {
  return int32_t((uint32_t(uint16_t(y)) << 16) | uint16_t(x));
}
inline int pointX(int32_t lparam) { return int(int16_t(uint32_t(lparam) & 0xFFFF)); }
inline int pointY(int32_t lparam) { return int(int16_t(uint32_t(lparam) >> 16)); }

struct Message {
  uint32_t msg = 0;
  uint32_t wparam = 0;
  int32_t lparam = 0;
  std::string text;  // runner requests only
  int line = 0;      // runner requests: the script line that made them
  int32_t args[3] = {};  // wait word: offset, comparison, value
};

}  // namespace platform
