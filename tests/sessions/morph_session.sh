#!/usr/bin/env bash
# The morph replayed with --script on florentine.vx and read back from the
# transcript and screenshots: First on the file's drawing, Circle, Second,
# then Change twice.  The florentine lines are all of strength 1 and straight,
# so the last frame of each Change is exactly the picture of the snapshot it
# ends on.  Then the steps set to 2 in Settings, and Change without snapshots.
# Usage: bash morph_session.sh <vexlo-binary> <source-dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

# The top bar's "Morph" at x 485; in its menu First at 40, Second 110, Change
# 190, Settings 278.  A barrier after each Change: a key typed ahead of a morph
# is read by it.
morph=("click left 485 10" "wait")
first=("click left 40 10" "wait")
second=("click left 110 10" "wait")
change=("click left 190 10" "wait")
settings=("click left 278 10" "wait")
session morph florentine.vx "${morph[@]}" "${first[@]}" "screenshot 01-first.png" \
  "key Esc" "key d" "key l" "key c" "key Backspace" "${morph[@]}" "${second[@]}" "screenshot 02-second.png" \
  "${change[@]}" "screenshot 03-changed.png" "${change[@]}" "screenshot 04-back.png" \
  "${settings[@]}" "key n" "key Enter" "type 2" "key Enter" "${change[@]}" "screenshot 05-two-steps.png"
has morph "menu: First | Second | Change | Settings" "frames: 51" "frames: 51" \
  "dialog: Choose an option to set | Cancel | Number of steps50" "chose: Number of steps50" \
  "prompt: Number of steps (50): " "answer: 2" "frames: 3"
differ 01-first.png 02-second.png
same 02-second.png 03-changed.png
same 01-first.png 04-back.png
same 02-second.png 05-two-steps.png

# Change before First and Second: the notice, and no frame.
session unset florentine.vx "${morph[@]}" "${change[@]}" "key Enter" "screenshot after.png"
has unset "dialog: You need to set an initial graph with the 'first' menu item | Ok" "chose: Ok"
lacks unset "frames:"

finish
