// The saved state of an actor: 33 header words and 200 argument words (932 bytes,
// little-endian 32-bit) inside a 1000-byte slot of the story state. It may come
// back from a save file, so nothing here trusts a value: word accessors are
// bounds-checked, and the command code validates every index it derives.
#pragma once
#include <cstdint>

#include "common/le.h"

namespace actors {

constexpr int kStateHeaderWords = 33;
constexpr int kArgumentWords = 200;
constexpr int kStateBytes = (kStateHeaderWords + kArgumentWords) * 4;  // 932
constexpr int kStateSlotBytes = 1000;
constexpr int kMaxCommands = 20;

// Flags word (word 2).
constexpr uint32_t kFlagDirectionMask = 0x7;  // the direction faced
constexpr uint32_t kFlagStanding = 0x8;       // not in the middle of a walking step
constexpr uint32_t kFlagPoseNormal = 0x10;    // shows its direction sets, not an action
constexpr uint32_t kFlagRunning = 0x20;       // its commands are being run right now
constexpr uint32_t kFlagDepthSorted = 0x40;   // ordered by foot line in the layer list

// Result codes of actor operations and commands; only the top four bits classify.
constexpr int32_t kResultClassMask = 0xF000;
constexpr int32_t kResultDelayMask = 0x0FFF;
constexpr int32_t kResultDone = 0x1000;    // fulfilled, or nothing to do
constexpr int32_t kResultEnded = 0x2000;   // animation over, or the walk is blocked
constexpr int32_t kResultFailed = 0x3000;  // cannot be carried out

inline int32_t resultClass(int32_t r) { return r & kResultClassMask; }

// Directions: 0 up, then clockwise to 7 up-left; 8 stands still.
constexpr int32_t kDirectionStop = 8;

// Positions come from saved words and may hold anything: offsets are added with
// wrap-around rather than with signed overflow.
inline int32_t wrapAdd(int32_t a, int32_t b) { return int32_t(uint32_t(a) + uint32_t(b)); }

// Named access to the words of one actor state. A null view reads zeros and
// ignores writes, so callers need no separate null test for every word.
class ActorStateView {
 public:
  ActorStateView() = default;
  explicit ActorStateView(uint8_t* bytes) : p_(bytes) {}
  bool valid() const { return p_ != nullptr; }
  uint8_t* bytes() const { return p_; }

  int32_t depth() const { return word(0); }
  void setDepth(int32_t v) const { setWord(0, v); }
  int32_t argTop() const { return word(1); }
  void setArgTop(int32_t v) const { setWord(1, v); }
  uint32_t flags() const { return uint32_t(word(2)); }
  void setFlags(uint32_t v) const { setWord(2, int32_t(v)); }
  int32_t spriteSet() const { return word(3); }
  void setSpriteSet(int32_t v) const { setWord(3, v); }
  int32_t frame() const { return word(4); }
  void setFrame(int32_t v) const { setWord(4, v); }
  int32_t step() const { return word(5); }
  void setStep(int32_t v) const { setWord(5, v); }
  int32_t x() const { return word(6); }
  void setX(int32_t v) const { setWord(6, v); }
  int32_t y() const { return word(7); }
  void setY(int32_t v) const { setWord(7, v); }
  int32_t area() const { return word(8); }
  void setArea(int32_t v) const { setWord(8, v); }
  int32_t defaultResult() const { return word(9); }
  void setDefaultResult(int32_t v) const { setWord(9, v); }
  int32_t goalX() const { return word(10); }
  void setGoalX(int32_t v) const { setWord(10, v); }
  int32_t goalY() const { return word(11); }
  void setGoalY(int32_t v) const { setWord(11, v); }
  int32_t scratch() const { return word(12); }
  void setScratch(int32_t v) const { setWord(12, v); }

  // Command stack entry i (0..19) and argument word i (0..199); out of range
  // reads 0 and writes nothing.
  uint32_t entry(int i) const { return (i >= 0 && i < kMaxCommands) ? uint32_t(word(13 + i)) : 0; }
  void setEntry(int i, uint32_t v) const {
    if (i >= 0 && i < kMaxCommands) setWord(13 + i, int32_t(v));
  }
  int32_t arg(int i) const { return (i >= 0 && i < kArgumentWords) ? word(kStateHeaderWords + i) : 0; }
  void setArg(int i, int32_t v) const {
    if (i >= 0 && i < kArgumentWords) setWord(kStateHeaderWords + i, v);
  }
  // The bytes of argument word i (i must lie in 0..199).
  uint8_t* argBytes(int i) const { return p_ + (kStateHeaderWords + i) * 4; }

  int32_t facing() const { return int32_t(flags() & kFlagDirectionMask); }
  bool has(uint32_t flag) const { return (flags() & flag) != 0; }
  void setFlag(uint32_t flag) const { setFlags(flags() | flag); }
  void clearFlag(uint32_t flag) const { setFlags(flags() & ~flag); }

 private:
  int32_t word(int i) const { return p_ ? common::readLe32s(p_ + i * 4) : 0; }
  void setWord(int i, int32_t v) const {
    if (p_) common::writeLe32(p_ + i * 4, uint32_t(v));
  }
  uint8_t* p_ = nullptr;
};

}  // namespace actors
