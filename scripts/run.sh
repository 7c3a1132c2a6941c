#!/usr/bin/env bash
# Installs what is missing, builds, stages the program folder and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
program=build/Dribbledesk
# A first run points the data folder at the demo data, so that Open shows teams.
if [ ! -f "$program/config.ini" ]; then
  printf '[settings]\r\nFILEPATH=%s/\r\n' "$(cd "$program/demo-data" && pwd)" > "$program/config.ini"
fi
exec "$program/dribbledesk" "$@"
