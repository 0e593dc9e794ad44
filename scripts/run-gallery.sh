#!/usr/bin/env bash
# Builds ClassicControls.dll into dist/, then renders the gallery into dist/gallery/: one
# contact sheet per look (classic.png with visual styles off, themed.png with Wine's
# visual styles) and index.html. Prints the path of every file it wrote.
set -euo pipefail
source "$(dirname "$0")/prepare-build.sh"
mkdir -p "$root/dist"
cp "$build/bin/ClassicControls.dll" "$root/dist/"
echo "$root/dist/ClassicControls.dll"
# All three runs share one virtual display when there is no real one.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$root/scripts/render-gallery.sh" "$build" "$root/dist/gallery"
fi
exec "$root/scripts/render-gallery.sh" "$build" "$root/dist/gallery"
