#!/usr/bin/env bash
# A recording, proven: play the market in the SDL window under Xvfb with
# --record (walk with clicks, open and close the control panel, a screenshot with
# F11, quit with F6), then replay the recording headless: the replay must end in
# the state the window's game wrote into the recording, and its F11 screenshot
# must be the window's, byte for byte.
# Usage: record_test.sh KALIVERA_BINARY
set -euo pipefail
bin="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
data="$(dirname "$bin")"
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
  echo "record test: $*" >&2
  [ -f "$work/game.txt" ] && { echo "--- the recording:" >&2; head -n 40 "$work/game.txt" >&2; }
  [ -f "$work/window/game.log" ] && { echo "--- the game said:" >&2; cat "$work/window/game.log" >&2; }
  exit 1
}

for n in $(seq 141 190); do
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

start=(--data "$data" --start-scene BEGIN.VOL/SZ03.SZN --language en)
mkdir -p "$work/window" "$work/replay"
cd "$work/window"
"$bin" "${start[@]}" --scale 2 --record "$work/game.txt" >game.log 2>&1 &
game_pid=$!
wid="$(timeout 20 xdotool search --sync --name 'KALIVERA' | head -n 1)" || fail "no game window appeared"
[ -n "$wid" ] || fail "no game window appeared"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
sleep 0.5

# Window pixels are game pixels times 2. Clicks about the square; Ned walks down
# (the arrow key); the control panel opened with the right button and closed with
# Esc; a screenshot while he walks up again; quit.
click() {
  xdotool mousemove --window "$wid" $(($1 * 2 + 1)) $(($2 * 2 + 1))
  sleep 0.1
  xdotool click "${3:-1}"
}
click 60 200
sleep 1.5
click 250 215
sleep 0.5
xdotool key Down
sleep 1.0
click 160 120 3
sleep 1.5
xdotool key Escape
sleep 1.5
click 120 190
xdotool key Up
sleep 0.3
xdotool key F11
sleep 0.5
xdotool key F6
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game_pid" 2>/dev/null; then fail "F6 did not quit the game"; fi
wait "$game_pid" || fail "the game exited with $? ($(cat game.log))"
game_pid=""
[ -f ts0000.tga ] || fail "F11 wrote no screenshot in the window"

# The recording: the seed first, the clicks and keys as single messages, and the
# window's final state at its end.
head -n 1 "$work/game.txt" | grep -qx '0 seed [0-9]*' || fail "the recording does not start with its seed"
for line in ' down ' ' up ' ' rdown ' ' rup ' ' keydown Down' ' keydown Esc' ' keydown F11' ' keydown F6' ' move '; do
  grep -q -- "$line" "$work/game.txt" || fail "the recording has no '$line' line"
done
expected="$(sed -n 's/^# state: //p' "$work/game.txt")"
[ -n "$expected" ] || fail "the recording does not end with the game's state"

cd "$work/replay"
"$bin" "${start[@]}" --headless --input "$work/game.txt" >replay.txt 2>replay.err ||
  fail "the replay failed: $(cat replay.err)"
got="$(tail -n 1 replay.txt)"
# The number of open files is the process's (the window has more), not the game's.
strip() { sed 's/"openFiles":-\?[0-9]*,\?//'; }
[ "$(strip <<<"$got")" = "$(strip <<<"$expected")" ] ||
  fail "the replay ends in another state:
  window: $expected
  replay: $got"
[ -f ts0000.tga ] || fail "the replay wrote no screenshot"
cmp -s "$work/window/ts0000.tga" ts0000.tga || fail "the replay's screenshot differs from the window's"

# Ned walked: the replay is no still picture of the scene's start.
# (an input script is read only from a regular file, never from a pipe)
echo "0 state" >start.script
"$bin" "${start[@]}" --headless --input start.script >start.txt 2>start.err ||
  fail "the start state failed: $(cat start.err)"
hero() { grep -o '"hero":{[^}]*}' <<<"$1"; }
[ "$(hero "$(cat start.txt)")" != "$(hero "$got")" ] || fail "Ned did not move: $(hero "$got")"
echo "record test: $(grep -c . "$work/game.txt") lines recorded; the replay reaches $(hero "$got") and the same picture"
