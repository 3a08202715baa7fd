/*
 * Drives ItemReader's cursor. empty clears the old source, and then setSpan or setFile chooses the
 * new one. refillBuffer reloads the internal buffer from the file, while read and refill turn the
 * end of the input into zero bytes counted in overrun_.
 */
#include "resources/item_reader.h"

#include <algorithm>
#include <cstring>

namespace resources {

void ItemReader::empty() {
  cursor_ = start_ = buffer_;
  count_ = 0;
  file_ = nullptr;
  fileLeft_ = 0;
  overrun_ = 0;
}

void ItemReader::setSpan(const uint8_t* data, size_t size) {
  empty();
  if (!data) return;
  cursor_ = start_ = data;
  count_ = size;
}

void ItemReader::setFile(std::FILE* file, size_t limit) {
  empty();
  file_ = file;
  fileLeft_ = file ? limit : 0;
}

bool ItemReader::refillBuffer() {
  if (!file_ || fileLeft_ == 0) return false;
  size_t got = std::fread(buffer_, 1, std::min(kBufferSize, fileLeft_), file_);
  // A short read still counts what arrived. A read of nothing sets fileLeft_ to zero, so later
  // calls stop at once.
  fileLeft_ = got ? fileLeft_ - got : 0;  // a read error ends the input
  if (got == 0) return false;
  // start_ moves to the new load, so unreadByte cannot step back into bytes of an earlier one.
  cursor_ = start_ = buffer_;
  count_ = got;
  return true;
}

uint8_t ItemReader::refill() {
  if (refillBuffer()) return readByte();
  ++overrun_;
  return 0;
}

void ItemReader::unreadByte() {
  // A past-the-end zero is undone first, since no cursor moved for it.
  if (overrun_ > 0) {
    --overrun_;
  } else if (cursor_ > start_) {
    --cursor_;
    ++count_;
  }
}

size_t ItemReader::read(uint8_t* out, size_t n) {
  size_t real = 0;
  while (n > 0) {
    if (count_ == 0 && !refillBuffer()) {
      // When the input runs dry, the rest of out is filled with zeros, which are counted as
      // overrun and left out of the returned count.
      std::memset(out, 0, n);
      overrun_ += n;
      break;
    }
    size_t take = std::min(n, count_);
    std::memcpy(out, cursor_, take);
    skip(take);
    out += take;
    n -= take;
    real += take;
  }
  return real;
}

}  // namespace resources
