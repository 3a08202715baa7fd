#!/usr/bin/env bash
# The release archive under Wine, proven against the headless runner. Unpack it,
# and in a fresh Wine
# prefix under Xvfb, on a 24-bit and on a 16-bit screen, play the market place with
# xdotool: wait for the still scene, choose the walk verb on the control panel by
# keys, click on the ground, open the map. At each of these points take F11
# screenshots until one matches, byte for byte, the runner's screenshot of the same
# input. Compare the window's pixels with the screenshot at scale 2, and again in
# fullscreen (Alt+Enter) at scale 3; quit with F6 and expect exit code 0. Without
# its data, and on an 8-bit screen, the program must show its message box and end.
# Exits 77 (the test is skipped) only when Wine cannot run here.
# Usage: wine_test.sh RELEASE_ZIP HEADLESS_KALIVERA
set -euo pipefail
archive="$(realpath "$1")"
runner="$(realpath "$2")"
work="$(mktemp -d)"
xvfb_pid=""
game_pid=""
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64

stop_wine() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  game_pid=""
  # Our own prefix's server: it ends the processes of this prefix only.
  if [ -d "$WINEPREFIX" ]; then timeout 20 wineserver -w 2>/dev/null || wineserver -k 2>/dev/null || true; fi
}
stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  xvfb_pid=""
}
cleanup() {
  set +e  # everything is cleaned up, whatever fails on the way
  stop_wine
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "wine test: $*" >&2
  for log in "$work"/*.log; do [ -s "$log" ] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }; done
  exit 1
}
skip() {
  echo "wine test: SKIPPED: $*" >&2
  exit 77
}

for tool in wine wineboot wineserver Xvfb xdotool xdpyinfo import convert compare; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (bash scripts/setup.sh installs it)"
done

# An Xvfb screen of the given depth on a free display.
start_xvfb() {
  for n in $(seq 150 199); do
    [ -e "/tmp/.X$n-lock" ] && continue
    export DISPLAY=":$n"
    Xvfb "$DISPLAY" -screen 0 "1024x768x$1" -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
    kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  fail "Xvfb did not start"
}

# ---- the prefix: Direct3D drawn through GDI (DirectDraw would otherwise spin a
# core), and windows Wine places itself (there is no window manager).
start_xvfb 24
wineboot -i >"$work/wineboot.log" 2>&1 || skip "Wine cannot create a prefix here: $(tail -n 3 "$work/wineboot.log")"
wineserver -w
wine reg add 'HKCU\Software\Wine\Direct3D' /v renderer /t REG_SZ /d gdi /f >>"$work/wineboot.log" 2>&1 ||
  skip "Wine cannot run a program here: $(tail -n 3 "$work/wineboot.log")"
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >>"$work/wineboot.log" 2>&1
wineserver -w

# The game as a player unpacks it; the runner reads the same data.
(cd "$work" && cmake -E tar xf "$archive") || fail "cannot unpack $archive"
game="$work/kalivera"
for f in kalivera.exe README.txt BEGIN.VOL RES00.VOL RES01.VOL RES02.VOL RES03.VOL RES04.VOL RES05.VOL res06.vol; do
  [ -s "$game/$f" ] || fail "the release archive has no kalivera/$f"
done

# ---- what the runner sees for the same input
[ -x "$runner" ] || fail "no headless runner at $runner (the Linux build: bash scripts/setup.sh)"
start=(--start-scene BEGIN.VOL/SZ03.SZN --seed 7)
mkdir -p "$work/expected"
cat >"$work/expected/input.txt" <<'EOF'
0 move 160 60
900 shot still.tga
901 key Esc
941 key F7
1041 shot walk-verb.tga
1042 click 230 190
1500 shot walked.tga
1501 key Esc
1541 key F3
1641 shot map.tga
EOF
(cd "$work/expected" && "$runner" --headless --input input.txt --data "$game" --save-dir . "${start[@]}") \
  >"$work/runner.log" 2>&1 || fail "the headless runner failed"

shot_size=$((18 + 768 + 320 * 240))
shots=0
# Presses F11 until the newest screenshot equals the runner's $1 (the game runs in
# real time, so it may take a while to get there).
screenshot_until() {
  local expected="$work/expected/$1" name=""
  for _ in $(seq 90); do
    xdotool key F11
    name="$(printf 'ts%04d.tga' "$shots")"
    shots=$((shots + 1))
    for _ in $(seq 50); do [ "$(stat -c %s "$game/$name" 2>/dev/null || echo 0)" = "$shot_size" ] && break; sleep 0.1; done
    [ -f "$game/$name" ] || fail "$depth bits: F11 wrote no $name beside the program"
    cmp -s "$game/$name" "$expected" && return 0
    sleep 0.5
  done
  cp "$game/$name" "$work/last-$1" 2>/dev/null || true
  fail "$depth bits: no F11 screenshot matched the runner's $1 (the last was $name)"
}

# The pixels on the screen at (x, y), w x h, against screenshot $1 enlarged by $2;
# a 16-bit screen drops the low bits of every colour, so there some fuzz is allowed.
screen_matches() {
  local expected="$work/expected/$1" scale="$2" x="$3" y="$4" fuzz="0"
  [ "$depth" = 16 ] && fuzz="4%"
  import -window root -crop "$((320 * scale))x$((240 * scale))+$x+$y" +repage "$work/screen.png" 2>/dev/null
  convert "$expected" -filter point -resize "$((scale * 100))%" "$work/enlarged.png"
  local ae
  ae="$(compare -metric AE -fuzz "$fuzz" "$work/screen.png" "$work/enlarged.png" null: 2>&1 || true)"
  [ "$ae" = 0 ]
}

play() {
  depth="$1"
  rm -f "$game"/ts*.tga
  shots=0
  # Started from elsewhere: the data and the screenshots are still beside it.
  (cd "$work" && exec wine kalivera/kalivera.exe "${start[@]}" --scale 2 >"$work/game-$depth.log" 2>&1) &
  game_pid=$!
  local wid
  wid="$(timeout 60 xdotool search --sync --onlyvisible --name 'KALIVERA' | head -n 1)" || true
  [ -n "$wid" ] || fail "$depth bits: no game window appeared"
  # Wine draws the frame and caption itself: the client area is centred across and
  # sits on the bottom border.
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  local border=$(((WIDTH - 640) / 2))
  ox=$((X + border))
  oy=$((Y + HEIGHT - 480 - border))
  at() { xdotool mousemove "$((ox + 2 * $1 + 1))" "$((oy + 2 * $2 + 1))"; }

  at 160 60
  screenshot_until still.tga
  xdotool key Escape
  sleep 0.8
  xdotool key F7
  sleep 2
  screenshot_until walk-verb.tga
  at 230 190
  xdotool click 1
  screenshot_until walked.tga
  xdotool key Escape
  sleep 0.8
  xdotool key F3
  screenshot_until map.tga

  local ok=""
  for _ in $(seq 10); do screen_matches map.tga 2 "$ox" "$oy" && { ok=1; break; }; sleep 0.5; done
  [ -n "$ok" ] || fail "$depth bits: the window at scale 2 does not show the screenshot"
  xdotool key alt+Return
  ok=""
  for _ in $(seq 20); do screen_matches map.tga 3 32 24 && { ok=1; break; }; sleep 0.5; done
  [ -n "$ok" ] || fail "$depth bits: fullscreen does not show the screenshot at scale 3 in the middle"
  xdotool key alt+Return

  xdotool key F6
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "$depth bits: F6 did not quit the game"
  local code=0
  wait "$game_pid" || code=$?
  game_pid=""
  [ "$code" = 0 ] || fail "$depth bits: the game exited with $code after F6"
  stop_wine
  echo "wine test: $depth-bit screen: screenshots equal the runner's, window and fullscreen show them, F6 exits 0"
}

play 24

# Started from $1, the program $2 must refuse to run: a message box (its text, also
# on the standard error, matching $3), closed with Enter, then exit code 1.
refused() {
  local log="$work/refused.log"
  (cd "$1" && exec wine "$2" >"$log" 2>&1) &
  game_pid=$!
  local box
  box="$(timeout 60 xdotool search --sync --onlyvisible --name 'KALIVERA' | head -n 1)" || true
  [ -n "$box" ] || fail "$4: no message box appeared"
  grep -q "$3" "$log" || fail "$4: the message is not '$3': $(cat "$log")"
  xdotool key Return
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "$4: the message box did not close with Enter"
  local code=0
  wait "$game_pid" || code=$?
  game_pid=""
  [ "$code" = 1 ] || fail "$4: the game exited with $code, not 1"
  stop_wine
  echo "wine test: $4: a message box, then exit code 1"
}

# Without its data the program says where it looked.
mkdir -p "$work/nodata"
cp "$game/kalivera.exe" "$work/nodata/kalivera.exe"
refused "$work" nodata/kalivera.exe 'Morvel) \] The game data (begin.vol) is not in .*nodata' "without its data"

stop_xvfb
start_xvfb 16
play 16

# A 256-colour screen cannot show the game.
stop_xvfb
start_xvfb 8
refused "$work" kalivera/kalivera.exe '256 color Video not support!' "on an 8-bit screen"
