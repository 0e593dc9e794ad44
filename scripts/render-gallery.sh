#!/usr/bin/env bash
# Runs the built gallery under Wine: the classic sheet in the prefix with visual styles
# off, the themed sheet in the prefix with them on, then the index page; then the
# reference of the plugin beside it, with each gallery cell cut out for its pages.
#   render-gallery.sh <build dir> <gallery dir> <reference dir> <plugin dll>
# Prints the path of every file written; the tools' own reports go to stderr and, with
# everything Wine said, to <build dir>/gallery.log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
mkdir -p "$3/cells"
ref=$(cd "$3" && pwd)
plugin=$(cd "$(dirname "$4")" && pwd)/$(basename "$4")
export CLASSIC_BUILD_DIR=$build
winpath() { local p="Z:${1//\//\\}"; echo "$p"; }  # Wine's drive Z: is the Unix root
winout=$(winpath "$out")
wincells=$(winpath "$ref/cells")
log="$build/gallery.log"
: >"$log"

# run_tool <tool> <arguments>: the tool's report lines go to the terminal, all to the log.
run_tool() {
  local tool=$1 err status=0
  shift
  err=$(mktemp)
  "$root/scripts/wine-run.sh" "$build/bin/$tool.exe" "$@" >>"$log" 2>"$err" || status=$?
  cat "$err" >>"$log"
  grep "^$tool:" "$err" >&2 || true
  rm -f "$err"
  if [ "$status" -ne 0 ]; then
    echo "the $tool failed ($status); its log: $log" >&2
    exit 1
  fi
}

CLASSIC_VISUAL_STYLES=off run_tool gallery --out "$winout" --look classic --crops "$wincells"
echo "$out/classic.png"
CLASSIC_VISUAL_STYLES=on run_tool gallery --out "$winout" --look themed --crops "$wincells"
echo "$out/themed.png"
echo "$ref/cells/ ($(ls "$ref/cells" | wc -l) cell images)"
run_tool gallery --out "$winout" --index
echo "$out/index.html"
# The reference registers the very library it describes.
CLASSIC_PLUGIN_PATH=$(winpath "$plugin") run_tool reference --out "$(winpath "$ref")"
echo "$ref/index.html"
echo "$ref/REFERENCE.md"
