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

# Whether pixel (10, 10) of the last photograph is the tile's green.
tile_green() {
  local pixel
  pixel=$(convert "$last" -format '%[pixel:p{10,10}]' info:)
  seen="pixel (10, 10) is $pixel"
  case $pixel in
    "srgb(46,139,87)" | "rgb(46,139,87)") return 0 ;;
  esac
  return 1
}

start_program "$program" 60
find_window
shot_until 00_demo tile_green "the tile's green"
size=$(identify -format '%wx%h' "$last")
[ "$size" = "1024x768" ] || fail "screenshot is $size"
focus_window
expect_quit_keys Escape
echo "$road: $size, the tile's green, exit 0"
