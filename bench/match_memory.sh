#!/bin/sh
# Memory of the real program in a match: starts it under a virtual X server
# from a copy of its game folder, takes the mouse road of a friendly between
# two computer sides into the match, lets the match play for a while, ends
# it with Escape and quits. Prints the peak resident memory of the process
# (VmHWM) up to the end of the match and over the whole run (which goes on
# to the replay-choice screen), and the largest anonymous resident memory
# seen in the match (RssAnon, sampled: the program's own allocations and
# those of the libraries, without the mapped libraries and files).
#
#   xvfb-run -a -s "-screen 0 1024x768x24" sh bench/match_memory.sh build/game/zarvo_soccer [seconds] [day|night]
#
# The match is played by day (the default) or at night, which loads four
# times the shadow sheets; its pitch and weather are drawn at random.
#
# With ZS_HEAPTRACK=1 the program runs under heaptrack, whose summary names
# the peak of the heap itself (ZS_HEAPTRACK_OUT=path keeps its record).
set -u
program=$1
seconds=${2:-30}
light=${3:-day}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$(dirname "$program")" "$work/game" || exit 1
rm -f "$work/game/zarvo_soccer.ini"

fail() {
  echo "match_memory: $*" >&2
  exit 1
}

click() {
  xdotool mousemove --sync $(($1 + 1)) "$2"
  sleep 0.15
  xdotool mousemove --sync "$1" "$2"
  sleep 0.15
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
  sleep "${3:-0.6}"
}

focus_window() {
  wid=$(timeout "${ZS_WINDOW_WAIT:-20}" xdotool search --sync --name '^Zarvo Zuzize$' | tail -n 1)
  [ -n "$wid" ] || fail "no window of the program"
  xdotool windowfocus --sync "$wid" 2>/dev/null
}

# The program this script started, under whichever wrapper runs it (other
# copies of the program may run on the machine).
own_game() {
  for p in $(pgrep -x zarvo_soccer); do
    q=$p
    while [ -n "$q" ] && [ "$q" -gt 1 ]; do
      if [ "$q" = "$launcher" ]; then
        echo "$p"
        return
      fi
      q=$(awk '{print $4}' "/proc/$q/stat" 2>/dev/null)
    done
  done
}

largest_anon=0
hwm=0
files=0
shared=0
sample() {
  status=/proc/$game_pid/status
  [ -r "$status" ] || return
  set -- $(awk '/^VmHWM:/ {h=$2} /^RssAnon:/ {a=$2} /^RssFile:/ {f=$2} /^RssShmem:/ {s=$2} END {print h, a, f, s}' "$status")
  [ $# -eq 4 ] || return
  hwm=$1
  if [ "$2" -gt "$largest_anon" ]; then
    largest_anon=$2
    files=$3
    shared=$4
  fi
}

heap_out=${ZS_HEAPTRACK_OUT:-$work/heap}
cd "$work/game" || exit 1
if [ "${ZS_HEAPTRACK:-0}" = 1 ]; then
  SDL_AUDIODRIVER=dummy heaptrack -o "$heap_out" ./zarvo_soccer >"$work/log" 2>&1 &
else
  SDL_AUDIODRIVER=dummy ./zarvo_soccer >"$work/log" 2>&1 &
fi
launcher=$!
focus_window
game_pid=$(own_game)
[ -n "$game_pid" ] || fail "no process of the program"
sleep 1
xdotool key space
sleep 1
click 752 317
click 512 420
click 512 250
click 202 439
click 512 383
click 222 353 0.3
click 222 449
click 812 717 1.5
# The time of day steps from random to day, then to night.
click 285 140
[ "$light" = night ] && click 285 140
click 472 284 1.5
i=0
while [ "$i" -lt $((seconds * 2)) ]; do
  sample
  sleep 0.5
  i=$((i + 1))
done
sample
match_hwm=$hwm
match_anon=$largest_anon
focus_window
xdotool keydown Escape
sleep 0.3
xdotool keyup Escape
sleep 2
sample
focus_window
xdotool keydown Alt_L
sleep 0.2
xdotool key F1
sleep 0.2
xdotool keyup Alt_L
wait "$launcher"
echo "peak resident memory (VmHWM) in the match: $((match_hwm / 1024)) MB, over the whole run: $((hwm / 1024)) MB"
echo "largest anonymous resident memory (RssAnon) in the match: $((match_anon / 1024)) MB," \
  "with $((files / 1024)) MB of mapped files and $((shared / 1024)) MB shared beside it"
if [ "${ZS_HEAPTRACK:-0}" = 1 ]; then
  heaptrack_print "$heap_out".* 2>/dev/null | grep -E "^peak heap memory consumption|^peak RSS"
fi
