#!/usr/bin/env bash
# Writes dist/ClassicControls-<version>.zip: the DLL, its symbols file, INSTALL.txt, the
# gallery and the reference, with fixed file times and a fixed order, so that the same
# tree gives the same archive.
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
cp -r "$dist/reference" "$stage/reference"
find "$stage" -type d -exec chmod 755 {} +
find "$stage" -type f -exec chmod 644 {} +
zip="$dist/ClassicControls-$version.zip"
rm -f "$zip"
(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort >"$stage.list" &&
  cmake -E tar cf "$zip" --format=zip --mtime="2000-01-01 00:00:00 UTC" --files-from="$stage.list")
rm -f "$stage.list"
echo "$zip"
