// Throughput of both unpacking methods and both packers on 8 MB of picture-like
// data, of text and of a binary, with memcpy measured in the same run. Extra:
//   resources_bench --dump DIR    writes the three inputs to DIR and exits
//   KALIVERA_BENCH_LH5=FILE.lzh   also decodes the -lh5- members of that archive
// bench/resources_compare.sh runs it beside Debian's lhasa, lha and gzip.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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
// Each input is 8 << 20 = 8,388,608 bytes, enough for about 109 whole 320 x 240 pictures (76,800
// bytes each).
constexpr size_t kInputSize = 8u << 20;

// A file that cannot be opened yields an empty vector rather than an error.
Bytes readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Copies `piece` end to end until `n` bytes are filled, cutting the last copy short. For example,
// a 3-byte piece and n = 8 give copies of 3, 3 and 2 bytes. An empty piece gives an empty result,
// because the loop guard would otherwise never end.
Bytes repeatTo(const Bytes& piece, size_t n) {
  Bytes out;
  out.reserve(n);
  while (!piece.empty() && out.size() < n) out.insert(out.end(), piece.begin(), piece.begin() + std::min(piece.size(), n - out.size()));
  return out;
}

// Scene pictures: 320-wide rows of flat areas, gradients, shapes and dithering.
Bytes pictureInput() {
  // The fixed seed makes the dithering, and so the packed sizes, the same on every run.
  std::mt19937 rng(7);
  Bytes out(kInputSize);
  for (size_t i = 0; i < out.size(); ++i) {
    // Bytes are laid out as 320-wide rows with 240 rows per picture; `picture` counts whole
    // pictures, so each one moves its disc to a new centre.
    const size_t x = i % 320, y = i / 320 % 240, picture = i / 76800;
    // For example, picture 2 has its disc centred at (106, 62).
    const size_t cx = (picture * 53) % 320, cy = (picture * 31) % 240;
    uint8_t v;
    // The subtractions are unsigned and may wrap, but the wrapped difference squares to the true
    // square modulo 2^64. The test is therefore a disc of radius 40 (40² = 1600) on both sides of
    // the centre.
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
  // Without the error_code overload a missing directory would throw; here it simply yields no
  // files.
  Bytes all;
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/usr/share/common-licenses", ec))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // Sorting fixes the order of the files, which directory_iterator does not promise, so the text
  // input is the same on every run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    const Bytes b = readFile(file.string());
    all.insert(all.end(), b.begin(), b.end());
  }
  if (all.empty()) all.assign(std::begin("the tsar and the princess went to the market\n"), std::end("x"));
  return repeatTo(all, kInputSize);
}

// Machine code and data: this program itself.
Bytes binaryInput() { return repeatTo(readFile("/proc/self/exe"), kInputSize); }

struct Inputs {
  // The members are built in declaration order: the picture input first, then the text, then the
  // binary.
  Bytes picture = pictureInput(), text = textInput(), binary = binaryInput();
  const Bytes& get(int which) const { return which == 0 ? picture : which == 1 ? text : binary; }
};
// The function-local static builds all three inputs once, on first use. Every benchmark and the
// --dump path share them.
const Inputs& inputs() {
  static const Inputs all;
  return all;
}
const char* kNames[] = {"picture", "text", "binary"};

// Declared ahead of its definition because memcpyBytesPerSecond below calls it.
double cpuSeconds();

// Every run carries the same counters (the CSV report needs that); 0 = not measured.
void setCounters(benchmark::State& state, double mbps, double ofMemcpy, double ratio, double packedBytes) {
  // Unpacking runs leave ratio and packed_bytes at 0, and packing runs leave of_memcpy at 0, as
  // the comment above says.
  state.counters["MBps"] = mbps;
  state.counters["of_memcpy"] = ofMemcpy;
  state.counters["ratio"] = ratio;
  state.counters["packed_bytes"] = packedBytes;
}

double memcpyBytesPerSecond() {
  // The rate is measured once per process and reused by every benchmark. It takes the fastest of
  // 20 copies, so a single slow copy does not lower the reference.
  static const double rate = [] {
    Bytes a(kInputSize, 1), b(kInputSize);
    double best = 1e9;
    for (int i = 0; i < 20; ++i) {
      const double t0 = cpuSeconds();
      std::memcpy(b.data(), a.data(), a.size());
      benchmark::DoNotOptimize(b.data());
      best = std::min(best, cpuSeconds() - t0);
    }
    // The result is a bytes-per-second rate: it divides the input size by the shortest copy time.
    return double(kInputSize) / best;
  }();
  return rate;
}

// Processor time of this thread: the figures hold on a busy machine too.
double cpuSeconds() {
  // CLOCK_THREAD_CPUTIME_ID counts only this thread's processor time, not wall time.
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Runs `decode` over `size` output bytes per iteration; reports MB/s (of CPU time)
// and the fraction of memcpy's bandwidth, as counters.
template <class Decode>
void runDecode(benchmark::State& state, size_t size, Decode decode) {
  // Only the decode call falls between the two clock reads, so any setup inside the timing loop is
  // left out of `seconds`.
  double seconds = 0;
  for (auto _ : state) {
    const double t0 = cpuSeconds();
    decode();
    seconds += cpuSeconds() - t0;
  }
  // MBps is this rate divided by 1e6. of_memcpy is the rate as a fraction of the memcpy reference,
  // where 1.0 means as fast as memcpy.
  const double rate = double(size) * double(state.iterations()) / seconds;
  state.SetBytesProcessed(int64_t(size) * state.iterations());
  setCounters(state, rate / 1e6, rate / memcpyBytesPerSecond(), 0, 0);
}

void BM_Memcpy(benchmark::State& state) {
  Bytes a(kInputSize, 1), b(kInputSize);
  // memcpy goes through runDecode too, so its MBps and of_memcpy come from the same clock as the
  // decoders.
  runDecode(state, kInputSize, [&] {
    std::memcpy(b.data(), a.data(), a.size());
    benchmark::DoNotOptimize(b.data());
  });
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

void BM_UnpackLzss(benchmark::State& state) {
  // range(0) picks the input: 0 is the picture, 1 the text, 2 the binary.
  const Bytes& in = inputs().get(int(state.range(0)));
  // Packing happens before the timed loop, so only unpacking is measured.
  const Bytes packed = resources::packLzss(in.data(), in.size());
  Bytes out(in.size());
  // Being static, the window sits outside the stack and is reused across every run of this
  // benchmark.
  static uint8_t window[resources::kLzssWindowSize];
  runDecode(state, in.size(), [&] {
    resources::ItemReader reader;
    reader.setSpan(packed.data(), packed.size());
    resources::unpackLzss(reader, window, out.data(), out.size());
  });
  // The round trip is checked once, after timing, on the output of the last iteration.
  if (out != in) state.SkipWithError("round trip failed");
  state.SetLabel(kNames[state.range(0)]);
  // These two counters overwrite the zeros that runDecode placed there.
  state.counters["ratio"] = double(packed.size()) / double(in.size());
  state.counters["packed_bytes"] = double(packed.size());
}
BENCHMARK(BM_UnpackLzss)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_UnpackHuffmanLz(benchmark::State& state) {
  const Bytes& in = inputs().get(int(state.range(0)));
  const Bytes packed = resources::packHuffmanLz(in.data(), in.size());
  Bytes out(in.size());
  static uint8_t window[resources::kHuffmanWindowSize];
  // A single method object is built outside the timed lambda, so its construction is not counted.
  auto method = std::make_unique<resources::HuffmanLzMethod>();
  runDecode(state, in.size(), [&] {
    resources::ItemReader reader;
    reader.setSpan(packed.data(), packed.size());
    method->unpack(reader, window, out.data(), out.size());
  });
  if (out != in) state.SkipWithError("round trip failed");
  state.SetLabel(kNames[state.range(0)]);
  state.counters["ratio"] = double(packed.size()) / double(in.size());
  state.counters["packed_bytes"] = double(packed.size());
}
BENCHMARK(BM_UnpackHuffmanLz)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_PackLzss(benchmark::State& state) {
  const Bytes& in = inputs().get(int(state.range(0)));
  size_t packed = 0;
  double seconds = 0;
  for (auto _ : state) {
    const double t0 = cpuSeconds();
    // Each iteration packs the whole 8 MB input and keeps only the packed length.
    packed = resources::packLzss(in.data(), in.size()).size();
    seconds += cpuSeconds() - t0;
  }
  state.SetBytesProcessed(int64_t(in.size()) * state.iterations());
  state.SetLabel(kNames[state.range(0)]);
  setCounters(state, double(in.size()) * double(state.iterations()) / seconds / 1e6, 0,
              double(packed) / double(in.size()), double(packed));
}
// Iterations(1) runs each packer exactly once per input.
BENCHMARK(BM_PackLzss)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PackHuffmanLz(benchmark::State& state) {
  const Bytes& in = inputs().get(int(state.range(0)));
  size_t packed = 0;
  double seconds = 0;
  for (auto _ : state) {
    const double t0 = cpuSeconds();
    packed = resources::packHuffmanLz(in.data(), in.size()).size();
    seconds += cpuSeconds() - t0;
  }
  state.SetBytesProcessed(int64_t(in.size()) * state.iterations());
  state.SetLabel(kNames[state.range(0)]);
  setCounters(state, double(in.size()) * double(state.iterations()) / seconds / 1e6, 0,
              double(packed) / double(in.size()), double(packed));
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
  // Headers are read one after another. The scan stops at a zero first byte, at fewer than 24
  // bytes left, or at the first header that fails a check.
  for (size_t at = 0; at + 24 <= a.size() && a[at] != 0;) {
    const uint8_t* h = a.data() + at;
    if (h[20] != 2) break;  // lha writes level-2 headers
    // The 16-bit value at offset 0 is the header length, the 32-bit value at 7 is the packed size,
    // and the 32-bit value at 11 (read below) is the unpacked size.
    const size_t headerSize = common::readLe16(h), packedSize = common::readLe32(h + 7);
    // A member that claims more bytes than the archive holds ends the scan instead of being read
    // past the end.
    if (at + headerSize + packedSize > a.size()) break;
    Lh5Member m{"", Bytes(a.begin() + at + headerSize, a.begin() + at + headerSize + packedSize), common::readLe32(h + 11)};
    // Each extended field is read as a 16-bit length that counts its own three leading bytes, then
    // a type byte, then data. Type 1 carries the member's name.
    for (size_t e = at + 24; e + 3 <= at + headerSize;) {
      const size_t size = common::readLe16(a.data() + e);
      // A length under 3, including 0, ends the field list; otherwise the loop would not advance.
      if (size < 3) break;
      if (a[e + 2] == 1) m.name.assign(reinterpret_cast<const char*>(a.data() + e + 3), size - 3);
      e += size;
    }
    // Members packed with any other method are skipped, but `at` still moves past their data.
    if (std::memcmp(h + 2, "-lh5-", 5) == 0) members.push_back(std::move(m));
    at += headerSize + packedSize;
  }
  return members;
}

void registerLh5Benchmarks() {
  // Without the variable, no archive benchmarks are registered.
  const char* path = std::getenv("KALIVERA_BENCH_LH5");
  if (!path) return;
  for (Lh5Member& m : lh5Members(readFile(path))) {
    // The member is moved into a shared_ptr so the registered lambda keeps its bytes alive after
    // this loop ends.
    auto member = std::make_shared<Lh5Member>(std::move(m));
    // The benchmark's name is the member's stored file name. Unlike the built-in decoders there is
    // no round-trip check here, since the original bytes are not at hand.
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
  // Exactly two arguments, `--dump DIR`, write the three inputs as files named picture, text and
  // binary, then exit without running any benchmark.
  if (argc == 3 && std::strcmp(argv[1], "--dump") == 0) {
    for (int i = 0; i < 3; ++i) {
      std::ofstream out(std::string(argv[2]) + "/" + kNames[i], std::ios::binary);
      out.write(reinterpret_cast<const char*>(inputs().get(i).data()), std::streamsize(kInputSize));
    }
    return 0;
  }
  // Archive members are registered before Initialize, beside the statically registered benchmarks.
  registerLh5Benchmarks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
