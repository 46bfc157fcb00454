#!/usr/bin/env bash
# The manual page (doc/vexlo.1) against what it describes: its options are
# the ones `vexlo --help` and README.md's Command line table list, its KEYS
# are the rows of README.md's Keys table, its title carries the version the
# program prints, and man formats it without a warning.
# Usage: bash manual.sh <vexlo-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../sessions/lib/common.sh"
need_tools man
page=$source_dir/doc/vexlo.1
readme=$source_dir/README.md

# The roff escapes the page uses, turned back into plain text.
unroff() { sed -e 's/\\-/-/g; s/\\(en/–/g; s/\\e/\\/g; s/\\f[BIRP]//g; s/"//g; s/  */ /g; s/ $//'; }
# The lines of a section of the page: from .SH NAME to the next .SH.
page_section() { awk -v s=".SH $1" '$0 == s { on = 1; next } /^\.SH / { on = 0 } on' "$page"; }
# The rows of the README table under the heading "## NAME", cells joined by |, backticks dropped.
readme_table() {
  awk -v h="## $1" '$0 == h { on = 1; next } /^## / { on = 0 } on && /^\|/' "$readme" |
    tail -n +3 | sed -e 's/`//g; s/^| *//; s/ *|$//; s/ *| */|/g'
}

# compare WHAT A-NAME A-FILE B-NAME B-FILE: the two lists are the same, line for line.
compare() {
  if diff -u --label "$2" --label "$4" "$3" "$5" >"$work/diff"; then
    echo "ok   $1"
  else
    soft_fail "$1 differ: $2 and $4 should list the same (an option is a row of the table in src/shell/cmdline.cpp, of README.md's Command line table and a .TP of the page's OPTIONS; a key a row of README.md's Keys table and a .TP of the page's KEYS)"
    cat "$work/diff"
  fi
}

# ---- options: "--name" or "--name ARG", in the order listed
"${headless[@]}" --help | sed -n -E 's/^  (--[a-z-]+( [A-Z]+)?)( .*)?$/\1/p' >"$work/help.txt"
[ -s "$work/help.txt" ] || fail "vexlo --help lists no option"
page_section OPTIONS | awk '/^\.TP/ { getline; print }' | sed -E 's/^\.B[I]? //' | unroff >"$work/page_options.txt"
readme_table "Command line" | cut -d'|' -f1 >"$work/readme_options.txt"
compare "options" "vexlo --help" "$work/help.txt" "doc/vexlo.1 OPTIONS" "$work/page_options.txt"
compare "options" "README.md Command line" "$work/readme_options.txt" "doc/vexlo.1 OPTIONS" "$work/page_options.txt"

# ---- keys: "key|does", row for row
readme_table Keys >"$work/readme_keys.txt"
[ -s "$work/readme_keys.txt" ] || fail "README.md has no Keys table"
page_section KEYS | awk '/^\.TP/ { getline key; getline does; sub(/^\.B /, "", key); print key "|" does }' |
  unroff >"$work/page_keys.txt"
compare "keys" "README.md Keys" "$work/readme_keys.txt" "doc/vexlo.1 KEYS" "$work/page_keys.txt"

# ---- the version in the title line
version=$("${headless[@]}" --version | sed -n 's/^vexlo //p')
if grep -q "^\.TH VEXLO 1 [0-9-]* \"Vexlo $version\"" "$page"; then
  echo "ok   version $version"
else
  soft_fail "the title line of $page does not name Vexlo $version: $(grep '^\.TH' "$page")"
fi

# ---- man formats it without a warning
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$work/page.txt" 2>"$work/warnings.txt" ||
  fail "man cannot format the page: $(cat "$work/warnings.txt")"
if [ -s "$work/warnings.txt" ]; then soft_fail "man warns:"; cat "$work/warnings.txt"; else echo "ok   formats"; fi
grep -q "^OPTIONS" "$work/page.txt" || soft_fail "the formatted page has no OPTIONS"
finish
