#!/usr/bin/env bash
# First start with no configuration file anywhere and nothing on standard
# input: the two console questions are answered "n" by the end of input, no
# file is created and the monochrome screen comes up.
set -euo pipefail
vexlo=$1
source "$2/tests/sessions/startup_lib.bash"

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
for png in opening network; do
    [ "$(head -c 8 "$work/$png.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
        { echo "$png.png is no PNG" >&2; exit 1; }
done
