#!/usr/bin/env bash
# The command line and whole scripted sessions: options, usage errors, script
# errors, where a script ends, quit, and the transcript on standard output or
# in a file.  Usage: bash cli.sh <vexlo-binary> <source-dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
check() {  # check NAME EXPECTED-STATUS GOT-STATUS [FILE PATTERN]...
  local name=$1 want=$2 got=$3
  shift 3
  if [ "$got" != "$want" ]; then
    soft_fail "$name: status $got, expected $want"; return
  fi
  while [ $# -ge 2 ]; do
    if ! grep -q -- "$2" "$1"; then
      soft_fail "$name: $(basename "$1") lacks \"$2\":"; cat "$1"; return
    fi
    shift 2
  done
  echo "ok   $name"
}
run() {  # run ARGS...: status in $status, output in out.txt and err.txt
  timeout 20 "${headless[@]}" "$@" </dev/null >"$work/out.txt" 2>"$work/err.txt"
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
[ -s "$work/err.txt" ] && { soft_fail "quit: unexpected stderr"; cat "$work/err.txt"; }

script "key Esc"
run --script "$work/s.vxs" --transcript "$work/t.txt"; check transcript-file 0 $status \
  "$work/t.txt" "^status: Hit any key to continue.$"
[ -s "$work/out.txt" ] && soft_fail "transcript-file: the transcript also went to stdout"

run --script "$work/s.vxs" --transcript /nonexistent/dir/t.txt; check transcript-unwritable 2 $status \
  "$work/err.txt" "cannot write the transcript"

script "screenshot shot.png" "key q"
(cd "$work" && timeout 20 "$vexlo" --script s.vxs >/dev/null 2>&1); status=$?
check relative-screenshot 0 $status
[ -s "$work/shot.png" ] || soft_fail "relative-screenshot: no shot.png in the current directory"

finish
