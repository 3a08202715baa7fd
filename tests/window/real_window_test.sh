#!/usr/bin/env bash
# The real window, proven: start the SDL build under Xvfb with the display test
# card, move and click with xdotool, capture the window with ImageMagick, and
# compare it with the game's own F11 screenshot scaled by the window's factor.
# Usage: real_window_test.sh KALIVERA_BINARY
set -euo pipefail
bin="$1"
work="$(mktemp -d)"
# A settings file of its own: the window opens as this test says, not as a
# player left it last time.
export XDG_CONFIG_HOME="$work/config"
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "real window test: $*" >&2
  exit 1
}

touch "$work/begin.vol"
for n in $(seq 90 140); do
  [ -e "/tmp/.X$n-lock" ] && continue
  export DISPLAY=":$n"
  Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 && break
  kill "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
done
[ -n "$xvfb_pid" ] || fail "Xvfb did not start"

cd "$work"
"$bin" --data "$work" --test-card --scale 2 >game.log 2>&1 &
game_pid=$!
wid="$(timeout 20 xdotool search --sync --name 'KALIVERA' | head -n 1)" || fail "no game window appeared"
[ -n "$wid" ] || fail "no game window appeared"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
sleep 0.5

# A click at window pixel (201, 151) is game pixel (100, 75) at scale 2; then the
# pointer rests at game pixel (50, 150).
xdotool mousemove --window "$wid" 201 151
sleep 0.3
xdotool click 1
sleep 0.3
xdotool mousemove --window "$wid" 101 301
sleep 0.5
xdotool key F11
sleep 0.5
[ -f ts0000.tga ] || fail "F11 wrote no screenshot"
import -window "$wid" capture.png

read -r w h < <(identify -format '%w %h\n' capture.png)
[ "$w" = 640 ] && [ "$h" = 480 ] || fail "window is ${w}x${h}, expected 640x480"
convert ts0000.tga -filter point -resize 200% expected.png
ae="$(compare -metric AE capture.png expected.png diff.png 2>&1 || true)"
[ "$ae" = 0 ] || fail "window and screenshot differ in $ae pixels"

pixel() { convert ts0000.tga -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }
[ "$(pixel 100 75)" = "255,255,0" ] || fail "the click marker is not at game pixel (100, 75): $(pixel 100 75)"
[ "$(pixel 50 150)" = "0,255,255" ] || fail "the crosshair is not at game pixel (50, 150): $(pixel 50 150)"

xdotool key F6
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game_pid" 2>/dev/null; then fail "F6 did not quit the game"; fi
wait "$game_pid" || fail "the game exited with $?"
game_pid=""
echo "real window test: window, scaling, palette, pointer mapping and F6 all good"
