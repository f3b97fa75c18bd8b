#!/bin/sh
# Runs under tests/road/xvfb_run.sh: starts the display demo in a real
# window, photographs the screen until the demo has drawn its tiles, checks
# the photograph's size and one pixel, quits the demo with Escape and checks
# that it ended cleanly. Arguments: the demo program, the output folder.
road=xvfb_demo
program=$1
out=$2
window_title='^display_demo$'
. "$(dirname "$0")/../road/xvfb_lib.sh"

# The tile's green, exactly.
tile_green() {
  case $(convert "$last" -format '%[pixel:p{10,10}]' info:) in
    "srgb(46,139,87)" | "rgb(46,139,87)") return 0 ;;
  esac
  return 1
}

start_program "$program" 60
find_window
until=$(after_ms $((screen_limit * 1000)))
while :; do
  shot 00_demo
  tile_green && break
  before "$until" || fail "pixel (10,10) is $(convert "$last" -format '%[pixel:p{10,10}]' info:), not the tile's green"
  sleep 0.2
done
size=$(identify -format '%wx%h' "$last")
[ "$size" = "1024x768" ] || fail "screenshot is $size"
focus_window
expect_quit_keys Escape
echo "$road: $size, the tile's green, exit 0"
