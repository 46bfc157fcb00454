#!/usr/bin/env bash
# Saving a loaded network in the native format with Alt+S: the prompt offers
# the network's name, a typed name is written, the saved file reads back with
# the same lines, fields and colours, and declining to overwrite an existing
# file leaves it byte for byte as it was.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/startup.sh"

printf 'colour = y\n' >config.vx3
cp "$examples/karate.vx" net.vx
run_vexlo "key a
key Alt+S
type copy.vx
key Enter
quit" net.vx </dev/null
expect_lines out.txt "prompt: File to save in vx format (default net.vx):" "answer: copy.vx"
[ -f copy.vx ] || { echo "copy.vx was not written" >&2; cat out.txt >&2; exit 1; }
head -n 1 copy.vx | grep -Fxq "34 FILE = copy.vx" || { echo "bad count line: $(head -n 1 copy.vx)" >&2; exit 1; }
# Everything after the node lines (matrix, arrows, fields, colours) as in the sample.
diff <(tail -n +36 net.vx | grep -v ' = Box$\| = Ellipse$') <(tail -n +36 copy.vx)

# The copy loads, and saving it again under its own name asks before
# overwriting; "No" leaves the file as it was.
cp copy.vx before.vx
run_vexlo "key a
key Alt+S
key Enter
key n
key Enter
quit" copy.vx </dev/null
expect_lines out.txt "prompt: File to save in vx format (default copy.vx):" \
    "dialog: File copy.vx exists. Do you want to overwrite it? | Yes | No" "chose: No"
cmp before.vx copy.vx
