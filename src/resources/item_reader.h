// The byte source of the unpacking methods: a cursor and a count of bytes still
// available behind it, refilled 2024 bytes at a time from the open volume file, or
// pointed straight at a span in memory (a frame inside a sprite set).
//
// Past the end of its input (the item's stored size, the end of the file, the end
// of the span) the reader yields zero bytes and counts them in overrun(); it never
// reads outside its input, so a truncated stream unpacks to zeros, not to garbage.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace resources {

class ItemReader {
 public:
  static constexpr size_t kBufferSize = 2024;

  // Nothing to read: cursor at the buffer's start, count 0, no source.
  void empty();
  // Serves the `size` bytes at `data`; the caller keeps them alive while reading.
  void setSpan(const uint8_t* data, size_t size);
  // Serves at most `limit` bytes of `file` from its current position.
  void setFile(std::FILE* file, size_t limit);

  uint8_t readByte() {
    if (count_ > 0) {
      --count_;
      return *cursor_++;
    }
    return refill();
  }
  // Gives back the byte just read (one only); a zero yielded past the end is
  // given back as such.
  void unreadByte();
  // Copies `n` bytes to `out`, zeros past the end; returns how many were real.
  size_t read(uint8_t* out, size_t n);

  // Direct access for the decoders' fast paths: `available()` bytes at `cursor()`
  // may be consumed with skip().
  const uint8_t* cursor() const { return cursor_; }
  size_t available() const { return count_; }
  void skip(size_t n) {
    cursor_ += n;
    count_ -= n;
  }
  // How many bytes were asked for past the end of the input.
  size_t overrun() const { return overrun_; }

 private:
  uint8_t refill();
  bool refillBuffer();

  uint8_t buffer_[kBufferSize] = {};
  const uint8_t* cursor_ = buffer_;
  const uint8_t* start_ = buffer_;  // first byte of the current buffer load or span
  size_t count_ = 0;
  std::FILE* file_ = nullptr;
  size_t fileLeft_ = 0;
  size_t overrun_ = 0;
};

}  // namespace resources
