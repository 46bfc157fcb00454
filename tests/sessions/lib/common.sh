# Shared by the session scripts (sourced, never run: ctest takes only the
# *.sh files directly in tests/sessions).  A script sources it first thing as
#   source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# with its own arguments <vexlo-binary> <source-dir> still in $1 and $2.
#
# It sets vexlo and source_dir (absolute), examples, and work (a fresh
# directory removed at exit unless KEEP_WORK is set), and offers:
#   fail MESSAGE           the test fails at once, MESSAGE on stderr
#   soft_fail MESSAGE      a failed check noted as "FAIL MESSAGE"; the script goes on
#   finish                 exit 1 if any soft_fail was noted
#   "${headless[@]}" ARGS  vexlo with no display to open (DISPLAY unset)
#   session, has, lacks, differ, same   replayed --script sessions read back
#   start_xvfb             a private X server; DISPLAY points at it (and LSan
#                          leaves the display libraries' leaks alone)
#   build_close_client     $work/close WID: a window manager's close button
#   find_window            the id of vexlo's mapped window (on stdout)
#   wait_exit [FILE]       waits for app_pid to end; its status in $status
#   expect LINE            waits for LINE in $transcript ($work/t.txt) after the lines seen so far
#   stable_shot FILE       an X screenshot (xwd) of window $wid once it stops changing
# Waits are bounded by wait_seconds (30 s) and return as soon as what they
# wait for holds, so a loaded machine (ctest -j, sanitizers) has room.

vexlo=$(realpath "$1")
source_dir=$(realpath "$2")
examples=$source_dir/examples
test_name=$(basename "$0" .sh)
wait_seconds=30

work=$(mktemp -d)
[ -n "${KEEP_WORK:-}" ] && echo "work: $work"  # keep the screenshots to look at
app_pid=
xvfb_pid=
# A script may define before_cleanup (say, to close a fifo it holds open).
cleanup() {
  if declare -F before_cleanup >/dev/null; then before_cleanup; fi
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

# A script may set fail_log to a file shown (cat -v) with a fatal failure.
fail_log=
fail() {
  echo "$test_name: $*" >&2
  if [ -n "$fail_log" ] && [ -f "$fail_log" ]; then cat -v "$fail_log" >&2; fi
  exit 1
}

failures=0
soft_fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}
finish() {
  [ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
}

headless=(env -u DISPLAY -u WAYLAND_DISPLAY "$vexlo")

# within SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds (status 0)
# or SECONDS have passed (status 1).
within() {
  local seconds=$1 tries
  shift
  for ((tries = seconds * 10; tries > 0; tries--)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

need_tools() {
  local tool
  for tool in "$@"; do command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps)"; done
}

# Xvfb picks a free display number itself and writes it to the fd given, so
# tests running side by side never share a server; -noreset keeps it accepting
# clients while one disconnects.
xvfb_display=
xvfb_ready() {
  xvfb_display=$(tr -dc 0-9 <"$work/display")
  [ -n "$xvfb_display" ] && [ -e "/tmp/.X11-unix/X$xvfb_display" ] && return 0
  kill -0 "$xvfb_pid" 2>/dev/null || return 0  # it died: no use waiting
  return 1
}
start_xvfb() {
  need_tools Xvfb xdotool
  # Under LeakSanitizer, what D-Bus keeps for the process's lifetime is not ours.
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$source_dir/tests/lsan.supp"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  within "$wait_seconds" xvfb_ready || true
  [ -n "$xvfb_display" ] && [ -e "/tmp/.X11-unix/X$xvfb_display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$xvfb_display"
}

# The close button of a window manager: a WM_DELETE_WINDOW client message
# (no window manager runs under Xvfb), built as $work/close WINDOW-ID.
build_close_client() {
  need_tools cc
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
}

# The id of vexlo's window once it is mapped; nothing when none shows in time.
find_window() {
  timeout "$wait_seconds" xdotool search --sync --onlyvisible --name '^Vexlo$' | head -n1 || true
}

# Sets wid to the started program's window, focuses it, rests the pointer at
# 600, 450 and presses a key past the opening picture; fails when no window
# shows (with the program's output from $work/out.txt and $work/err.txt).
enter_window() {
  wid=$(find_window)
  [ -n "$wid" ] || fail "no window appeared; output: $(cat "$work/out.txt" "$work/err.txt")"
  xdotool windowfocus --sync "$wid"
  xdotool mousemove --window "$wid" 600 450
  xdotool key x  # past the opening picture
}

# Waits for app_pid to end; its exit status goes to status.  When it does not
# end in time the test fails, showing FILE (say, the transcript) if given.
app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_exit() {
  within "$wait_seconds" app_ended || fail "vexlo did not end${1:+: $(cat "$1")}"
  status=0
  wait "$app_pid" || status=$?
  app_pid=
}

# Replayed sessions: --script runs on the examples, checked with soft_fail.
# session NAME NETWORK ACTION...: replays the actions in $work; the transcript
# is in $work/NAME.txt.  The first key closes the about box of the start-up;
# the console questions get a colour screen and no configuration file made.
session() {
  local name=$1 net=$2
  shift 2
  printf '%s\n' "key Space" "$@" >"$work/$name.vxs"
  (cd "$work" && printf 'y\nn\n' | timeout 30 "${headless[@]}" \
      --script "$name.vxs" --transcript "$name.txt" "$examples/$net" >"$name.out" 2>"$name.err")
  status=$?
  [ $status -eq 0 ] || { soft_fail "$name: status $status"; cat "$work/$name.err"; }
}
# has NAME LINE...: every LINE is a whole line of the transcript of NAME, in this order
has() {
  local name=$1 from=1 line at
  shift
  for line in "$@"; do
    at=$(tail -n +"$from" "$work/$name.txt" | grep -n -x -F -m1 -- "$line" | cut -d: -f1)
    if [ -z "$at" ]; then soft_fail "$name: no \"$line\" (in order) in:"; cat "$work/$name.txt"; return; fi
    from=$((from + at))
  done
  echo "ok   $name"
}
lacks() {  # lacks NAME PATTERN: no line of the transcript matches
  if grep -q -- "$2" "$work/$1.txt"; then soft_fail "$1: unexpected \"$2\""; else echo "ok   $1 without \"$2\""; fi
}
differ() {  # differ A.png B.png: both written and not the same picture
  [ -s "$work/$1" ] && [ -s "$work/$2" ] || { soft_fail "screenshot $1 or $2 missing"; return; }
  if cmp -s "$work/$1" "$work/$2"; then soft_fail "$1 and $2 are the same picture"; else echo "ok   $1 differs from $2"; fi
}
same() {  # same A.png B.png: both written and the same picture
  [ -s "$work/$1" ] && [ -s "$work/$2" ] || { soft_fail "screenshot $1 or $2 missing"; return; }
  if cmp -s "$work/$1" "$work/$2"; then echo "ok   $1 is $2"; else soft_fail "$1 and $2 differ"; fi
}

# A window session's transcript, read line by line as the program writes it.
transcript=$work/t.txt
seen=0
seen_next() {
  local at
  at=$(tail -n +"$((seen + 1))" "$transcript" 2>/dev/null | grep -n -x -F -m1 -- "$1" | cut -d: -f1)
  [ -n "$at" ] && seen=$((seen + at))
}
# expect LINE: waits (wait_seconds at most) for LINE as a whole line of the
# transcript, after the lines seen so far
expect() {
  within "$wait_seconds" seen_next "$1" || fail "no \"$1\" in the transcript: $(cat "$transcript")"
}

# stable_shot FILE: the window $wid as X shows it (xwd, without the pointer),
# taken once two shots 0.2 s apart agree, so that the last frame is on screen.
shot_settled() {
  xwd -silent -id "$wid" >"$1.next" || return 1
  if [ -f "$1" ] && cmp -s "$1" "$1.next"; then rm -f "$1.next"; return 0; fi
  mv "$1.next" "$1"
  sleep 0.2
  return 1
}
stable_shot() {
  need_tools xwd
  rm -f "$1"
  within "$wait_seconds" shot_settled "$1" || fail "the window did not settle for a screenshot"
}
