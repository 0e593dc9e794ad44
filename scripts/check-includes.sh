#!/usr/bin/env bash
# Checks that every file under src/ includes only the layers below its own (src/README.md
# draws the map). Prints each include that goes the wrong way; fails when there is one.
set -euo pipefail
src=${1:-$(cd "$(dirname "$0")/../src" && pwd)}
cd "$src"

# The project folders a layer may include from, besides its own.
allowed() {
  case $1 in
    text | theme) echo "" ;;
    host) echo "text" ;;
    registry) echo "host text" ;;
    support) echo "host registry theme text" ;;
    controls) echo "support theme text host registry" ;;
    *) echo "" ;;
  esac
}

bad=0
while IFS= read -r file; do
  layer=${file%%/*}
  own=$layer
  # A control's folder is its own layer: no control includes a sibling.
  if [ "$layer" = controls ]; then own=$(echo "$file" | cut -d/ -f1-2); fi
  while IFS= read -r included; do
    target=${included%%/*}
    [ -z "$target" ] && continue
    case $included in "$own"/*) continue ;; esac
    [ -d "$target" ] || continue  # a system or platform header
    ok=0
    for layerAllowed in $(allowed "$layer"); do
      [ "$target" = "$layerAllowed" ] && ok=1
    done
    if [ $ok = 0 ]; then
      echo "$file includes $included"
      bad=1
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)

if [ $bad = 0 ]; then echo "include layers: every include goes down"; fi
exit $bad
