# Sourced by the top-level commands: finds the tree and the build directory, installs what
# is missing, and brings the cross build up to date.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${CLASSIC_BUILD_DIR:-$root/build}
export CLASSIC_BUILD_DIR=$build
"$root/scripts/ensure-deps.sh"
"$root/scripts/configure-build.sh"
