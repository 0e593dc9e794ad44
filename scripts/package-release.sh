#!/usr/bin/env bash
# Writes ClassicControls-<version>.zip: one folder ClassicControls-<version>/ holding the
# DLL, its symbols file, INSTALL.txt (CRLF line ends, for Notepad), the gallery and the
# reference. Every entry carries the time of the commit the tree was built from
# (SOURCE_DATE_EPOCH when set, as reproducible builds name it), in a fixed order and with
# nothing of the machine, so that the same tree gives the same archive.
#   package-release.sh <dist dir> [<folder for the archive, default: the dist dir>]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dist=$(cd "$1" && pwd)
out=$(cd "${2:-$1}" && pwd)
version=$(head -n1 "$root/VERSION")
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
  epoch=$SOURCE_DATE_EPOCH
elif epoch=$(git -C "$root" log -1 --format=%ct 2>/dev/null) && [ -n "$epoch" ]; then
  :
else
  epoch=946684800  # not a checkout: 2000-01-01
fi
# A zip entry's time has a resolution of two seconds.
epoch=$((epoch / 2 * 2))
stamp=$(date -u -d "@$epoch" "+%Y-%m-%d %H:%M:%S UTC")
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
top=ClassicControls-$version
mkdir -p "$stage/$top/gallery"
sed -e "s/@VERSION@/$version/" -e 's/$/\r/' "$root/tools/package/INSTALL.txt" >"$stage/$top/INSTALL.txt"
cp "$dist/ClassicControls.dll" "$dist/ClassicControls.dll.debug" "$stage/$top/"
cp "$dist/gallery/index.html" "$dist/gallery/classic.png" "$dist/gallery/themed.png" "$stage/$top/gallery/"
cp -r "$dist/reference" "$stage/$top/reference"
find "$stage" -type d -exec chmod 755 {} +
find "$stage" -type f -exec chmod 644 {} +
zip="$out/$top.zip"
rm -f "$zip"
# Info-ZIP's zip: -X leaves out the extra fields (owner, access and change times), -D the
# folder entries; the times it stores are local times, so the packing runs in UTC.
find "$stage/$top" -exec touch -h -d "$stamp" {} +
(cd "$stage" && find "$top" -type f | LC_ALL=C sort | TZ=UTC zip -X -D -q -9 "$zip" -@)
echo "$zip"
