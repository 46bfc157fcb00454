#!/usr/bin/env bash
# Vexlo started from a terminal (a pseudo-terminal made by script(1)) with a
# real window under Xvfb and no configuration file: the console questions take
# single keys without Enter; Ctrl+D runs the user's shell in that terminal
# while the window is hidden, and after "exit" the window is back and Quit
# ends the program with status 0.
# Usage: bash startup_dos.sh <vexlo-binary> <source-dir>
set -euo pipefail
vexlo=$(realpath "$1")
source_dir=$2
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(realpath "$source_dir")/tests/lsan.supp"
work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  exec 7>&- 2>/dev/null || true
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "startup_dos: $*" >&2; [ -f "$work/tty.log" ] && cat -v "$work/tty.log" >&2; exit 1; }
for tool in Xvfb xdotool script; do command -v "$tool" >/dev/null || fail "$tool is missing"; done

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=
for _ in $(seq 100); do
  display=$(tr -dc 0-9 <"$work/display")
  [ -n "$display" ] && [ -e "/tmp/.X11-unix/X$display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$display"

# waits_for TEXT: until the terminal shows TEXT (10 s at most).
waits_for() {
  for _ in $(seq 100); do
    grep -Fq -- "$1" "$work/tty.log" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "the terminal never showed: $1"
}
window() { timeout 10 xdotool search --sync --onlyvisible --name '^Vexlo$' | head -n1; }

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
wid=$(window)
[ -n "$wid" ] || fail "no window appeared"
xdotool windowfocus --sync "$wid"
xdotool key x       # past the opening picture
xdotool key ctrl+d  # Dos
waits_for 'Type "exit" to get back to Vexlo.'
printf 'echo inside the $((6 * 7)); exit\n' >&7
waits_for "inside the 42"
wid=$(window)
[ -n "$wid" ] || fail "the window did not come back"
xdotool windowfocus --sync "$wid"
xdotool key ctrl+q
xdotool key y Return
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "vexlo did not end"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" = 0 ] || fail "Quit should end with status 0, got $status"
[ ! -e config.vx3 ] || fail "config.vx3 was created though the answer was n"
echo "startup_dos: ok"
