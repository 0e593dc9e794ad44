#!/usr/bin/env bash
# Runs the built gallery under Wine: the classic sheet in the prefix with visual styles
# off, the themed sheet in the prefix with them on, then the index page.
#   render-gallery.sh <build dir> <output dir>
# Prints the path of every file written; the gallery's own report goes to stderr and,
# with everything Wine said, to <build dir>/gallery.log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
export CLASSIC_BUILD_DIR=$build
winout="Z:${out//\//\\}"  # Wine's drive Z: is the Unix root
log="$build/gallery.log"
: >"$log"

run_gallery() {
  local err
  err=$(mktemp)
  local status=0
  "$root/scripts/wine-run.sh" "$build/bin/gallery.exe" --out "$winout" "$@" >>"$log" 2>"$err" || status=$?
  cat "$err" >>"$log"
  grep '^gallery:' "$err" >&2 || true
  rm -f "$err"
  if [ "$status" -ne 0 ]; then
    echo "the gallery failed ($status); its log: $log" >&2
    exit 1
  fi
}

CLASSIC_VISUAL_STYLES=off run_gallery --look classic
echo "$out/classic.png"
CLASSIC_VISUAL_STYLES=on run_gallery --look themed
echo "$out/themed.png"
run_gallery --index
echo "$out/index.html"
