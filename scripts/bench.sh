#!/usr/bin/env bash
# Runs every benchmark of bench/ with REPETITIONS repetitions (default 5) and
# prints the machine it ran on and the median of each figure, as
# docs/performance.md reports them. Builds the benchmarks in BUILD (default
# build) when they are missing; configure it with -DDRIB_BUILD_BENCHMARKS=ON.
#   scripts/bench.sh [REPETITIONS] [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions="${1:-5}"
build="${2:-build}"
programs=(startup_bench gui_bench gui_grid_bench gui_long_bench core_bench pp_process_bench)
# Built only where Debian's libancient-dev is installed: another unpacker's
# decode loop, to compare with the program's own.
if cmake --build "$build" --target help 2>/dev/null | grep -q '^ancient_bench:'; then programs+=(ancient_bench); fi

cmake --build "$build" -j2 --target "${programs[@]}" >/dev/null

machine() {
  echo "cpu: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'), $(nproc) cores"
  echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
}

export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
  export XDG_RUNTIME_DIR
fi
machine
for program in "${programs[@]}"; do
  echo "== $program"
  "$build/bench/$program" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    2>/dev/null | grep '_median'
done
machine
