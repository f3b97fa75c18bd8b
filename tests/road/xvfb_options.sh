#!/bin/sh
# Runs under xvfb_run.sh: starts the real program from a copy of its game
# folder and visits the three option screens with the mouse and the
# keyboard as a player would: the game options, where the language goes to
# Italian and back; the match options, where the match length steps on; the
# control screen, where fire 2 of key set 1 waits for a key and takes M. Each
# screen is photographed into <build>/screenshots/xvfb_options_*, a few pixels
# of each are checked, the settings file must hold what was chosen, and the
# quit keys end the program with status 0. Arguments: the program, the build
# folder.
road=xvfb_options
program=$1
out=$2
window_title='^Zarvo Zuzize$'
. "$(dirname "$0")/xvfb_lib.sh"
cp -r "$(dirname "$program")" "$scratch/game" || exit 1
rm -f "$scratch/game/zarvo_soccer.ini"

# The n-th big-endian integer of the settings file (0 is the version).
saved() {
  od -A n -t u1 -j $(($1 * 4)) -N 4 "$scratch/game/zarvo_soccer.ini" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'
}

arrow_image=$scratch/game/images/arrow.png

# The X libraries leave a few allocations behind at exit.
export ASAN_OPTIONS=detect_leaks=0
start_program "$scratch/game/zarvo_soccer" 240
leave_notice

click 272 317
shot 02_game_options
expect_channel 330 50 g "game options, the title"
expect_channel 100 197 r "game options, the display mode label"
click 732 437 changed 100 360x20+330+50 "the game options' title in Italian"
shot 02_game_options_italian
click 732 437 changed 100 360x20+330+50 "the game options' title in English again"
# Back saves the settings before the main menu shows.
click 512 697
[ "$(saved 13)" = "0" ] || fail "the language saved is $(saved 13), not 0"

click 272 367
shot 03_match_options
expect_channel 330 50 b "match options, the title"
expect_channel 660 187 r "match options, the length"
click 752 187 changed 10 220x18+640+178 "the next match length"
click 512 697
[ "$(saved 3)" = "1" ] || fail "the match length saved is $(saved 3), not 1"

click 272 417
shot 04_controls
expect_channel 330 50 r "controls, the title"
# Fire 2 of key set 1: its name blinks while it waits for a key, without
# the border of the chosen button, which comes back once it has taken M. M
# goes again if the border has not come back: taken twice it stays M, and
# as fire 2 it does nothing on this screen.
click 512 547 changed 50 200x20+412+538 "controls, fire 2 of key set 1 waiting"
shot 04_controls_waiting
press_until m channel_is 450 530 not b "controls, fire 2 of key set 1 taking M"
shot 04_controls_new_key
click 512 697
[ "$(saved 19)" = "77" ] || fail "fire 2 of key set 1 saved is $(saved 19), not 77 (M)"

expect_quit_keys Alt_L F1
echo "$road: the three option screens, exit 0"
