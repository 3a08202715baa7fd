#!/usr/bin/env bash
# Sets up, builds, and runs every test: the unit and replay tests, the same again
# under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzzers for a bounded
# time, the real-window test under Xvfb, the web page in headless Chromium, and the
# Windows build under Wine.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
# Each stage's heading says how long the run has taken so far (the whole run must
# stay well inside CI's time on two cores).
stage() { printf '== %s (at %dm%02ds)\n' "$1" $((SECONDS / 60)) $((SECONDS % 60)); }
bash scripts/setup.sh
jobs="$(nproc)"

stage "unit tests"
ctest --test-dir build --output-on-failure -j "$jobs" -LE 'window|fuzz|monkey'

stage "sanitizer build (unit and replay tests, then random play)"
# It packs the pictures build/ has painted rather than paint them again.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKALIVERA_SANITIZE=ON -DKALIVERA_BENCH=OFF \
  -DKALIVERA_ART_FROM="$here/build" >/dev/null
cmake --build build-asan --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE 'window|fuzz'

if [ -f fuzz/CMakeLists.txt ]; then
  stage "fuzzers"
  # The fuzzing build reuses the data of the normal build (the save harness plays
  # real scenes with it).
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALIVERA_FUZZ=ON \
    -DKALIVERA_TESTS=OFF -DKALIVERA_BENCH=OFF -DKALIVERA_SDL=OFF -DKALIVERA_DATA=OFF \
    -DKALIVERA_DATA_DIR="$here/build" >/dev/null
  cmake --build build-fuzz --parallel "$jobs"
  ctest --test-dir build-fuzz --output-on-failure -j "$jobs" -L fuzz  # one harness a core
fi

stage "real window"
ctest --test-dir build --output-on-failure -L window

stage "the web page in headless Chromium"
cmake --preset web >/dev/null
cmake --build --preset web
ctest --preset web

stage "Windows build under Wine"
# kalivera.exe cross-compiled, its release archive packed, unpacked and played
# under Wine against the headless runner (reported as skipped if Wine cannot run).
cmake --preset windows >/dev/null
cmake --build --preset windows --parallel "$jobs"
ctest --test-dir build-windows --output-on-failure -L wine
grep -h "wine test: SKIPPED" build-windows/Testing/Temporary/LastTest.log || true
stage "done"
