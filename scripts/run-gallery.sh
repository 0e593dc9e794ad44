#!/usr/bin/env bash
# Builds ClassicControls.dll into dist/ (stripped, with its symbols in
# ClassicControls.dll.debug), checks that a second build elsewhere gives the same bytes,
# renders the gallery into dist/gallery/: one contact sheet per look (classic.png with
# visual styles off, themed.png with Wine's visual styles) and index.html, and packs
# dist/ClassicControls-<version>.zip. Prints the path of every file it wrote.
set -euo pipefail
source "$(dirname "$0")/prepare-build.sh"
"$root/scripts/check-reproducible.sh" "$build"
mkdir -p "$root/dist"
for f in ClassicControls.dll ClassicControls.dll.debug; do
  cp "$build/bin/$f" "$root/dist/"
  echo "$root/dist/$f"
done
# All three runs share one virtual display when there is no real one.
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1024x768x24" "$root/scripts/render-gallery.sh" "$build" "$root/dist/gallery"
else
  "$root/scripts/render-gallery.sh" "$build" "$root/dist/gallery"
fi
exec "$root/scripts/package-release.sh" "$root/dist"
