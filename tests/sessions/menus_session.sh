#!/usr/bin/env bash
# Whole sessions of the menus, help mode, the command line and zooming,
# replayed with --script on the examples and read back from their transcripts
# and screenshots.  Usage: bash menus_session.sh <vexlo-binary> <source-dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

top="menu: File | Save printable | Display | Modify | Analyze | Morph"
file="menu: Load | File menu | Save | Dos | Quit | About"
save="menu: Vexlo | CGO | Nod | GIF | HPGL | HpglOpts | Postscript | Options"
display="menu: Orient | Layout | Style | Zoom | Fields | Types | Adj matrix | Curves"

# Down by letters, up by Escape and Enter, home by Backspace; m opens Modify, not Morph.
# karate.vx turns the arrows off, and the Style menu's first item says so.
session walk karate.vx "key f" "key s" "screenshot save.png" "key Esc" "key Enter" \
  "key d" "key s" "key c" "key v" "key Backspace" "key m" "key Esc" "key Esc" "screenshot top.png"
has walk "$top" "$file" "$save" "$file" "$top" "$display" \
  "menu: Arrows: off | Names: all | Type shapes | B&W/Col | Lines: thick | Colours | Save" \
  "menu: Vexlo | Node types | Line strengths | Fine" \
  "menu: 1. top bk | 2. top fore | 3. highlight | 4. main bk | 5. main fore" "$top" \
  "menu: Add node | Delete node | New line | Remove line | Strength | Transpose | Symmetrize | Hide" "$top" "$top"
differ save.png top.png

# Help mode: "?" then a letter shows that item's help and waits for one key; the next letter opens it.
session help karate.vx "key ?" "screenshot mark.png" "key d" "screenshot help.png" "key x" "key d"
has help "status: Commands to alter the layout and display of the graph." "$top" "$display"
differ mark.png help.png

# The command line: two matches offered in a dialog, a submenu by name, an unknown name.
session command florentine.vx "key Alt+X" "type pos" "screenshot prompt.png" "key Enter" \
  "screenshot choice.png" "key Esc" "key Alt+X" "type orient" "key Enter" \
  "key Alt+X" "type frobnicate" "key Enter" "key x"
has command "prompt: Command> " "answer: pos" "status: There were 2 matches" "$top" \
  "answer: orient" "menu: Left - Right | Up - Down | Rotate" \
  "answer: frobnicate" "status: Sorry, there are no matches for \"frobnicate\". (Press a key)"
differ prompt.png choice.png

# Alt+S and the save menu's "Vexlo" both ask where to save the network.
session save karate.vx "key Alt+S" "key Esc" "key f" "key s" "key v" "key Esc"
has save "prompt: File to save in vx format (default $examples/karate.vx):" "answer: <Esc>" "$top" "$file" "$save" \
  "prompt: File to save in vx format (default $examples/karate.vx):" "answer: <Esc>" "$save"

# A settings line changes the setting and does not redraw.
session setting karate.vx "screenshot before.png" "key Alt+X" "type arrows = n" "key Enter" \
  "key Alt+X" "type frob = 1" "key Enter" "key x"
has setting "answer: arrows = n" "answer: frob = 1" "status: Sorry, I didn't recognise the variable or value"

# Zoom: a swept rectangle, then Enter fits the drawing again; a zero-height rectangle is refused.
session zoom karate.vx "screenshot whole.png" "key Ctrl+Z" "move 200 150" "press left" "move 300 220" \
  "move 400 300" "screenshot band.png" "release left" "screenshot zoomed.png" "key Ctrl+Z" "key Enter" "screenshot fitted.png" \
  "key Ctrl+Z" "move 200 150" "press left" "move 400 150" "release left" "key x" "key >" "key <" \
  "screenshot scaled.png" "key Ctrl+Z" "key t" "type 300 200" "key Enter" "screenshot sized.png" \
  "key Right" "key Alt+C"
has zoom "status: Sweep a rectangle, or hit enter to unzoom, or Esc to cancel" \
  "status: Sweep a rectangle, or hit enter to unzoom, or Esc to cancel" \
  "status: Sweep a rectangle, or hit enter to unzoom, or Esc to cancel" \
  "status: Oops, zero dimension zoom rectangle" "prompt: New width and height for graph: " "answer: 300 200"
differ whole.png band.png
differ whole.png zoomed.png
differ zoomed.png fitted.png
differ fitted.png sized.png

finish
