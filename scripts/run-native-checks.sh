#!/usr/bin/env bash
# Builds the portable text code natively with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, runs its unit checks, then each fuzzer for a short fixed
# budget (CLASSIC_FUZZ_SECONDS, default 5) in parallel. Prints one line on success; on a
# failure it prints the failing log and exits non-zero. Crash inputs land in
# <build>/native/findings/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CLASSIC_BUILD_DIR:-$root/build}/native
seconds=${CLASSIC_FUZZ_SECONDS:-5}
mkdir -p "$build/findings"

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root/tests/text/native" -B "$build" -DCMAKE_CXX_COMPILER=clang++ >"$build/configure.log" 2>&1 \
    || { cat "$build/configure.log"; exit 1; }
fi
cmake --build "$build" -j"${CLASSIC_JOBS:-$(nproc)}" -- --no-print-directory >"$build/build.log" 2>&1 || { cat "$build/build.log"; exit 1; }

"$build/text_native_tests" --gtest_brief=1 >"$build/unit.log" 2>&1 || { cat "$build/unit.log"; exit 1; }
units=$(grep -o '[0-9]* tests\? from' "$build/unit.log" | head -1 | cut -d' ' -f1)

fuzzers=()
for f in "$build"/fuzz_*; do
  [ -x "$f" ] && [ -f "$f" ] || continue
  name=$(basename "$f")
  mkdir -p "$build/corpus/$name"
  # New inputs go to the build's corpus; the committed seeds are read as well.
  seeds=()
  [ -d "$root/tests/text/fuzz/corpus/$name" ] && seeds=("$root/tests/text/fuzz/corpus/$name")
  "$f" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$name-" "$build/corpus/$name" "${seeds[@]}" >"$build/$name.log" 2>&1 &
  fuzzers+=("$!:$name")
done
failed=0
for entry in "${fuzzers[@]}"; do
  pid=${entry%%:*}
  name=${entry#*:}
  if ! wait "$pid"; then
    echo "fuzzer $name found a problem:"
    grep -v '^#[0-9]' "$build/$name.log" | tail -40
    failed=1
  fi
done
[ "$failed" = 0 ] || exit 1
echo "native text checks: $units unit tests passed under ASan+UBSan; ${#fuzzers[@]} fuzzers ran ${seconds} s each without findings"
