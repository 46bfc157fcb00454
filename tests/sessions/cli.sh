#!/usr/bin/env bash
# The command line and whole scripted sessions: options, usage errors, script
# errors, where a script ends, quit, and the transcript on standard output or
# in a file.  Usage: bash cli.sh <vexlo-binary> <source-dir>
set -uo pipefail
vexlo=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # check NAME EXPECTED-STATUS GOT-STATUS [FILE PATTERN]...
  local name=$1 want=$2 got=$3
  shift 3
  if [ "$got" != "$want" ]; then
    echo "FAIL $name: status $got, expected $want"; failures=$((failures + 1)); return
  fi
  while [ $# -ge 2 ]; do
    if ! grep -q -- "$2" "$1"; then
      echo "FAIL $name: $(basename "$1") lacks \"$2\":"; cat "$1"; failures=$((failures + 1)); return
    fi
    shift 2
  done
  echo "ok   $name"
}
run() {  # run ARGS...: status in $status, output in out.txt and err.txt
  timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY "$vexlo" "$@" </dev/null >"$work/out.txt" 2>"$work/err.txt"
  status=$?
}
script() { printf '%s\n' "$@" >"$work/s.vxs"; }

run --help;             check help 0 $status "$work/out.txt" "--script FILE"
run --version;          check version 0 $status "$work/out.txt" "^vexlo [0-9]"
run --frobnicate;       check unknown-option 2 $status "$work/err.txt" "unknown option --frobnicate" "$work/err.txt" "usage: vexlo"
run --script;           check missing-value 2 $status "$work/err.txt" "needs FILE"
run;                    check no-display 1 $status "$work/out.txt" "^Graphics init error: "
run --script "$work/none.vxs"; check missing-script 2 $status "$work/err.txt" "cannot read the script"

script "wait" "# fine" "key Enter" "jump 3 4"
run --script "$work/s.vxs"; check script-error 2 $status "$work/err.txt" "s.vxs:4: unknown action \"jump\""

script "click left 10 10" "wait"
run --script "$work/s.vxs" net.vx; check end-of-script 0 $status "$work/err.txt" "^end of script$" \
  "$work/out.txt" "^status: Hit any key to continue.$"

script "quit" "key a"
run --script "$work/s.vxs"; check quit 0 $status
[ -s "$work/err.txt" ] && { echo "FAIL quit: unexpected stderr"; cat "$work/err.txt"; failures=$((failures + 1)); }

script "key Esc"
run --script "$work/s.vxs" --transcript "$work/t.txt"; check transcript-file 0 $status \
  "$work/t.txt" "^status: Hit any key to continue.$"
[ -s "$work/out.txt" ] && { echo "FAIL transcript-file: the transcript also went to stdout"; failures=$((failures + 1)); }

run --script "$work/s.vxs" --transcript /nonexistent/dir/t.txt; check transcript-unwritable 2 $status \
  "$work/err.txt" "cannot write the transcript"

script "screenshot shot.png" "key q"
(cd "$work" && timeout 20 "$vexlo" --script s.vxs >/dev/null 2>&1); status=$?
check relative-screenshot 0 $status
[ -s "$work/shot.png" ] || { echo "FAIL relative-screenshot: no shot.png in the current directory"; failures=$((failures + 1)); }

[ $failures -eq 0 ] || { echo "$failures failed"; exit 1; }
