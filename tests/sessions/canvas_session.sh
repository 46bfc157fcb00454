#!/usr/bin/env bash
# Whole sessions of the mouse on the canvas, replayed with --script on the
# examples and read back from their transcripts and screenshots: dragging a
# node, sweeping and carrying a block, the inspector with a rename, a right
# press on empty canvas, the scroll bars while zoomed.
# Usage: bash canvas_session.sh <vexlo-binary> <source-dir>
# A "wait" around each press lets the program take the press before the pointer moves on.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

# florentine.vx on screen: Medici at (296, 287), Ridolfi at (347, 198), Pazzi and
# Salviati inside (60, 280)-(250, 350), nothing at (600, 420).
inspect_ridolfi="dialog: | Name: Ridolfi | In degree: 3 | Out degree: 3 | wealth: 25to49"

# Drag Medici down and to the right; the picture mid-drag shows the rubber bands.
session drag florentine.vx "screenshot start.png" "move 296 287" "wait" "press left" "wait" \
  "move 350 330" "move 400 380" "wait" "screenshot dragging.png" "move 450 420" "release left" "wait" \
  "screenshot dropped.png"
has drag "status: Moving node \"Medici\". Release mouse button at final location"
differ start.png dragging.png
differ dragging.png dropped.png

# Sweep Pazzi and Salviati, carry them, drop them with a click.
session block florentine.vx "screenshot start.png" "move 60 280" "wait" "press left" "wait" \
  "move 150 320" "move 250 350" "wait" "screenshot sweeping.png" "release left" "wait" \
  "move 300 400" "move 320 420" "wait" "screenshot carrying.png" "press left" "wait" "release left" "wait" \
  "screenshot carried.png"
has block "status: Moving block of nodes - click at final location."
differ start.png sweeping.png
differ sweeping.png carrying.png
differ start.png carried.png

# A sweep over nothing and a right press on empty canvas change nothing.
session empty florentine.vx "screenshot start.png" "move 600 420" "wait" "press left" "wait" \
  "move 620 440" "wait" "release left" "wait" "press right" "wait" "release right" "wait" "screenshot after.png"
same start.png after.png

# The inspector on Ridolfi: released on its name row it renames the node.
session inspect florentine.vx "move 347 198" "wait" "press right" "wait" "screenshot inspector.png" \
  "move 380 215" "release right" "wait" "type Rudolf" "key Enter" "screenshot renamed.png" \
  "move 347 198" "wait" "press right" "wait" "release right" "wait"
has inspect "$inspect_ridolfi" "chose: Name: Ridolfi" "prompt: Name [Ridolfi]: " "answer: Rudolf" \
  "dialog: | Name: Rudolf | In degree: 3 | Out degree: 3 | wealth: 25to49" "chose: <none>"
differ inspector.png renamed.png

# Zoomed in (">" three times), a press left of the horizontal thumb scrolls right;
# a press on the menu bar's "Display" opens it.
session scroll florentine.vx "key >" "key >" "key >" "screenshot zoomed.png" "move 12 477" "wait" \
  "press left" "wait" "release left" "wait" "screenshot scrolled.png" "move 250 10" "wait" "press left" "wait" \
  "release left" "wait"
has scroll "menu: Orient | Layout | Style | Zoom | Fields | Types | Adj matrix | Curves"
differ zoomed.png scrolled.png

finish
