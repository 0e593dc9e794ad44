#!/usr/bin/env bash
# Writes dist/ from a built tree: ClassicControls.dll, the gallery (dist/gallery/) and the
# reference read from that DLL (dist/reference/). Prints the path of every file written.
#   write-dist.sh [<build dir>]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${CLASSIC_BUILD_DIR:-$root/build}}
mkdir -p "$root/dist"
cp "$build/bin/ClassicControls.dll" "$root/dist/"
echo "$root/dist/ClassicControls.dll"
render=("$root/scripts/render-gallery.sh" "$build" "$root/dist/gallery" "$root/dist/reference"
        "$root/dist/ClassicControls.dll")
# All the runs share one virtual display when there is no real one.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "${render[@]}"
fi
exec "${render[@]}"
