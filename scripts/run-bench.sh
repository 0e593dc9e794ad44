#!/usr/bin/env bash
# Builds the plugin and its benchmarks, runs every benchmark program under Wine several
# times, and writes bench/RESULTS.md: the date, the machine, its load average, and each
# program's output with every figure given as the range it took over the runs (each
# program itself keeps the best of its rounds). Benchmarks are not tests.
#   CLASSIC_BENCH_RUNS=3        runs of each program (default 3)
#   CLASSIC_BENCH_PROGRAMS=...  the programs to run, by name without _bench (default: all)
#   CLASSIC_BENCH_RESULTS=path  where the results go (default: bench/RESULTS.md)
set -euo pipefail
source "$(dirname "$0")/prepare-build.sh"
runs=${CLASSIC_BENCH_RUNS:-3}
results=${CLASSIC_BENCH_RESULTS:-$root/bench/RESULTS.md}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

programs=()
for bench in "$build"/bin/*_bench.exe; do
  [ -f "$bench" ] || continue
  name=$(basename "$bench" _bench.exe)
  if [ -n "${CLASSIC_BENCH_PROGRAMS:-}" ] && ! [[ " $CLASSIC_BENCH_PROGRAMS " == *" $name "* ]]; then continue; fi
  programs+=("$bench")
done
[ ${#programs[@]} -gt 0 ] || { echo "no benchmarks built"; exit 1; }

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
started=$(date -u '+%Y-%m-%d %H:%M UTC')
for run in $(seq 1 "$runs"); do
  for bench in "${programs[@]}"; do
    name=$(basename "$bench" .exe)
    echo "== $name, run $run of $runs"
    "$root/scripts/wine-run.sh" "$bench" | tr -d '\r' | tee "$work/$name.$run"
  done
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# Lines that differ between runs only in their numbers (and the spaces padding them) are
# one line, each number the lowest and highest it took ("0.96-1.08"; a single value when
# every run printed the same). Lines only some runs printed follow, once each, marked with
# how many runs printed them.
merge() {
  awk -v runs="$runs" '
    function shape(line,   out, rest) {
      out = ""; rest = line
      while (match(rest, /[0-9]+(\.[0-9]+)?/)) {
        out = out substr(rest, 1, RSTART - 1) "#"
        rest = substr(rest, RSTART + RLENGTH)
      }
      out = out rest
      gsub(/ +/, " ", out)  # columns padded to the width of their numbers
      return out
    }
    FNR == 1 { file++ }
    {
      key = shape($0) SUBSEP (++seen[file, shape($0)])
      if (!(key in count)) { order[++keys] = key; first[key] = $0 }
      count[key]++
      rest = $0; i = 0
      while (match(rest, /[0-9]+(\.[0-9]+)?/)) {
        v = substr(rest, RSTART, RLENGTH) + 0; i++
        if (!((key, i) in low) || v < low[key, i]) { low[key, i] = v; lowText[key, i] = substr(rest, RSTART, RLENGTH) }
        if (!((key, i) in high) || v > high[key, i]) { high[key, i] = v; highText[key, i] = substr(rest, RSTART, RLENGTH) }
        rest = substr(rest, RSTART + RLENGTH)
      }
    }
    function ranged(key,   out, rest, i) {
      out = ""; rest = first[key]; i = 0
      while (match(rest, /[0-9]+(\.[0-9]+)?/)) {
        i++
        out = out substr(rest, 1, RSTART - 1)
        out = out (low[key, i] == high[key, i] ? lowText[key, i] : lowText[key, i] "-" highText[key, i])
        rest = substr(rest, RSTART + RLENGTH)
      }
      return out rest
    }
    END {
      for (k = 1; k <= keys; k++) if (count[order[k]] == runs) print ranged(order[k])
      extra = 0
      for (k = 1; k <= keys; k++) if (count[order[k]] < runs) {
        if (!extra++) print "\n(printed by some runs only)"
        print ranged(order[k]) "   [" count[order[k]] " of " runs " runs]"
      }
    }' "$@"
}

cpu=$(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //')
memory=$(awk '/MemTotal/ { printf "%.0f GB", $2 / 1048576 }' /proc/meminfo)
system=$( (. /etc/os-release && echo "$PRETTY_NAME") 2>/dev/null || uname -s)
wine_version=$(wine --version 2>/dev/null || echo "wine")
cores=$(nproc)
{
  echo "# Benchmark results"
  echo
  echo "Written by \`scripts/run-bench.sh\`; do not edit. Started $started."
  echo
  echo "- Machine: $cpu, $cores cores, $memory; $system, $wine_version, Xvfb."
  echo "- Load average (1, 5, 15 min): $load_before at the start, $load_after at the end."
  busy=$(awk -v l="${load_after%% *}" -v c="$cores" 'BEGIN { print (l > c / 2) ? 1 : 0 }')
  if [ "$busy" = 1 ]; then
    echo "- The machine was busy with other work while this ran: the times vary more than on an idle machine."
  fi
  echo "- $runs runs of each program. Every figure is the range over the runs (lowest-highest; one value when"
  echo "  every run printed the same); within a run each time is the best of that program's rounds."
  for bench in "${programs[@]}"; do
    name=$(basename "$bench" .exe)
    echo
    echo "## $name"
    echo
    files=()
    for run in $(seq 1 "$runs"); do files+=("$work/$name.$run"); done
    if [ "$(head -n1 "$work/$name.1")" = "<!-- markdown -->" ]; then
      merge "${files[@]}" | tail -n +2
    else
      echo '```'
      merge "${files[@]}"
      echo '```'
    fi
  done
} > "$results"
echo "== results written to $results"
