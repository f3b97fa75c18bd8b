#!/bin/sh
# Runs under xvfb_run.sh: starts the real program from a copy of its game
# folder and takes the road into a match with the mouse: the notice, the main
# menu, the friendly set-up, England's first division, two teams left to the
# computer, the presentation and Play. The match opens its own window and
# shows the match frame (the pitch, the stands, the clock); Escape ends it,
# and the replay-choice screen
# follows; the quit keys end the program with status 0. Screenshots go to
# <build>/screenshots/xvfb_match_*. Arguments: the program, the build folder.
road=xvfb_match
program=$1
out=$2
window_title='^Zarvo Zuzize$'
. "$(dirname "$0")/xvfb_lib.sh"
cp -r "$(dirname "$program")" "$scratch/game" || exit 1
rm -f "$scratch/game/zarvo_soccer.ini"

# Photographs under the name until the 800 x 600 match window, centred on
# the screen, holds a drawn frame rather than the loading bar's three
# colours.
shot_until_drawn() {
  local until colours
  until=$(after_ms $((screen_limit * 1000)))
  while :; do
    shot "$1"
    colours=$(convert "$last" -crop 800x600+112+84 -format %k info:)
    [ "$colours" -gt 20 ] && return 0
    before "$until" || fail "$2: $colours colours in the match window"
    sleep 0.2
  done
}

# The X libraries leave a few allocations behind at exit.
export ASAN_OPTIONS=detect_leaks=0
start_program "$scratch/game/zarvo_soccer" 240
leave_notice
click 752 317
click 512 420
click 512 250
click 202 439
click 512 383
shot 20_teams
click 222 353 0
shot_until 20_home_computer 100 353 r "the home team, run by the computer"
click 222 449 0
shot_until 20_two_chosen 100 449 r "the away team, run by the computer"
click 812 717
shot_until 40_presentation 472 284 r "presentation, Play"
click 472 284 0

# The 800 x 600 match window, centred on the 1024 x 768 screen.
shot_until_drawn 00_match "the match frame"
expect_channel 512 372 not r "the match, where the replay choice will show Play"
focus_window
# Held for several of the match's 40 Hz ticks: the match tests the key's state.
press Escape
shot_until 41_replay_choice 512 372 r "replay choice, Play"

# The replay choice is back in a window of the menus' size.
focus_window
expect_quit_keys Alt_L F1
echo "$road: into the match and out with Escape, exit 0"
