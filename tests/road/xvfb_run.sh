#!/bin/sh
# Runs a real-window script under a virtual X server of its own with a
# 1024 x 768 screen, which the server also keeps in a file (-fbdir): the
# scripts photograph the screen by reading that file, with no X request that
# a window appearing or vanishing meanwhile could break or stall.
# Arguments: the script, then its own arguments.
set -u
[ $# -ge 1 ] || { echo "usage: xvfb_run.sh SCRIPT [ARGUMENTS...]" >&2; exit 2; }
script=$1
shift
screen_dir=$(mktemp -d) || exit 1
trap 'rm -rf "$screen_dir"' EXIT
XVFB_SCREEN_FILE=$screen_dir/Xvfb_screen0 \
  xvfb-run -a -s "-screen 0 1024x768x24 -fbdir $screen_dir" sh "$script" "$@"
status=$?
exit "$status"
