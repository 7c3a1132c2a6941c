#!/usr/bin/env bash
# Runs the test suite of a sanitizer build (the current folder) and fails on
# any failure, with one exception: LeakSanitizer's own fatal error. At exit,
# LeakSanitizer stops the program's threads to look for leaks, and on a
# heavily loaded machine its tracer thread can crash while it does ("Tracer
# caught signal 11", "LeakSanitizer has encountered a fatal error"): the
# program was not checked, nothing was found wrong. A test that failed with
# that message and no report of a finding is run once more, and says so; a
# real report (an error of AddressSanitizer, a leak, undefined behaviour) or
# any other failure always fails.
#   scripts/run-sanitized-tests.sh [ctest options...]
set -uo pipefail

log=$(mktemp)
trap 'rm -f "$log"' EXIT
ctest --output-on-failure "$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] && exit 0

# Each failed test's output, as ctest prints it after the test's result line.
failed=$(sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .*\*\*\*.*/\1/p' "$log")
[ -n "$failed" ] || exit "$status"
rerun=()
for test in $failed; do
  output=$(awk -v name="$test" '
    / Test *#[0-9]+: / { inside = index($0, ": " name " ") > 0; next }
    inside { print }' "$log")
  if grep -q "LeakSanitizer has encountered a fatal error" <<<"$output" &&
     ! grep -qE "ERROR: (AddressSanitizer|LeakSanitizer: detected)|runtime error:|SUMMARY: (Address|Undefined|Leak)Sanitizer" <<<"$output"; then
    rerun+=("$test")
  else
    exit "$status"
  fi
done

echo "LeakSanitizer itself crashed in ${rerun[*]}, with no finding reported; running once more:"
escaped=$(printf '%s\n' "${rerun[@]}" | sed 's/[][\.*^$()+?{}|]/\\&/g' | paste -sd'|')
pattern="^($escaped)\$"
ctest --output-on-failure -R "$pattern"
