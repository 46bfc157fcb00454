#!/usr/bin/env bash
# The mouse in the real window under Xvfb, driven by xdotool: a menu opened by
# its letter and by a click on the bar, a node dragged, and the session ended
# through the window's close button (WM_DELETE_WINDOW, sent by a tiny X client
# built here, as no window manager runs), answering Quit's questions.
# Usage: bash window_canvas.sh <vexlo-binary> <source-dir>
set -euo pipefail
vexlo=$(realpath "$1")
source_dir=$2
examples=$(realpath "$source_dir")/examples
# Under LeakSanitizer, what D-Bus keeps for the process's lifetime is not ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(realpath "$source_dir")/tests/lsan.supp"
work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "window: $*" >&2; exit 1; }

for tool in Xvfb xdotool cc; do command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps)"; done

# The close button of a window manager: a WM_DELETE_WINDOW client message.
cat >"$work/close.c" <<'C'
#include <X11/Xlib.h>
#include <stdlib.h>
int main(int argc, char** argv) {
    Display* d = XOpenDisplay(NULL);
    if (!d || argc < 2) return 1;
    XEvent e = {0};
    e.xclient.type = ClientMessage;
    e.xclient.window = (Window)strtoul(argv[1], NULL, 0);
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, e.xclient.window, False, NoEventMask, &e);
    XCloseDisplay(d);
    return 0;
}
C
cc -o "$work/close" "$work/close.c" -lX11 || fail "cannot build the close helper"

# Xvfb picks a free display number itself and writes it to the fd given, so
# tests running side by side never share a server; -noreset keeps it accepting
# clients while one disconnects.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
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

# florentine.vx on screen: Medici at (296, 287); "Display" on the bar at x 247.
"$vexlo" --transcript "$work/t.txt" "$examples/florentine.vx" </dev/null >"$work/out.txt" 2>"$work/err.txt" &
app_pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vexlo$' | head -n1) || true
[ -n "$wid" ] || fail "no window appeared; output: $(cat "$work/out.txt" "$work/err.txt")"
xdotool windowfocus --sync "$wid"
xdotool mousemove --window "$wid" 600 450
xdotool key x && sleep 0.3  # past the opening picture
# waits up to 10 s for LINE as a whole line of the transcript, after the lines seen so far
seen=0
expect() {
  for _ in $(seq 100); do
    at=$(tail -n +"$((seen + 1))" "$work/t.txt" 2>/dev/null | grep -n -x -F -m1 -- "$1" | cut -d: -f1)
    if [ -n "$at" ]; then seen=$((seen + at)); return; fi
    sleep 0.1
  done
  fail "no \"$1\" in the transcript: $(cat "$work/t.txt")"
}
display="menu: Orient | Layout | Style | Zoom | Fields | Types | Adj matrix | Curves"
top="menu: File | Save printable | Display | Modify | Analyze | Morph"
expect "$top"
xdotool key d
expect "$display"
xdotool key Escape
expect "$top"
xdotool mousemove --window "$wid" 247 10 click 1
expect "$display"
xdotool key Escape
expect "$top"
# The drag, in steps the program sees one by one.
xdotool mousemove --window "$wid" 296 287 && sleep 0.2
xdotool mousedown 1 && sleep 0.3
for p in "320 300" "360 340" "400 380" "450 420"; do
  xdotool mousemove --window "$wid" $p && sleep 0.1
done
xdotool mouseup 1
expect 'status: Moving node "Medici". Release mouse button at final location'
expect "$top"
# Medici is where it was dropped: a right press there opens its inspector.
xdotool mousemove --window "$wid" 450 420 && sleep 0.2
xdotool mousedown 3 && sleep 0.3 && xdotool mouseup 3
expect "dialog: | Name: Medici | In degree: 6 | Out degree: 6 | wealth: 50plus"
expect "chose: <none>"
# The close button: "Really quit?" Yes, then the changed network: not saved.
"$work/close" "$wid" || fail "cannot send the close request"
expect "dialog: Really quit? | Yes | No"
xdotool key y Return
expect "dialog: Graph has changed - save it? | Yes | No"
xdotool key n Return
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "vexlo did not end: $(cat "$work/t.txt")"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" = 0 ] || fail "closing the window should end with status 0, got $status"
echo "window_canvas: ok"
