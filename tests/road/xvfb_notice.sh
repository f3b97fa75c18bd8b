#!/bin/sh
# Runs under xvfb_run.sh: starts the real program in its window, photographs
# the notice screen, checks that its text stands where the notice puts it,
# ends the program with Escape and checks that it exited with status 0.
# Arguments: the program, the output folder.
road=xvfb_notice
program=$1
out=$2
window_title='^Zarvo Zuzize$'
. "$(dirname "$0")/xvfb_lib.sh"

start_program "$program" 120
wait_notice
size=$(identify -format '%wx%h' "$last")
[ "$size" = "1024x768" ] || fail "screenshot is $size"
# Notice lines at y 312..383 and the prompt at 452, nothing above or between.
[ "$(brightest 1024x12+0+312)" != "0" ] || fail "no first notice line at y 312"
[ "$(brightest 1024x12+0+324)" != "0" ] || fail "no second notice line at y 324"
[ "$(brightest 1024x12+0+336)" = "0" ] || fail "the empty third line is not empty"
[ "$(brightest 1024x300+0+0)" = "0" ] || fail "something is drawn above the notice"
[ "$(brightest 1024x60+0+390)" = "0" ] || fail "something is drawn between the notice and the prompt"
focus_window
# Escape stays down as a player's would: the notice looks at the keys still
# held when its wait for a key ends.
expect_quit_keys Escape
echo "$road: $size, exit 0"
