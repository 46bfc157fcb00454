#!/usr/bin/env bash
# Placing nodes in whole sessions replayed with --seed 1: the karate club
# annealed pass by pass (the same picture twice), Escape cutting the hot
# passes short, Florentine families by scaling, the settings dialog, the
# energy and the fill pattern, and a network without coordinates placed as
# the question's answer says.  Usage: bash layout_session.sh <vexlo-binary> <source-dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
headless=(env -u DISPLAY -u WAYLAND_DISPLAY "$vexlo" --seed 1)

pass() { echo "status: Annealing pass $1. Hit escape to cancel."; }
prepare="status: Preparing to anneal.."

# Anneal: ten passes, the picture shown after each; the same seed, the same picture.
session anneal karate.vx "screenshot before.png" "key D" "key L" "key A" "screenshot annealed.png" "quit"
has anneal "$prepare" "$(pass 1)" "$(pass 2)" "$(pass 3)" "$(pass 4)" "$(pass 5)" \
  "$prepare" "$(pass 6)" "$(pass 7)" "$(pass 8)" "$(pass 9)" "$(pass 10)"
differ before.png annealed.png
session again karate.vx "key D" "key L" "key A" "screenshot annealed_again.png" "quit"
same annealed.png annealed_again.png

# Escape typed ahead of Alt+A's passes ends pass 1 and the hot half; the cold passes still run.
session escape karate.vx "key D" "key L" "key Alt+A" "key Esc" "screenshot escaped.png" "quit"
has escape "$prepare" "$(pass 1)" "$prepare" "$(pass 6)" "$(pass 7)" "$(pass 8)" "$(pass 9)" "$(pass 10)"
lacks escape "pass 2\."
differ escaped.png annealed.png

# Alt+J: the five cold passes, numbered from 1.
session jiggle karate.vx "key Alt+J" "quit"
has jiggle "$prepare" "$(pass 1)" "$(pass 5)"
lacks jiggle "pass 6\."

# Scaling, the settings dialog, the energy and the checkerboard fill.
session mds florentine.vx "screenshot file_layout.png" "key D" "key L" "key M" "screenshot mds.png" \
  "key S" "screenshot settings.png" "key Esc" "key Ctrl+E" "screenshot energy.png" "key Space" \
  "key Alt+F" "type 5" "key Enter" "screenshot fill.png" "quit"
has mds "dialog: Choose an option to set | Cancel | Node repulsion: 1.000000 | Edge repulsion for large steps: 0.000000 | Edge repulsion for jiggle steps: 1.000000 | Attraction on nodes of same type: 0.000000 | Edge length weight: 1.000000 | Edge length variance weight: 0.000000 | Edge crossing weight: 0.000000 | Weight on a node hitting an edge: 0.000000 | Number of bad trials in a row: 50 | Separate isolates: Yes | Show normalised values: Yes" \
  "chose: <Esc>" "status: Layout energy is 9451.152344. (Hit any key)" "prompt: Fill pattern:  (9): " "answer: 5"
differ file_layout.png mds.png
differ mds.png settings.png
differ energy.png fill.png
# Scaling draws no random numbers: another seed gives the same picture.
headless=(env -u DISPLAY -u WAYLAND_DISPLAY "$vexlo" --seed 99)
session mds_seed florentine.vx "key D" "key L" "key M" "screenshot mds_seed.png" "quit"
same mds.png mds_seed.png
headless=(env -u DISPLAY -u WAYLAND_DISPLAY "$vexlo" --seed 1)

# A network without coordinates: the question, answered with each layout.
question="dialog: How should I make node coordinates? | MDS | Anneal | Circle | Random"
no_coordinates=../tests/layout/fixtures/karate_no_coordinates.vx
session nc_mds "$no_coordinates" "key M" "key Enter" "screenshot nc_mds.png" "quit"
has nc_mds "$question" "chose: MDS"
session nc_anneal "$no_coordinates" "key Enter" "screenshot nc_anneal.png" "quit"
has nc_anneal "$question" "chose: Anneal" "$(pass 1)" "$(pass 10)"
differ nc_mds.png nc_anneal.png
finish
