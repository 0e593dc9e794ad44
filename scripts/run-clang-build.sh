#!/usr/bin/env bash
# Builds the plugin a second time with clang for the same target (i686-w64-mingw32, with
# the mingw-w64 headers, libraries and linker), every warning an error. The DLL it makes
# is only a check of the sources and is not shipped.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CLASSIC_BUILD_DIR:-$root/build}/clang
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-i686-mingw-clang.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_CXX_FLAGS=-Werror >/dev/null
fi
cmake --build "$build" --target ClassicControls -j"${CLASSIC_JOBS:-$(nproc)}" -- --no-print-directory >"$build/build.log" 2>&1 ||
  { cat "$build/build.log"; echo "the clang build of the plugin failed" >&2; exit 1; }
echo "clang build of the plugin: no warnings ($build/bin/ClassicControls.dll)"
