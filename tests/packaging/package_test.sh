#!/usr/bin/env bash
# The Debian package, proven: build it with cpack, read its control fields, let
# apt-get simulate its installation, read its file list, unpack it with dpkg -x into a scratch root, check the menu entry
# (desktop-file-validate), the icons and the manual page, and start the unpacked
# program headless against the unpacked data, by its path and from PATH, from a
# folder that holds no data: it must reach the same state and picture as the
# build's own program; from the unpacked tree made read-only, a save goes to the
# player's own folder. A program without data beside it or under ../share fails
# with a message that names where it looked.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source_dir="$(cd "$2" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "package test: $*" >&2
  exit 1
}
for tool in cpack dpkg-deb dpkg apt-get desktop-file-validate groff identify; do
  command -v "$tool" >/dev/null || fail "$tool is missing (bash scripts/setup.sh installs it)"
done

# -- the package and its control fields
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/out" >cpack.log 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/kalivera_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no kalivera_*.deb: $(ls "$work/out")"
deb="${debs[0]}"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kalivera ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
depends="$(field Depends)"
for lib in libsdl2-2.0-0 libstdc++6 libc6; do
  [[ ", $depends," == *", $lib "* || ", $depends," == *", $lib,"* ]] || fail "Depends does not name $lib: $depends"
done

# apt takes it as a package to install, its dependencies met (simulated: nothing
# is installed on this machine).
apt-get install -s -o Debug::NoLocking=1 "$deb" >"$work/apt.txt" 2>&1 ||
  { cat "$work/apt.txt" >&2; fail "apt-get cannot install the package"; }
grep -q '^Inst kalivera ' "$work/apt.txt" || fail "apt-get would not install kalivera: $(tail -3 "$work/apt.txt")"

# -- its files
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
expected=(/usr/games/kalivera /usr/share/applications/kalivera.desktop /usr/share/man/man6/kalivera.6.gz
  /usr/share/icons/hicolor/scalable/apps/kalivera.svg)
for name in BEGIN.VOL RES00.VOL RES01.VOL RES02.VOL RES03.VOL RES04.VOL RES05.VOL res06.vol; do
  expected+=("/usr/share/kalivera/$name")
done
for size in 16 22 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/kalivera.png")
done
for path in "${expected[@]}"; do
  grep -qx "$path" "$work/files" || fail "the package lacks $path"
done
if grep -v '^/usr/\(games\|share\)\(/\|$\)' "$work/files" | grep -v '^/usr/$\|^/$' | grep -q .; then
  fail "the package installs outside /usr/games and /usr/share: $(grep -v '^/usr/\(games\|share\)' "$work/files" | head -3)"
fi

root="$work/root"
dpkg -x "$deb" "$root"
[ -x "$root/usr/games/kalivera" ] || fail "the unpacked program is not executable"

# -- the menu entry, the icons, the manual page
entry="$root/usr/share/applications/kalivera.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses the menu entry"
for line in "Exec=kalivera" "Icon=kalivera" "Categories=Game;AdventureGame;"; do
  grep -qx "$line" "$entry" || fail "the menu entry lacks $line"
done
grep -q '^Name\[ru\]=.' "$entry" && grep -q '^Comment\[ru\]=.' "$entry" || fail "the menu entry has no Russian name or comment"
for size in 16 22 24 32 48 64 128 256; do
  got="$(identify -format '%w %h %[channels]' "$root/usr/share/icons/hicolor/${size}x${size}/apps/kalivera.png")"
  [[ "$got" == "$size $size srgba"* ]] || fail "the ${size}x${size} icon is '$got'"
done
grep -q '<svg .*viewBox="0 0 64 64"' "$root/usr/share/icons/hicolor/scalable/apps/kalivera.svg" ||
  fail "the scalable icon is not a 64-unit SVG"
man_text="$work/man.txt"
# Plain text: no bold or underline by overstriking or escape sequences.
zcat "$root/usr/share/man/man6/kalivera.6.gz" | groff -man -Tutf8 -ww -P-cbou 2>"$work/man.warnings" >"$man_text"
[ ! -s "$work/man.warnings" ] || fail "groff warns about the manual page: $(head -3 "$work/man.warnings")"
for section in NAME SYNOPSIS OPTIONS KEYS FILES ENVIRONMENT "EXIT STATUS"; do
  grep -q "^$section" "$man_text" || fail "the manual page has no $section section"
done
# Every option the program knows is in the manual page.
for option in $("$build/kalivera" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -q -- "$option" "$man_text" || fail "the manual page does not describe $option"
done

# -- the unpacked program, headless, against the unpacked data
script="$work/title.txt"
printf '0 state\n300 shot title.tga\n300 state\n' >"$script"
mkdir -p "$work/build-run" "$work/by-path" "$work/from-path"
(cd "$work/build-run" && "$build/kalivera" --headless --input "$script" --seed 7 --data "$build" >state.txt) ||
  fail "the build's program failed"
(cd "$work/by-path" && "$root/usr/games/kalivera" --headless --input "$script" --seed 7 >state.txt 2>err.txt) ||
  fail "the unpacked program, started by its path, failed: $(cat "$work/by-path/err.txt")"
(cd "$work/from-path" && PATH="$root/usr/games:$PATH" kalivera --headless --input "$script" --seed 7 >state.txt 2>err.txt) ||
  fail "the unpacked program, started from PATH, failed: $(cat "$work/from-path/err.txt")"
grep -q '"volume":"BEGIN.VOL"' "$work/build-run/state.txt" || fail "the build's run is not at the title: $(cat "$work/build-run/state.txt")"
for run in by-path from-path; do
  cmp -s "$work/build-run/state.txt" "$work/$run/state.txt" || fail "the unpacked program ($run) reached another state"
  cmp -s "$work/build-run/title.tga" "$work/$run/title.tga" || fail "the unpacked program ($run) drew another picture"
done

# -- the installed tree read-only, as a system-wide install is: a game saved in
# the market goes to the player's own folder (where no read-only folder can be
# made, as root without unshare, this part is left out)
printf '20 key F4\n25 key Enter\n30 text pkg\n35 key Enter\n40 key Enter\n60 state\n' >"$work/save.txt"
mkdir -p "$work/player"
installed_save=(env HOME="$work/player" XDG_DATA_HOME="$work/player/data" "$root/usr/games/kalivera" --headless
  --input "$work/save.txt" --seed 7 --start-scene BEGIN.VOL/SZ03.SZN)
read_only_usr=""
if [ "$(id -u)" != 0 ]; then
  chmod -R a-w "$root/usr"
  (cd "$work/player" && "${installed_save[@]}" >/dev/null 2>"$work/player.err") && read_only_usr=1
  chmod -R u+w "$root/usr"
elif unshare -m true 2>/dev/null; then
  (cd "$work/player" && unshare -m sh -c 'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" "$0" &&
    exec "$@"' "$root/usr" "${installed_save[@]}" >/dev/null 2>"$work/player.err") && read_only_usr=1
else
  read_only_usr=skipped
fi
if [ "$read_only_usr" != skipped ]; then
  [ -n "$read_only_usr" ] || fail "the installed program failed to save from a read-only tree: $(cat "$work/player.err")"
  [ -f "$work/player/data/kalivera/save13" ] ||
    fail "the installed program's save is not in the player's folder: $(cat "$work/player.err")"
  grep -q "saves go to $work/player/data/kalivera/" "$work/player.err" || fail "the player is not told where saves go"
fi

# -- no data: the message names every folder looked in, exit code 1
mkdir -p "$work/lonely"
cp "$root/usr/games/kalivera" "$work/lonely/"
set +e
(cd "$work" && lonely/kalivera --headless --ticks 1 >/dev/null 2>"$work/lonely.txt")
code=$?
set -e
[ "$code" = 1 ] || fail "a program without data exits with $code, not 1"
grep -q "lonely/, lonely/../share/kalivera/" "$work/lonely.txt" || fail "the message names other folders: $(cat "$work/lonely.txt")"
echo "package test: $(basename "$deb") ($depends) unpacks, validates and plays"
