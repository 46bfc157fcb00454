#!/usr/bin/env bash
# The Debian package, built from a copy of the source tree as a user would
# (dpkg-buildpackage -us -uc -b, the tests not built, two jobs), passes
# lintian without errors, and installed runs: its version, a replayed session
# on a sample network opened by its bare name, its manual page and desktop
# entry.  As root (CI) it is installed with dpkg -i and purged again, leaving
# nothing behind; otherwise it is unpacked into a directory of its own.
# Usage: bash package.sh <vexlo-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../sessions/lib/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/installed.sh"
need_tools dpkg-buildpackage dh dpkg-deb lintian man desktop-file-validate pngcheck git tar

# ---- a copy of the sources: what git tracks or would track (no build trees)
tree=$work/pkg/vexlo
mkdir -p "$tree"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$source_dir" && git ls-files -z -c -o --exclude-standard |
     while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
     tar --null -T - -cf -) | tar -xf - -C "$tree"
else
  tar -C "$source_dir" --exclude='./build*' --exclude=./.git --exclude='./obj-*' -cf - . | tar -xf - -C "$tree"
fi
[ -f "$tree/debian/control" ] || fail "the copy of the sources has no debian/control"

# ---- Build-Depends: every development package that scripts/install-deps
# installs for the program itself (not those of the tests, benchmarks, fuzzers
# and this packaging) is named in debian/control, so that a clean build
# machine has what it needs
sed -n '/^Build-Depends:/,/^[^ ]/p' "$tree/debian/control" | sed '$d; s/^Build-Depends://' | tr ',' '\n' |
  sed 's/([^)]*)//g; s/\[[^]]*\]//g; s/<[^>]*>//g; s/[[:space:]]//g' | grep . >"$work/build_depends.txt"
sed -n '/^packages=(/,/^)/p' "$tree/scripts/install-deps" | sed 's/#.*//; 1d; $d' | tr -s ' \t' '\n' |
  grep -- '-dev$' |
  grep -vx -e dpkg-dev -e libgtest-dev -e libgmock-dev -e libbenchmark-dev -e 'libclang-rt-[0-9]*-dev' \
    >"$work/dev_packages.txt" || true
[ -s "$work/dev_packages.txt" ] || fail "no development package found in scripts/install-deps"
while IFS= read -r p; do
  grep -qxF "$p" "$work/build_depends.txt" || soft_fail "debian/control's Build-Depends lack $p (scripts/install-deps has it)"
done <"$work/dev_packages.txt"

# ---- build
fail_log=$work/build.log
(cd "$tree" && DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -b -j2) >"$fail_log" 2>&1 ||
  { tail -n 60 "$fail_log" >&2; fail_log=; fail "dpkg-buildpackage failed"; }
fail_log=
debs=("$work"/pkg/vexlo_*.deb)
[ -f "${debs[0]}" ] && [ ${#debs[@]} -eq 1 ] || fail "no one vexlo_*.deb: $(ls "$work/pkg")"
deb=${debs[0]}
echo "ok   built $(basename "$deb")"
version=$("${headless[@]}" --version | sed -n 's/^vexlo //p')
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] && echo "ok   version $version" ||
  soft_fail "the package's version $(dpkg-deb -f "$deb" Version) is not the program's $version (debian/changelog)"

# ---- lintian: no errors (every tag it gives is shown)
lintian --fail-on error "$deb" >"$work/lintian.txt" 2>&1 && lintian_status=0 || lintian_status=$?
cat "$work/lintian.txt"
[ $lintian_status -eq 0 ] && echo "ok   lintian" || soft_fail "lintian reports errors (status $lintian_status)"

# ---- what the package holds
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^/\?$' | LC_ALL=C sort >"$work/contents.txt"
for f in /usr/bin/vexlo /usr/share/man/man1/vexlo.1.gz /usr/share/applications/vexlo.desktop \
  /usr/share/icons/hicolor/{48x48,128x128,256x256}/apps/vexlo.png /usr/share/icons/hicolor/scalable/apps/vexlo.svg \
  /usr/share/vexlo/examples/karate.vx \
  /usr/share/doc/vexlo/copyright; do
  grep -qxF "$f" "$work/contents.txt" || soft_fail "the package lacks $f"
done

# ---- install: dpkg -i as root (unless a vexlo is installed already, which is
# left alone), else unpacked into a root of its own
installed() { dpkg-query -W -f='${Status}' vexlo 2>/dev/null | grep -q "install ok installed"; }
by_dpkg=0
if [ "$(id -u)" -eq 0 ] && ! installed; then
  by_dpkg=1
  root=
  # The directories the package would add, to see that removing takes them away again.
  while IFS= read -r p; do [ -e "$p" ] && echo "$p"; done <"$work/contents.txt" >"$work/there_before.txt"
  before_cleanup() { if [ "$by_dpkg" = 1 ] && installed; then dpkg -P vexlo >/dev/null 2>&1 || true; fi; }
  dpkg -i "$deb" >"$work/dpkg.txt" 2>&1 || { cat "$work/dpkg.txt"; fail "dpkg -i failed"; }
  installed || fail "dpkg -i left vexlo not installed"
  echo "ok   installed with dpkg -i"
else
  root=$work/root
  dpkg-deb -x "$deb" "$root"
  echo "ok   unpacked into $root (not root, or a vexlo is installed already)"
fi

# ---- run what was installed
check_installed "$root/usr/bin/vexlo" "$root/usr/share/man/man1/vexlo.1.gz" "$root/usr/share/applications/vexlo.desktop"

# ---- remove: nothing of the package is left
if [ "$by_dpkg" = 1 ]; then
  dpkg -P vexlo >"$work/dpkg.txt" 2>&1 || { cat "$work/dpkg.txt"; fail "dpkg -P failed"; }
  ! installed || fail "vexlo is still installed after dpkg -P"
  left=0
  while IFS= read -r p; do
    if [ -e "$p" ] && ! grep -qxF "$p" "$work/there_before.txt"; then soft_fail "left behind: $p"; left=1; fi
  done <"$work/contents.txt"
  [ $left -eq 0 ] && echo "ok   purged, nothing left behind"
else
  echo "note installing and removing with dpkg is checked when the test runs as root (CI)"
fi
finish
