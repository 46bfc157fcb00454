#!/usr/bin/env bash
# Vexlo started from a terminal (a pseudo-terminal made by script(1)) with a
# real window under Xvfb and no configuration file: the console questions take
# single keys without Enter; Ctrl+D runs the user's shell in that terminal
# while the window is hidden, and after "exit" the window is back and Quit
# ends the program with status 0.
# Usage: bash startup_dos.sh <vexlo-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
before_cleanup() { exec 7>&- 2>/dev/null || true; }
fail_log=$work/tty.log
need_tools script
start_xvfb

# waits_for TEXT: until the terminal shows TEXT (wait_seconds at most).
shows() { grep -Fq -- "$1" "$work/tty.log" 2>/dev/null; }
waits_for() { within "$wait_seconds" shows "$1" || fail "the terminal never showed: $1"; }

mkdir "$work/here" "$work/home"
cd "$work/here"
mkfifo "$work/keys"
HOME=$work/home SHELL=/bin/sh script -qfec "env -u VXHOME '$vexlo'" "$work/tty.log" <"$work/keys" >/dev/null 2>&1 &
app_pid=$!
exec 7>"$work/keys"

waits_for "Do you have a colour screen? [y|n]"
printf 'y' >&7  # one key, no Enter
waits_for "Do you want to create a config file? [y|n]"
printf 'n' >&7
wid=$(find_window)
[ -n "$wid" ] || fail "no window appeared"
xdotool windowfocus --sync "$wid"
xdotool key x       # past the opening picture
xdotool key ctrl+d  # Dos
waits_for 'Type "exit" to get back to Vexlo.'
printf 'echo inside the $((6 * 7)); exit\n' >&7
waits_for "inside the 42"
wid=$(find_window)
[ -n "$wid" ] || fail "the window did not come back"
xdotool windowfocus --sync "$wid"
xdotool key ctrl+q
xdotool key y Return
wait_exit
[ "$status" = 0 ] || fail "Quit should end with status 0, got $status"
[ ! -e config.vx3 ] || fail "config.vx3 was created though the answer was n"
echo "startup_dos: ok"
