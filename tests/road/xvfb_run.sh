#!/bin/sh
# Runs a real-window script under a virtual X server of its own with a
# 1024 x 768 screen, which the server also keeps in a file (-fbdir): the
# scripts photograph the screen by reading that file, with no X request that
# a window appearing or vanishing meanwhile could break or stall. The server
# picks a free display number itself (-displayfd), one server at a time, so
# servers started side by side never take the same one or disturb each
# other, and it only lets in clients with its cookie.
# Arguments: the script, then its own arguments.
set -u
[ $# -ge 1 ] || { echo "usage: xvfb_run.sh SCRIPT [ARGUMENTS...]" >&2; exit 2; }
script=$1
shift
server_limit_s=30  # for the server to be ready
start_lock=/tmp/zarvo_soccer_xvfb.lock
dir=$(mktemp -d) || exit 1
server=
finish() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$dir"
}
trap finish EXIT

cookie=$(mcookie) || exit 1
touch "$dir/server.auth" "$dir/client.auth" "$dir/display"
# The server takes every cookie of its file whatever display it names.
xauth -q -f "$dir/server.auth" add :0 . "$cookie" || exit 1
# One server at a time looks for its number: a server trying a number in
# use may take the socket file of the one that has it. The lock file is
# opened to append, so that it never truncates whatever the name leads to.
exec 9>>"$start_lock"
flock -w "$server_limit_s" 9 || { echo "xvfb_run.sh: $start_lock stays locked" >&2; exit 1; }
Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir "$dir" -nolisten tcp -auth "$dir/server.auth" \
  3>"$dir/display" 2>"$dir/server.log" 9>&- &
server=$!
tries=$((server_limit_s * 20))
# The number comes with a newline, in one write.
until read -r number 2>/dev/null <"$dir/display"; do
  tries=$((tries - 1))
  if [ "$tries" -le 0 ] || ! kill -0 "$server" 2>/dev/null; then
    echo "xvfb_run.sh: the virtual X server did not start:" >&2
    cat "$dir/server.log" >&2
    exit 1
  fi
  sleep 0.05
done
exec 9>&-
display=:$number
xauth -q -f "$dir/client.auth" add "$display" . "$cookie" || exit 1
# Under load a program started at once has been seen to find no X display
# ("x11 not available"): the script starts only once a client of ours is let
# in.
tries=$((server_limit_s * 20))
until DISPLAY=$display XAUTHORITY=$dir/client.auth timeout 5 xdotool getdisplaygeometry >/dev/null 2>"$dir/probe.err"; do
  tries=$((tries - 1))
  if [ "$tries" -le 0 ] || ! kill -0 "$server" 2>/dev/null; then
    echo "xvfb_run.sh: the virtual X server on $display lets no client in: $(head -c 300 "$dir/probe.err")" >&2
    cat "$dir/server.log" >&2
    exit 1
  fi
  sleep 0.05
done

DISPLAY=$display XAUTHORITY=$dir/client.auth XVFB_SCREEN_FILE=$dir/Xvfb_screen0 sh "$script" "$@"
status=$?
exit "$status"
