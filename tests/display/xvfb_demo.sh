#!/bin/sh
# Runs inside xvfb-run: starts the display demo in a real window, photographs
# the screen, checks its size and one pixel, quits the demo with Escape and
# checks that it ended cleanly. Arguments: the demo program, the output folder.
set -u
demo=$1
out=$2
shot=$out/display_demo_shot.png
rm -f "$shot"

fail() {
  echo "xvfb_demo: $*" >&2
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

SDL_AUDIODRIVER=dummy timeout 60 "$demo" >"$out/display_demo.log" 2>&1 &
pid=$!
wid=$(timeout 20 xdotool search --sync --name '^display_demo$' | head -n 1)
[ -n "$wid" ] || fail "the demo window did not appear"
# Let a few frames be drawn.
sleep 1
import -window root "$shot" || fail "import failed"
size=$(identify -format '%wx%h' "$shot")
[ "$size" = "1024x768" ] || fail "screenshot is $size"
pixel=$(convert "$shot" -format '%[pixel:p{10,10}]' info:)
case "$pixel" in
  "srgb(46,139,87)" | "rgb(46,139,87)") ;;
  *) fail "pixel (10,10) is $pixel, not the tile's green" ;;
esac
xdotool windowfocus --sync "$wid" 2>/dev/null
xdotool key Escape || fail "xdotool key failed"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the demo exited with $status"
echo "xvfb_demo: $size, pixel $pixel, exit $status"
