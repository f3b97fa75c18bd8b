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

arrow_image=$scratch/game/images/arrow.png

# Whether the 800 x 600 match window, centred on the screen, holds a drawn
# frame in the last photograph rather than the loading bar's three colours.
match_drawn() {
  local colours
  colours=$(convert "$last" -crop 800x600+112+84 -format %k info:)
  seen="$colours colours in the match window"
  [ "$colours" -gt 20 ]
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
click 222 353 colour_near 100 353 144 41 32 "the home team, run by the computer"
click 222 449 colour_near 100 449 144 41 32 "the away team, run by the computer"
shot 20_two_chosen
click 812 717
shot_until 40_presentation channel_is 472 284 r "presentation, Play"
click 472 284

# The 800 x 600 match window, centred on the 1024 x 768 screen.
shot_until 00_match match_drawn "the match frame"
expect_channel 512 372 not r "the match, where the replay choice will show Play"
focus_window
# The match reads Escape's state at its ticks, and neither the match nor the
# replay choice minds it held on.
hold_key_until Escape channel_is 512 372 r "replay choice, Play"
shot 41_replay_choice

# The replay choice is back in a window of the menus' size.
focus_window
expect_quit_keys Alt_L F1
echo "$road: into the match and out with Escape, exit 0"
