#!/usr/bin/env bash
# First start with no configuration file anywhere and nothing on standard
# input: the two console questions are answered "n" by the end of input, no
# file is created and the monochrome screen comes up.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/startup.sh"

run_vexlo "screenshot $work/opening.png
key a
screenshot $work/network.png
key q" </dev/null

expect_lines out.txt \
    "console: I can't find the file CONFIG.VX3 here, and you don't have" \
    "console: the environment variable VXHOME set." \
    "prompt: Do you have a colour screen? [y|n]" \
    "answer: n (end of input)" \
    "prompt: Do you want to create a config file? [y|n]" \
    "answer: n (end of input)" \
    "status: Please wait.." \
    "status: Hit any key to continue."
[ ! -e config.vx3 ] || { echo "config.vx3 was created" >&2; exit 1; }
expect_png "$work/opening.png" "$work/network.png"
