#!/usr/bin/env bash
# The page check as a test entry: skipped (77) when CLASSIC_PAGE_CHECK is 0, as the
# dependency step then installs no browser.
#   run_page_check.sh <screenshot folder> <page.html>...
set -euo pipefail
if [ "${CLASSIC_PAGE_CHECK:-1}" = 0 ]; then
  echo "the page check is off (CLASSIC_PAGE_CHECK=0)"
  exit 77
fi
exec python3 "$(dirname "$0")/check_pages.py" "$@"
