// Writes the seed corpora of the resources fuzzers into the folder given (one
// sub-folder per harness). The -lh5- seeds of resources_huffman were cut from the
// test vectors in tests/resources/data/lh5 instead.
#include <cstdio>
#include <string>
#include <vector>

#include "common/le.h"
#include "resources/huffman_lz_packer.h"
#include "resources/lzss_packer.h"
#include "resources/sprite_set_writer.h"
#include "resources/volume_writer.h"

namespace {
using Bytes = std::vector<uint8_t>;

// A path that cannot be opened is skipped silently, so the sub-folders must already exist.
void save(const std::string& path, const Bytes& bytes) {
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

Bytes text(size_t n) {
  static const char* words[] = {"the ", "tsar ", "gate ", "market ", "letter\n", "hero ", "a "};
  Bytes out;
  // Since i * 7 % 7 is 0, the word index is (i / 3) % 7, and each word appears three times in a
  // row. For example, i = 0 to 2 give "the " and i = 3 to 5 give "tsar ".
  for (size_t i = 0; out.size() < n; ++i) {
    const char* w = words[(i * 7 + i / 3) % 7];
    out.insert(out.end(), w, w + std::char_traits<char>::length(w));
  }
  out.resize(n);
  return out;
}

Bytes picture(size_t n) {
  Bytes out(n);
  // The bytes are laid out in 64-byte runs: 40 bytes of 200, then 24 bytes of one value from 16 to
  // 23 that changes with each run.
  for (size_t i = 0; i < n; ++i) out[i] = uint8_t((i % 64 < 40) ? 200 : 16 + (i / 64) % 8);
  return out;
}

Bytes spriteSet(bool packLast) {
  resources::SpriteSetWriter w;
  for (int f = 0; f < 3; ++f) {
    // Frame f has 5 rows of width 6 + f, so its pixel count is width × 5.
    resources::SpriteFrameImage frame{int16_t(4 + f), -2, int16_t(6 + f), 5, {}};
    frame.pixels.assign(size_t(frame.width) * 5, uint8_t(f + 7));
    // Frame 0 is stored and frame 1 is packed with LZSS. Frame 2 is Huffman-packed when packLast
    // is set and stored otherwise.
    w.addFrame(frame, f == 2 && packLast ? resources::Packing::kHuffman
                      : f == 1           ? resources::Packing::kLzss
                                         : resources::Packing::kStored);
  }
  Bytes set;
  w.build(&set);
  return set;
}

// The size is prefixed least-significant byte first in `sizeBytes` bytes. For example, 600 in two
// bytes is 0x58, 0x02.
Bytes withSize(size_t size, int sizeBytes, const Bytes& stream) {
  Bytes out;
  for (int i = 0; i < sizeBytes; ++i) out.push_back(uint8_t(size >> (8 * i)));
  out.insert(out.end(), stream.begin(), stream.end());
  return out;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: resources_make_seeds CORPUS_FOLDER\n");
    return 2;
  }
  const std::string dir = std::string(argv[1]) + "/";
  const Bytes inputs[] = {text(600), picture(900), Bytes(300, 9)};
  for (int i = 0; i < 3; ++i) {
    const Bytes& in = inputs[i];
    // LZSS seeds carry a 2-byte size prefix and Huffman seeds a 3-byte one.
    save(dir + "resources_lzss/seed" + std::to_string(i), withSize(in.size(), 2, resources::packLzss(in.data(), in.size())));
    save(dir + "resources_huffman/seed" + std::to_string(i),
         withSize(in.size(), 3, resources::packHuffmanLz(in.data(), in.size())));
  }
  save(dir + "resources_sprite/plain_and_packed", withSize(64, 2, spriteSet(true)));
  // This seed uses the same sprite set as the one above, but with a size prefix of 20 instead of
  // 64.
  save(dir + "resources_sprite/small_buffer", withSize(20, 2, spriteSet(true)));

  // The volume has two scene files. The first holds four items, one per packing plus two stored;
  // the second holds one 5-byte stored item.
  resources::VolumeWriter v;
  v.addSceneFile("MAIN.SZN");
  v.addItem("T.VGA", inputs[0].data(), inputs[0].size(), resources::Packing::kHuffman);
  v.addItem("P.VGA", inputs[1].data(), inputs[1].size(), resources::Packing::kLzss);
  const Bytes set = spriteSet(true);
  v.addItem("MU.VGA", set.data(), set.size(), resources::Packing::kStored);
  v.addItem("Z.VGA", inputs[2].data(), 20, resources::Packing::kStored);
  v.addSceneFile("SZ01.SZN");
  v.addItem("A", inputs[2].data(), 5, resources::Packing::kStored);
  Bytes volume;
  v.build(&volume);
  save(dir + "resources_archive/two_scene_files", volume);
  return 0;
}
