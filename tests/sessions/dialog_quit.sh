#!/usr/bin/env bash
# Dialogs in a replayed session: the opening box is drawn and left without
# waiting, the Quit question keeps the program on No, on Escape and on a
# click beside its buttons, and ends it on a typed "y" and Enter; each dialog
# shows in the transcript with what was chosen.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/startup.sh"

run_vexlo "screenshot $work/opening.png
key a
key Ctrl+Q
key Enter
key Ctrl+Q
click left 5 470
key Esc
key Ctrl+Q
screenshot $work/quit.png
type y
key Enter" </dev/null

grep -q '^dialog: Vexlo 3\.3, April 20, 2002 / .* / (Hit any key to continue)$' out.txt ||
    { echo "the opening box is missing from the transcript" >&2; cat out.txt >&2; exit 1; }
expect_lines out.txt \
    "status: Hit any key to continue." \
    "dialog: Really quit? | Yes | No" \
    "chose: No" \
    "dialog: Really quit? | Yes | No" \
    "chose: <Esc>" \
    "dialog: Really quit? | Yes | No" \
    "chose: Yes"
# The opening box returns at once: no choice follows it before the first key.
[ "$(grep -c '^chose: ' out.txt)" = 3 ] || { echo "a choice too many" >&2; cat out.txt >&2; exit 1; }
expect_png "$work/opening.png" "$work/quit.png"
