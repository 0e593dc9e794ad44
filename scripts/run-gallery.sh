#!/usr/bin/env bash
# Builds ClassicControls.dll into dist/, then renders the gallery into dist/gallery/: one
# contact sheet per look (classic.png with visual styles off, themed.png with Wine's
# visual styles) and index.html; and the reference of the ten classes, read from that DLL,
# into dist/reference/ (index.html, REFERENCE.md). Prints the path of every file it wrote.
set -euo pipefail
source "$(dirname "$0")/prepare-build.sh"
mkdir -p "$root/dist"
cp "$build/bin/ClassicControls.dll" "$root/dist/"
echo "$root/dist/ClassicControls.dll"
# All the runs share one virtual display when there is no real one.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$root/scripts/render-gallery.sh" "$build" "$root/dist/gallery" \
    "$root/dist/reference" "$root/dist/ClassicControls.dll"
fi
exec "$root/scripts/render-gallery.sh" "$build" "$root/dist/gallery" "$root/dist/reference" "$root/dist/ClassicControls.dll"
