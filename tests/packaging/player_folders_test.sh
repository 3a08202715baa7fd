#!/usr/bin/env bash
# The real program where the player may not write: a copy of the program and its
# data in a read-only folder, started from a read-only directory. Its saves go
# to a scratch XDG_DATA_HOME (made on the first save, for the player only), its
# F11 screenshots to the pictures folder user-dirs.dirs names, each said once on
# standard error; a second run restores the save from there, --list-saves lists
# it, and --save-dir still wins. As root, read-only means a read-only bind mount
# in a private mount namespace (unshare); without one the test is skipped.
# Usage: player_folders_test.sh PROGRAM
set -euo pipefail
bin="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
build="$(dirname "$bin")"
work="$(mktemp -d)"
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
  echo "player folders test: $*" >&2
  exit 1
}

game="$work/game"
run="$work/run"
mkdir -p "$game" "$run" "$work/home/.config" "$work/mine"
cp "$bin" "$game/"
for name in BEGIN.VOL RES00.VOL RES01.VOL RES02.VOL RES03.VOL RES04.VOL RES05.VOL res06.vol; do
  cp "$build/$name" "$game/"
done
printf 'XDG_PICTURES_DIR="$HOME/My Shots"\n' >"$work/home/.config/user-dirs.dirs"

# Runs a command with $game and $run read-only (from the read-only view of the
# current directory).
if [ "$(id -u)" != 0 ]; then
  chmod a-w "$game" "$run"
  read_only() { "$@"; }
elif unshare -m true 2>/dev/null; then
  read_only() {
    unshare -m sh -c 'for d in "$0" "$1"; do mount --bind "$d" "$d" && mount -o remount,bind,ro "$d" "$d" || exit 90; done
                      cd "$PWD" && shift && exec "$@"' "$game" "$run" "$@"
  }
else
  echo "player folders test: no read-only folder can be made here (root without unshare); skipped"
  exit 77
fi
# The player's environment: his home, his data folder not made yet.
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/home/.config" LC_ALL= LANG= TZ=UTC
play() {  # play NAME SCRIPT OPTIONS...: plays from $run, output in $work/NAME.out and .err
  local name="$1" script="$2"
  shift 2
  printf '%b' "$script" >"$work/$name.txt"
  (cd "$run" && read_only "$game/kalivera" --headless --input "$work/$name.txt" --seed 3 "$@" \
    >"$work/$name.out" 2>"$work/$name.err") || fail "$name: the program failed: $(cat "$work/$name.err")"
}
read_only touch "$game/probe" 2>/dev/null && fail "the program's folder is writable after all"

# -- saving in the market: F4, the highlighted slot (13, the middle of the
# menu's diamond), a description; then F11
save='20 key F4\n25 key Enter\n30 text roslot\n35 key Enter\n40 key Enter\n60 key F11\n70 state\n'
play save "$save" --start-scene BEGIN.VOL/SZ03.SZN
own="$work/data/kalivera"
[ -f "$own/save13" ] || fail "no save in $own: $(ls -la "$work/data" 2>&1; cat "$work/save.err")"
[ "$(stat -c %a "$own")" = 700 ] || fail "$own has mode $(stat -c %a "$own"), not 700"
[ "$(grep -c "saves go to $own/ (the folder $game/ is not writable)" "$work/save.err")" = 1 ] ||
  fail "the save folder is not said once: $(cat "$work/save.err")"
pictures="$work/home/My Shots"
[ "$(grep -c "screenshots go to $pictures/ (the current directory is not writable)" "$work/save.err")" = 1 ] ||
  fail "the screenshot folder is not said once: $(cat "$work/save.err")"
[ "$(stat -c %s "$pictures/ts0000.tga")" = 77586 ] || fail "no F11 screenshot in $pictures: $(ls -la "$work/home")"
[ -z "$(ls "$run")" ] && [ ! -e "$game/save13" ] || fail "something was written into a read-only folder"

# -- restoring it in another scene: F5, the highlighted slot
play restore '1 state\n5 key F5\n10 key Enter\n15 key Enter\n20 key Enter\n60 state\n' --start-scene RES01.VOL/SZ16A.SZN
grep -q '"tick":1,"volume":"RES01.VOL","scene":"SZ16A.SZN"' "$work/restore.out" || fail "the restore run did not start in SZ16A"
grep -q '"tick":60,"volume":"BEGIN.VOL","scene":"SZ03.SZN"' "$work/restore.out" ||
  fail "the save was not restored: $(cat "$work/restore.out" "$work/restore.err")"
! grep -q "not open restore file" "$work/restore.err" || fail "the restore was refused: $(cat "$work/restore.err")"

# -- the listing, without a window
(cd "$run" && DISPLAY= read_only "$game/kalivera" --list-saves >"$work/list.out" 2>&1) || fail "--list-saves failed"
grep -qx "Saved games in $own/:" "$work/list.out" || fail "the listing names another folder: $(head -1 "$work/list.out")"
grep -q '^ 13  roslot  *[0-9-]* [0-9:]*$' "$work/list.out" || fail "slot 13 is not listed: $(sed -n 14p "$work/list.out")"
[ "$(grep -c '(empty)$' "$work/list.out")" = 24 ] || fail "the other slots are not empty: $(cat "$work/list.out")"

# -- --save-dir wins, and nothing is said about it
play given "$save" --start-scene BEGIN.VOL/SZ03.SZN --save-dir "$work/mine"
[ -f "$work/mine/save13" ] || fail "--save-dir was not used"
! grep -q "saves go to" "$work/given.err" || fail "a folder given with --save-dir is announced: $(cat "$work/given.err")"
echo "player folders test: saves in $own, screenshots in $pictures, restored and listed"
