#!/usr/bin/env bash
# Installs what is missing, builds the editor and what its program folder
# holds (no tests), and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
# The editor is a window: without a display Qt could only abort.
if [ "$(uname -s)" = Linux ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] &&
   [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: the editor needs a display, and this session has none (DISPLAY and WAYLAND_DISPLAY are empty)." >&2
  echo "Start it from a desktop session, or in a virtual screen: xvfb-run scripts/run.sh" >&2
  echo "To build without starting it: scripts/build.sh" >&2
  exit 1
fi
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target dribbledesk pp dribble program_pictures demo_data
program=build/Dribbledesk
# A first run points the data folder at the demo data, so that Open shows teams.
if [ ! -f "$program/config.ini" ]; then
  printf '[settings]\r\nFILEPATH=%s/\r\n' "$(cd "$program/demo-data" && pwd)" > "$program/config.ini"
fi
exec "$program/dribbledesk" "$@"
