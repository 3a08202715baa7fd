#!/usr/bin/env bash
# The resources benchmarks beside Debian's tools, on the same 8 MB inputs
# (picture-like data, text, a binary):
#  - decoding (processor time, so a busy machine does not skew it): our method-1 decoder on the -lh5- streams lha made, against
#    `lhasa pq` extracting the same streams to /dev/null; our method-2 decoder;
#    both also as a fraction of memcpy measured in the same run;
#  - packing: method-1 output size against lha's -lh5- (jlha-utils) and gzip -9,
#    and packing speed.
# Usage: bench/resources_compare.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
bench="$build/bench/resources_bench"
[ -x "$bench" ] || { echo "no $bench: build the benchmarks first" >&2; exit 1; }
# The comparison tools are not needed to build or test the game: install them here.
missing=()
for pkg in jlha-utils:lha lhasa:lhasa bc:bc gzip:gzip; do command -v "${pkg#*:}" >/dev/null || missing+=("${pkg%%:*}"); done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get install -y -qq "${missing[@]}" >/dev/null
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
names="picture text binary"

"$bench" --dump "$work"
(cd "$work" && lha ao5q lh5.lzh $names >/dev/null)
size() { stat -c %s "$1"; }

best_lhasa() {  # least CPU time (user + system) of five runs of lhasa extracting one member
  local best=999 t
  for _ in 1 2 3 4 5; do
    t=$( { TIMEFORMAT='%U + %S'; time (cd "$work" && lhasa pq lh5.lzh "$1" >/dev/null); } 2>&1 | bc -l)
    best=$(echo "if ($t < $best) $t else $best" | bc -l)
  done
  echo "$best"
}

KALIVERA_BENCH_LH5="$work/lh5.lzh" "$bench" --benchmark_format=csv \
  --benchmark_filter='Memcpy|Unpack|Pack' 2>/dev/null >"$work/ours.csv"
# column of a counter in the CSV, by header name
field() {  # field BENCHMARK_NAME COLUMN
  awk -F, -v want="$1" -v col="$2" '
    NR == 1 { for (i = 1; i <= NF; i++) { h = $i; gsub(/"/, "", h); idx[h] = i } next }
    { n = $1; gsub(/"/, "", n); if (n == want) { v = $(idx[col]); gsub(/"/, "", v); print v } }' "$work/ours.csv"
}

memcpy=$(field BM_Memcpy MBps)
printf 'memcpy: %.0f MB/s\n\n' "$memcpy"
printf '%-8s | %-34s | %-34s | %s\n' input "method 1 on lha's -lh5- stream" "method 2 (our packer's stream)" "lhasa pq"
i=0
for n in $names; do
  bytes=$(size "$work/$n")
  lh=$(best_lhasa "$n")
  lhasa_rate=$(echo "$bytes / $lh / 1000000" | bc -l)
  m1=$(field "BM_UnpackLh5/$n" MBps); m1f=$(field "BM_UnpackLh5/$n" of_memcpy)
  m2=$(field "BM_UnpackLzss/$i" MBps); m2f=$(field "BM_UnpackLzss/$i" of_memcpy)
  printf '%-8s | %6.0f MB/s = %4.1fx lhasa, %.3f memcpy | %6.0f MB/s, %.3f of memcpy       | %6.0f MB/s\n' \
    "$n" "$m1" "$(echo "$m1 / $lhasa_rate" | bc -l)" "$m1f" "$m2" "$m2f" "$lhasa_rate"
  i=$((i + 1))
done

echo
printf '%-8s | %-10s | %-22s | %-22s | %-10s | %s\n' input "method 1" "lha -lh5- (ours/lha)" "gzip -9 (ours/gzip)" "method 2" "packing speed m1 / m2"
i=0
for n in $names; do
  bytes=$(size "$work/$n")
  ours=$(printf '%.0f' "$(field "BM_PackHuffmanLz/$i/iterations:1" packed_bytes)")
  ours2=$(printf '%.0f' "$(field "BM_PackLzss/$i/iterations:1" packed_bytes)")
  lha_size=$(cd "$work" && lhasa v lh5.lzh | awk -v n="$n" '$NF == n { print $2 }')
  gz=$(gzip -9 -c "$work/$n" | wc -c)
  s1=$(field "BM_PackHuffmanLz/$i/iterations:1" MBps)
  s2=$(field "BM_PackLzss/$i/iterations:1" MBps)
  printf '%-8s | %10d | %9d (%.3f)      | %9d (%.3f)      | %10d | %.1f / %.1f MB/s\n' "$n" "$ours" "$lha_size" \
    "$(echo "$ours / $lha_size" | bc -l)" "$gz" "$(echo "$ours / $gz" | bc -l)" "$ours2" "$s1" "$s2"
  i=$((i + 1))
done
