#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, once. A second run only checks.
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

need=()
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

# Cross compilers for 32-bit Windows (posix thread model for GoogleTest's std::mutex).
# clang: the second compiler of the plugin's sources (same target, the mingw-w64 headers,
# libraries and linker); with libclang-rt also the native sanitizer and fuzzer builds.
# python3: the plugin's post-link step (cmake/pe_load_config.py) writes its load
# configuration directory. zip packs the release archive.
# Fonts: every face the plugin and the tools ask for is pinned to one of these in the Wine
# prefixes (scripts/wine-fonts.reg), so pictures come out the same on any machine.
for p in g++-mingw-w64-i686 cmake googletest xvfb xauth fonts-dejavu-core fonts-liberation fonts-ipafont-gothic \
         libstb-dev clang python3 zip; do
  have_pkg "$p" || need+=("$p")
done
# Outside references of the Japanese text tests, read at build time: CPython's codecs (with
# glibc's iconv through ctypes; python3 above) and CPython's Japanese codec test texts
# (test/cjkencodings).
have_pkg libpython3.11-testsuite || need+=(libpython3.11-testsuite)
# Wine with its 32-bit half, which runs the i686 plugin and tests.
have_pkg wine || need+=(wine)
have_pkg wine32:i386 || need+=(wine32:i386)
if [ "${CLASSIC_NATIVE_CHECKS:-1}" = 1 ]; then
  # Native sanitizer and fuzzer builds of the portable text code.
  have_pkg libclang-rt-14-dev || need+=(libclang-rt-14-dev)
fi
if [ "${CLASSIC_PAGE_CHECK:-0}" = 1 ]; then
  # The test command's check of the gallery and reference pages in a headless browser.
  have_pkg chromium || need+=(chromium)
fi

if [ ${#need[@]} -eq 0 ]; then exit 0; fi

echo "Installing: ${need[*]}"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
