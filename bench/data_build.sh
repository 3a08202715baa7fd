#!/usr/bin/env bash
# Times the data build: from a clean build directory (engine library, asset
# compiler, every generator, every archive), the data steps alone, and the
# incremental rebuilds after one changed source.
# usage: bench/data_build.sh [BUILD_DIR]   (default: a fresh build-databench/)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build-databench}"
t() { local s e; s=$(date +%s.%N); "$@" >/dev/null; e=$(date +%s.%N); awk -v s="$s" -v e="$e" 'BEGIN{printf "%6.2f s", e-s}'; }

rm -rf "$build"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
echo "clean, engine and compiler included: $(t ninja -C "$build" gamedata)"
rm -rf "$build/art" "$build"/*.VOL "$build"/res06.vol
echo "data steps only (generators, quantising, packing): $(t ninja -C "$build" gamedata)"
echo "no change: $(t ninja -C "$build" gamedata)"
for f in tools/art/gen_map.py tools/art/gen_hero.py assets/scenes/RES03.VOL/SZ24.SZN.txt assets/palette/base.txt; do
  touch "$here/$f"
  echo "after touching $f: $(t ninja -C "$build" gamedata)"
done
