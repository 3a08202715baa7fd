// Random play: the headless game driven by seeded random input (moves, clicks with
// every verb and item, keys, typed text, focus changes) in every scene of the
// table, entered with --start-scene and left by wherever the input leads. Each run
// must end normally (no crash, no sanitizer report: the sanitizer build aborts on
// one), keep a game scene at the bottom of the stack, hold no file open between
// ticks, and tick to its last line.
// The seed is printed so that a failure can be replayed (KALIVERA_MONKEY_SEED=random
// plays new games):
//   KALIVERA_MONKEY_SEED=N KALIVERA_MONKEY_SCENE=SZ07.SZN ./test_monkey
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "story/scene_registry.h"
#include "support/replay.h"
#include "support/runner_lines.h"

namespace {

const char* const kKeys[] = {"F1",  "F2",  "F3",    "F4",    "F5",   "F7",    "F8",  "F9",  "F10",
                             "F11", "F12", "Esc",   "Enter", "Up",   "Down",  "Left", "Right", "KP1",
                             "KP3", "KP5", "KP7",   "KP9",   "Backspace", "Delete", "a", "7"};
const char* const kTexts[] = {"Ned", "save one", "\xd0\x9d\xd0\xb5\xd0\xb4", "  ", "12345678901234567"};

// A script of `ticks` ticks of random input, with a state line every 250 ticks
// and at the end.
std::string randomScript(uint32_t seed, int ticks) {
  std::mt19937 rng(seed);
  auto pick = [&](int n) { return int(rng() % uint32_t(n)); };
  std::ostringstream s;
  int tick = 1;
  s << "1 state\n";
  int nextState = 250;
  while (tick < ticks - 2) {
    tick += 1 + pick(12);
    if (tick >= ticks - 2) break;
    if (tick >= nextState) {
      s << tick << " state\n";
      nextState += 250;
    }
    const int kind = pick(100);
    if (kind < 30) {
      s << tick << " move " << pick(320) << " " << pick(240) << "\n";
    } else if (kind < 62) {
      // The edges matter: they send the hero out of the picture.
      const int x = pick(8) == 0 ? (pick(2) ? 0 : 319) : pick(320);
      const int y = pick(8) == 0 ? (pick(2) ? 0 : 239) : pick(240);
      s << tick << " click " << x << " " << y << "\n";
    } else if (kind < 70) {
      s << tick << " rclick " << pick(320) << " " << pick(240) << "\n";
    } else if (kind < 94) {
      s << tick << " key " << kKeys[pick(int(std::size(kKeys)))] << "\n";
    } else if (kind < 97) {
      s << tick << " text " << kTexts[pick(int(std::size(kTexts)))] << "\n";
    } else {
      s << tick << " focus off\n" << tick + 1 << " focus on\n";
      ++tick;
    }
  }
  s << ticks - 1 << " state\n";
  return s.str();
}

// A fixed seed by default, so that the test command gives the same verdict every
// time; KALIVERA_MONKEY_SEED=random (or a number) explores other games.
uint32_t envSeed() {
  const char* v = std::getenv("KALIVERA_MONKEY_SEED");
  if (!v) return 20261215u;
  if (std::string(v) == "random") return uint32_t(std::random_device{}());
  return uint32_t(std::strtoul(v, nullptr, 10));
}

}  // namespace

TEST(Monkey, RandomPlayInEveryScene) {
  const uint32_t seed = envSeed();
  const char* only = std::getenv("KALIVERA_MONKEY_SCENE");
  const int ticksPerScene = std::getenv("KALIVERA_MONKEY_TICKS") ? std::atoi(std::getenv("KALIVERA_MONKEY_TICKS")) : 6000;
  std::printf("monkey seed %u, %d ticks a scene\n", seed, ticksPerScene);
  long long total = 0;
  int scenes = 0, runs = 0;
  for (int row = 0; row < story::kSceneCount; ++row) {
    const story::SceneSpec& spec = story::kSceneSpecs[row];
    if (only && std::string(only) != spec.sceneFile) continue;
    SCOPED_TRACE(std::string("scene ") + spec.sceneFile + ", replay with KALIVERA_MONKEY_SEED=" +
                 std::to_string(seed) + " KALIVERA_MONKEY_SCENE=" + spec.sceneFile);
    // A run that quits early (F12, the panel's quit button) is followed by another
    // from the same scene until the scene's ticks are played.
    long long played = 0;
    for (int attempt = 0; played < ticksPerScene && attempt < 40; ++attempt) {
      const uint32_t runSeed = seed + uint32_t(row) * 1000u + uint32_t(attempt);
      const int ticks = int(ticksPerScene - played) + 2;
      testsupport::TempDir dir;
      const std::string options = std::string("--start-scene ") + spec.volume + "/" + spec.sceneFile +
                                  " --seed " + std::to_string(runSeed);
      const auto r = testsupport::runReplay(dir, randomScript(runSeed, ticks), options);
      ++runs;
      ASSERT_EQ(r.exitCode, 0) << "run seed " << runSeed << ": " << (r.lines.empty() ? "" : r.lines.back());
      for (const std::string& l : r.lines) {
        EXPECT_EQ(l.find("Sanitizer"), std::string::npos) << l;
        EXPECT_EQ(l.find("runtime error"), std::string::npos) << l;
      }
      const testsupport::RunnerLines out(r.lines);
      if (out.states().empty()) continue;  // quit before the first state line
      const nlohmann::json& last = out.last();
      EXPECT_EQ(last["gameScene"], 1) << "run seed " << runSeed << ": " << last;
      // No archive or save file left open: as many open files as the first state line saw.
      EXPECT_EQ(last["openFiles"], out.states().front().second["openFiles"]) << last;
      played += out.states().back().first + 1;
    }
    EXPECT_GE(played, ticksPerScene);
    total += played;
    ++scenes;
  }
  std::printf("monkey: %d scenes, %d runs, %lld ticks\n", scenes, runs, total);
}
