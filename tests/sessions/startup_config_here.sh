#!/usr/bin/env bash
# A config.vx3 in the current directory is read before the one in VXHOME and
# no question is asked; its colours show on the screen.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/startup.sh"
export VXHOME=$work/vxhome

printf 'colour = n\n' >"$VXHOME/config.vx3"
printf 'Vexlo 3 config file created today\n\ncolour = y\nmain bk = blue\n' >config.vx3
run_vexlo "key a
screenshot $work/colour.png
key q" </dev/null
refuse_line out.txt "prompt: Do you have a colour screen? [y|n]"
expect_lines out.txt "status: Please wait.." "status: Hit any key to continue."

# The same session with the monochrome file: a different picture; and the
# colour file again: the very same picture.
printf 'colour = n\n' >config.vx3
run_vexlo "key a
screenshot $work/mono.png
key q" </dev/null
printf 'colour = y\nmain bk = blue\n' >config.vx3
run_vexlo "key a
screenshot $work/colour2.png
key q" </dev/null
! cmp -s "$work/colour.png" "$work/mono.png" || { echo "colour and monochrome screens are the same" >&2; exit 1; }
cmp "$work/colour.png" "$work/colour2.png"
