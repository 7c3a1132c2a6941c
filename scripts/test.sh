#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
# The core and the dribble tool must still build, start and convert code
# pages as here on Windows.
scripts/cross-windows.sh
# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# in build-asan/: any report fails its test.
scripts/sanitize.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
