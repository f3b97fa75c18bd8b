# Shared by the scripts that drive a real program window under the virtual X
# server of xvfb_run.sh. The script sets `road` (its name, for messages and
# files), `out` (the folder for the log and the photographs) and
# `window_title` (a pattern of the window's name) before sourcing this file.
#
# Windows come and go under the X tools (the program replaces its window when
# it sets a display mode, and SDL may replace a window it has just made), and
# the machine may be loaded or the program built with sanitizers, which makes
# its passes slow and what the screen shows late. So every X call has a time
# limit, a window counts as found once two searches in a row agree,
# photographs read the server's screen file, each step waits for what it
# causes to show instead of sleeping a fixed time, and an input the program
# may have missed goes again only where the screen shows it was missed or a
# second one is harmless. Every wait is bounded: a road that goes wrong fails
# with a message, never hangs.
set -u
: "${XVFB_SCREEN_FILE:?run this script through tests/road/xvfb_run.sh}"

x_limit=10       # seconds for one call of an X tool
screen_limit=30  # seconds for a screen to show what a step leads to
exit_limit=30    # seconds for the program to end once told to
retry_ms=4000    # a key that a screen may have dropped goes again after this
# A key or button stays down this long: a pass of the program reads it
# unless the program stalls, and no more than seven of them do at the
# menus' 40 a second, short of the eleven in a row that repeat a menu's
# fire. One call of the tool presses and lets go, so that the time between
# is not stretched by starting a second tool on a loaded machine.
hold_s=0.15
# After a click the pointer stays on the button this long before it goes to
# rest: the pass after the one that saw the button down acts on the button
# under the pointer.
settle_s=0.15
# A click the screen shows was missed goes again, up to this many times in
# all (a stall while the button is down is rare, but a loaded machine may
# stall the program more than once).
click_tries=10
# Fewer pixels than this differ between two frames of one screen (its small
# animations); a click that leads to another screen changes far more.
new_screen_pixels=40000
# Where the pointer rests between clicks: no screen of the roads has a
# button there.
rest_x=1000
rest_y=20

shots=$out/screenshots
mkdir -p "$shots"
rm -f "$shots/${road}"_*.png
scratch=$(mktemp -d) || exit 1
trap 'finish_keeping; rm -rf "$scratch"' EXIT
pid=
keeping=
wid=
arrow_mask=
seen=

# Ends the road with a message; the last photograph is kept as <road>_failed.
fail() {
  echo "$road: $*" >&2
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -f "$scratch/shot.xwd" ] && keep failed
  exit 1
}

# A note in the test's output of something the road met and mended.
note() { echo "$road: note: $*" >&2; }

# An X tool under its time limit.
x() { timeout -k 2 "$x_limit" "$@"; }

now_ms() { date +%s%3N; }
# The time `ms` milliseconds from now, and whether that time is still ahead.
after_ms() { echo $(($(now_ms) + $1)); }
before() { [ "$(now_ms)" -lt "$1" ]; }

# Starts the program in the background under a time limit in seconds, its
# output in <out>/<road>.log. SDL is held to the X server: where it cannot
# open it, the program ends with the reason instead of running on with a
# driver that shows no window.
start_program() {
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout "$2" "$1" >"$out/$road.log" 2>&1 &
  pid=$!
}

# The program still runs (one that has ended but is not yet waited for does
# not count).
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
  local until earlier found searches=0
  until=$(after_ms $((screen_limit * 1000)))
  earlier=
  while before "$until"; do
    alive
    found=$(x xdotool search --onlyvisible --name "$window_title" 2>"$scratch/search.err" | tail -n 1)
    searches=$((searches + 1))
    if [ -n "$found" ] && [ "$found" = "$earlier" ]; then
      wid=$found
      return 0
    fi
    earlier=$found
    sleep 0.1
  done
  x xwininfo -root -tree >&2
  tail -n 20 "$out/$road.log" >&2
  fail "the program's window did not appear ($searches searches, the last found '$found': $(head -c 300 "$scratch/search.err"))"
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

# Copies the screen as it stands into a file of the scratch folder.
grab() {
  cp "$XVFB_SCREEN_FILE" "$scratch/$1.xwd" || fail "cannot read the screen file"
}

# A photograph of the screen, which becomes `last`, the one the checks read;
# with a name, kept as well.
shot() {
  alive
  grab shot
  last=xwd:$scratch/shot.xwd
  [ $# -ge 1 ] && keep "$1"
  return 0
}

# Keeps the last photograph as <out>/screenshots/<road>_<name>.png, written
# while the road goes on.
keep() {
  finish_keeping
  cp "$scratch/shot.xwd" "$scratch/kept.xwd"
  convert "xwd:$scratch/kept.xwd" "$shots/${road}_$1.png" &
  keeping=$!
}

finish_keeping() {
  [ -n "$keeping" ] && wait "$keeping"
  keeping=
}

# The colour of a pixel of the last photograph as "r g b".
rgb_at() {
  convert "$last" -format '%[fx:int(255*p{'"$1,$2"'}.r)] %[fx:int(255*p{'"$1,$2"'}.g)] %[fx:int(255*p{'"$1,$2"'}.b)]' info:
}

# Whether the pixel's strongest channel in the last photograph is the one
# named (r, g or b), by a clear margin above both others; `seen` tells what
# the pixel is, for a message.
has_channel() {
  local r g b
  set -- "$1" "$2" "$3" $(rgb_at "$1" "$2")
  r=$4 g=$5 b=$6
  seen="pixel ($1, $2) is $r $g $b"
  case $3 in
    r) [ "$r" -gt $((g + 25)) ] && [ "$r" -gt $((b + 25)) ] ;;
    g) [ "$g" -gt $((r + 25)) ] && [ "$g" -gt $((b + 25)) ] ;;
    b) [ "$b" -gt $((r + 25)) ] && [ "$b" -gt $((g + 25)) ] ;;
    *) fail "no channel $3" ;;
  esac
}

# Whether the pixel (x, y) of the last photograph is within 30 of the
# colour in each channel: colour_near X Y R G B WHAT.
colour_near() {
  local x=$1 y=$2 r g b
  set -- "$3" "$4" "$5" $(rgb_at "$x" "$y")
  r=$4 g=$5 b=$6
  seen="pixel ($x, $y) is $r $g $b"
  [ $((r - $1)) -le 30 ] && [ $(($1 - r)) -le 30 ] && [ $((g - $2)) -le 30 ] && [ $(($2 - g)) -le 30 ] &&
    [ $((b - $3)) -le 30 ] && [ $(($3 - b)) -le 30 ]
}

# The last of the arguments: what a check names.
what_of() { eval "printf '%s' \"\${$#}\""; }

# Whether the pixel (x, y) of the last photograph is of the channel named,
# or with "not" before the channel, is not; the last argument names what
# the pixel shows: channel_is X Y [not] CHANNEL WHAT.
channel_is() {
  if [ "$3" = not ]; then
    ! has_channel "$1" "$2" "$4"
  else
    has_channel "$1" "$2" "$3"
  fi
}

# Checks the last photograph as channel_is does.
expect_channel() {
  channel_is "$@" || fail "$(what_of "$@"): $seen"
}

# Whether at least `pixels` pixels of the last photograph differ from the
# screen just before the last click (by more than the small steps of a
# fading light), in the rectangle WxH+X+Y if one is given:
# changed PIXELS [RECTANGLE] WHAT.
changed() {
  local rectangle= pixels
  [ $# -ge 3 ] && rectangle=$2
  pixels=$(compare -metric AE -fuzz 5% ${rectangle:+-extract "$rectangle"} \
    "xwd:$scratch/before_click.xwd" "xwd:$scratch/shot.xwd" null: 2>&1 | awk '{ printf "%d", $1 }')
  seen="$pixels pixels changed"
  [ "$pixels" -ge "$1" ]
}

# Photographs the screen, under the name if one is given, until the check
# (a command with its arguments, the last naming what should show) holds:
# shot_until NAME|"" CHECK ARGUMENTS... WHAT.
shot_until() {
  local name=$1 until
  shift
  until=$(after_ms $((screen_limit * 1000)))
  while :; do
    shot
    if "$@"; then
      [ -n "$name" ] && keep "$name"
      return 0
    fi
    before "$until" || fail "$(what_of "$@") did not show ($seen)"
    sleep 0.2
  done
}

# Whether the menus' pointer arrow is drawn with its tip at (x, y) in the
# last photograph: white where the arrow's image (`arrow_image`, set by the
# script) is white, and not white where it is otherwise opaque.
arrow_at() {
  if [ -z "$arrow_mask" ]; then
    arrow_size=$(identify -format '%wx%h' "$arrow_image") || fail "cannot read $arrow_image"
    # W white, o other opaque, . the pure blue that stands for transparent.
    arrow_mask=$(convert "$arrow_image" -depth 8 txt:- | awk 'NR > 1 { c = substr($3, 1, 7)
      printf "%s", (c == "#FFFFFF" ? "W" : (c == "#0000FF" ? "." : "o")) }')
  fi
  convert "$last" -crop "$arrow_size+$1+$2" +repage -depth 8 txt:- | awk -v mask="$arrow_mask" '
    NR > 1 { i++; m = substr(mask, i, 1); white = (substr($3, 1, 7) == "#FFFFFF")
             if ((m == "W" && !white) || (m == "o" && white)) bad = 1 }
    END { exit (bad || i != length(mask)) }'
}

# The pointer to (x, y), unless it is there already (a move with --sync
# onto the place where the pointer is would wait until its time limit).
move_to() {
  local here
  here=$(x xdotool getmouselocation 2>/dev/null | sed -E 's/^x:([0-9]+) y:([0-9]+) .*/\1 \2/')
  [ "$here" = "$1 $2" ] && return 0
  x xdotool mousemove --sync "$1" "$2" || fail "xdotool mousemove to ($1, $2) failed"
}

# The pointer onto (x, y), from beside it: moving onto a button selects it.
point_at() {
  alive
  move_to $(($1 + 1)) "$2"
  sleep 0.1
  move_to "$1" "$2"
  sleep 0.1
}

# The pointer to its resting place, where no screen of the roads has a
# button, until a pass of the program has read it there: the menus draw
# their arrow where the pass before read the pointer.
rest_pointer() {
  alive
  move_to "$rest_x" "$rest_y"
  shot_until "" arrow_at "$rest_x" "$rest_y" "the pointer's arrow at its resting place"
}

# A click at (x, y) with the left button, then photographs until the check
# (a command with its arguments, the last naming what should show) holds;
# the default check is that another screen shows:
# click X Y [CHECK ARGUMENTS... WHAT].
# A menu acts on a click at the pass after the one that saw the button
# down, on the button under the pointer then, and it acts on a button the
# pointer moves onto if the pass before saw the button down. So the click
# starts from the pointer at rest, with a pass that read it there, and the
# pointer goes back to rest a little after the button is up. A frame that
# shows the arrow at rest was drawn after a pass read the button up: if it
# still does not show what the click does, the program missed the click (no
# pass saw the button down, or the one after it read the pointer at rest
# already), and the click goes again. Nothing the program took is clicked
# twice.
click() {
  local px=$1 py=$2 tries=0 misses until
  shift 2
  [ $# -gt 0 ] || set -- changed "$new_screen_pixels" "the screen after the click at ($px, $py)"
  until=$(after_ms $((screen_limit * 1000)))
  while :; do
    rest_pointer
    point_at "$px" "$py"
    [ "$tries" -eq 0 ] && grab before_click
    x xdotool mousedown 1 sleep "$hold_s" mouseup 1 sleep "$settle_s" || fail "xdotool click failed"
    move_to "$rest_x" "$rest_y"
    misses=0
    while [ "$misses" -lt 2 ]; do
      shot
      "$@" && return 0
      before "$until" || fail "$(what_of "$@") did not show ($seen)"
      if arrow_at "$rest_x" "$rest_y"; then misses=$((misses + 1)); else misses=0; fi
      sleep 0.05
    done
    tries=$((tries + 1))
    [ "$tries" -lt "$click_tries" ] || fail "$(what_of "$@") did not show: the program missed the click at ($px, $py) $tries times ($seen)"
    note "the program missed the click at ($px, $py); it goes again"
  done
}

# A key pressed for `hold_s` (xdotool's key names).
press() {
  alive
  x xdotool keydown "$1" sleep "$hold_s" keyup "$1" || fail "xdotool could not press $1"
}

# Presses a key, and again every `retry_ms` while the check does not hold:
# press_until KEY CHECK ARGUMENTS... WHAT. Only for a key that the screen,
# and what follows it, make nothing of once it has acted on it.
press_until() {
  local key=$1 until tried
  shift
  until=$(after_ms $((screen_limit * 1000)))
  while :; do
    press "$key"
    tried=$(after_ms "$retry_ms")
    while before "$tried"; do
      shot
      "$@" && return 0
      before "$until" || fail "$(what_of "$@") did not show ($seen)"
      sleep 0.2
    done
    note "$(what_of "$@") did not show after $key; it goes again"
  done
}

# Keeps a key down until the check holds, then lets it go:
# hold_key_until KEY CHECK ARGUMENTS... WHAT. For a screen that reads the
# key's state at its ticks, where nothing that follows minds a held key.
hold_key_until() {
  local key=$1
  shift
  alive
  x xdotool keydown "$key" || fail "xdotool keydown $key failed"
  shot_until "" "$@"
  x xdotool keyup "$key" || fail "xdotool keyup $key failed"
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

# Checks that the program, once ended, ended with status 0.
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
    note "the program did not end after $*; the keys go again"
  done
  x xdotool keyup "$1"
  expect_status_0
}

# The brightest value (0..1) of a rectangle of the last photograph.
brightest() {
  convert "$last" -crop "$1" +repage -colorspace Gray -format '%[fx:maxima]' info:
}

notice_prompt() {
  seen="the line at y 452 is dark"
  [ "$(brightest 1024x12+0+452)" != "0" ]
}

# Waits for the program's notice screen and photographs it as 00_notice:
# until its prompt shows, then once more, as the notice stands still and
# the second photograph holds a frame drawn whole.
wait_notice() {
  find_window
  shot_until 00_notice notice_prompt "the notice's prompt at y 452"
  sleep 0.1
  shot 00_notice
}

# Leaves the notice with Space for the main menu, photographed as
# 01_main_menu. The notice drops a key pressed before its wait for one
# began, so Space goes again while the main menu has not come (the menu
# makes nothing of Space).
leave_notice() {
  wait_notice
  focus_window
  press_until space channel_is 150 317 g "main menu, the game options button"
  shot 01_main_menu
}
