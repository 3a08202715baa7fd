// Throughput of both unpacking methods and both packers on 8 MB of picture-like
// data, of text and of a binary, with memcpy measured in the same run. Extra:
//   resources_bench --dump DIR    writes the three inputs to DIR and exits
//   KALIVERA_BENCH_LH5=FILE.lzh   also decodes the -lh5- members of that archive
// bench/resources_compare.sh runs it beside Debian's lhasa, lha and gzip.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/le.h"
#include "resources/huffman_lz_method.h"
#include "resources/huffman_lz_packer.h"
#include "resources/item_reader.h"
#include "resources/lzss_method.h"
#include "resources/lzss_packer.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr size_t kInputSize = 8u << 20;

Bytes readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes repeatTo(const Bytes& piece, size_t n) {
  Bytes out;
  out.reserve(n);
  while (!piece.empty() && out.size() < n) out.insert(out.end(), piece.begin(), piece.begin() + std::min(piece.size(), n - out.size()));
  return out;
}

// Scene pictures: 320-wide rows of flat areas, gradients, shapes and dithering.
Bytes pictureInput() {
  std::mt19937 rng(7);
  Bytes out(kInputSize);
  for (size_t i = 0; i < out.size(); ++i) {
    const size_t x = i % 320, y = i / 320 % 240, picture = i / 76800;
    const size_t cx = (picture * 53) % 320, cy = (picture * 31) % 240;
    uint8_t v;
    if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < 1600) v = uint8_t(180 + picture % 16);
    else if (y < 90) v = uint8_t(32 + y / 6 + (rng() % 8 == 0));  // sky: bands, dithered
    else if ((x / 24 + y / 18) % 4 == 0) v = uint8_t(100 + (x + y) % 5);
    else v = uint8_t(64 + (x * 3 + y * 5) / 16 % 12);
    out[i] = v;
  }
  return out;
}

// English text: the licence texts the system ships.
Bytes textInput() {
  Bytes all;
  if (DIR* dir = opendir("/usr/share/common-licenses")) {
    std::vector<std::string> names;
    while (dirent* e = readdir(dir)) names.push_back(e->d_name);
    closedir(dir);
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) {
      const Bytes b = readFile("/usr/share/common-licenses/" + n);
      all.insert(all.end(), b.begin(), b.end());
    }
  }
  if (all.empty()) all.assign(std::begin("the tsar and the princess went to the market\n"), std::end("x"));
  return repeatTo(all, kInputSize);
}

// Machine code and data: this program itself.
Bytes binaryInput() { return repeatTo(readFile("/proc/self/exe"), kInputSize); }

struct Inputs {
  Bytes picture = pictureInput(), text = textInput(), binary = binaryInput();
  const Bytes& get(int which) const { return which == 0 ? picture : which == 1 ? text : binary; }
};
const Inputs& inputs() {
  static const Inputs all;
  return all;
}
const char* kNames[] = {"picture", "text", "binary"};

double memcpyBytesPerSecond() {
  static const double rate = [] {
    Bytes a(kInputSize, 1), b(kInputSize);
    double best = 1e9;
    for (int i = 0; i < 20; ++i) {
      auto t0 = std::chrono::steady_clock::now();
      std::memcpy(b.data(), a.data(), a.size());
      benchmark::DoNotOptimize(b.data());
      best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return double(kInputSize) / best;
  }();
  return rate;
}

// Runs `decode` over `size` output bytes per iteration; reports MB/s, and the
// fraction of memcpy's bandwidth, as counters.
template <class Decode>
void runDecode(benchmark::State& state, size_t size, Decode decode) {
  double seconds = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    decode();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  const double rate = double(size) * double(state.iterations()) / seconds;
  state.SetBytesProcessed(int64_t(size) * state.iterations());
  state.counters["MBps"] = rate / 1e6;
  state.counters["of_memcpy"] = rate / memcpyBytesPerSecond();
}

void BM_Memcpy(benchmark::State& state) {
  Bytes a(kInputSize, 1), b(kInputSize);
  runDecode(state, kInputSize, [&] {
    std::memcpy(b.data(), a.data(), a.size());
    benchmark::DoNotOptimize(b.data());
  });
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

void BM_UnpackLzss(benchmark::State& state) {
  const Bytes& in = inputs().get(int(state.range(0)));
  const Bytes packed = resources::packLzss(in.data(), in.size());
  Bytes out(in.size());
  static uint8_t window[resources::kLzssWindowSize];
  runDecode(state, in.size(), [&] {
    resources::ItemReader reader;
    reader.setSpan(packed.data(), packed.size());
    resources::unpackLzss(reader, window, out.data(), out.size());
  });
  if (out != in) state.SkipWithError("round trip failed");
  state.SetLabel(kNames[state.range(0)]);
  state.counters["ratio"] = double(packed.size()) / double(in.size());
}
BENCHMARK(BM_UnpackLzss)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_UnpackHuffmanLz(benchmark::State& state) {
  const Bytes& in = inputs().get(int(state.range(0)));
  const Bytes packed = resources::packHuffmanLz(in.data(), in.size());
  Bytes out(in.size());
  static uint8_t window[resources::kHuffmanWindowSize];
  auto method = std::make_unique<resources::HuffmanLzMethod>();
  runDecode(state, in.size(), [&] {
    resources::ItemReader reader;
    reader.setSpan(packed.data(), packed.size());
    method->unpack(reader, window, out.data(), out.size());
  });
  if (out != in) state.SkipWithError("round trip failed");
  state.SetLabel(kNames[state.range(0)]);
  state.counters["ratio"] = double(packed.size()) / double(in.size());
}
BENCHMARK(BM_UnpackHuffmanLz)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_PackLzss(benchmark::State& state) {
  const Bytes& in = inputs().get(int(state.range(0)));
  size_t packed = 0;
  for (auto _ : state) packed = resources::packLzss(in.data(), in.size()).size();
  state.SetBytesProcessed(int64_t(in.size()) * state.iterations());
  state.SetLabel(kNames[state.range(0)]);
  state.counters["packed_bytes"] = double(packed);
}
BENCHMARK(BM_PackLzss)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PackHuffmanLz(benchmark::State& state) {
  const Bytes& in = inputs().get(int(state.range(0)));
  size_t packed = 0;
  for (auto _ : state) packed = resources::packHuffmanLz(in.data(), in.size()).size();
  state.SetBytesProcessed(int64_t(in.size()) * state.iterations());
  state.SetLabel(kNames[state.range(0)]);
  state.counters["packed_bytes"] = double(packed);
}
BENCHMARK(BM_PackHuffmanLz)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- -lh5- members of an archive made by lha ------------------------------------

struct Lh5Member {
  std::string name;
  Bytes packed;
  size_t size;
};

std::vector<Lh5Member> lh5Members(const Bytes& a) {
  std::vector<Lh5Member> members;
  for (size_t at = 0; at + 24 <= a.size() && a[at] != 0;) {
    const uint8_t* h = a.data() + at;
    if (h[20] != 2) break;  // lha writes level-2 headers
    const size_t headerSize = common::readLe16(h), packedSize = common::readLe32(h + 7);
    if (at + headerSize + packedSize > a.size()) break;
    Lh5Member m{"", Bytes(a.begin() + at + headerSize, a.begin() + at + headerSize + packedSize), common::readLe32(h + 11)};
    for (size_t e = at + 24; e + 3 <= at + headerSize;) {
      const size_t size = common::readLe16(a.data() + e);
      if (size < 3) break;
      if (a[e + 2] == 1) m.name.assign(reinterpret_cast<const char*>(a.data() + e + 3), size - 3);
      e += size;
    }
    if (std::memcmp(h + 2, "-lh5-", 5) == 0) members.push_back(std::move(m));
    at += headerSize + packedSize;
  }
  return members;
}

void registerLh5Benchmarks() {
  const char* path = std::getenv("KALIVERA_BENCH_LH5");
  if (!path) return;
  for (Lh5Member& m : lh5Members(readFile(path))) {
    auto member = std::make_shared<Lh5Member>(std::move(m));
    benchmark::RegisterBenchmark(("BM_UnpackLh5/" + member->name).c_str(), [member](benchmark::State& state) {
      Bytes out(member->size);
      static uint8_t window[resources::kHuffmanWindowSize];
      auto method = std::make_unique<resources::HuffmanLzMethod>();
      runDecode(state, out.size(), [&] {
        resources::ItemReader reader;
        reader.setSpan(member->packed.data(), member->packed.size());
        method->unpack(reader, window, out.data(), out.size());
      });
    })->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--dump") == 0) {
    for (int i = 0; i < 3; ++i) {
      std::ofstream out(std::string(argv[2]) + "/" + kNames[i], std::ios::binary);
      out.write(reinterpret_cast<const char*>(inputs().get(i).data()), std::streamsize(kInputSize));
    }
    return 0;
  }
  registerLh5Benchmarks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
