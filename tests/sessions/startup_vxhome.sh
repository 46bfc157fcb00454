#!/usr/bin/env bash
# Without a config.vx3 here, the one in VXHOME is read; with none in either,
# answers piped to standard input create config.vx3 here (never in VXHOME).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/startup.sh"
export VXHOME=$work/vxhome

printf 'colour = y\n' >"$VXHOME/config.vx3"
run_vexlo "key a
key q" </dev/null
refuse_line out.txt "prompt: Do you have a colour screen? [y|n]"
[ ! -e config.vx3 ]

rm "$VXHOME/config.vx3"
printf 'y\ny\n' | run_vexlo "key a
key q"
expect_lines out.txt \
    "console: I can't find the file CONFIG.VX3 here or in $VXHOME" \
    "prompt: Do you have a colour screen? [y|n]" \
    "answer: y" \
    "prompt: Do you want to create a config file? [y|n]" \
    "answer: y"
[ ! -e "$VXHOME/config.vx3" ] || { echo "created in VXHOME" >&2; exit 1; }
sed '1s/created .*/created DATE/' config.vx3 >masked.txt
diff -u - masked.txt <<'TEXT'
Vexlo 3 config file created DATE

colour = y
main bk = darkgray
main fore = yellow
top bk = lightgray
top fore = black
top highlight = red
scroll bk = lightgray
scroll fore = darkgray
TEXT
