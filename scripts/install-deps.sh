#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, or,
# given package names, those packages (the Windows build scripts name theirs).
# Quick and silent when everything is already there. Its messages go to
# standard error, so that a script's own output stays clean.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config  # compiler and build tools
  qt6-base-dev                                  # Qt 6 Widgets: the windows
  nlohmann-json3-dev                            # JSON documents of team files (core, dribble)
  libcli11-dev                                  # command-line parsing of the dribble tool
  libgtest-dev libgmock-dev                     # core tests
  libbenchmark-dev                              # benchmarks
  xvfb xauth                                    # a virtual screen for screenshots
  openbox x11-utils                             # a window manager on it, and xprop to see its frames
  desktop-file-utils appstream file dpkg-dev libxml2-utils  # the installation test and the Debian package
  jq man-db bash-completion zsh fish            # the command-line tools' pipes, manual pages and completions
)

[ $# -gt 0 ] && PACKAGES=("$@")

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}" >&2
$SUDO apt-get update -qq >&2
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
