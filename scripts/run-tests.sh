#!/usr/bin/env bash
# Builds the plugin and every test, then runs the whole suite through Wine under one
# virtual X display. The suite also writes dist/ as the main command does and checks its
# pages in headless Chromium (set CLASSIC_PAGE_CHECK=0 to leave the browser out).
set -euo pipefail
export CLASSIC_PAGE_CHECK=${CLASSIC_PAGE_CHECK:-1}
source "$(dirname "$0")/prepare-build.sh"
if [ "${CLASSIC_NATIVE_CHECKS:-1}" = 1 ]; then
  # Sanitizer and fuzzer checks of the portable text code, before the suite.
  "$root/scripts/run-native-checks.sh"
fi
# The plugin's sources through a second compiler, warnings as errors.
"$root/scripts/run-clang-build.sh"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$root/scripts/run-ctest.sh" "$build" "$@"
fi
exec "$root/scripts/run-ctest.sh" "$build" "$@"
