#!/usr/bin/env bash
# The curve editor replayed with --script on shapes.vx and read back from the
# transcript and screenshots: the line Box -> Hub bent with the default
# handles, its first handle dragged and kept with a key, then straightened
# with Escape, which gives back the picture it started from.
# Usage: bash curves_session.sh <vexlo-binary> <source-dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

# shapes.vx on screen: Box at (25, 34), Hub at (313, 246); the line's default
# handles stand at (160, 104) and (257, 175).
pick=("click left 25 34" "wait" "click left 313 246" "wait")
session curves shapes.vx "key d" "screenshot 00-display.png" "key c" "${pick[@]}" "screenshot 01-bent.png" \
  "move 160 104" "wait" "press left" "wait" "move 230 80" "move 300 60" "wait" "screenshot 02-dragging.png" \
  "release left" "wait" "key Enter" "screenshot 03-kept.png" \
  "key c" "${pick[@]}" "screenshot 04-editing-again.png" "key Esc" "screenshot 05-straight.png"
move="status: Move control points with mouse, hit a key when done (esc for straight line)."
display="menu: Orient | Layout | Style | Zoom | Fields | Types | Adj matrix | Curves"
has curves "$display" "status: Click on starting node for line." "status: Click on ending node for line." \
  "$move" "$display" "status: Click on starting node for line." "status: Click on ending node for line." \
  "$move" "$display"
lacks curves "No good values"
differ 00-display.png 01-bent.png
differ 01-bent.png 02-dragging.png
differ 02-dragging.png 03-kept.png
differ 01-bent.png 03-kept.png
differ 03-kept.png 05-straight.png
same 00-display.png 05-straight.png

# A key while the nodes are picked ends the command; nothing was drawn.
session cancel shapes.vx "key d" "screenshot before.png" "key c" "click left 25 34" "wait" "key x" \
  "screenshot after.png"
has cancel "status: Click on starting node for line." "status: Click on ending node for line." "$display"
lacks cancel "Move control points"

finish
