// Little-endian words in byte blocks: every layout that reaches a file (archives,
// save files, the story state, actor states) is read and written through these.
#pragma once
#include <cstdint>

namespace common {

inline uint16_t readLe16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline int16_t readLe16s(const uint8_t* p) { return int16_t(readLe16(p)); }
inline uint32_t readLe32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline int32_t readLe32s(const uint8_t* p) { return int32_t(readLe32(p)); }

inline void writeLe16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}
inline void writeLe32(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
  p[2] = uint8_t(v >> 16);
  p[3] = uint8_t(v >> 24);
}

// A 32-bit little-endian word at a fixed place of a byte block (the story state,
// an actor state). Reads and writes go through the bytes, never a raw int cast.
class WordRef {
 public:
  WordRef() = default;
  explicit WordRef(uint8_t* bytes) : p_(bytes) {}
  bool bound() const { return p_ != nullptr; }
  int32_t get() const { return p_ ? readLe32s(p_) : 0; }
  void set(int32_t v) const {
    if (p_) writeLe32(p_, uint32_t(v));
  }
  operator int32_t() const { return get(); }
  const WordRef& operator=(int32_t v) const {
    set(v);
    return *this;
  }
  uint8_t* bytes() const { return p_; }

 private:
  uint8_t* p_ = nullptr;
};

}  // namespace common
