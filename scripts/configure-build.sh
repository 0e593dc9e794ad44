#!/usr/bin/env bash
# Configures (first time) and builds the cross build tree; prints nothing but errors on success.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CLASSIC_BUILD_DIR:-$root/build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-i686-mingw.cmake" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j"$(nproc)" -- --no-print-directory >"$build/build.log" 2>&1 || { cat "$build/build.log"; exit 1; }
"$root/scripts/wine-prefix.sh" "$build"
