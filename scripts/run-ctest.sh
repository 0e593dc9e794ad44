#!/usr/bin/env bash
# Runs CTest on a build tree inside an X display. The Wine servers and desktop processes
# of every prefix are started here first, with their output going nowhere: a Wine
# process that happens to start them would otherwise hand them its output pipe, and CTest
# would wait for that pipe until the last Wine process of the run has ended.
set -euo pipefail
build=$1
shift
# Every Wine process of the run takes its ANSI code page from the locale the entry names
# (scripts/wine-run.sh), never from the caller's.
export LC_ALL=C.UTF-8
prefixes=("$build"/wine/*/)  # every prefix scripts/wine-prefix.sh made
for prefix in "${prefixes[@]}"; do
  WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all} wineserver -p30 </dev/null >/dev/null 2>&1 || true
  WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all} CLASSIC_BUILD_DIR=$build \
    wine "$build/bin/support_tests.exe" --gtest_filter='TabSearch.*' </dev/null >/dev/null 2>&1 || true
done
status=0
ctest --test-dir "$build" --output-on-failure -j"${CLASSIC_JOBS:-$(nproc)}" "$@" || status=$?
for prefix in "${prefixes[@]}"; do
  WINEPREFIX=$prefix wineserver -k </dev/null >/dev/null 2>&1 || true
done
exit $status
