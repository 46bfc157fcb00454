#!/usr/bin/env bash
# The morph in the real window under Xvfb: 50 steps hand 51 frames to the
# window ("frames: 51" counts the frames the window showed), and the window's
# close button pressed during a morph is answered only once the morph is over
# (the question comes after "frames: 301"), No leaving the session running.
# Usage: bash window_morph.sh <vexlo-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
start_xvfb
build_close_client

top="menu: File | Save printable | Display | Modify | Analyze | Morph"
morph="menu: First | Second | Change | Settings"
"$vexlo" --transcript "$transcript" "$examples/florentine.vx" </dev/null >"$work/out.txt" 2>"$work/err.txt" &
app_pid=$!
enter_window
expect "$top"

# Typed commands: First, Circle, Second, Change.
command() {
  xdotool key alt+x
  expect "prompt: Command> "
  xdotool type "$1"
  xdotool key Return
  expect "answer: $1"
}
command first
command circle
command second
command change
expect "frames: 51"

# 300 steps in Settings (the Morph menu by the mouse: "Morph" at x 485, its Settings at 278).
xdotool mousemove --window "$wid" 485 10 click 1
expect "$morph"
xdotool mousemove --window "$wid" 278 10 click 1
expect "dialog: Choose an option to set | Cancel | Number of steps50"
xdotool key n Return
expect "prompt: Number of steps (50): "
xdotool type 300
xdotool key Return
expect "answer: 300"
# The morph has begun once its command is answered: the close request comes during its frames.
command change
"$work/close" "$wid" || fail "cannot send the close request"
expect "frames: 301"
expect "dialog: Really quit? | Yes | No"
xdotool key n Return
expect "chose: No"

xdotool key ctrl+q
expect "dialog: Really quit? | Yes | No"
xdotool key y Return
expect "dialog: Graph has changed - save it? | Yes | No"  # the circle
xdotool key n Return
wait_exit "$transcript"
[ "$status" = 0 ] || fail "Quit should end the session with status 0, got $status"
echo "window_morph: ok"
