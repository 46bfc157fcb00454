#!/usr/bin/env bash
# Whole sessions of editing, styling and hiding, replayed with --script on the
# examples and read back from their transcripts and screenshots: a node added
# and placed, a line to it re-weighed, reversed, made mutual and removed, the
# node deleted, and Quit asking to save; Fields, the Types legend, a type's
# colour and shape, the switches with the names the bar gives them, a screen
# colour; Kill all, Show all, Hide type, the isolates both ways.
# Usage: bash edit_session.sh <vexlo-binary> <source-dir>
# A "wait" around each press lets the program take the press before the pointer moves on.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

# click X Y: the actions of a click that the program takes one by one.
click() { printf '%s\n' "move $1 $2" "wait" "press left" "wait" "release left" "wait"; }
mapfile -t on_1 < <(click 310 220)    # karate.vx: node 1 stands at (310, 220) on the screen
mapfile -t on_new < <(click 560 420)  # where the new node is dropped, clear of the others

modify="menu: Add node | Delete node | New line | Remove line | Strength | Transpose | Symmetrize | Hide"

# Karate club, arrows on so that directions show.  Add "Newbie" at (560, 420),
# a line 1 -> Newbie, strength 3, reversed, made mutual, one direction removed,
# then Newbie deleted; Quit asks to save the changed network (No).
session edit karate.vx "key Ctrl+A" "screenshot start.png" "key m" "key a" "type Newbie" "key Enter" \
  "move 500 400" "wait" "move 560 420" "wait" "screenshot moving.png" "press left" "wait" "release left" "wait" \
  "screenshot placed.png" \
  "key n" "${on_1[@]}" "${on_new[@]}" "screenshot line.png" \
  "key s" "${on_1[@]}" "${on_new[@]}" "screenshot asked.png" "type 3" "key Enter" "screenshot strength.png" \
  "key t" "screenshot transposed.png" \
  "key Alt+X" "type symm" "key Enter" "screenshot mutual.png" \
  "key r" "${on_new[@]}" "${on_1[@]}" "screenshot removed.png" \
  "key d" "${on_new[@]}" "screenshot deleted.png" \
  "key Ctrl+Q" "key y" "key Enter" "key n" "key Enter"
has edit "$modify" "prompt: Node name:" "answer: Newbie" "status: Moving node \"Newbie\"" \
  "status: Click on starting node for new line (or hit a key to cancel)" \
  "status: Click on ending node for new line (or hit a key to cancel)" \
  "status: Click on starting node for line to change (or hit a key to cancel)" \
  "prompt: New strength for line [1] " "answer: 3" "answer: symm" \
  "status: Click on starting node for line to delete (or hit a key to cancel)" \
  "status: Click mouse over node to delete (or hit a key to cancel)." \
  "dialog: Really quit? | Yes | No" "chose: Yes" "dialog: Graph has changed - save it? | Yes | No" "chose: No"
differ start.png moving.png
differ moving.png placed.png
differ placed.png line.png
differ line.png asked.png
differ asked.png strength.png
differ strength.png transposed.png
differ transposed.png mutual.png
differ mutual.png removed.png
differ removed.png deleted.png
differ start.png deleted.png  # the bar: Modify instead of the top menu

style="Type shapes | B&W/Col"
# Karate club: Fields (the one field stays), the Types legend, the Style
# menu's names as Ctrl+A, Ctrl+N and Lines change them, Officer as a
# diamond and in yellow, the main background blue.
session style karate.vx "key d" "key f" "key Enter" "key t" "screenshot legend.png" "key Enter" \
  "key s" "key Ctrl+A" "key Ctrl+N" "screenshot no-names.png" "key l" "screenshot col.png" \
  "key t" "key o" "key Enter" "key d" "key Enter" "screenshot diamond.png" \
  "key c" "key n" "key o" "key Enter" "key y" "key Enter" "screenshot yellow.png" \
  "key v" "key 4" "key b" "key Right" "key Enter" "screenshot blue.png"
has style "dialog: Select current field | Cancel | club | New field" "chose: club" \
  "dialog: Node types | Ok" \
  "menu: Arrows: off | Names: all | $style | Lines: thick | Colours | Save" \
  "menu: Arrows: on | Names: all | $style | Lines: thick | Colours | Save" \
  "menu: Arrows: on | Names: no | $style | Lines: thick | Colours | Save" \
  "menu: Arrows: on | Names: no | $style | Lines: col | Colours | Save" \
  "dialog: Type to change shape for: | Cancel | Mr_Hi | Officer" "chose: Officer" \
  "dialog: New shape for Officer: | Box | Ellipse | Diamond | Shapeless" "chose: Diamond" \
  "menu: Vexlo | Node types | Line strengths | Fine" \
  "dialog: Type to change colour for: | Cancel | Mr_Hi | Officer" "chose: Officer" "chose: yellow" \
  "menu: 1. top bk | 2. top fore | 3. highlight | 4. main bk | 5. main fore" "chose: blue"
differ legend.png no-names.png
differ no-names.png col.png
differ col.png diamond.png
differ diamond.png yellow.png
differ yellow.png blue.png

hide="| Hide type | Reinstate type | Show all | Kill all"
# The Florentine families: Kill all, Show all, the under25 families hidden,
# the isolates hidden (Pucci, and those left alone) and shown again (Tab).
session hide florentine.vx "key m" "key h" "screenshot all.png" "key k" "screenshot none.png" \
  "key s" "screenshot again.png" "key h" "key u" "key Enter" "screenshot no-poor.png" \
  "key r" "key u" "key Enter" "key i" "screenshot no-isolates.png" "key Tab" "screenshot isolates.png"
has hide "menu: Isolates (y) $hide" "dialog: Type to hide or reinstate: | Cancel | under25 | 25to49 | 50plus" \
  "chose: under25" "menu: Isolates (n) $hide" "menu: Isolates (y) $hide"
differ all.png none.png
same all.png again.png
differ again.png no-poor.png
differ no-poor.png no-isolates.png
same all.png isolates.png

finish
