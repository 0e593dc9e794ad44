#!/usr/bin/env bash
# Creates the project's Wine prefixes inside the build tree, once:
#   <build>/wine/themed   visual styles on (Wine's built-in light theme)
#   <build>/wine/classic  visual styles off
#   <build>/wine/win98    Wine reports Windows 98 (visual styles off)
#   <build>/wine/winxp    Wine reports Windows XP (visual styles on)
# Each has the fonts of scripts/wine-fonts.reg: the faces asked for, pinned to installed fonts.
set -euo pipefail
build=$(cd "$1" && pwd)
export WINEDEBUG=${WINEDEBUG:--all} WINEARCH=win32 WINEDLLOVERRIDES="mscoree,mshtml="

root=$(cd "$(dirname "$0")/.." && pwd)
fonts="Z:${root//\//\\}\\scripts\\wine-fonts.reg"  # Wine's drive Z: is the Unix root

# The marker holds the prefix's make-up: a prefix made by another version of this script or
# of the font file is made again.
makeup=$(cat "$0" "$root/scripts/wine-fonts.reg" | sha1sum | cut -d' ' -f1)

make_prefix() {
  local prefix=$1 active=$2 version=${3:-}
  if [ "$(cat "$prefix/.classic-ready" 2>/dev/null)" = "$makeup" ]; then return; fi
  rm -rf "$prefix"
  mkdir -p "$prefix"
  WINEPREFIX=$prefix wineboot -i >/dev/null 2>&1 || true
  WINEPREFIX=$prefix wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager' \
    /v ThemeActive /t REG_SZ /d "$active" /f >/dev/null 2>&1
  if [ -n "$version" ]; then
    WINEPREFIX=$prefix wine reg add 'HKCU\Software\Wine' /v Version /t REG_SZ /d "$version" /f >/dev/null 2>&1
  fi
  WINEPREFIX=$prefix wine regedit /S "$fonts" >/dev/null 2>&1
  WINEPREFIX=$prefix wineserver -w
  echo "$makeup" >"$prefix/.classic-ready"
}

make_prefix "$build/wine/themed" 1 &
make_prefix "$build/wine/classic" 0 &
make_prefix "$build/wine/win98" 0 win98 &
make_prefix "$build/wine/winxp" 1 winxp &
wait
