#!/bin/bash
# Checks that the layers of the source tree use each other one way only:
#   core (plain C++, no Qt)  <-  cli, pp, demo
#   core  <-  gui/common  <-  gui panels  <-  gui/shell  <-  app
# Every quoted include names its layer from src/ ("core/editing/SkillRules.h",
# "gui/common/TextConvert.h"), so the rule can be read off the include lines.
# Usage: check-layers.sh [SOURCE_ROOT]   (default: the src folder beside this script)
# Prints each broken rule with its file and line; exit 1 when there is one.
set -euo pipefail

root=${1:-$(cd "$(dirname "$0")/../src" && pwd)}
[[ -d $root ]] || { echo "check-layers: no source folder $root" >&2; exit 2; }

cd "$root"
find . -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.hpp' \) -print0 | sort -z |
  xargs -0 -r grep -Hn -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' |
  awk '
    # The folder a file or an include belongs to: its layer, and for the
    # window layer also the folder inside it (gui/common, gui/editing...).
    function unit(path,   parts, n) {
      n = split(path, parts, "/")
      if (parts[1] == "gui" && n > 2) return "gui/" parts[2]
      return parts[1]
    }
    function broken(message) {
      printf "%s:%s: %s: %s\n", file, line, include, message
      failures++
    }
    {
      # ./core/editing/SkillRules.cpp:3:#include "core/text/CodePage.h"
      split($0, head, ":")
      file = substr(head[1], 3); line = head[2]
      text = substr($0, length(head[1]) + length(head[2]) + 3)
      from = unit(file); layer = from; sub(/\/.*/, "", layer)
      if (text ~ /</) {
        include = text; sub(/^[^<]*</, "", include); sub(/>.*$/, "", include)
        if (layer == "core" && include ~ /^Q/)
          broken("the game-data engine is plain C++ and includes no Qt")
        next
      }
      include = text; sub(/^[^"]*"/, "", include); sub(/".*$/, "", include)
      to = unit(include); target = to; sub(/\/.*/, "", target)
      # The manual generators of the command-line programs also use the
      # manual writer of the build, tools/manual.
      if (include ~ /^tools\/manual\// && (layer == "cli" || layer == "pp")) next
      if (target !~ /^(core|gui|cli|pp|demo|app)$/) {
        broken("an include names its layer from src/ (core/, gui/, cli/, pp/ or demo/)")
        next
      }
      if (layer == "core" && target != "core")
        broken("the game-data engine uses no other layer")
      else if ((layer == "cli" || layer == "pp" || layer == "demo") && target != "core" && target != layer)
        broken("the command-line programs and the demo data use the core only")
      else if (from == "gui/common" && to != "gui/common" && target == "gui")
        broken("what every window shares uses no window or panel")
      else if (layer == "gui" && from != "gui/shell" && to == "gui/shell")
        broken("a panel uses nothing of the main window'"'"'s shell")
      else if (target == "app")
        broken("nothing includes the program'"'"'s entry point")
      if (layer == "gui" && target == "gui" && from != to && !((from, to) in uses)) {
        uses[from, to] = file ":" line
      }
    }
    END {
      # Two folders of the window layer that use each other cannot be read
      # or tested apart.
      for (pair in uses) {
        split(pair, ends, SUBSEP)
        if (ends[1] < ends[2] && ((ends[2], ends[1]) in uses)) {
          printf "%s and %s use each other (%s, %s)\n", ends[1], ends[2], uses[ends[1], ends[2]], uses[ends[2], ends[1]]
          failures++
        }
      }
      exit failures > 0
    }'
