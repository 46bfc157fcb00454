#!/usr/bin/env bash
# `cmake --install` into an empty directory: exactly the program, its manual
# page, desktop entry, icons and sample networks, each where a Linux desktop
# looks for it; the icons are PNGs of their sizes, the entry and the page are
# valid, the scalable icon renders, and the installed program, moved
# elsewhere, opens a sample by its bare name from any directory.
# Usage: bash install.sh <vexlo-binary> <source-dir> <build-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../sessions/lib/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/installed.sh"
need_tools cmake pngcheck desktop-file-validate man rsvg-convert
build_dir=$(realpath "$3")
prefix=$work/prefix
fail_log=$work/install.log
cmake --install "$build_dir" --prefix "$prefix" >"$fail_log" 2>&1 || fail "cmake --install failed"

# ---- the layout
{
  echo bin/vexlo
  echo share/applications/vexlo.desktop
  for size in 48 128 256; do echo "share/icons/hicolor/${size}x${size}/apps/vexlo.png"; done
  echo share/icons/hicolor/scalable/apps/vexlo.svg
  echo share/man/man1/vexlo.1
  (cd "$source_dir/examples" && find . -type f | sed 's|^\./|share/vexlo/examples/|')
} | LC_ALL=C sort >"$work/expected.txt"
(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$work/installed.txt"
if diff -u --label expected --label installed "$work/expected.txt" "$work/installed.txt"; then
  echo "ok   layout"
else
  soft_fail "the installed tree is not the layout above"
fi
[ -x "$prefix/bin/vexlo" ] || soft_fail "bin/vexlo is not executable"

# ---- the icons: PNG files of their sizes, as pngcheck reads them
for size in 48 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/vexlo.png
  if pngcheck -v "$icon" >"$work/png.txt" 2>&1 && grep -q "${size} x ${size} image" "$work/png.txt"; then
    echo "ok   icon $size"
  else
    soft_fail "icon $size:"; cat "$work/png.txt"
  fi
done

# ---- the scalable icon: an SVG picture librsvg draws, square, with ink on it
# (a blank 64x64 PNG takes about 100 bytes)
svg=$prefix/share/icons/hicolor/scalable/apps/vexlo.svg
if rsvg-convert -w 64 -h 64 -o "$work/svg.png" "$svg" 2>"$work/svg.txt" &&
   pngcheck -v "$work/svg.png" >"$work/svgpng.txt" 2>&1 && grep -q "64 x 64 image" "$work/svgpng.txt" &&
   [ "$(stat -c %s "$work/svg.png")" -gt 400 ]; then
  echo "ok   scalable icon"
else
  soft_fail "scalable icon:"; cat "$work/svg.txt" "$work/svgpng.txt" 2>/dev/null
fi

# ---- the installed program, moved away from where it was installed, as a user runs it
mv "$prefix" "$work/moved"
check_installed "$work/moved/bin/vexlo" "$work/moved/share/man/man1/vexlo.1" \
  "$work/moved/share/applications/vexlo.desktop"
finish
