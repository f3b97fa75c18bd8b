#!/bin/sh
# Runs inside xvfb-run: starts the real program from a copy of its game
# folder (so no settings file of an earlier run changes the road), and walks
# the road of a friendly with the mouse as a player would: the notice, the
# main menu, the friendly set-up, the club areas, England, its first
# division, two teams run by players, both team sheets and the presentation,
# where it changes both kits and steps the time, pitch and weather. Every
# screen on the way is photographed into <build>/screenshots/xvfb_friendly_*,
# a few pixels of each are checked, and the quit keys end the program with
# status 0. Arguments: the program, the build folder.
set -u
program=$1
out=$2
shots=$out/screenshots
mkdir -p "$shots"
rm -f "$shots"/xvfb_friendly_*.png
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$(dirname "$program")" "$work/game" || exit 1
rm -f "$work/game/zarvo_soccer.ini"

fail() {
  echo "xvfb_friendly: $*" >&2
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended early (see xvfb_friendly.log)"; }

# A photograph of the whole screen under a name.
shot() {
  alive
  import -window root "$shots/xvfb_friendly_$1.png" || fail "import failed"
  last=$shots/xvfb_friendly_$1.png
}

# The colour of a pixel of the last photograph as "r g b".
rgb_at() {
  convert "$last" -format '%[fx:int(255*p{'"$1,$2"'}.r)] %[fx:int(255*p{'"$1,$2"'}.g)] %[fx:int(255*p{'"$1,$2"'}.b)]' info:
}

# Checks that the pixel's strongest channel is the one named (r, g or b),
# by a clear margin above both others; the message names the screen.
expect_channel() {
  set -- "$1" "$2" "$3" "$4" $(rgb_at "$1" "$2")
  x=$1 y=$2 channel=$3 what=$4 r=$5 g=$6 b=$7
  case $channel in
    r) ok=$((r > g + 25 && r > b + 25)) ;;
    g) ok=$((g > r + 25 && g > b + 25)) ;;
    b) ok=$((b > r + 25 && b > g + 25)) ;;
  esac
  [ "$ok" -eq 1 ] || fail "$what: pixel ($x, $y) is $r $g $b"
}

# The pointer onto a button (it selects what it moves onto), then a click
# held long enough for the game's 40 Hz loop to see it.
click() {
  alive
  xdotool mousemove --sync $(($1 + 1)) "$2" || fail "xdotool mousemove failed"
  sleep 0.15
  xdotool mousemove --sync "$1" "$2"
  sleep 0.15
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
  sleep "${3:-0.6}"
}

# The X libraries leave a few allocations behind at exit.
export ASAN_OPTIONS=detect_leaks=0
SDL_AUDIODRIVER=dummy timeout 120 "$work/game/zarvo_soccer" >"$out/xvfb_friendly.log" 2>&1 &
pid=$!
wid=$(timeout 20 xdotool search --sync --name '^Zarvo Zuzize$' | head -n 1)
[ -n "$wid" ] || fail "the program's window did not appear"
sleep 1
shot 00_notice
xdotool windowfocus --sync "$wid" 2>/dev/null
xdotool key space || fail "xdotool key failed"
sleep 1

shot 01_main_menu
expect_channel 150 317 g "main menu, the game options button"
click 752 317
shot 05_friendly
expect_channel 450 420 g "friendly set-up, the clubs button"
click 512 420
shot 10_club_areas
click 512 250
shot 11_nations
click 202 439
shot 12_divisions
click 512 383
shot 20_teams
# Each team twice: computer, then player-coach, so both get a team sheet.
click 222 353 0.3
click 222 353 0.3
click 222 449 0.3
click 222 449
shot 20_two_chosen
click 812 717 1.5
shot 30_home_sheet
expect_channel 660 700 r "home team sheet, Play"
click 727 708 1.5
shot 30_away_sheet
expect_channel 660 700 r "away team sheet, Play"
click 727 708 1.5
shot 40_presentation
expect_channel 400 284 r "presentation, Play"
expect_channel 101 714 r "presentation, a kit slot"
click 322 660
click 702 660
click 285 140
click 285 210
click 285 210
click 285 280
click 285 280
click 285 280
xdotool mousemove --sync 1000 20
sleep 0.6
shot 40_presentation_chosen
expect_channel 400 284 r "presentation, Play still there"

# Alt must still be held when the screen's pass looks at the F1 hit.
xdotool keydown Alt_L || fail "xdotool keydown failed"
sleep 0.2
xdotool key F1
sleep 0.2
xdotool keyup Alt_L
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the program exited with $status"
echo "xvfb_friendly: the road to the presentation, exit $status"
