#!/usr/bin/env bash
# Builds the core library and the dribble tool for 64-bit Windows with
# Debian's MinGW-w64 compilers, into build-windows/ (dribble.exe in
# build-windows/Dribbledesk/), so that code only one system understands is
# caught on this one. Then runs the Windows programs under Wine: dribble.exe
# must start, export a team file and import it over an existing file byte
# for byte, and the Windows code-page conversion must give the reference
# table's characters. Installs the compilers and Wine when they are missing;
# non-zero on any error.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=build-windows
PACKAGES=(g++-mingw-w64-x86-64-posix nlohmann-json3-dev libcli11-dev wine64 file)

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -ne 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The header-only libraries come from the build machine's packages, copied
# into a folder of their own: their package files name /usr/include, which
# would put the Linux C headers before the Windows ones. Copies keep their
# times, so that an unchanged header rebuilds nothing.
HEADERS="$BUILD_DIR/host-headers"
rm -rf "$HEADERS"
mkdir -p "$HEADERS/include" "$HEADERS/share/cmake"
cp -a /usr/include/nlohmann /usr/include/CLI "$HEADERS/include/"
cp -a /usr/share/cmake/nlohmann_json /usr/share/cmake/CLI11 "$HEADERS/share/cmake/"

# Wine runs the Windows programs the build itself runs (the demo data
# writer) and the checks below; it keeps its Windows folder in the build
# folder, not in the user's home.
mkdir -p "$BUILD_DIR"
export WINEPREFIX="$PWD/$BUILD_DIR/wine" WINEDEBUG=-all
WINE=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)

# -O2, as the Linux build: at -O3 GCC 12 warns of overlapping copies inside
# std::string that cannot happen.
cmake -S . -B "$BUILD_DIR" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$WINE" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DDRIB_CORE_ONLY=ON \
  -Dnlohmann_json_DIR="$PWD/$HEADERS/share/cmake/nlohmann_json" \
  -DCLI11_DIR="$PWD/$HEADERS/share/cmake/CLI11" >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"

EXE="$BUILD_DIR/Dribbledesk/dribble.exe"
file "$EXE" | grep -q "PE32+ executable" || { echo "$EXE is not a Windows program" >&2; exit 1; }
echo "Built $EXE"

fail() { echo "Windows build: $*" >&2; exit 1; }

"$WINE" "$EXE" --help >"$BUILD_DIR/dribble-help.txt" 2>/dev/null
grep -q "^Usage: dribble" "$BUILD_DIR/dribble-help.txt" || fail "dribble.exe --help printed no usage"

# Export and import again over an existing, different file: reading, JSON
# and the replacing write all work the Windows way, and no temporary file
# is left behind.
DEMO="$BUILD_DIR/Dribbledesk/demo-data"
ROUND="$BUILD_DIR/round-trip"
rm -rf "$ROUND"
mkdir -p "$ROUND"
cp "$DEMO/TEAM.008" "$ROUND/TEAM.008"
printf 'older contents' >>"$ROUND/TEAM.008"
"$WINE" "$EXE" export "$DEMO/TEAM.008" -o "$ROUND/TEAM.008.json" || fail "dribble.exe export failed"
"$WINE" "$EXE" import "$ROUND/TEAM.008.json" -o "$ROUND/TEAM.008" || fail "dribble.exe import failed"
cmp -s "$DEMO/TEAM.008" "$ROUND/TEAM.008" || fail "the imported team file differs from the exported one"
[ "$(ls "$ROUND" | wc -l)" -eq 2 ] || fail "files left beside the imported one: $(ls "$ROUND")"
echo "dribble.exe exports and imports a team file byte for byte"

if ! "$WINE" "$BUILD_DIR/tests/portable/codepage_check.exe" tests/data/codepages/characters.txt 2>&1 | tr -d '\r'; then
  fail "the code pages convert differently on Windows"
fi
