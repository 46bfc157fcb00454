# Shared by the packaging tests (sourced after tests/sessions/lib/common.sh):
#   check_installed BIN PAGE ENTRY
# runs an installed Vexlo as a user would, from an empty directory of its
# own: BIN --version is the built program's, a replayed session opens
# karate.vx by its bare name from the samples beside BIN (the save prompt
# names the file loaded, so nothing is written) and screenshots it, man
# formats PAGE without a warning and desktop-file-validate passes ENTRY.
check_installed() {
  local bin=$1 page=$2 entry=$3 here samples
  samples=$(dirname "$(dirname "$bin")")/share/vexlo/examples
  here=$(mktemp -d "$work/elsewhere.XXXXXX")
  (
    cd "$here"
    local version
    version=$("$bin" --version 2>&1) || true
    [ "$version" = "$("${headless[@]}" --version)" ] && echo "ok   $version" ||
      soft_fail "the installed --version: $version"
    printf '%s\n' "key Space" "screenshot karate.png" "key Alt+S" "key Esc" "quit" >s.vxs
    env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --script s.vxs karate.vx </dev/null >t.txt 2>err.txt ||
      { cat err.txt t.txt; fail "the installed vexlo failed on karate.vx"; }
    grep -qxF "prompt: File to save in vx format (default $samples/karate.vx):" t.txt &&
      echo "ok   karate.vx from the samples beside the program" ||
      { soft_fail "karate.vx not loaded from $samples:"; cat t.txt; }
    pngcheck -q karate.png >/dev/null 2>&1 && echo "ok   screenshot" || soft_fail "the session wrote no screenshot"
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >page.txt 2>warnings.txt && [ ! -s warnings.txt ] &&
      grep -q "^NAME" page.txt && echo "ok   man -l" || { soft_fail "man -l $page:"; cat warnings.txt; }
    desktop-file-validate "$entry" >validate.txt 2>&1 && [ ! -s validate.txt ] &&
      echo "ok   desktop-file-validate" || { soft_fail "desktop-file-validate $entry:"; cat validate.txt; }
    grep -qx 'Exec=vexlo --desktop %f' "$entry" || soft_fail "the entry does not start vexlo --desktop"
    grep -qx 'Icon=vexlo' "$entry" || soft_fail "the entry's icon is not vexlo"
    exit "$failures"
  ) || failures=$((failures + $?))
}
