/*
 * Turns frame images into the stored frames of a sprite set. addFrame validates a frame, writes
 * its 8-byte header and pixels, packs them with packItem and keeps the stored form. build then
 * writes the kind byte, the count, the size table and the stored frames in the order they were
 * added. Both stop at the first fault and leave its text in error_.
 */
#include "resources/sprite_set_writer.h"

#include "common/le.h"
#include "resources/sprite_set.h"

namespace resources {

bool SpriteSetWriter::fail(std::string message) {
  error_ = std::move(message);
  return false;
}

bool SpriteSetWriter::addFrame(const SpriteFrameImage& frame, Packing packing) {
  const std::string which = "frame " + std::to_string(frames_.size());
  if (frames_.size() >= 0xFFFF) return fail(which + ": a sprite set holds at most 65535 frames");
  if (frame.width < 0 || frame.height < 0) return fail(which + ": negative width or height");
  if (frame.pixels.size() != size_t(frame.width) * size_t(frame.height))
    return fail(which + ": " + std::to_string(frame.pixels.size()) + " pixels for " +
                std::to_string(frame.width) + " x " + std::to_string(frame.height));
  std::vector<uint8_t> bytes(kFrameHeaderSize + frame.pixels.size());
  // Signed fields go out as their 16-bit two's-complement pattern, which frameFits reads back as
  // signed.
  common::writeLe16(bytes.data() + 0, uint16_t(frame.dx));
  common::writeLe16(bytes.data() + 2, uint16_t(frame.dy));
  common::writeLe16(bytes.data() + 4, uint16_t(frame.width));
  common::writeLe16(bytes.data() + 6, uint16_t(frame.height));
  std::copy(frame.pixels.begin(), frame.pixels.end(), bytes.begin() + kFrameHeaderSize);

  std::vector<uint8_t> stored;
  std::string why;
  if (!packItem(bytes.data(), bytes.size(), packing, &stored, &why)) return fail(which + ": " + why);
  // The set's size table holds 16-bit sizes, so a larger stored form is refused.
  if (stored.size() > 0xFFFF)
    return fail(which + ": stored in " + std::to_string(stored.size()) + " bytes, more than 65535");
  // The unpacked size, header included, is what counts here, since a packed frame is unpacked into
  // the caller's frame buffer.
  if (isPackedMethod(stored[0])) largestPacked_ = std::max(largestPacked_, bytes.size());
  frames_.push_back(std::move(stored));
  return true;
}

bool SpriteSetWriter::build(std::vector<uint8_t>* set) {
  const size_t count = frames_.size();
  size_t at = 3 + 2 * count;
  set->assign(at, 0);
  (*set)[0] = kSpriteSetKind;
  common::writeLe16(set->data() + 1, uint16_t(count));
  for (size_t i = 0; i < count; ++i) {
    // Only a frame's start is checked; the last frame may end beyond 64 KiB.
    if (at > 0xFFFF)
      return fail("frame " + std::to_string(i) + " would start at byte " + std::to_string(at) +
                  ", past the first 64 KiB of the set");
    common::writeLe16(set->data() + 3 + 2 * i, uint16_t(frames_[i].size()));
    set->insert(set->end(), frames_[i].begin(), frames_[i].end());
    at += frames_[i].size();
  }
  return true;
}

}  // namespace resources
