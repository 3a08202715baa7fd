// Sprite sets: frames handed out by Zagr_sprt_volume, plain from the set or
// unpacked into the caller's frame buffer, and sets that lie about their frames.
#include <algorithm>
#include <gtest/gtest.h>

#include "common/le.h"
#include "resource_test_support.h"
#include "resources/item_block.h"
#include "resources/resource_manager.h"
#include "resources/sprite_set.h"
#include "resources/sprite_set_writer.h"

namespace {
using restest::Bytes;
using resources::Packing;
using resources::SpriteFrameImage;

// Builds a frame whose dy is the negation of dx and whose w * h pixels run in groups of seven
// equal bytes, cycling through seed, seed + 1 and seed + 2. For seed 40 that is seven 40s, seven
// 41s, seven 42s, then 40 again, which gives the packers repeats to find. A zero width or height
// leaves pixels empty.
SpriteFrameImage frame(int16_t dx, int16_t w, int16_t h, uint8_t seed) {
  SpriteFrameImage f{dx, int16_t(-dx), w, h, {}};
  for (int i = 0; i < w * h; ++i) f.pixels.push_back(uint8_t(seed + (i / 7) % 3));  // packs well
  return f;
}

// A block as loadItem would return it.
const uint8_t* block(const Bytes& bytes) {
  // Copies the bytes into memory from allocItem, so Zagr_sprt_volume sees a block as loadItem
  // would hand it out. Every caller releases it with freeItem.
  uint8_t* b = resources::allocItem(bytes.size());
  std::copy(bytes.begin(), bytes.end(), b);
  return b;
}

// The ErrorLog member captures each showError text while a test runs, so a test can demand the
// exact message a refusal reports, or no message at all.
class SpriteSetTest : public ::testing::Test {
 protected:
  resources::ResourceManager manager_{""};
  restest::ErrorLog log_;
};

// Frames: 0 plain, 1 packed, 2 plain and empty (width 0), 3 packed with dx low byte 2.
TEST_F(SpriteSetTest, MixedPlainAndPackedFrames) {
  resources::SpriteSetWriter writer;
  const SpriteFrameImage frames[] = {frame(5, 20, 10, 40), frame(-3, 30, 20, 50), frame(0, 0, 7, 0),
                                     frame(2, 12, 12, 60)};
  ASSERT_TRUE(writer.addFrame(frames[0], Packing::kStored));
  ASSERT_TRUE(writer.addFrame(frames[1], Packing::kLzss));
  ASSERT_TRUE(writer.addFrame(frames[2], Packing::kStored));
  ASSERT_TRUE(writer.addFrame(frames[3], Packing::kStored));  // dx low byte 2: must be packed anyway
  Bytes bytes;
  ASSERT_TRUE(writer.build(&bytes)) << writer.error();
  // The largest packed frame is frame 1, header plus pixels: 8 + 30 * 20 = 608. Frame 3, also
  // packed, needs only 8 + 12 * 12 = 152.
  EXPECT_EQ(writer.largestPackedFrame(), 8u + 30 * 20);
  const uint8_t* set = block(bytes);
  // Sized exactly to the largest packed frame, so frame 1 fills it to the last byte.
  std::vector<uint8_t> buffer(writer.largestPackedFrame());
  const bool packed[] = {false, true, false, true};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const uint8_t* header = nullptr;
    const uint8_t* pixels = manager_.Zagr_sprt_volume(set, i, &header, buffer.data(), buffer.size());
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels, header + 8) << "the 8-byte header is in front of the pixels";
    if (packed[i]) EXPECT_EQ(header, buffer.data());
    else EXPECT_TRUE(header > set && header < set + bytes.size()) << "a plain frame stays in the set";
    // The header holds four little-endian signed 16-bit fields, in order dx, dy, width and height.
    EXPECT_EQ(common::readLe16s(header + 0), frames[i].dx);
    EXPECT_EQ(common::readLe16s(header + 2), frames[i].dy);
    EXPECT_EQ(common::readLe16s(header + 4), frames[i].width);
    EXPECT_EQ(common::readLe16s(header + 6), frames[i].height);
    EXPECT_EQ(Bytes(pixels, pixels + frames[i].pixels.size()), frames[i].pixels);
  }
  EXPECT_TRUE(log_.take().empty());
  resources::freeItem(set);
}

// One refused call: the set's bytes, the frame index asked for, the frame buffer size (0 passes a
// null buffer) and the one error text expected.
struct RefusedCase {
  const char* name;
  Bytes set;
  int index;
  size_t frameBuffer;
  const char* error;
};

// Gtest's ASSERT macros only work in functions returning void, so this helper, which returns the
// set, uses EXPECT. The set starts with a 7-byte table: kind byte, 16-bit count and two 16-bit
// sizes.
Bytes twoFrameSet() {
  resources::SpriteSetWriter writer;
  EXPECT_TRUE(writer.addFrame(frame(5, 8, 4, 9), Packing::kStored));
  EXPECT_TRUE(writer.addFrame(frame(5, 30, 20, 9), Packing::kHuffman));
  Bytes bytes;
  EXPECT_TRUE(writer.build(&bytes));
  return bytes;  // frame 0 at 7, 40 bytes; frame 1 at 47, packed 608 bytes
}

// Overwrites bytes of a copy from `at` onward without a bounds check, so each patch must lie
// inside the set.
Bytes with(Bytes b, size_t at, std::initializer_list<uint8_t> bytes) {
  for (uint8_t v : bytes) b[at++] = v;
  return b;
}
// Shortens the copy, so any frame that ended beyond `size` now runs past the block.
Bytes cut(Bytes b, size_t size) {
  b.resize(size);
  return b;
}

TEST_F(SpriteSetTest, RefusedFrames) {
  const Bytes good = twoFrameSet();
  // Frame 1's envelope starts after the 7-byte table and frame 0's 40 bytes.
  const size_t packedAt = 7 + 40;
  // A count of 0x7FFF needs a 65534-byte size table in a 5-byte block. Cutting the set to 40 bytes
  // leaves frame 0 ending at 47. Width bytes 0x7F7F claim 32639 * 4 pixels, and 0xFFFF reads as
  // width -1. Offset 5 is frame 1's size entry, shrunk there to 3.
  const RefusedCase cases[] = {
      {"kind byte 3", with(good, 0, {3}), 0, 1000, " Zagr_sprt_volume 1 "},
      {"empty block", {}, 0, 1000, " Zagr_sprt_volume 1 "},
      {"index N", good, 2, 1000, " Zagr_sprt_volume 2 "},
      {"index -1", good, -1, 1000, " Zagr_sprt_volume 2 "},
      {"no frame count", {4, 1}, 0, 1000, " Zagr_sprt_volume 2 "},
      {"size table past the set", {4, 0xFF, 0x7F, 1, 0}, 0, 1000, " Zagr_sprt_volume 3 "},
      {"frame past the set", cut(good, 40), 0, 1000, " Zagr_sprt_volume 3 "},
      {"plain frame pixels past the set", with(good, 7 + 4, {0x7F, 0x7F}), 0, 1000, " Zagr_sprt_volume 3 "},
      {"negative width", with(good, 7 + 4, {0xFF, 0xFF}), 0, 1000, " Zagr_sprt_volume 3 "},
      {"packed frame larger than the buffer", good, 1, 8 + 30 * 20 - 1, " Zagr_sprt_volume 4 "},
      {"no frame buffer", good, 1, 0, " Zagr_sprt_volume 4 "},
      {"packed frame shorter than its envelope", with(good, 3 + 2, {3, 0}), 1, 1000, " Zagr_sprt_volume 4 "},
      {"packed frame smaller than a header", with(good, packedAt + 1, {7, 0, 0, 0}), 1, 1000,
       " Zagr_sprt_volume 4 "},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const uint8_t* set = block(c.set);
    std::vector<uint8_t> buffer(c.frameBuffer);
    // Starts the out-parameter at a sentinel, the case's own address, so a refused call that wrote
    // it would show.
    const uint8_t* header = reinterpret_cast<const uint8_t*>(&c);
    EXPECT_EQ(manager_.Zagr_sprt_volume(set, c.index, &header, c.frameBuffer ? buffer.data() : nullptr,
                                        buffer.size()),
              nullptr);
    EXPECT_EQ(header, reinterpret_cast<const uint8_t*>(&c)) << "the header pointer is left alone";
    EXPECT_EQ(log_.take(), std::vector<std::string>{c.error});
    resources::freeItem(set);
  }
}

// A packed frame whose unpacked header claims more pixels than it unpacked.
TEST_F(SpriteSetTest, PackedFrameWithAnOversizedHeader) {
  // Width 5 and height 3 claim 15 pixels, but only 10 bytes follow the header.
  Bytes inner(8 + 10, 1);
  common::writeLe16(inner.data() + 4, 5);
  common::writeLe16(inner.data() + 6, 3);  // 15 pixels in 10 bytes
  Bytes envelope;
  ASSERT_TRUE(resources::packItem(inner.data(), inner.size(), Packing::kLzss, &envelope, nullptr));
  // A one-frame set holds kind 4, count 1 and one 16-bit size. Only the size's low byte is
  // written, so the envelope must stay below 256 bytes.
  Bytes set(5 + envelope.size(), 0);
  set[0] = 4;  // kind, one frame of envelope.size() bytes
  set[1] = 1;
  set[3] = uint8_t(envelope.size());
  std::copy(envelope.begin(), envelope.end(), set.begin() + 5);
  const uint8_t* b = block(set);
  uint8_t buffer[64];
  EXPECT_EQ(manager_.Zagr_sprt_volume(b, 0, nullptr, buffer, sizeof buffer), nullptr);
  EXPECT_EQ(log_.take(), std::vector<std::string>{" Zagr_sprt_volume 4 "});
  resources::freeItem(b);
}

// Frame starts are taken modulo 65536: the writer refuses a frame that would
// start past the first 64 KiB, and a set whose sizes add up past it wraps.
TEST_F(SpriteSetTest, FirstSixtyFourKilobytes) {
  resources::SpriteSetWriter writer;
  const SpriteFrameImage big = frame(5, 250, 250, 0);
  // Each frame takes 8 + 250 * 250 = 62508 bytes. After the 9-byte table for three frames, frame 1
  // starts at 62517 and frame 2 at 125025, past 65535.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(writer.addFrame(big, Packing::kStored));  // 62508 bytes each
  Bytes bytes;
  EXPECT_FALSE(writer.build(&bytes));
  EXPECT_NE(writer.error().find("frame 2 would start at byte 125025"), std::string::npos) << writer.error();

  // Frame 0 holds 65533 bytes (7 + 65533 = 65540 wraps to 4); frame 1 (8 bytes)
  // then starts at byte 4, in the size table: header ff 08 00 05 00 00 00 01,
  // width 0, so no pixels.
  Bytes set = {4, 2, 0, 0xFD, 0xFF, 8, 0};
  set.resize(7 + 65533 + 8, 0);
  const uint8_t* b = block(set);
  const uint8_t* header = nullptr;
  // Frame 1 is plain, so no frame buffer is needed.
  const uint8_t* pixels = manager_.Zagr_sprt_volume(b, 1, &header, nullptr, 0);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(header, b + 4);
  resources::freeItem(b);
}

TEST_F(SpriteSetTest, TheServiceReachesTheCurrentManager) {
  const uint8_t* set = block(twoFrameSet());
  uint8_t buffer[1000];
  const uint8_t* header = nullptr;
  EXPECT_NE(resources::Zagr_sprt_volume(set, 1, &header, buffer, sizeof buffer), nullptr);
  EXPECT_EQ(header, buffer);
  resources::freeItem(set);
}

}  // namespace
