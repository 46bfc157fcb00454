#!/usr/bin/env bash
# One long replayed session on each example network, checked against recorded
# fingerprints (SHA-256) of its transcript and of every screenshot: the menus
# and help, the command line, the Orient and Layout items, zoom, the overview
# and scroll bars, a drag, a block carried, the inspector with a rename, the
# Quit question answered No, and a save.  Any change to what a user sees or
# reads shows up here; when a change is meant, record anew with
#   UPDATE_GOLDEN=1 bash tests/sessions/reference.sh build/vexlo .
# and look at the screenshots it names before committing the new file.
# Usage: bash reference.sh <vexlo-binary> <source-dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
golden=$source_dir/tests/sessions/golden/reference.sha256

# The actions, the same for every network; positions that miss a node on one
# network sweep or press on empty canvas there, which is as good a check.
actions=(
  "key Space" "screenshot 01-start.png"
  "key f" "key s" "screenshot 02-save-menu.png" "key Esc" "key Esc"
  "key d" "key s" "key c" "screenshot 03-colours.png" "key Backspace"
  "key ?" "key d" "key x" "screenshot 04-help.png"
  "key Alt+X" "type pos" "key Enter" "screenshot 05-matches.png" "key Esc"
  "key d" "key o" "key l" "screenshot 06-left-right.png" "key u" "key r" "type 30" "key Enter"
  "screenshot 07-rotated.png" "key Esc" "key l" "key c" "screenshot 08-circle.png"
  "key r" "screenshot 09-random.png" "key u" "screenshot 10-user.png" "key Backspace"
  "key >" "key >" "key >" "screenshot 11-zoomed.png"
  "move 12 477" "wait" "press left" "wait" "release left" "wait" "screenshot 12-scrolled.png"
  "move 2 100" "wait" "press left" "wait" "move 2 200" "wait" "release left" "wait" "screenshot 13-thumb.png"
  "key Ctrl+Z" "key Enter" "screenshot 14-fitted.png"
  "key Ctrl+Z" "move 150 120" "wait" "press left" "wait" "move 300 260" "wait" "release left" "wait"
  "screenshot 15-zoom-band.png" "key Ctrl+Z" "key Enter"
  "move 320 250" "wait" "press left" "wait" "move 350 300" "move 380 330" "wait" "release left" "wait"
  "screenshot 16-dragged.png"
  "move 40 60" "wait" "press left" "wait" "move 300 240" "wait" "release left" "wait"
  "move 200 200" "wait" "press left" "wait" "release left" "wait" "screenshot 17-carried.png"
  "move 320 250" "wait" "press right" "wait" "screenshot 18-inspector.png" "release right" "wait"
  "key Alt+X" "type main bk = blue" "key Enter" "key <" "screenshot 19-blue.png"
  "key Ctrl+Q" "screenshot 20-quit.png" "key n" "key Enter" "screenshot 21-stayed.png"
  "key Alt+S" "type saved.vx" "key Enter" "screenshot 22-saved.png"
)

declare -A got
for net in karate florentine shapes; do
  dir=$work/$net
  mkdir -p "$dir"
  cp "$examples/$net.vx" "$dir/"
  printf '%s\n' "${actions[@]}" >"$dir/session.vxs"
  (cd "$dir" && printf 'y\nn\n' | timeout 60 "${headless[@]}" --seed 7 \
      --script session.vxs --transcript transcript.txt "$net.vx" >out.txt 2>err.txt)
  status=$?
  [ $status -eq 0 ] || { soft_fail "$net: status $status"; cat "$dir/err.txt"; }
  for f in "$dir"/transcript.txt "$dir"/saved.vx "$dir"/*.png; do
    [ -e "$f" ] || { soft_fail "$net: $(basename "$f") not written"; continue; }
    got["$net/$(basename "$f")"]=$(sha256sum "$f" | cut -d' ' -f1)
  done
done

if [ -n "${UPDATE_GOLDEN:-}" ]; then
  for k in "${!got[@]}"; do echo "${got[$k]}  $k"; done | sort -k2 >"$golden"
  echo "recorded $(wc -l <"$golden") fingerprints in $golden; the pictures are in $work"
  [ -n "${KEEP_WORK:-}" ] || echo "(set KEEP_WORK=1 to keep them)"
  finish
  exit 0
fi

[ -f "$golden" ] || fail "no recorded fingerprints in $golden"
while read -r sum key; do
  if [ -z "${got[$key]:-}" ]; then
    soft_fail "$key: not written"
  elif [ "${got[$key]}" != "$sum" ]; then
    soft_fail "$key differs from the recorded one"
  else
    echo "ok   $key"
  fi
  unset "got[$key]"
done <"$golden"
for k in "${!got[@]}"; do soft_fail "$k: written but not recorded"; done
finish
