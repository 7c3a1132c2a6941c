#!/usr/bin/env bash
# scripts/run-sanitized-tests.sh reruns a test once only when its failure is
# LeakSanitizer's own crash with no finding; any real report fails the run.
# Checked on a small CTest project whose tests print what a sanitized test
# prints.
#   check_sanitized_rerun.sh SOURCE_DIR
set -euo pipefail
runner="$1/scripts/run-sanitized-tests.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fatal="echo 'Tracer caught signal 11'; echo '==1==LeakSanitizer has encountered a fatal error.'"
# A test that prints LINES and fails on its first TIMES runs, then passes.
failing() {
  echo "add_test(NAME $1 COMMAND sh -c \"n=\$(cat $work/$1 2>/dev/null || echo 0); echo \$((n+1)) > $work/$1; if [ \$n -lt $2 ]; then $3; exit 1; fi\")"
}
check() {
  local what="$1" expected="$2"
  shift 2
  rm -rf "$work/p" "$work"/t.*
  mkdir -p "$work/p"
  { echo 'cmake_minimum_required(VERSION 3.16)'; echo 'project(t NONE)'; echo 'enable_testing()'
    echo 'add_test(NAME t.passes COMMAND true)'; printf '%s\n' "$@"; } > "$work/p/CMakeLists.txt"
  cmake -S "$work/p" -B "$work/p/b" >/dev/null
  local status=0
  (cd "$work/p/b" && "$runner" -j2) > "$work/log" 2>&1 || status=$?
  if { [ "$expected" = pass ] && [ "$status" -ne 0 ]; } || { [ "$expected" = fail ] && [ "$status" -eq 0 ]; }; then
    echo "FAILED: $what: expected to $expected, exit status $status"; cat "$work/log"; exit 1
  fi
  echo "ok: $what"
}

check "LeakSanitizer's crash once" pass "$(failing t.lsan 1 "$fatal")"
grep -q "LeakSanitizer itself crashed in t.lsan, with no finding reported; running once more" "$work/log"
check "LeakSanitizer's crash twice" fail "$(failing t.lsan 2 "$fatal")"
check "a leak reported beside the crash" fail \
  "$(failing t.leak 1 "echo 'ERROR: LeakSanitizer: detected memory leaks'; $fatal")"
check "an AddressSanitizer report" fail "$(failing t.asan 1 "echo 'ERROR: AddressSanitizer: heap-use-after-free'")"
check "a plain failure" fail "$(failing t.plain 1 "echo 'expected 1, got 2'")"
check "the crash in one test, a failure in another" fail "$(failing t.lsan 1 "$fatal")" \
  "$(failing t.plain 1 "echo 'expected 1, got 2'")"
