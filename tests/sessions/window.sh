#!/usr/bin/env bash
# The real window under Xvfb: it opens, Quit typed into it ends the program
# with status 0, and so does the window's close button (WM_DELETE_WINDOW, sent
# by a tiny X client built here, as no window manager runs) answered Yes.
# Usage: bash window.sh <vexlo-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
start_xvfb
build_close_client

# Starts vexlo and sets wid to its window once the window is mapped.
start_vexlo() {
  "$vexlo" </dev/null >"$work/out.txt" 2>"$work/err.txt" &
  app_pid=$!
  wid=$(find_window)
  [ -n "$wid" ] || fail "no window appeared; output: $(cat "$work/out.txt" "$work/err.txt")"
}

start_vexlo
xdotool windowfocus --sync "$wid"
xdotool mousemove --window "$wid" 100 100
xdotool key x       # past the opening picture
xdotool key ctrl+q  # Quit: "Really quit?", Yes
xdotool key y Return
wait_exit
[ "$status" = 0 ] || fail "Quit should end the session with status 0, got $status"

start_vexlo
"$work/close" "$wid" || fail "cannot send the close request"
xdotool key y Return  # the close button asks Quit's question
wait_exit
[ "$status" = 0 ] || fail "closing the window should end with status 0, got $status"
echo "window: ok"
