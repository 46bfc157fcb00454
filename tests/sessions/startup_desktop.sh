#!/usr/bin/env bash
# Started from the desktop entry (--desktop) with no configuration file
# anywhere: no console question, even with answers waiting on standard input,
# no file created, and the status line under the opening box says how to
# write one.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/startup.sh"

printf 'yy' | run_vexlo "screenshot $work/opening.png
key a
key q" --desktop

expect_lines out.txt \
    "status: Please wait.." \
    "status: No config.vx3: Display, Style, Save writes one. Hit any key."
refuse_line out.txt "status: Hit any key to continue."
if grep -q '^prompt:\|^console:' out.txt; then echo "a console question was asked:" >&2; cat out.txt >&2; exit 1; fi
[ ! -e config.vx3 ] || { echo "config.vx3 was created" >&2; exit 1; }
expect_png "$work/opening.png"
