#!/usr/bin/env bash
# Builds the plugin a second time from a copy of the sources at another path and checks
# that the DLL and its symbols file come out byte for byte the same as in the build tree:
# no timestamp, build path or machine-dependent byte may enter them.
#   check-reproducible.sh <build dir>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap "[ -n \"${CLASSIC_KEEP_COPY:-}\" ] || rm -rf \"$scratch\"" EXIT
copy=$scratch/elsewhere/ClassicControls
mkdir -p "$copy"
cp -r "$root/CMakeLists.txt" "$root/VERSION" "$root/cmake" "$root/src" "$root/harness" "$copy/"
cmake -S "$copy" -B "$copy/build" -DCMAKE_TOOLCHAIN_FILE="$copy/cmake/toolchain-i686-mingw.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$copy/build" --target ClassicControls -j"${CLASSIC_JOBS:-$(nproc)}" >"$scratch/build.log" 2>&1 || { cat "$scratch/build.log"; exit 1; }
status=0
for f in ClassicControls.dll ClassicControls.dll.debug; do
  if ! cmp -s "$build/bin/$f" "$copy/build/bin/$f"; then
    echo "not reproducible: $f differs between $build/bin and a build at $copy" >&2
    status=1
  fi
done
exit $status
