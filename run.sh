#!/usr/bin/env bash
# Sets up what is missing, builds Vexlo and starts it on the sample network.
# Any arguments are passed on to vexlo (give a network file to open it instead).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
cmake -S . -B build -DVEXLO_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)" --target vexlo
if [ $# -eq 0 ] && [ -f examples/karate.vx ]; then
  set -- examples/karate.vx
fi
exec build/vexlo "$@"
