#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ and runs it there; any report fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."

# Every target, so that the programs the tests start (pp, dribble, the
# editor) are instrumented too. -O1 keeps the instrumented build and run quick.
SANITIZE="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
cmake -S . -B build-asan -G Ninja \
  -DCMAKE_CXX_COMPILER=g++ \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DCMAKE_CXX_FLAGS="$SANITIZE" \
  -DCMAKE_EXE_LINKER_FLAGS="$SANITIZE" \
  -DCMAKE_SHARED_LINKER_FLAGS="$SANITIZE" \
  -DDRIB_BUILD_TESTS=ON -DDRIB_BUILD_BENCHMARKS=OFF -DDRIB_BUILD_FUZZERS=OFF >/dev/null
cmake --build build-asan -j "$(nproc)"

# The programs the tests start inherit these. A report aborts the program
# (rather than exiting with 1, which a test may expect of a refusal), so a
# finding in a started program fails its test as surely as one in the test.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
# LeakSanitizer's own crash at a test's exit (no finding) reruns that test
# once; see run-sanitized-tests.sh.
cd build-asan
QT_QPA_PLATFORM=offscreen ../scripts/run-sanitized-tests.sh -j "$(nproc)"
