// Presentation costs: converting the frame to 16, 24 and 32-bit desktops, a whole
// tick (scene copy, pointer, conversion) next to a plain memcpy of the desktop's
// bytes, headless ticks per second, and building the shade table.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "display/display_device.h"
#include "platform/headless_platform.h"
#include "screens/screen_stack.h"
#include "screens/test_card.h"
#include "shell/game_objects.h"
#include "shell/window_proc.h"

namespace {

std::vector<uint8_t> rampPalette() {
  std::vector<uint8_t> p(768);
  for (int i = 0; i < 768; ++i) p[size_t(i)] = uint8_t(i * 7 + i / 3);
  return p;
}

platform::HeadlessPlatform::Options desk(int bits) {
  platform::HeadlessPlatform::Options o;
  o.desktop.width = 320;
  o.desktop.height = 240;
  o.desktop.format = bits == 16 ? platform::PixelFormat{16, 0xF800, 0x07E0, 0x001F}
                                : platform::PixelFormat{bits, 0xFF0000, 0x00FF00, 0x0000FF};
  return o;
}

void fillFrame(uint8_t* fb) {
  for (int i = 0; i < 320 * 240; ++i) fb[i] = uint8_t(i * 13 + i / 320);
}

void BM_ConvertFrame(benchmark::State& state) {
  const int bits = int(state.range(0));
  platform::HeadlessPlatform platform(desk(bits), {});
  display::DisplayDevice d;
  d.create(&platform);
  auto pal = rampPalette();
  d.setScenePalette(pal.data());
  fillFrame(d.frameBuffer());
  for (auto _ : state) {
    d.invalidate();  // every row converted: the cost of a frame that changed everywhere
    d.convertFrame();
    benchmark::DoNotOptimize(platform.desktopPixels().data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * 320 * 240 * (bits / 8));
}
BENCHMARK(BM_ConvertFrame)->Arg(16)->Arg(24)->Arg(32);

// A bottom object that draws as a game scene does: the whole SceneBuffer copied.
struct SceneCopy : screens::ScreenObject {
  void draw() override {
    std::memcpy(display->frameBuffer(), screens::stack()->sceneBuffer(), 320 * 240);
  }
  display::DisplayDevice* display = nullptr;
};

// A 24 x 24 pointer with a transparent border, as the game's pointer is drawn.
struct Pointer : display::PointerPainter {
  uint8_t picture[24 * 24];
  Pointer() {
    for (int i = 0; i < 24 * 24; ++i) picture[i] = (i % 24 > 3 && i / 24 > 3) ? uint8_t(200 + i % 7) : 0;
  }
  void drawPointer(uint8_t* fb) override {
    for (int r = 0; r < 24; ++r)
      for (int c = 0; c < 24; ++c)
        if (uint8_t p = picture[r * 24 + c]) fb[(100 + r) * 320 + 150 + c] = p;
  }
  void setPointerPosition(int, int) override {}
  void showPointer() override {}
  void hidePointer() override {}
  bool pointerVisible() const override { return true; }
};

// range(0) = 0: a still scene (only the pointer is drawn again); 1: every row of
// the scene changes every tick, the worst case.
void BM_FullTick(benchmark::State& state) {
  const bool everyRowChanges = state.range(0) != 0;
  platform::HeadlessPlatform platform(desk(32), {});
  display::DisplayDevice d;
  d.create(&platform);
  auto pal = rampPalette();
  d.setScenePalette(pal.data());
  screens::ScreenStack stack;
  fillFrame(stack.sceneBuffer());
  SceneCopy scene;
  scene.display = &d;
  Pointer pointer;
  d.setPointerPainter(&pointer);
  stack.push(&scene);
  uint8_t* sceneBuffer = stack.sceneBuffer();
  for (auto _ : state) {
    if (everyRowChanges)
      for (int row = 0; row < 240; ++row) ++sceneBuffer[row * 320 + 5];
    stack.tick();
    benchmark::DoNotOptimize(platform.desktopPixels().data());
  }
  d.setPointerPainter(nullptr);
}
BENCHMARK(BM_FullTick)->Arg(0)->Arg(1);

// The yardstick for the full tick: copying the desktop frame's bytes once.
void BM_MemcpyDesktopFrame(benchmark::State& state) {
  std::vector<uint8_t> src(320 * 240 * 4, 1), dst(320 * 240 * 4);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), src.size());
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(src.size()));
}
BENCHMARK(BM_MemcpyDesktopFrame);

// Headless ticks per second through the whole window procedure (test card on top).
void BM_HeadlessTicks(benchmark::State& state) {
  const int64_t ticks = 1000;
  for (auto _ : state) {
    platform::HeadlessPlatform::Options o;
    o.tickLimit = ticks;
    platform::HeadlessPlatform platform(o, {});
    shell::GameObjects objects;
    objects.display.create(&platform);
    screens::TestCard card;
    objects.stack.push(&card);
    platform.startTimer(20);
    shell::WindowProc proc(platform, objects);
    for (;;) {
      platform::Message m = platform.getMessage();
      if (m.msg == platform::kMsgQuit) break;
      proc.handle(m);
    }
  }
  state.counters["ticks_per_second"] =
      benchmark::Counter(double(ticks) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessTicks)->Unit(benchmark::kMillisecond);

void BM_ShadeTableBuild(benchmark::State& state) {
  display::DisplayDevice d;
  auto pal = rampPalette();
  for (auto _ : state) {
    d.setScenePalette(pal.data());
    benchmark::DoNotOptimize(d.shadeTable());
  }
}
BENCHMARK(BM_ShadeTableBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
