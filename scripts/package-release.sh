#!/usr/bin/env bash
# Writes dist/ClassicControls-<version>.zip: the DLL, its symbols file, INSTALL.txt and the
# gallery, with fixed file times so that the same tree gives the same archive.
#   package-release.sh <dist dir>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dist=$(cd "$1" && pwd)
version=$(head -n1 "$root/VERSION")
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
sed "s/@VERSION@/$version/" "$root/tools/package/INSTALL.txt" >"$stage/INSTALL.txt"
cp "$dist/ClassicControls.dll" "$dist/ClassicControls.dll.debug" "$stage/"
mkdir -p "$stage/gallery"
cp "$dist/gallery/index.html" "$dist/gallery/classic.png" "$dist/gallery/themed.png" "$stage/gallery/"
chmod 644 "$stage"/*.* "$stage"/gallery/*
zip="$dist/ClassicControls-$version.zip"
rm -f "$zip"
(cd "$stage" && cmake -E tar cf "$zip" --format=zip --mtime="2000-01-01 00:00:00 UTC" \
  ClassicControls.dll ClassicControls.dll.debug INSTALL.txt gallery/index.html gallery/classic.png gallery/themed.png)
echo "$zip"
