// Helpers shared by the resources tests: a recorder for the engine's error
// reports, bit-stream builders for hand-made packed streams, sample data and
// temporary files.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "common/error_report.h"

namespace restest {

using Bytes = std::vector<uint8_t>;

// Records every showError text while it lives.
class ErrorLog {
 public:
  ErrorLog() : previous_(common::setErrorSink(&ErrorLog::record)) { messages().clear(); }
  ~ErrorLog() { common::setErrorSink(previous_); }
  static std::vector<std::string>& messages() {
    static std::vector<std::string> all;
    return all;
  }
  std::vector<std::string> take() {
    std::vector<std::string> got = messages();
    messages().clear();
    return got;
  }

 private:
  static void record(const char* text) { messages().push_back(text); }
  common::ErrorSink previous_;
};

// Bits written most significant first, as the Huffman-LZ method reads them.
class BitStream {
 public:
  BitStream& put(unsigned count, uint32_t value) {
    for (int i = int(count) - 1; i >= 0; --i) {
      acc_ = (acc_ << 1) | ((value >> i) & 1);
      if (++pending_ == 8) {
        bytes_.push_back(uint8_t(acc_));
        acc_ = pending_ = 0;
      }
    }
    return *this;
  }
  // A string of '0' and '1' (spaces ignored), for codes written out by hand.
  BitStream& bits(const char* pattern) {
    for (; *pattern; ++pattern)
      if (*pattern == '0' || *pattern == '1') put(1, *pattern == '1');
    return *this;
  }
  Bytes bytes() const {
    Bytes out = bytes_;
    if (pending_) out.push_back(uint8_t(acc_ << (8 - pending_)));
    return out;
  }

 private:
  Bytes bytes_;
  unsigned acc_ = 0, pending_ = 0;
};

inline Bytes randomBytes(size_t n, uint32_t seed) {
  std::mt19937 rng(seed);
  Bytes out(n);
  for (auto& b : out) b = uint8_t(rng());
  return out;
}

// Words with spaces and line breaks, like the game's text.
inline Bytes textLike(size_t n, uint32_t seed) {
  static const char* words[] = {"the", "tsar", "princess", "market", "and", "a", "letter", "went", "to",
                                "hero", "of", "gate", "road", "river", "said", "old", "woman", "sold"};
  std::mt19937 rng(seed);
  Bytes out;
  while (out.size() < n) {
    const char* w = words[rng() % (sizeof words / sizeof *words)];
    out.insert(out.end(), w, w + std::char_traits<char>::length(w));
    out.push_back(rng() % 12 == 0 ? '\n' : ' ');
  }
  out.resize(n);
  return out;
}

// Flat areas, gradients and dithered noise, like a scene picture.
inline Bytes pictureLike(size_t n, uint32_t seed) {
  std::mt19937 rng(seed);
  Bytes out(n);
  for (size_t i = 0; i < n; ++i) {
    const size_t x = i % 320, y = i / 320;
    if ((x / 40 + y / 30) % 3 == 0) out[i] = uint8_t(16 + (x + y) / 8 % 16);
    else if ((x / 64 + y / 48) % 2 == 0) out[i] = 200;
    else out[i] = uint8_t(64 + (x * 7 + y * 13) / 20 % 8 + (rng() % 10 == 0));
  }
  return out;
}

inline Bytes readFile(const std::string& path) {
  Bytes out;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    uint8_t chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + got);
    std::fclose(f);
  }
  return out;
}

inline bool writeFile(const std::string& path, const Bytes& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

// tests/resources/data/, found beside this header.
inline std::string dataDirectory() {
  const std::string here = __FILE__;
  return here.substr(0, here.rfind('/')) + "/data/";
}

// A fresh directory under /tmp, ending in '/'.
inline std::string makeTempDirectory() {
  char pattern[] = "/tmp/kalivera-res-XXXXXX";
  const char* made = mkdtemp(pattern);
  return made ? std::string(made) + "/" : std::string("/tmp/");
}

}  // namespace restest
