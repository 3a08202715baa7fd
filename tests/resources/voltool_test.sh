#!/usr/bin/env bash
# voltool end to end: pack the fixture manifest, list, check and extract the
# archive, and see that faults name the file, the scene file and the item.
# Usage: voltool_test.sh PATH_TO_VOLTOOL
set -uo pipefail
voltool="$1"
data="$(cd "$(dirname "${BASH_SOURCE[0]}")/data/voltool" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_in() {  # expect_in TEXT NEEDLE WHAT
  grep -qF -- "$2" <<<"$1" || fail "$3: expected \"$2\" in: $1"
}

for command in "" list extract check pack; do
  out="$("$voltool" $command --help 2>&1)" || fail "voltool $command --help exits non-zero"
  expect_in "$out" "usage: voltool" "voltool $command --help"
done

"$voltool" pack "$data/manifest.txt" "$work/RES00.VOL" || fail "pack"

out="$("$voltool" list "$work/RES00.VOL")" || fail "list exits non-zero"
expect_in "$out" "SZ01.SZN" "list"
expect_in "$out" "BPAL.VGA             768       768  stored     palette" "list: palette"
expect_in "$out" "sprite set, 3 frames: 8x4 30x20(packed" "list: sprite set"
expect_in "$out" "6400  huffman    picture, 6400 bytes (320 x 20)" "list: picture"
expect_in "$out" "TWO.VGA" "list"
grep -q "TWO.VGA .* stored" <<<"$out" && fail "an item starting with byte 2 was stored plain"

out="$("$voltool" check "$work/RES00.VOL")" || fail "check of a good archive: $out"
expect_in "$out" "ok, 2 scene files, 5 items" "check"

"$voltool" extract "$work/RES00.VOL" SZ01.SZN PIC.VGA "$work/pic.raw" || fail "extract"
cmp -s "$work/pic.raw" "$data/picture.raw" || fail "extracted picture differs from the packed file"
"$voltool" extract "$work/RES00.VOL" MAIN.SZN TWO.VGA "$work/two.bin" || fail "extract TWO.VGA"
cmp -s "$work/two.bin" "$data/starts2.bin" || fail "extracted TWO.VGA differs"

"$voltool" extract --png BPAL.VGA "$work/RES00.VOL" MAIN.SZN PIC.VGA "$work/pic.png" || fail "extract --png picture"
"$voltool" extract --png BPAL.VGA "$work/RES00.VOL" MAIN.SZN MU.VGA "$work/mu.png" >/dev/null || fail "extract --png set"
for f in pic.png mu-000.png mu-001.png; do
  [ "$(head -c 4 "$work/$f" 2>/dev/null | od -An -tx1 | tr -d ' ')" = "89504e47" ] || fail "$f is not a PNG"
done
[ -e "$work/mu-002.png" ] && fail "an empty frame was written as a PNG"
out="$("$voltool" extract --png BPAL.VGA --width 300 "$work/RES00.VOL" MAIN.SZN PIC.VGA "$work/x.png" 2>&1)" &&
  fail "a width that does not divide was accepted"
expect_in "$out" "MAIN.SZN/PIC.VGA" "extract --width error"

out="$("$voltool" extract "$work/RES00.VOL" MAIN.SZN NOPE.VGA "$work/x" 2>&1)" && fail "extract of a missing item"
expect_in "$out" "RES00.VOL: MAIN.SZN/NOPE.VGA: In Szena not found sprite" "extract error"

out="$("$voltool" pack "$data/bad_manifest.txt" "$work/bad.vol" 2>&1)" && fail "a bad manifest was packed"
expect_in "$out" "bad_manifest.txt:2: unknown packing \"fastest\"" "pack error"

"$voltool" pack "$data/badset_manifest.txt" "$work/badset.vol" || fail "pack badset"
out="$("$voltool" check "$work/badset.vol")" && fail "check passed a set with a broken frame"
expect_in "$out" "badset.vol: MAIN.SZN/SET.VGA: frame 0: Zagr_sprt_volume 3" "check of a broken set"

head -c 3000 "$work/RES00.VOL" >"$work/cut.vol"
out="$("$voltool" check "$work/cut.vol")" && fail "check passed a truncated archive"
expect_in "$out" "cut.vol: MAIN.SZN: Not found file Szena" "check of a truncated archive"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "voltool: all checks passed"
