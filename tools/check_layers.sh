#!/usr/bin/env bash
# Checks that no source file includes a header of a higher layer.  Layers,
# bottom up (a file may include its own layer and those below):
#   0 platform, model    1 ui    2 draw
#   3 the features: files, layout, measures, interact, edit
#   4 shell              5 main.cpp
# A folder of src/ that is in no layer is reported too, so that a new folder
# is given its place here first.  Prints one line per fault (FILE:LINE:
# includes HEADER (layer A above layer B)) and ends with status 1 if any.
# Usage: tools/check_layers.sh [SRC-DIR]   (default: src beside this script)
set -uo pipefail
src=${1:-$(dirname "$0")/../src}
[ -d "$src" ] || { echo "check_layers: no directory $src" >&2; exit 2; }

layer_of() {  # layer_of FOLDER: the folder's layer on stdout; status 1 when it has none
  case $1 in
    platform | model) echo 0 ;;
    ui) echo 1 ;;
    draw) echo 2 ;;
    files | layout | measures | interact | edit) echo 3 ;;
    shell) echo 4 ;;
    .) echo 5 ;;  # main.cpp, at the top of src
    *) return 1 ;;
  esac
}

faults=0
while IFS= read -r -d '' file; do
  rel=${file#"$src"/}
  folder=$(dirname "$rel")
  folder=${folder%%/*}
  if ! own=$(layer_of "$folder"); then
    echo "$rel: the folder $folder/ has no layer (add it to tools/check_layers.sh)"
    faults=$((faults + 1))
    continue
  fi
  while IFS=: read -r line header; do
    case $header in */*) ;; *) continue ;; esac  # a header beside the file: same folder
    target=${header%%/*}
    [ -d "$src/$target" ] || continue  # not one of ours (a generated table, say)
    if ! theirs=$(layer_of "$target"); then
      echo "$rel:$line: includes $header, whose folder has no layer"
      faults=$((faults + 1))
    elif [ "$theirs" -gt "$own" ]; then
      echo "$rel:$line: includes $header (layer $theirs above layer $own)"
      faults=$((faults + 1))
    fi
  done < <(awk 'match($0, /^[ \t]*#[ \t]*include[ \t]*"[^"]*"/) {
      h = substr($0, RSTART, RLENGTH); sub(/^[^"]*"/, "", h); sub(/"$/, "", h); print FNR ":" h }' "$file")
done < <(find "$src" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

if [ "$faults" -gt 0 ]; then
  echo "check_layers: $faults include(s) against the layers" >&2
  exit 1
fi
echo "check_layers: no upward include"
