#!/usr/bin/env bash
# Writes dist/ from a built tree: ClassicControls.dll and its symbols file, the gallery
# (dist/gallery/), the reference read from that DLL (dist/reference/) and the release
# archive ClassicControls-<version>.zip. Prints the path of every file written.
#   write-dist.sh [<build dir>]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${CLASSIC_BUILD_DIR:-$root/build}}
mkdir -p "$root/dist"
for f in ClassicControls.dll ClassicControls.dll.debug; do
  cp "$build/bin/$f" "$root/dist/"
  echo "$root/dist/$f"
done
render=("$root/scripts/render-gallery.sh" "$build" "$root/dist/gallery" "$root/dist/reference"
        "$root/dist/ClassicControls.dll")
# All the runs share one virtual display when there is no real one.
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1024x768x24" "${render[@]}"
else
  "${render[@]}"
fi
exec "$root/scripts/package-release.sh" "$root/dist"
