#!/usr/bin/env bash
# The release archive as a user unpacks it: one folder ClassicControls-<version>/ with the
# DLL, its symbols, INSTALL.txt, the gallery and the reference; INSTALL.txt with CRLF line
# ends saying that the plugin is for the 32-bit host and how to install, upgrade and
# remove it; every entry dated at the commit; and the same archive when packed again.
#   check_package.sh <dist dir>
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
dist=$(cd "$1" && pwd)
version=$(head -n1 "$root/VERSION")
top=ClassicControls-$version
zip=$dist/$top.zip
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "package: $*"; failed=1; }

[ -f "$zip" ] || { echo "package: no $zip"; exit 1; }
(cd "$scratch" && TZ=UTC cmake -E tar xf "$zip")
others=$(cd "$scratch" && ls -A | grep -vx "$top" || true)
[ -z "$others" ] || fail "entries outside $top/: $others"
for f in ClassicControls.dll ClassicControls.dll.debug INSTALL.txt gallery/index.html gallery/classic.png \
         gallery/themed.png reference/index.html reference/REFERENCE.md; do
  [ -f "$scratch/$top/$f" ] || fail "no $top/$f"
done

install=$scratch/$top/INSTALL.txt
if [ -f "$install" ]; then
  bare=$(grep -c $'[^\r]$\|^$' "$install" || true)
  [ "$bare" = 0 ] || fail "INSTALL.txt has $bare lines without a CR before the LF"
  for phrase in "32-bit" "Installing" "Upgrading" "Removing" "$version"; do
    grep -q -- "$phrase" "$install" || fail "INSTALL.txt does not say \"$phrase\""
  done
  grep -q "replaced only while it is closed" "$install" ||
    fail "INSTALL.txt does not say to replace the file while the host is closed"
fi

if epoch=$(git -C "$root" log -1 --format=%ct 2>/dev/null) && [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  epoch=$((epoch / 2 * 2))
  while IFS= read -r file; do
    [ "$(stat -c %Y "$file")" = "$epoch" ] || fail "${file#$scratch/} is not dated at the commit"
  done < <(find "$scratch/$top" -type f)
fi

mkdir "$scratch/again"
"$root/scripts/package-release.sh" "$dist" "$scratch/again" >/dev/null
cmp -s "$zip" "$scratch/again/$top.zip" || fail "packing the same files again gives another archive"

[ $failed = 0 ] && echo "package: $zip holds $top/ as it should"
exit $failed
