# Shared by the scripts that drive a real program window under the virtual X
# server of xvfb_run.sh. The script sets `road` (its name, for messages and
# files), `out` (the folder for the log and the photographs) and
# `window_title` (a pattern of the window's name) before sourcing this file.
#
# Windows come and go under the X tools (the program replaces its window when
# it sets a display mode, and SDL may replace a window it has just made), and
# the machine may be loaded or the program built with sanitizers. So every X
# call has a time limit, a window counts as found once two searches in a row
# agree, photographs read the server's screen file, and each step waits for
# what it caused to show instead of sleeping a fixed time. Every wait is
# bounded: a road that goes wrong fails with a message, never hangs.
set -u
: "${XVFB_SCREEN_FILE:?run this script through tests/road/xvfb_run.sh}"

x_limit=10       # seconds for one call of an X tool
screen_limit=30  # seconds for a screen to show what a step leads to
exit_limit=30    # seconds for the program to end once told to
retry_ms=4000    # a key that a screen may have dropped goes again after this
# A key or button stays down at least this long and until the screen has
# changed this often (see `passes`); on a screen that shows no change at all
# it goes up after static_hold_ms, before a menu's fire repeat (ten passes)
# could start.
least_hold_ms=150
hold_frames=3
static_hold_ms=250
most_hold_ms=5000
# Fewer pixels than this differ between two frames of one screen (its small
# animations); a click that leads to another screen changes far more.
new_screen_pixels=40000

shots=$out/screenshots
mkdir -p "$shots"
rm -f "$shots/${road}"_*.png
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
pid=
wid=

fail() {
  echo "$road: $*" >&2
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  exit 1
}

# An X tool under its time limit.
x() { timeout -k 2 "$x_limit" "$@"; }

now_ms() { date +%s%3N; }
# The time `ms` milliseconds from now, and whether that time is still ahead.
after_ms() { echo $(($(now_ms) + $1)); }
before() { [ "$(now_ms)" -lt "$1" ]; }

# Starts the program in the background under a time limit in seconds, its
# output in <out>/<road>.log; further arguments go to the program.
start_program() {
  local program=$1 limit=$2
  shift 2
  SDL_AUDIODRIVER=dummy timeout "$limit" "$program" "$@" >"$out/$road.log" 2>&1 &
  pid=$!
}

# The program still runs (a process that has ended but is not yet waited
# for does not count).
running() {
  local state
  [ -n "$pid" ] && [ -r "/proc/$pid/stat" ] || return 1
  read -r _ _ state _ <"/proc/$pid/stat" 2>/dev/null || return 1
  [ "$state" != Z ]
}

alive() { running || fail "the program ended early (see $road.log)"; }

# Sets `wid` to the program's window once two searches a tenth of a second
# apart find the same one. A search fails now and then, when a window
# vanishes while the tool walks the window tree; the next one tries again.
find_window() {
  local until seen found
  until=$(after_ms $((screen_limit * 1000)))
  seen=
  while before "$until"; do
    alive
    found=$(x xdotool search --onlyvisible --name "$window_title" 2>/dev/null | tail -n 1)
    if [ -n "$found" ] && [ "$found" = "$seen" ]; then
      wid=$found
      return 0
    fi
    seen=$found
    sleep 0.1
  done
  fail "the program's window did not appear"
}

# Gives the keyboard to the program's window, finding it again if it was
# replaced meanwhile, and checks that the window has it.
focus_window() {
  local until
  until=$(after_ms $((screen_limit * 1000)))
  while before "$until"; do
    find_window
    x xdotool windowfocus "$wid" 2>/dev/null
    [ "$(x xdotool getwindowfocus 2>/dev/null)" = "$wid" ] && return 0
    sleep 0.1
  done
  fail "the program's window does not take the keyboard"
}

# A checksum of the screen as it stands, cheap enough to watch frames with.
screen_sum() { cksum <"$XVFB_SCREEN_FILE"; }

# Copies the screen into a file of the scratch folder named by $1.
grab() {
  cp "$XVFB_SCREEN_FILE" "$scratch/$1.xwd" || fail "cannot read the screen file"
}

# A photograph of the screen: <out>/screenshots/<road>_<name>.png, which
# becomes `last`, the photograph the pixel checks read.
shot() {
  alive
  grab shot
  last=$shots/${road}_$1.png
  convert "xwd:$scratch/shot.xwd" "$last" || fail "cannot convert the screen file"
}

# The colour of a pixel of the last photograph as "r g b".
rgb_at() {
  convert "$last" -format '%[fx:int(255*p{'"$1,$2"'}.r)] %[fx:int(255*p{'"$1,$2"'}.g)] %[fx:int(255*p{'"$1,$2"'}.b)]' info:
}

# Whether the pixel's strongest channel in the last photograph is the one
# named (r, g or b), by a clear margin above both others; sets `seen_rgb`.
has_channel() {
  local r g b
  seen_rgb=$(rgb_at "$1" "$2")
  set -- "$1" "$2" "$3" $seen_rgb
  r=$4 g=$5 b=$6
  case $3 in
    r) [ "$r" -gt $((g + 25)) ] && [ "$r" -gt $((b + 25)) ] ;;
    g) [ "$g" -gt $((r + 25)) ] && [ "$g" -gt $((b + 25)) ] ;;
    b) [ "$b" -gt $((r + 25)) ] && [ "$b" -gt $((g + 25)) ] ;;
    *) fail "no channel $3" ;;
  esac
}

# Whether the pixel (x, y) of the last photograph is of the channel named,
# or with "not" before the channel, is not: channel_is X Y [not] CHANNEL.
channel_is() {
  if [ "$3" = not ]; then
    ! has_channel "$1" "$2" "$4"
  else
    has_channel "$1" "$2" "$3"
  fi
}

# The last of the arguments: what a check names.
what_of() { eval "printf '%s' \"\${$#}\""; }

# Checks the last photograph as channel_is does; the last argument names
# the screen for the message: expect_channel X Y [not] CHANNEL WHAT.
expect_channel() {
  channel_is "$@" || fail "$(what_of "$@"): pixel ($1, $2) is $seen_rgb"
}

# Photographs the screen under the name until channel_is holds:
# shot_until NAME X Y [not] CHANNEL WHAT.
shot_until() {
  local name=$1 until
  shift
  until=$(after_ms $((screen_limit * 1000)))
  while :; do
    shot "$name"
    channel_is "$@" && return 0
    before "$until" || fail "$(what_of "$@"): pixel ($1, $2) is $seen_rgb"
    sleep 0.2
  done
}

# How many pixels of the screen, or of the rectangle given (as WxH+X+Y),
# differ from the grab named (by more than the small steps of a fading
# light): pixels_changed_since GRAB [RECTANGLE].
pixels_changed_since() {
  grab now
  compare -metric AE -fuzz 5% ${2:+-extract "$2"} "xwd:$scratch/$1.xwd" "xwd:$scratch/now.xwd" null: 2>&1 |
    awk '{ printf "%d", $1 }'
}

# Waits until at least `pixels` pixels differ from the grab named, in the
# rectangle if one is given: the screen shows what a step caused.
# wait_changed GRAB PIXELS WHAT [RECTANGLE]; WHAT names what should show.
wait_changed() {
  local until changed
  until=$(after_ms $((screen_limit * 1000)))
  while :; do
    alive
    changed=$(pixels_changed_since "$1" "${4:-}")
    [ "$changed" -ge "$2" ] && return 0
    before "$until" || fail "$3 did not show ($changed pixels changed)"
    sleep 0.1
  done
}

# Waits while the screen changes `hold_frames` times, for at least `least`
# milliseconds and at most `most`; on a screen that shows no change at all
# for static_hold_ms, no longer. With a key or button held down meanwhile,
# a pass of the program read it however slowly the program runs; once it
# is up again, the program has run on past the pass that acted on it.
passes() {
  local least=$1 most=$2 start elapsed changes previous sum
  start=$(now_ms)
  changes=0
  previous=$(screen_sum)
  while :; do
    sleep 0.02
    sum=$(screen_sum)
    if [ "$sum" != "$previous" ]; then
      changes=$((changes + 1))
      previous=$sum
    fi
    elapsed=$(($(now_ms) - start))
    [ "$elapsed" -ge "$least" ] && [ "$changes" -ge "$hold_frames" ] && return 0
    [ "$elapsed" -ge "$static_hold_ms" ] && [ "$changes" -eq 0 ] && return 0
    [ "$elapsed" -ge "$most" ] && return 0
  done
}

# Holds what was just pressed down, as the settings above say.
hold() { passes "$least_hold_ms" "$most_hold_ms"; }

# The pointer onto (x, y): moving onto a button selects it.
point_at() {
  alive
  x xdotool mousemove --sync $(($1 + 1)) "$2" || fail "xdotool mousemove failed"
  sleep 0.1
  x xdotool mousemove --sync "$1" "$2" || fail "xdotool mousemove failed"
  sleep 0.1
}

# A click at (x, y) with the left button, held as `hold` holds it; then the
# program runs on until it has acted on the click (a menu acts on the pass
# after the one that saw the button down, at the pointer's place then).
# With PIXELS, waits until at least that many pixels have changed, on the
# whole screen or in the rectangle: click X Y [PIXELS [WHAT [RECTANGLE]]].
# PIXELS defaults to a new screen; 0 waits for nothing more.
click() {
  point_at "$1" "$2"
  grab before_click
  x xdotool mousedown 1 || fail "xdotool mousedown failed"
  hold
  x xdotool mouseup 1 || fail "xdotool mouseup failed"
  passes 0 "$most_hold_ms"
  local pixels=${3:-$new_screen_pixels}
  [ "$pixels" -gt 0 ] && wait_changed before_click "$pixels" "${4:-the screen after the click at ($1, $2)}" "${5:-}"
  return 0
}

# A key pressed and held as `hold` holds it (xdotool's key names).
press() {
  alive
  x xdotool keydown "$1" || fail "xdotool keydown $1 failed"
  hold
  x xdotool keyup "$1" || fail "xdotool keyup $1 failed"
}

# Presses a key as `press` does until the last photograph, under the name,
# shows what the key leads to as channel_is sees it: press_until KEY NAME X Y
# [not] CHANNEL WHAT. For a screen that reads the key only once it is up
# again, and that drops a key it did not see: the key goes again only once
# the screen has changed three times after it without showing the result,
# so it ran on without the key.
press_until() {
  local key=$1 name=$2 until changes previous sum
  shift 2
  until=$(after_ms $((screen_limit * 1000)))
  while :; do
    press "$key"
    changes=0
    previous=$(screen_sum)
    while [ "$changes" -lt 3 ]; do
      shot "$name"
      channel_is "$@" && return 0
      before "$until" || fail "$(what_of "$@"): pixel ($1, $2) is $seen_rgb"
      sleep 0.1
      sum=$(screen_sum)
      if [ "$sum" != "$previous" ]; then
        changes=$((changes + 1))
        previous=$sum
      fi
    done
  done
}

# Waits for the program to end, at most `ms` milliseconds; true if it did.
ended_within() {
  local until
  until=$(after_ms "$1")
  while running; do
    before "$until" || return 1
    sleep 0.1
  done
}

# Checks that the program ended with status 0 (after it ended).
expect_status_0() {
  local status
  wait "$pid"
  status=$?
  pid=
  [ "$status" -eq 0 ] || fail "the program exited with $status (see $road.log)"
}

# Holds the key `held` down, presses `hit` if given, and keeps `held` down
# until the program has ended (a screen may look at the held key only when
# it sees the other one, or when its wait for a key ends); then checks that
# it ended with status 0: expect_quit_keys HELD [HIT]. A wait for a key
# drops the keys pressed before it began, so the keys go up and down again
# while the program runs on.
expect_quit_keys() {
  local until
  until=$(after_ms $((exit_limit * 1000)))
  while :; do
    alive
    x xdotool keydown "$1" || fail "xdotool keydown $1 failed"
    if [ $# -ge 2 ]; then
      sleep 0.1
      x xdotool key "$2" || fail "xdotool key $2 failed"
    fi
    ended_within "$retry_ms" && break
    x xdotool keyup "$1"
    before "$until" || fail "the program did not end"
  done
  x xdotool keyup "$1"
  expect_status_0
}

# The brightest value (0..1) of a rectangle of the last photograph.
brightest() {
  convert "$last" -crop "$1" +repage -colorspace Gray -format '%[fx:maxima]' info:
}

# Waits for the program's notice screen and photographs it as 00_notice:
# until its prompt shows, then once more, as the notice stands still and
# the second photograph holds a frame drawn whole.
wait_notice() {
  local until
  find_window
  until=$(after_ms $((screen_limit * 1000)))
  while :; do
    shot 00_notice
    [ "$(brightest 1024x12+0+452)" != "0" ] && break
    before "$until" || fail "the notice's prompt at y 452 did not show"
    sleep 0.2
  done
  sleep 0.1
  shot 00_notice
}

# Leaves the notice with Space for the main menu, photographed as
# 01_main_menu. The notice drops a key pressed before its wait for one
# began, so Space goes again while the main menu has not come (the menu
# makes nothing of Space).
leave_notice() {
  local until tried
  wait_notice
  focus_window
  until=$(after_ms $((screen_limit * 1000)))
  while :; do
    x xdotool key space || fail "xdotool key space failed"
    tried=$(after_ms "$retry_ms")
    while before "$tried"; do
      shot 01_main_menu
      has_channel 150 317 g && return 0
      sleep 0.2
    done
    before "$until" || fail "main menu, the game options button: pixel (150, 317) is $seen_rgb"
  done
}
