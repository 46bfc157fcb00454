#!/usr/bin/env bash
# Whole sessions of the menus, help mode, the command line and zooming,
# replayed with --script on the examples and read back from their transcripts
# and screenshots.  Usage: bash menus_session.sh <vexlo-binary> <source-dir>
set -uo pipefail
vexlo=$(realpath "$1")
examples=$(realpath "$2")/examples
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -n "${KEEP_WORK:-}" ] && { trap - EXIT; echo "work: $work"; }  # keep the screenshots to look at
failures=0
fail() { echo "FAIL $1"; failures=$((failures + 1)); }
# session NAME NETWORK ACTION...: replays the actions; the transcript is in $work/NAME.txt
session() {
  local name=$1 net=$2
  shift 2
  # The first key closes the about box of the start-up.
  printf '%s\n' "key Space" "$@" >"$work/$name.vxs"
  # A colour screen, and no configuration file made.
  (cd "$work" && printf 'y\nn\n' | timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY "$vexlo" \
      --script "$name.vxs" --transcript "$name.txt" "$examples/$net" >"$name.out" 2>"$name.err")
  status=$?
  [ $status -eq 0 ] || { fail "$name: status $status"; cat "$work/$name.err"; }
}
# has NAME LINE...: every LINE is a whole line of the transcript of NAME, in this order
has() {
  local name=$1 from=1 line at
  shift
  for line in "$@"; do
    at=$(tail -n +"$from" "$work/$name.txt" | grep -n -x -F -m1 -- "$line" | cut -d: -f1)
    if [ -z "$at" ]; then fail "$name: no \"$line\" (in order) in:"; cat "$work/$name.txt"; return; fi
    from=$((from + at))
  done
  echo "ok   $name"
}
lacks() {  # lacks NAME PATTERN: no line of the transcript matches
  if grep -q -- "$2" "$work/$1.txt"; then fail "$1: unexpected \"$2\""; else echo "ok   $1 without \"$2\""; fi
}
differ() {  # differ A.png B.png: both written and not the same picture
  [ -s "$work/$1" ] && [ -s "$work/$2" ] || { fail "screenshot $1 or $2 missing"; return; }
  if cmp -s "$work/$1" "$work/$2"; then fail "$1 and $2 are the same picture"; else echo "ok   $1 differs from $2"; fi
}

top="menu: File | Save printable | Display | Modify | Analyze | Morph"
file="menu: Load | File menu | Save | Dos | Quit | About"
save="menu: Vexlo | CGO | Nod | GIF | HPGL | HpglOpts | Postscript | Options"
display="menu: Orient | Layout | Style | Zoom | Fields | Types | Adj matrix | Curves"

# Down by letters, up by Escape and Enter, home by Backspace; m opens Modify, not Morph.
session walk karate.vx "key f" "key s" "screenshot save.png" "key Esc" "key Enter" \
  "key d" "key s" "key c" "key v" "key Backspace" "key m" "key Esc" "key Esc" "screenshot top.png"
has walk "$top" "$file" "$save" "$file" "$top" "$display" \
  "menu: Arrows: on | Names: all | Type shapes | B&W/Col | Lines: thick | Colours | Save" \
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

[ $failures -eq 0 ] || { echo "$failures failed"; exit 1; }
