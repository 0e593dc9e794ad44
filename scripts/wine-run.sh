#!/usr/bin/env bash
# Runs a Windows program of the build under the build tree's own Wine prefix.
#   CLASSIC_VISUAL_STYLES=off  selects the prefix whose visual styles are switched off.
#   CLASSIC_WINDOWS=98 or xp   selects the prefix in which Wine reports that version.
#   CLASSIC_LOCALE=ja_JP.UTF-8 the locale Wine takes its ANSI code page from; by default
#                              C.UTF-8 (code page 1252), whatever the caller's locale is.
# Wraps the run in xvfb-run when there is no display.
set -euo pipefail
exe=$1
build=${CLASSIC_BUILD_DIR:-$(cd "$(dirname "$exe")/.." && pwd)}
if [ -n "${CLASSIC_WINDOWS:-}" ]; then
  export WINEPREFIX=$build/wine/win$CLASSIC_WINDOWS
elif [ "${CLASSIC_VISUAL_STYLES:-on}" = off ]; then
  export WINEPREFIX=$build/wine/classic
else
  export WINEPREFIX=$build/wine/themed
fi
# Wine's own messages stay off unless the caller asks for some (WINEDEBUG=+debugstr shows
# the plugin's trace channel).
export WINEDEBUG=${WINEDEBUG:--all} WINEARCH=win32 LC_ALL=${CLASSIC_LOCALE:-C.UTF-8}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" wine "$@"
fi
exec wine "$@"
