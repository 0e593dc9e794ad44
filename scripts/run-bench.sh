#!/usr/bin/env bash
# Builds the plugin and its benchmarks, then runs every benchmark program under Wine.
# Benchmarks print measurements side by side; they are not tests.
set -euo pipefail
source "$(dirname "$0")/prepare-build.sh"
found=0
for bench in "$build"/bin/*_bench.exe; do
  [ -f "$bench" ] || continue
  found=1
  echo "== $(basename "$bench" .exe)"
  "$root/scripts/wine-run.sh" "$bench"
done
[ "$found" = 1 ] || { echo "no benchmarks built"; exit 1; }
