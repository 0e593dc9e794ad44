#!/usr/bin/env bash
# Builds ClassicControls.dll into dist/ and prints its path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CLASSIC_BUILD_DIR:-$root/build}
export CLASSIC_BUILD_DIR=$build
"$root/scripts/ensure-deps.sh"
"$root/scripts/configure-build.sh"
mkdir -p "$root/dist"
cp "$build/bin/ClassicControls.dll" "$root/dist/"
echo "$root/dist/ClassicControls.dll"
