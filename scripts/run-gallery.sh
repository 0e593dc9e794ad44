#!/usr/bin/env bash
# Builds ClassicControls.dll into dist/, then renders the gallery into dist/gallery/: one
# contact sheet per look (classic.png with visual styles off, themed.png with Wine's
# visual styles) and index.html; and the reference of the ten classes, read from that DLL,
# into dist/reference/ (index.html, REFERENCE.md). Prints the path of every file it wrote.
set -euo pipefail
source "$(dirname "$0")/prepare-build.sh"
exec "$root/scripts/write-dist.sh" "$build"
