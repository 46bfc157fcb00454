#!/usr/bin/env bash
# The window's close button answered No leaves exactly the picture that
# Ctrl+Q answered No leaves: the question's box gone, the drawing and the menu
# bar as before.  Compared as X screenshots of the window under Xvfb.
# Usage: bash window_close_no.sh <vexlo-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
start_xvfb
build_close_client

top="menu: File | Save printable | Display | Modify | Analyze | Morph"
# The colour scheme: the top strip (light grey) and the drawing area (dark grey) differ.
printf 'colour = y\n' >"$work/config.vx3"
(cd "$work" && exec "$vexlo" --transcript "$transcript" "$examples/florentine.vx" </dev/null >out.txt 2>err.txt) &
app_pid=$!
enter_window
expect "$top"
stable_shot "$work/before.xwd"

xdotool key ctrl+q
expect "dialog: Really quit? | Yes | No"
xdotool key n Return
expect "chose: No"
stable_shot "$work/ctrl_q.xwd"

"$work/close" "$wid" || fail "cannot send the close request"
expect "dialog: Really quit? | Yes | No"
xdotool key n Return
expect "chose: No"
stable_shot "$work/close.xwd"

cmp -s "$work/before.xwd" "$work/ctrl_q.xwd" || fail "Ctrl+Q answered No changed the picture"
cmp -s "$work/ctrl_q.xwd" "$work/close.xwd" || fail "the close button answered No leaves another picture than Ctrl+Q"

xdotool key ctrl+q
expect "dialog: Really quit? | Yes | No"
xdotool key y Return
wait_exit "$transcript"
[ "$status" = 0 ] || fail "Quit should end with status 0, got $status"
echo "window_close_no: ok"
