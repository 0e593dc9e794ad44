#!/usr/bin/env bash
# Builds ClassicControls.dll into dist/ (stripped, its symbols in ClassicControls.dll.debug)
# and checks that a second build at another path gives the same bytes; then renders the
# gallery into dist/gallery/: one contact sheet per look (classic.png with visual styles
# off, themed.png with Wine's visual styles) and index.html; the reference of the ten
# classes, read from that DLL, into dist/reference/ (index.html, REFERENCE.md); and packs
# dist/ClassicControls-<version>.zip. Prints the path of every file it wrote.
set -euo pipefail
source "$(dirname "$0")/prepare-build.sh"
"$root/scripts/check-reproducible.sh" "$build"
exec "$root/scripts/write-dist.sh" "$build"
