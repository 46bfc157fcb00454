#!/usr/bin/env bash
# The real window under Xvfb: it opens, Quit typed into it ends the program
# with status 0, and so does the window's close button (WM_DELETE_WINDOW, sent
# by a tiny X client built here, as no window manager runs) answered Yes.
# Usage: bash window.sh <vexlo-binary> <source-dir>
set -euo pipefail
vexlo=$(realpath "$1")
source_dir=$2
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

# Starts vexlo and sets wid to its window once the window is mapped.
start_vexlo() {
  "$vexlo" </dev/null >"$work/out.txt" 2>"$work/err.txt" &
  app_pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vexlo$' | head -n1) || true
  [ -n "$wid" ] || fail "no window appeared; output: $(cat "$work/out.txt" "$work/err.txt")"
}

# Waits up to 10 s for vexlo to end and sets status to its exit status.
wait_vexlo() {
  for _ in $(seq 100); do
    if ! kill -0 "$app_pid" 2>/dev/null; then break; fi
    sleep 0.1
  done
  kill -0 "$app_pid" 2>/dev/null && fail "vexlo did not end"
  status=0
  wait "$app_pid" || status=$?
  app_pid=
}

start_vexlo
xdotool windowfocus --sync "$wid"
xdotool mousemove --window "$wid" 100 100
xdotool key x       # past the opening picture
xdotool key ctrl+q  # Quit: "Really quit?", Yes
xdotool key y Return
wait_vexlo
[ "$status" = 0 ] || fail "Quit should end the session with status 0, got $status"

start_vexlo
"$work/close" "$wid" || fail "cannot send the close request"
xdotool key y Return  # the close button asks Quit's question
wait_vexlo
[ "$status" = 0 ] || fail "closing the window should end with status 0, got $status"
echo "window: ok"
