#!/usr/bin/env bash
# Batch runs from the command line: a table of command lines against their
# exit status, standard output and standard error; every layout name; the
# same outputs twice and the same as recorded (so the sanitizer build, which
# runs this too, writes the same bytes); the positions of a batch equal to
# those of the same commands chosen from the menus in a scripted session;
# the pictures read by librsvg, poppler, Ghostscript and giflib; the README's
# examples as written.  Record the fingerprints anew (after looking at the
# pictures) with  UPDATE_GOLDEN=1 bash tests/sessions/batch.sh build/vexlo .
# Usage: bash batch.sh <vexlo-binary> <source-dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
need_tools rsvg-convert pdftoppm pdfinfo gs sha256sum
golden=$source_dir/tests/sessions/golden/batch.sha256
cp "$examples"/*.vx "$work"/
cp "$source_dir/tests/layout/fixtures/karate_no_coordinates.vx" "$source_dir/tests/files/fixtures/matrix_ends_early.vx" "$work"/
cd "$work" || fail "no work directory"

# run ARGS...: vexlo in $work with no display and no input; status, out.txt, err.txt
run() {
  timeout 60 "${headless[@]}" "$@" </dev/null >out.txt 2>err.txt
  status=$?
}
# check NAME STATUS [out|err PATTERN]...: the last run's status and lines of its outputs
check() {
  local name=$1 want=$2
  shift 2
  if [ "$status" != "$want" ]; then
    soft_fail "$name: status $status, expected $want"; cat err.txt; return
  fi
  while [ $# -ge 2 ]; do
    if ! grep -q -- "$2" "$1.txt"; then soft_fail "$name: $1 lacks \"$2\":"; cat "$1.txt"; return; fi
    shift 2
  done
  echo "ok   $name"
}
quiet() {  # quiet NAME: nothing on the standard error
  [ -s err.txt ] && { soft_fail "$1: unexpected standard error:"; cat err.txt; }
}

# The table: command line, status, what the outputs say.
run --layout circle --export c.vx karate.vx;  check circle 0; quiet circle
run --layout spiral karate.vx;                check unknown-layout 2 err "--layout spiral: no such layout"
run --layout rotate=ninety karate.vx;         check bad-angle 2 err "rotate=ninety: the angle must be a whole number"
run --export k.doc karate.vx;                 check unknown-extension 2 err "the extension must be one of .net .dl"
run --measures;                               check no-network 2 err "a batch run needs a NETWORK file"
run --measures nothere.vx;                    check missing-file 1 err "^vexlo: Can't open file nothere.vx$"
[ -s out.txt ] && soft_fail "missing-file: measures printed for no network"
run --measures matrix_ends_early.vx;          check file-with-errors 1 err "^vexlo: Error in file matrix_ends_early.vx"
run --field colour --measures karate.vx;      check notice 1 err "^vexlo: The network has no field colour.$" \
                                                   out "^connectedness	1$"
run --set "line width = thick" karate.vx --measures; check bad-set-value 2 err "is no value for line width"
run --set "arrows = maybe" --measures karate.vx; check bad-yes-no 2 err "is no value for arrows"
run --set "shoe size = 9" --measures karate.vx; check unknown-setting 2 err "no setting or option is named \"shoe size\""
run --set "arrows" --measures karate.vx;      check set-without-value 2 err "--set needs \"NAME = VALUE\""
run --png-scale 0 --export k.png karate.vx;   check bad-png-scale 2 err "--png-scale needs a number above 0"
run --script x.vxs --measures karate.vx;      check script-and-batch 2 err "--script does not go with a batch run"
run --field club karate.vx;                   check field-without-batch 2 err "--field works in a batch run"
run --set "shoe size = 9" karate.vx;          check window-bad-set 2 err "no setting or option is named \"shoe size\""
# In the window --set comes over the configuration file: "main bk" after the colour line.
printf '%s\n' "key Space" "screenshot w.png" "quit" >w.vxs
run --script w.vxs karate.vx;                 check window-plain 0; mv w.png w_plain.png
run --set "colour = y" --set "main bk = blue" --script w.vxs karate.vx; check window-set 0; mv w.png w_blue.png
cmp -s w_plain.png w_blue.png && soft_fail "window-set: --set changed nothing on the screen"

# The measures: one line each, tab-separated, reals that read back exactly; nothing else.
run --measures karate.vx; check measures 0; quiet measures
printf 'field\tclub\nconnectedness\t1\nsparseness\t0.91477272727272729\nhierarchy\t0\ncommon deference\t1\ndeference sense\ti -> j => i Defers to j\nE-I index\t-0.71794871794871795\n' >want.txt
cmp -s out.txt want.txt || { soft_fail "measures: the standard output is not the seven lines:"; diff want.txt out.txt; }

# Every layout name, and a network without coordinates placed by the first one.
for layout in circle random anneal jiggle mds user lr ud rotate=45 fit; do
  run --seed 4 --layout "$layout" --export "l_$layout.vx" florentine.vx; check "layout $layout" 0
  quiet "layout $layout"
  [ -s "l_$layout.vx" ] || soft_fail "layout $layout: nothing written"
done
cmp -s l_lr.vx l_ud.vx && soft_fail "lr and ud gave the same positions"
run --seed 4 --layout circle --export nc.vx karate_no_coordinates.vx; check placed-by-first 0
run --seed 4 --layout circle --export c2.vx karate.vx; check circle-of-file 0
[ "$(tail -n +2 nc.vx | head -34 | cut -d' ' -f1,2)" = "$(tail -n +2 c2.vx | head -34 | cut -d' ' -f1,2)" ] ||
  soft_fail "placed-by-first: the file without coordinates was not placed on the circle alone"

# The same command line twice: the same bytes in every output.
outputs=(k.vx k.net k.graphml k.ps k.eps k.hgl k.gif k.svg k.pdf k.png)
batch=(--seed 7 --set "colour = y" --set "Show title = y" --set "Title = Karate club" --set "Show file name = y"
       --set "anneal: Edge length weight = 2" --layout anneal --layout rotate=30 --layout fit)
for out in "${outputs[@]}"; do batch+=(--export "$out"); done
run "${batch[@]}" --png-scale 2 --export k4.png karate.vx; check first-run 0; quiet first-run
mkdir -p first && cp "${outputs[@]}" k4.png first/
run "${batch[@]}" --png-scale 2 --export k4.png karate.vx; check second-run 0
for out in "${outputs[@]}" k4.png; do
  cmp -s "$out" "first/$out" || soft_fail "$out differs between two runs"
done
run --seed 7 --morph c.vx --export film.gif --export film_first.svg karate.vx; check film 0; quiet film
# The fingerprints recorded for this machine's libraries: a build with other
# options (the sanitizers) writes the same bytes.
if [ -n "${UPDATE_GOLDEN:-}" ]; then
  sha256sum "${outputs[@]}" k4.png film.gif film_first.svg >"$golden"
  echo "recorded $golden"
else
  sha256sum -c --quiet "$golden" || soft_fail "the outputs differ from the recorded ones"
fi
# No date of this run in the files.
grep -q "^%%CreationDate: Thu Jan  1 00:00:00 1970$" k.ps || soft_fail "k.ps: the date is not the fixed one"
pdfinfo k.pdf | grep -q "^CreationDate: *Thu Jan  1 00:00:00 1970 UTC$" || soft_fail "k.pdf: the date is not fixed"
SOURCE_DATE_EPOCH=86400 run --export d.pdf --export d.ps karate.vx; check source-date 0
pdfinfo d.pdf | grep -q "^CreationDate: *Fri Jan  2 00:00:00 1970 UTC$" || soft_fail "d.pdf ignores SOURCE_DATE_EPOCH"
grep -q "^%%CreationDate: Fri Jan  2 00:00:00 1970$" d.ps || soft_fail "d.ps ignores SOURCE_DATE_EPOCH"

# The readers: librsvg and poppler render the vector pictures, Ghostscript the PostScript.
rsvg-convert -o svg.png k.svg || soft_fail "rsvg-convert cannot read k.svg"
pdftoppm -png -r 72 -singlefile k.pdf pdf || soft_fail "pdftoppm cannot read k.pdf"
gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -sOutputFile=eps.png k.eps </dev/null || soft_fail "gs cannot read k.eps"
head -c 8 k4.png | od -An -c | grep -q "P   N   G" || soft_fail "k4.png is no PNG"
[ "$(head -c 6 film.gif)" = "GIF89a" ] || soft_fail "film.gif is no GIF89a"
echo "ok   readers"

# Overwriting: an existing file is replaced without a question.
echo old >over.svg
run --export over.svg karate.vx; check overwrite 0; quiet overwrite
grep -q "<svg" over.svg || soft_fail "over.svg was not replaced"

# A batch gives the positions the same commands give from the menus.
echo "colour = y" >config.vx3
run --seed 11 --layout anneal --layout rotate=30 --layout lr --export batch.vx karate.vx; check batch-positions 0
# (a wait after each command, so that no key typed ahead is taken by one that polls for Escape)
printf '%s\n' "key Space" "key d" "key l" "key a" "wait" "key Backspace" "key d" "key o" "key r" "type 30" \
  "key Enter" "wait" "key l" "wait" "key Alt+E" "type menus.vx" "key Enter" "wait" "quit" >menus.vxs
timeout 60 "${headless[@]}" --seed 11 --script menus.vxs karate.vx </dev/null >menus.out 2>menus.err ||
  soft_fail "the menu session failed: $(cat menus.err)"
# (the files differ in their first line only, which names the file)
if cmp -s <(tail -n +2 batch.vx) <(tail -n +2 menus.vx); then echo "ok   batch = menus"
else soft_fail "batch.vx and menus.vx differ"; diff batch.vx menus.vx | head; fi
grep -q "^status: Annealing pass 10. Hit escape to cancel.$" menus.out || soft_fail "the menu session did not anneal"
rm config.vx3

# The README's examples, as written, in a copy of the examples directory.
mkdir -p readme && cp "$examples"/*.vx readme/
awk '/^Three examples/ {on = 1; next} /^#/ {on = 0} on && /^    vexlo / {sub(/^    /, ""); print}' \
  "$source_dir/README.md" >readme/examples.sh
[ "$(grep -c . readme/examples.sh)" -ge 3 ] || soft_fail "README: fewer than three batch examples"
(cd readme && PATH="$(dirname "$vexlo"):$PATH" bash -e examples.sh </dev/null >examples.out 2>examples.err) ||
  { soft_fail "a README example failed"; cat readme/examples.err; }
[ -s readme/examples.err ] && { soft_fail "README examples wrote notices"; cat readme/examples.err; }
finish
