#!/usr/bin/env bash
# Configures (first time, or when the build type changes) and builds the cross build tree;
# prints nothing but errors on success.
#   CLASSIC_BUILD_TYPE=Debug  an unoptimised build with assertions (default: Release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CLASSIC_BUILD_DIR:-$root/build}
type=${CLASSIC_BUILD_TYPE:-Release}
case $type in
  Release | Debug) ;;
  *) echo "CLASSIC_BUILD_TYPE must be Release or Debug, not $type" >&2; exit 1 ;;
esac
if [ ! -f "$build/CMakeCache.txt" ] || ! grep -qx "CMAKE_BUILD_TYPE:STRING=$type" "$build/CMakeCache.txt"; then
  cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-i686-mingw.cmake" \
    -DCMAKE_BUILD_TYPE="$type" >/dev/null
fi
cmake --build "$build" -j"${CLASSIC_JOBS:-$(nproc)}" -- --no-print-directory >"$build/build.log" 2>&1 || { cat "$build/build.log"; exit 1; }
"$root/scripts/wine-prefix.sh" "$build"
