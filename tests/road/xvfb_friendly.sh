#!/bin/sh
# Runs under xvfb_run.sh: starts the real program from a copy of its game
# folder (so no settings file of an earlier run changes the road), and walks
# the road of a friendly with the mouse as a player would: the notice, the
# main menu, the friendly set-up, the club areas, England, its first
# division, two teams run by players, both team sheets and the presentation,
# where it changes both kits and steps the time, pitch and weather. Every
# screen on the way is photographed into <build>/screenshots/xvfb_friendly_*,
# a few pixels of each are checked, and the quit keys end the program with
# status 0. Arguments: the program, the build folder.
road=xvfb_friendly
program=$1
out=$2
window_title='^Zarvo Zuzize$'
. "$(dirname "$0")/xvfb_lib.sh"
cp -r "$(dirname "$program")" "$scratch/game" || exit 1
rm -f "$scratch/game/zarvo_soccer.ini"

arrow_image=$scratch/game/images/arrow.png

# The X libraries leave a few allocations behind at exit.
export ASAN_OPTIONS=detect_leaks=0
start_program "$scratch/game/zarvo_soccer" 240
leave_notice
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
click 222 353 colour_near 100 353 144 41 32 "the home team, run by the computer"
click 222 353 colour_near 100 353 7 14 185 "the home team, run by a player"
click 222 449 colour_near 100 449 144 41 32 "the away team, run by the computer"
click 222 449 colour_near 100 449 7 14 185 "the away team, run by a player"
shot 20_two_chosen
click 812 717
shot_until 30_home_sheet channel_is 660 700 r "home team sheet, Play"
# The away sheet differs from the home sheet in its names and kit only.
click 727 708 changed 10000 "the away team sheet"
shot_until 30_away_sheet channel_is 660 700 r "away team sheet, Play"
click 727 708
shot_until 40_presentation channel_is 400 284 r "presentation, Play"
expect_channel 101 714 r "presentation, a kit slot"
click 322 660 changed 10000 "the home team's next kit"
click 702 660 changed 10000 "the away team's next kit"
# The words of the time of day, the pitch and the weather.
click 285 140 changed 20 180x14+508+181 "the next time of day"
click 285 210 changed 20 180x14+508+201 "the next pitch"
click 285 210 changed 20 180x14+508+201 "the next pitch"
click 285 280 changed 20 180x14+508+221 "the next weather"
click 285 280 changed 20 180x14+508+221 "the next weather"
click 285 280 changed 20 180x14+508+221 "the next weather"
rest_pointer
shot 40_presentation_chosen
expect_channel 400 284 r "presentation, Play still there"

# Alt must still be held when the screen's pass looks at the F1 hit.
expect_quit_keys Alt_L F1
echo "$road: the road to the presentation, exit 0"
