#!/usr/bin/env bash
# The layering check on small trees: a clean tree passes; an include of a
# higher layer, and a folder that has no layer, fail and name the file and line.
# Usage: bash check_layers_test.sh <source-dir>
set -euo pipefail
check=$1/tools/check_layers.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{platform,model,ui,draw,files,shell}
printf '#include "platform/platform.h"\n#include "model/model.h"\n' >"$tree/ui/status.cpp"
printf '#include "ui/status.h"\n#include "draw_internal.h"\n#include <vector>\n' >"$tree/draw/lines.cpp"
printf '#include "shell/shell.h"\n#include "files/files.h"\n' >"$tree/main.cpp"
printf '#include "draw/draw.h"\n  #  include "files/save.h"\n' >"$tree/files/read.cpp"

out=$(bash "$check" "$tree") || { echo "a clean tree failed: $out" >&2; exit 1; }

printf '#include "draw/draw.h"\n\n#include "shell/shell.h"\n' >"$tree/ui/dialog.cpp"
if out=$(bash "$check" "$tree"); then echo "an upward include passed" >&2; exit 1; fi
grep -qx 'ui/dialog.cpp:1: includes draw/draw.h (layer 2 above layer 1)' <<<"$out" || { echo "$out" >&2; exit 1; }
grep -qx 'ui/dialog.cpp:3: includes shell/shell.h (layer 4 above layer 1)' <<<"$out" || { echo "$out" >&2; exit 1; }
rm "$tree/ui/dialog.cpp"

mkdir "$tree/gadgets"
printf '#include "ui/status.h"\n' >"$tree/gadgets/gadget.cpp"
if out=$(bash "$check" "$tree"); then echo "a folder without a layer passed" >&2; exit 1; fi
grep -q '^gadgets/gadget.cpp: the folder gadgets/ has no layer' <<<"$out" || { echo "$out" >&2; exit 1; }
echo "check_layers_test: ok"
