#!/usr/bin/env bash
# Builds Dribbledesk for 64-bit Windows with Debian's MinGW-w64 compilers and
# a static Qt built from source (scripts/build-qt-windows.sh, reused once
# built), into build-windows/: the editor, dribble.exe and pp.exe in
# build-windows/Dribbledesk/, the installer Dribbledesk-<version>-setup.exe
# and the portable Dribbledesk-<version>-windows.zip. Then runs them under
# Wine:
# - dribble.exe starts, exports a team file and imports it over an existing
#   file byte for byte; the Windows code-page conversion gives the reference
#   table's characters;
# - pp.exe unpacks a file packed elsewhere to its original, packs a copy of
#   it and unpacks that again, and packs both back to the packed forms they
#   were unpacked from;
# - both take folders named beyond the ANSI code page (Ж, Jiří) on their
#   command lines and name them right in files, pipes and consoles, and
#   pp.exe leaves a folder another process holds alone
#   (scripts/windows-cli-checks.sh);
# - in a virtual display (scripts/windows-gui-checks.sh): a selection of the
#   window tests passes; a skill typed and saved gives the Linux build's file
#   (build/) byte for byte; the editor of the portable zip starts to its main
#   window and keeps its settings beside itself; the installer installs and
#   uninstalls silently, with its Start menu entry, and the installed editor
#   keeps its settings in %APPDATA%.
# Installs what is missing; non-zero on any error. Every Wine run has a time
# limit, so a hung program fails the run instead of stopping it.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=build-windows
PACKAGES=(g++-mingw-w64-x86-64-posix nlohmann-json3-dev libcli11-dev wine64 fonts-wine file nsis xvfb xauth x11-utils)

scripts/install-deps.sh "${PACKAGES[@]}"

QT_DIR=$(scripts/build-qt-windows.sh)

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
# folder, not in the user's home, makes no menu entries on this desktop and
# offers no downloads.
mkdir -p "$BUILD_DIR"
export WINEPREFIX="$PWD/$BUILD_DIR/wine" WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
WINE=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINE WINESERVER
# No Wine process outlives the run.
trap 'timeout 60 "$WINESERVER" -k 2>/dev/null || true' EXIT

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# -O2, as the Linux build: at -O3 GCC 12 warns of overlapping copies inside
# std::string that cannot happen. The Qt folder is searched as part of the
# MinGW tree; Qt's own build tools (moc, rcc, uic) are this machine's.
# Configured afresh each time, so that a Qt built anew (in another folder) or
# a changed toolchain file is never hidden by what an earlier run cached;
# what has not changed is not built again.
cmake --fresh -S . -B "$BUILD_DIR" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$WINE" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  "${launcher[@]}" \
  -DDRIB_WINDOWS_QT="$QT_DIR" -DCMAKE_PREFIX_PATH="$QT_DIR" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
  -DDRIB_BUILD_BENCHMARKS=OFF \
  -Dnlohmann_json_DIR="$PWD/$HEADERS/share/cmake/nlohmann_json" \
  -DCLI11_DIR="$PWD/$HEADERS/share/cmake/CLI11" >/dev/null

cmake --build "$BUILD_DIR" -j "$(nproc)"
cmake --build "$BUILD_DIR" -j "$(nproc)" --target installer portable_zip

fail() { echo "Windows build: $*" >&2; exit 1; }

# Wine's own fonts in the Windows fonts folder, as Windows has its own: this
# Wine does not find them where fonts-wine puts them, and without them the
# Windows dialog font (MS Shell Dlg, Tahoma) falls back to whichever font of
# this machine comes first. That can be one whose line is four times as tall
# as its letters (DejaVu Math TeX Gyre), and text boxes then draw their text
# above what they show, as if empty.
FONTS="$WINEPREFIX/drive_c/windows/Fonts"
[ -d "$FONTS" ] || fail "Wine made no fonts folder in $WINEPREFIX"
cp /usr/share/wine/fonts/*.ttf "$FONTS/"
# A program that crashes ends with its backtrace on standard error instead of
# waiting in Wine's crash dialog for a click that never comes.
timeout 120 "$WINE" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null

# Each program is one file that runs alone: every DLL it imports is one that
# Windows itself has (Wine's system folder holds them all, apart from the API
# sets api-ms-win-*, which Windows resolves by name).
SYSTEM_DLLS="$WINEPREFIX/drive_c/windows/system32"
for program in dribbledesk dribble pp; do
  exe="$BUILD_DIR/Dribbledesk/$program.exe"
  file "$exe" | grep -q "PE32+ executable" || fail "$exe is not a Windows program"
  for dll in $(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ && $3 !~ /^api-ms-win-/ {print tolower($3)}'); do
    [ -e "$SYSTEM_DLLS/$dll" ] || fail "$exe needs $dll beside it"
  done
  echo "Built $exe"
done

EXE="$BUILD_DIR/Dribbledesk/dribble.exe"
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
timeout 120 "$WINE" "$EXE" export "$DEMO/TEAM.008" -o "$ROUND/TEAM.008.json" || fail "dribble.exe export failed"
timeout 120 "$WINE" "$EXE" import "$ROUND/TEAM.008.json" -o "$ROUND/TEAM.008" || fail "dribble.exe import failed"
cmp -s "$DEMO/TEAM.008" "$ROUND/TEAM.008" || fail "the imported team file differs from the exported one"
[ "$(ls "$ROUND" | wc -l)" -eq 2 ] || fail "files left beside the imported one: $(ls "$ROUND")"
echo "dribble.exe exports and imports a team file byte for byte"

# pp.exe in a folder of its own, as the editor starts it: a file packed
# elsewhere (method 2) unpacks to its original; a copy packed anew (method 1)
# unpacks again to the same bytes; the pattern "*.*" packs both back to the
# packed forms they were unpacked from, byte for byte, and the record of
# unpacked files goes with them.
PP="$PWD/$BUILD_DIR/Dribbledesk/pp.exe"
SAMPLES="$PWD/tests/data/rnc"
PACKING="$BUILD_DIR/pp-round-trip"
rm -rf "$PACKING"
mkdir -p "$PACKING"
cp "$SAMPLES/team013.m2.rnc" "$PACKING/TEAM.013"
run_pp() { (cd "$PACKING" && timeout 120 "$WINE" "$PP" "$@" >/dev/null) || fail "pp.exe $* failed"; }
run_pp u TEAM.013
cmp -s "$PACKING/TEAM.013" "$SAMPLES/team013.bin" || fail "pp.exe unpacked TEAM.013 to other bytes"
cp "$PACKING/TEAM.013" "$PACKING/TEAM.014"
run_pp p TEAM.014
[ "$(head -c 4 "$PACKING/TEAM.014" | od -An -tx1 | tr -d ' ')" = 524e4301 ] || fail "pp.exe did not pack TEAM.014"
cp "$PACKING/TEAM.014" "$BUILD_DIR/pp-packed-TEAM.014"
run_pp u TEAM.014
cmp -s "$PACKING/TEAM.014" "$SAMPLES/team013.bin" || fail "pp.exe's packing of TEAM.014 unpacked to other bytes"
run_pp p "*.*"
cmp -s "$PACKING/TEAM.013" "$SAMPLES/team013.m2.rnc" || fail "pp.exe did not pack TEAM.013 back to its original"
cmp -s "$PACKING/TEAM.014" "$BUILD_DIR/pp-packed-TEAM.014" || fail "pp.exe did not pack TEAM.014 back as it was"
[ "$(ls -A "$PACKING" | tr '\n' ' ')" = "TEAM.013 TEAM.014 " ] || fail "pp.exe left behind: $(ls -A "$PACKING")"
echo "pp.exe unpacks, packs and unpacks again byte for byte"

scripts/windows-cli-checks.sh "$BUILD_DIR"

if ! timeout 120 "$WINE" "$BUILD_DIR/tests/portable/codepage_check.exe" tests/data/codepages/characters.txt 2>&1 | tr -d '\r'; then
  fail "the code pages convert differently on Windows"
fi
SCRATCH="$BUILD_DIR/unicode-paths"
rm -rf "$SCRATCH"
mkdir -p "$SCRATCH"
SCRATCH_WINDOWS=$("$WINE" winepath -w "$SCRATCH" 2>/dev/null | tr -d '\r')
if ! timeout 120 "$WINE" "$BUILD_DIR/tests/portable/unicode_path_check.exe" "$SCRATCH_WINDOWS" 2>&1 | tr -d '\r'; then
  fail "files with names beyond ASCII are not read and written as on Linux"
fi

# The Linux build's save of the skill edit, for the comparison below.
LINUX_BUILD_DIR=build
[ -f "$LINUX_BUILD_DIR/CMakeCache.txt" ] ||
  cmake -S . -B "$LINUX_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$LINUX_BUILD_DIR" -j "$(nproc)" --target tst_SkillEditSave

# The windows need a display: one virtual display for all the checks.
# About half an hour on an idle machine of two cores; the limit is for a
# hang, not for a busy machine.
timeout 7200 xvfb-run -a -s "-screen 0 1280x1024x24" \
  scripts/windows-gui-checks.sh "$BUILD_DIR" "$LINUX_BUILD_DIR"
