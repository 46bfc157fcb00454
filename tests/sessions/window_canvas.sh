#!/usr/bin/env bash
# The mouse in the real window under Xvfb, driven by xdotool: a menu opened by
# its letter and by a click on the bar, a node dragged, and the session ended
# through the window's close button (WM_DELETE_WINDOW, sent by a tiny X client
# built here, as no window manager runs), answering Quit's questions.
# Usage: bash window_canvas.sh <vexlo-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
start_xvfb
build_close_client

# florentine.vx on screen: Medici at (296, 287); "Display" on the bar at x 247.
"$vexlo" --transcript "$transcript" "$examples/florentine.vx" </dev/null >"$work/out.txt" 2>"$work/err.txt" &
app_pid=$!
enter_window && sleep 0.3
display="menu: Orient | Layout | Style | Zoom | Fields | Types | Adj matrix | Curves"
top="menu: File | Save printable | Display | Modify | Analyze | Morph"
expect "$top"
xdotool key d
expect "$display"
xdotool key Escape
expect "$top"
xdotool mousemove --window "$wid" 247 10 click 1
expect "$display"
xdotool key Escape
expect "$top"
# The drag, in steps the program sees one by one.
xdotool mousemove --window "$wid" 296 287 && sleep 0.2
xdotool mousedown 1 && sleep 0.3
for p in "320 300" "360 340" "400 380" "450 420"; do
  xdotool mousemove --window "$wid" $p && sleep 0.1
done
xdotool mouseup 1
expect 'status: Moving node "Medici". Release mouse button at final location'
expect "$top"
# Medici is where it was dropped: a right press there opens its inspector.
xdotool mousemove --window "$wid" 450 420 && sleep 0.2
xdotool mousedown 3 && sleep 0.3 && xdotool mouseup 3
expect "dialog: | Name: Medici | In degree: 6 | Out degree: 6 | wealth: 50plus"
expect "chose: <none>"
# The close button: "Really quit?" Yes, then the changed network: not saved.
"$work/close" "$wid" || fail "cannot send the close request"
expect "dialog: Really quit? | Yes | No"
xdotool key y Return
expect "dialog: Graph has changed - save it? | Yes | No"
xdotool key n Return
wait_exit "$transcript"
[ "$status" = 0 ] || fail "closing the window should end with status 0, got $status"
echo "window_canvas: ok"
