#!/usr/bin/env bash
# Undo and redo in whole replayed sessions: a node dragged, another deleted and
# the network annealed, then three undos bring back the very picture of the
# start and three redos the picture after annealing; and over a long session
# on a network of 2,000 nodes the program's memory stops growing once the
# history holds its 64 steps.
# Usage: bash undo_session.sh <vexlo-binary> <source-dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

# florentine.vx on screen: Medici at (296, 287), Ridolfi at (347, 198).
# A "wait" after annealing keeps the keys that follow from its Escape check.
session undo florentine.vx "screenshot start.png" \
  "move 296 287" "wait" "press left" "wait" "move 350 330" "move 400 380" "wait" "release left" "wait" \
  "key M" "key D" "move 347 198" "wait" "press left" "wait" "release left" "wait" "key Esc" \
  "key Alt+A" "wait" "screenshot annealed.png" \
  "key Ctrl+U" "key Ctrl+U" "key Ctrl+U" "screenshot undone.png" "key Esc" "screenshot start-again.png" \
  "key Ctrl+Y" "key Ctrl+Y" "key Ctrl+Y" "key Esc" "screenshot annealed-again.png" "key Ctrl+Y"
has undo "status: Moving node \"Medici\". Release mouse button at final location" \
  "status: Click mouse over node to delete (or hit a key to cancel)." "status: Annealing pass 10. Hit escape to cancel." \
  "status: Undone: Anneal" "status: Undone: Delete node" "status: Undone: Move node" \
  "status: Redone: Move node" "status: Redone: Delete node" "status: Redone: Anneal" "status: Nothing to redo"
differ start.png annealed.png
differ start.png undone.png  # the report stands in the top strip
same start.png start-again.png
same annealed.png annealed-again.png

# A network of 2,000 nodes in the SCGO format, each pointing at the next two.
awk 'BEGIN { n = 2000; for (i = 0; i < n; i++)
  printf "n%d %.4f %.4f n%d n%d\n", i, (i % 50) / 50, int(i / 50) / 40, (i + 1) % n, (i + 7) % n }' >"$work/big.cgo"

# peak_kb STEPS: the largest resident memory (kB) of a session on big.cgo that
# makes STEPS steps, each switching the arrowheads or the labels.
peak_kb() {
  local steps=$1 i
  {
    echo "key Space"
    for ((i = 0; i < steps; i++)); do
      if ((i % 2)); then echo "key Ctrl+A"; else echo "key Ctrl+N"; fi
    done
    echo "quit"
  } >"$work/long.vxs"
  # ASan keeps freed memory aside for a while; here it must be given back at once.
  (cd "$work" && printf 'y\nn\n' | ASAN_OPTIONS="${ASAN_OPTIONS:-}:quarantine_size_mb=0" python3 -c '
import resource, subprocess, sys
status = subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL).returncode
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss if status == 0 else "status %d" % status)
' timeout 300 "${headless[@]}" --script long.vxs big.cgo)
}
short=$(peak_kb 80)
long=$(peak_kb 400)
case "$short$long" in
  *status*) soft_fail "the long sessions did not end well: $short, $long" ;;
  *)
    # 320 more steps kept would take some 300 MB more; the history's cap keeps them out.
    if ((long <= short + short / 4)); then
      echo "ok   memory after 400 steps ${long} kB, after 80 steps ${short} kB"
    else
      soft_fail "memory grows with the steps: ${short} kB after 80, ${long} kB after 400"
    fi
    ;;
esac

finish
