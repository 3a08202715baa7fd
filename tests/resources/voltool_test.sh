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

"$voltool" pack "$data/manifest.txt" "$work/TEST.VOL" || fail "pack"

out="$("$voltool" list "$work/TEST.VOL")" || fail "list exits non-zero"
expect_in "$out" "SZ01.SZN" "list"
expect_in "$out" "BPAL.VGA             768       768  stored     palette" "list: palette"
expect_in "$out" "sprite set, 3 frames: 8x4 30x20(packed" "list: sprite set"
expect_in "$out" "6400  huffman    picture, 6400 bytes (320 x 20)" "list: picture"
expect_in "$out" "TWO.VGA" "list"
grep -q "TWO.VGA .* stored" <<<"$out" && fail "an item starting with byte 2 was stored plain"

out="$("$voltool" check "$work/TEST.VOL")" || fail "check of a good archive: $out"
expect_in "$out" "ok, 2 scene files, 5 items" "check"

"$voltool" extract "$work/TEST.VOL" SZ01.SZN PIC.VGA "$work/pic.raw" || fail "extract"
cmp -s "$work/pic.raw" "$data/picture.raw" || fail "extracted picture differs from the packed file"
"$voltool" extract "$work/TEST.VOL" MAIN.SZN TWO.VGA "$work/two.bin" || fail "extract TWO.VGA"
cmp -s "$work/two.bin" "$data/starts2.bin" || fail "extracted TWO.VGA differs"

"$voltool" extract --png BPAL.VGA "$work/TEST.VOL" MAIN.SZN PIC.VGA "$work/pic.png" || fail "extract --png picture"
"$voltool" extract --png BPAL.VGA "$work/TEST.VOL" MAIN.SZN MU.VGA "$work/mu.png" >/dev/null || fail "extract --png set"
for f in pic.png mu-000.png mu-001.png; do
  [ "$(head -c 4 "$work/$f" 2>/dev/null | od -An -tx1 | tr -d ' ')" = "89504e47" ] || fail "$f is not a PNG"
done
[ -e "$work/mu-002.png" ] && fail "an empty frame was written as a PNG"
out="$("$voltool" extract --png BPAL.VGA --width 300 "$work/TEST.VOL" MAIN.SZN PIC.VGA "$work/x.png" 2>&1)" &&
  fail "a width that does not divide was accepted"
expect_in "$out" "MAIN.SZN/PIC.VGA" "extract --width error"

out="$("$voltool" extract "$work/TEST.VOL" MAIN.SZN NOPE.VGA "$work/x" 2>&1)" && fail "extract of a missing item"
expect_in "$out" "TEST.VOL: MAIN.SZN/NOPE.VGA: In Szena not found sprite" "extract error"

out="$("$voltool" pack "$data/bad_manifest.txt" "$work/bad.vol" 2>&1)" && fail "a bad manifest was packed"
expect_in "$out" "bad_manifest.txt:2: unknown packing \"fastest\"" "pack error"

"$voltool" pack "$data/badset_manifest.txt" "$work/badset.vol" || fail "pack badset"
out="$("$voltool" check "$work/badset.vol")" && fail "check passed a set with a broken frame"
expect_in "$out" "badset.vol: MAIN.SZN/SET.VGA: frame 0: Zagr_sprt_volume 3" "check of a broken set"

head -c 3000 "$work/TEST.VOL" >"$work/cut.vol"
out="$("$voltool" check "$work/cut.vol")" && fail "check passed a truncated archive"
expect_in "$out" "cut.vol: scene file MAIN.SZN lies outside the volume (offset 220, 3453 bytes, the volume has 3000)" \
  "check of a truncated archive"
expect_in "$out" "cut.vol: MAIN.SZN: Not found file Szena" "check of a truncated archive"

# A volume of the game's name must hold the scene files the game asks of it.
cp "$work/TEST.VOL" "$work/RES00.VOL"
out="$("$voltool" check "$work/RES00.VOL")" && fail "check passed a RES00.VOL without the game's scene files"
expect_in "$out" "RES00.VOL: scene file SZ06.SZN is not in the volume" "check against the game's catalogue"

# Names are printed, never their raw bytes: an item name of escape bytes without an end.
cp "$work/TEST.VOL" "$work/esc.vol"
printf '\033\033\033\033\033\033\033\033\033\033\033\033\033\033' | dd of="$work/esc.vol" bs=1 seek=220 conv=notrunc 2>/dev/null
for command in check list; do
  out="$("$voltool" $command "$work/esc.vol" 2>&1)"
  expect_in "$out" "\\x1B\\x1B" "$command of an item name with escape bytes"
  if LC_ALL=C grep -q "$(printf '\033')" <<<"$out"; then fail "$command printed a raw escape byte"; fi
done
expect_in "$("$voltool" check "$work/esc.vol")" "item name has no end within 14 bytes" "check of an unended name"

# res06.vol is the interface file: checked and listed by its own layout.
head -c 138663 /dev/zero >"$work/res06.vol"
out="$("$voltool" check "$work/res06.vol")" && fail "check passed an interface file of zeros"
expect_in "$out" "res06.vol: its header is not that of an 8-bit colour-mapped picture" "check of res06.vol"
out="$("$voltool" list "$work/res06.vol")" || fail "list of res06.vol exits non-zero"
expect_in "$out" "res06.vol: the interface file" "list of res06.vol"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "voltool: all checks passed"
