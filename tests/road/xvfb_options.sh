#!/bin/sh
# Runs inside xvfb-run: starts the real program from a copy of its game
# folder and visits the three option screens with the mouse and the
# keyboard as a player would: the game options, where the language goes to
# Italian and back; the match options, where the match length steps on; the
# control screen, where fire 2 of key set 1 waits for a key and takes M. Each
# screen is photographed into <build>/screenshots/xvfb_options_*, a few pixels
# of each are checked, the settings file must hold what was chosen, and the
# quit keys end the program with status 0. Arguments: the program, the build
# folder.
set -u
program=$1
out=$2
shots=$out/screenshots
mkdir -p "$shots"
rm -f "$shots"/xvfb_options_*.png
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$(dirname "$program")" "$work/game" || exit 1
rm -f "$work/game/zarvo_soccer.ini"

fail() {
  echo "xvfb_options: $*" >&2
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended early (see xvfb_options.log)"; }

shot() {
  alive
  import -window root "$shots/xvfb_options_$1.png" || fail "import failed"
  last=$shots/xvfb_options_$1.png
}

rgb_at() {
  convert "$last" -format '%[fx:int(255*p{'"$1,$2"'}.r)] %[fx:int(255*p{'"$1,$2"'}.g)] %[fx:int(255*p{'"$1,$2"'}.b)]' info:
}

# The pixel's strongest channel is the one named (r, g or b), by a clear
# margin above both others.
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

key() {
  alive
  xdotool keydown "$1" || fail "xdotool keydown failed"
  sleep 0.15
  xdotool keyup "$1"
  sleep 0.6
}

# The n-th big-endian integer of the settings file (0 is the version).
saved() {
  od -A n -t u1 -j $(($1 * 4)) -N 4 "$work/game/zarvo_soccer.ini" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'
}

export ASAN_OPTIONS=detect_leaks=0
SDL_AUDIODRIVER=dummy timeout 120 "$work/game/zarvo_soccer" >"$out/xvfb_options.log" 2>&1 &
pid=$!
wid=$(timeout 20 xdotool search --sync --name '^Zarvo Zuzize$' | head -n 1)
[ -n "$wid" ] || fail "the program's window did not appear"
sleep 1
xdotool windowfocus --sync "$wid" 2>/dev/null
xdotool key space || fail "xdotool key failed"
sleep 1

click 272 317
shot 02_game_options
expect_channel 330 50 g "game options, the title"
expect_channel 100 197 r "game options, the display mode label"
click 732 437
shot 02_game_options_italian
click 732 437
click 512 697
[ "$(saved 13)" = "0" ] || fail "the language saved is $(saved 13), not 0"

click 272 367
shot 03_match_options
expect_channel 330 50 b "match options, the title"
expect_channel 660 187 r "match options, the length"
click 752 187
click 512 697
[ "$(saved 3)" = "1" ] || fail "the match length saved is $(saved 3), not 1"

click 272 417
shot 04_controls
expect_channel 330 50 r "controls, the title"
click 512 547
shot 04_controls_waiting
key m
shot 04_controls_new_key
click 512 697
[ "$(saved 19)" = "77" ] || fail "fire 2 of key set 1 saved is $(saved 19), not 77 (M)"

xdotool keydown Alt_L || fail "xdotool keydown failed"
sleep 0.2
xdotool key F1
sleep 0.2
xdotool keyup Alt_L
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the program exited with $status"
echo "xvfb_options: the three option screens, exit $status"
