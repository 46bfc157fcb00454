#!/usr/bin/env bash
# The network named on the command line is loaded after the opening picture.
# A file without coordinates is placed at random, and --seed makes that
# placement repeatable: the same seed gives the very same screen, another
# seed another one.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/startup.sh"

printf 'colour = y\n' >config.vx3
cat >ring.vx <<'NET'
6 FILE = ring.vx
!nc
alpha
beta
gamma
delta
epsilon
zeta
010000
001000
000100
000010
000001
100000
NET
# Past the opening picture, then "Random" for the coordinates.
session="key a
key r
key Enter
screenshot $work/SHOT.png"
run_vexlo "${session/SHOT/seed7}" --seed 7 ring.vx </dev/null
expect_lines out.txt "status: Hit any key to continue." \
    "dialog: How should I make node coordinates? | MDS | Anneal | Circle | Random" "chose: Random"
run_vexlo "${session/SHOT/seed7again}" --seed 7 ring.vx </dev/null
run_vexlo "${session/SHOT/seed8}" --seed 8 ring.vx </dev/null
cmp "$work/seed7.png" "$work/seed7again.png"
! cmp -s "$work/seed7.png" "$work/seed8.png" || { echo "seeds 7 and 8 placed the nodes alike" >&2; exit 1; }
