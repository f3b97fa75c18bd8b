#!/bin/sh
# Runs inside xvfb-run: starts the real program from a copy of its game
# folder and takes the road into a match with the mouse: the notice, the main
# menu, the friendly set-up, England's first division, two teams left to the
# computer, the presentation and Play. The match opens its own window and
# shows the match frame (the pitch, the stands, the clock); Escape ends it,
# and the replay-choice screen
# follows; the quit keys end the program with status 0. Screenshots go to
# <build>/screenshots/xvfb_match_*. Arguments: the program, the build folder.
set -u
program=$1
out=$2
shots=$out/screenshots
mkdir -p "$shots"
rm -f "$shots"/xvfb_match_*.png
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$(dirname "$program")" "$work/game" || exit 1
rm -f "$work/game/zarvo_soccer.ini"

fail() {
  echo "xvfb_match: $*" >&2
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended early (see xvfb_match.log)"; }

# A photograph of the whole screen under a name.
shot() {
  alive
  import -window root "$shots/xvfb_match_$1.png" || fail "import failed"
  last=$shots/xvfb_match_$1.png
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

# Takes photographs under the name until the pixel's strongest channel is
# the one named, for at most ten seconds (a loaded machine draws late).
shot_until() {
  tries=0
  while :; do
    shot "$1"
    set -- "$1" "$2" "$3" "$4" "$5" $(rgb_at "$2" "$3")
    case $4 in
      r) ok=$(($6 > $7 + 25 && $6 > $8 + 25)) ;;
      g) ok=$(($7 > $6 + 25 && $7 > $8 + 25)) ;;
    esac
    [ "$ok" -eq 1 ] && return
    tries=$((tries + 1))
    [ "$tries" -lt 20 ] || fail "$5: pixel ($2, $3) is $6 $7 $8"
    sleep 0.5
  done
}

# Takes photographs under the name until the 800 x 600 match window, centred
# on the screen, holds a drawn frame rather than the loading bar's three
# colours, for at most ten seconds.
shot_until_drawn() {
  tries=0
  while :; do
    shot "$1"
    colours=$(convert "$last" -crop 800x600+112+84 -format %k info:)
    [ "$colours" -gt 20 ] && return
    tries=$((tries + 1))
    [ "$tries" -lt 20 ] || fail "$2: $colours colours in the match window"
    sleep 0.5
  done
}

# The pixel's strongest channel is not the one named by a clear margin.
expect_not_channel() {
  set -- "$1" "$2" "$3" "$4" $(rgb_at "$1" "$2")
  x=$1 y=$2 channel=$3 what=$4 r=$5 g=$6 b=$7
  case $channel in
    r) ok=$((r > g + 25 && r > b + 25)) ;;
    g) ok=$((g > r + 25 && g > b + 25)) ;;
    b) ok=$((b > r + 25 && b > g + 25)) ;;
  esac
  [ "$ok" -eq 0 ] || fail "$what: pixel ($x, $y) is $r $g $b"
}

# The window of the program as it stands (the match opens one of its own).
focus_window() {
  wid=$(timeout 20 xdotool search --sync --name '^Zarvo Zuzize$' | tail -n 1)
  [ -n "$wid" ] || fail "no window of the program"
  xdotool windowfocus --sync "$wid" 2>/dev/null
}

# The X libraries leave a few allocations behind at exit.
export ASAN_OPTIONS=detect_leaks=0
SDL_AUDIODRIVER=dummy timeout 120 "$work/game/zarvo_soccer" >"$out/xvfb_match.log" 2>&1 &
pid=$!
focus_window
sleep 1
xdotool key space || fail "xdotool key failed"
sleep 1

shot 01_main_menu
click 752 317
click 512 420
click 512 250
click 202 439
click 512 383
shot 20_teams
click 222 353 0.3
click 222 449
shot 20_two_chosen
click 812 717 1.5
shot 40_presentation
expect_channel 472 284 r "presentation, Play"
click 472 284 1.5

# The 800 x 600 match window, centred on the 1024 x 768 screen.
shot_until_drawn 00_match "the match frame"
expect_not_channel 512 372 r "the match, where the replay choice will show Play"
focus_window
# Held for several of the match's 40 Hz ticks: the match tests the key's state.
xdotool keydown Escape || fail "xdotool keydown failed"
sleep 0.3
xdotool keyup Escape

shot_until 41_replay_choice 512 372 r "replay choice, Play"

# Alt must still be held when the screen's pass looks at the F1 hit.
focus_window
xdotool keydown Alt_L || fail "xdotool keydown failed"
sleep 0.2
xdotool key F1
sleep 0.2
xdotool keyup Alt_L
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the program exited with $status"
echo "xvfb_match: into the match and out with Escape, exit $status"
