#!/usr/bin/env bash
# scripts/check-layers.sh passes the source tree as it is, and finds each kind
# of include that breaks the layers in a small tree made for it.
#   check_layers_test.sh SOURCE_DIR
set -euo pipefail
checker="$1/scripts/check-layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

if ! "$checker" "$1/src" > "$work/log" 2>&1; then
  echo "FAILED: the source tree breaks its layers:"; cat "$work/log"; failures=1
else
  echo "ok: the source tree"
fi

# check EXPECTED WHAT FILE:INCLUDE... : a tree of those files, each with its
# include line, passes (EXPECTED = pass) or fails naming WHAT.
check() {
  local expected="$1" what="$2"
  shift 2
  rm -rf "$work/src"
  for entry in "$@"; do
    local file="${entry%%:*}" include="${entry#*:}"
    mkdir -p "$work/src/$(dirname "$file")"
    printf '#include %s\n' "$include" >> "$work/src/$file"
  done
  local status=0
  "$checker" "$work/src" > "$work/log" 2>&1 || status=$?
  if [[ $expected == pass && $status -ne 0 ]] ||
     [[ $expected != pass && ($status -ne 1 || $(grep -cF -- "$expected" "$work/log") -eq 0) ]]; then
    echo "FAILED: $what: expected ${expected}, exit status $status:"; cat "$work/log"; failures=1
  else
    echo "ok: $what"
  fi
}

check pass "each layer on the layers below it" \
  'core/editing/A.cpp:"core/text/CodePage.h"' 'core/editing/A.cpp:<vector>' \
  'gui/common/A.cpp:"gui/common/B.h"' 'gui/common/A.cpp:"core/text/CodePage.h"' 'gui/common/A.cpp:<QString>' \
  'gui/exchange/A.cpp:"gui/common/A.h"' 'gui/exchange/A.cpp:"gui/teamdata/T.h"' \
  'gui/shell/M.cpp:"gui/exchange/A.h"' 'gui/shell/M.cpp:"gui/editing/E.h"' 'app/main.cpp:"gui/shell/M.h"' \
  'cli/ManualMain.cpp:"tools/manual/ProgramManual.h"' 'pp/P.cpp:"core/rnc/RncPacker.h"' 'demo/D.cpp:"core/teamdata/TeamFile.h"'
check "the game-data engine uses no other layer" "core on a window" 'core/editing/A.cpp:"gui/editing/GridEditor.h"'
check "the game-data engine uses no other layer" "core on the command-line tool" 'core/folder/A.cpp:"cli/Inputs.h"'
check "the game-data engine uses no other layer" "core on the packer" 'core/rnc/A.h:"pp/PackerCommand.h"'
check "includes no Qt" "core on Qt" 'core/text/A.cpp:<QString>'
check "uses no window or panel" "shared window code on a panel" 'gui/common/A.cpp:"gui/teamdata/TeamEdits.h"'
check "uses nothing of the main window" "a panel on the shell" 'gui/exchange/A.cpp:"gui/shell/frmMain.h"'
check "names its layer" "an include from an old root" 'gui/editing/A.cpp:"editing/SkillRules.h"'
check "use the core only" "the command-line tool on a window" 'cli/A.cpp:"gui/common/TextConvert.h"'
check "use the core only" "the packer on the command-line tool" 'pp/A.cpp:"cli/Inputs.h"'
check "use each other" "two panels on each other" \
  'gui/editing/A.cpp:"gui/valuation/B.h"' 'gui/valuation/B.cpp:"gui/editing/A.h"'
exit $failures
