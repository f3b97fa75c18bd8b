#!/bin/sh
# Runs inside xvfb-run: starts the real program in its window, photographs
# the notice screen, checks that its text stands where the notice puts it,
# ends the program with Escape and checks that it exited with status 0.
# Arguments: the program, the output folder.
set -u
program=$1
out=$2
shot=$out/notice_shot.png
rm -f "$shot"

fail() {
  echo "xvfb_notice: $*" >&2
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

# The brightest value (0..1) of a rectangle of the screenshot.
brightest() {
  convert "$shot" -crop "$1" +repage -colorspace Gray -format '%[fx:maxima]' info:
}

SDL_AUDIODRIVER=dummy timeout 60 "$program" >"$out/xvfb_notice.log" 2>&1 &
pid=$!
wid=$(timeout 20 xdotool search --sync --name '^Zarvo Zuzize$' | head -n 1)
[ -n "$wid" ] || fail "the program's window did not appear"
sleep 1
import -window root "$shot" || fail "import failed"
size=$(identify -format '%wx%h' "$shot")
[ "$size" = "1024x768" ] || fail "screenshot is $size"
# Notice lines at y 312..383 and the prompt at 452, nothing above or between.
[ "$(brightest 1024x12+0+312)" != "0" ] || fail "no first notice line at y 312"
[ "$(brightest 1024x12+0+324)" != "0" ] || fail "no second notice line at y 324"
[ "$(brightest 1024x12+0+336)" = "0" ] || fail "the empty third line is not empty"
[ "$(brightest 1024x12+0+452)" != "0" ] || fail "no prompt at y 452"
[ "$(brightest 1024x300+0+0)" = "0" ] || fail "something is drawn above the notice"
[ "$(brightest 1024x60+0+390)" = "0" ] || fail "something is drawn between the notice and the prompt"
xdotool windowfocus --sync "$wid" 2>/dev/null
# Held for a while, as a player would: the notice looks at the keys still
# held when its wait for a key ends.
xdotool keydown Escape || fail "xdotool keydown failed"
sleep 0.2
xdotool keyup Escape
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the program exited with $status"
echo "xvfb_notice: $size, exit $status"
