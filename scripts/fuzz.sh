#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 60),
# starting from its seed corpus. New inputs that reach new code are kept in
# build-fuzz/corpus/<name>/; a crash or broken property stops that target and
# its input is written to build-fuzz/findings/<name>/. A target with a
# dictionary fuzz/<name>.dict is given it (-dict).
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
build=build-fuzz

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DDRIB_BUILD_FUZZERS=ON -DDRIB_BUILD_TESTS=OFF -DDRIB_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j2 --target fuzzers

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for seeds in fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
fi

# Several targets write scratch files and the program flushes every write to
# disk; in memory that costs nothing, so the targets run many times faster.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

failed=()
for name in "${targets[@]}"; do
  mkdir -p "$build/corpus/$name" "$build/findings/$name"
  echo "== $name: $seconds s"
  dictionary=()
  if [ -f "fuzz/$name.dict" ]; then dictionary=(-dict="fuzz/$name.dict"); fi
  if ! "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 -max_len=65536 -timeout=10 \
      "${dictionary[@]}" -rss_limit_mb=2048 -artifact_prefix="$build/findings/$name/" "$build/corpus/$name" "fuzz/corpus/$name"; then
    failed+=("$name")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "Findings in: ${failed[*]} (inputs in $build/findings/)" >&2
  exit 1
fi
echo "No findings."
