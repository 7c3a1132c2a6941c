#!/usr/bin/env bash
# Builds a static Qt for 64-bit Windows (x86_64-w64-mingw32) from the Debian
# source of the Qt installed on this machine, trimmed to what the editor and
# its tests use, and installs it into a cache folder outside the clone:
#   ${XDG_CACHE_HOME:-~/.cache}/dribbledesk/qt-<version>-mingw-static-<options>
# A finished build is reused: it carries a marker file written last, so a
# build cut short is started again, never used.
#
#   scripts/build-qt-windows.sh            build when needed; print the folder
#   scripts/build-qt-windows.sh --prefix   print the folder only
#
# The Qt tools that run during a build (moc, rcc, uic...) are the build
# machine's own, from qt6-base-dev-tools: the source must be the same
# version. JOBS sets the build's parallel jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
REPO="$PWD"

PACKAGES=(qt6-base-dev qt6-base-dev-tools g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev xz-utils perl)
scripts/install-deps.sh "${PACKAGES[@]}"

SOURCE_PACKAGE=$(dpkg-query -W -f='${source:Package}' qt6-base-dev)
SOURCE_VERSION=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
# 6.4.2+dfsg-10 -> 6.4.2
QT_VERSION=$(echo "$SOURCE_VERSION" | sed -E 's/^[0-9]+://; s/[+~-].*$//')

# The configuration. Its options and the toolchain file name the install
# folder, so a change of either builds a new Qt beside the old one instead
# of reusing it.
# - tabletevent: Debian's source leaves out the tablet header wintab.h.
# - opengl stays on (dynamic, loaded at run time): the Windows platform
#   plugin of this version does not compile without it.
# - direct2d stays on: without it Qt Gui leaves out the DirectWrite font
#   database, which the Windows platform plugin of this version still calls.
# - Bundled third-party libraries only: the MinGW tree has a zlib of its
#   own, which must not be picked up half of the time.
QT_FEATURES=(
  sql=OFF network=OFF dbus=OFF printsupport=OFF concurrent=OFF xml=OFF
  tabletevent=OFF vulkan=OFF icu=OFF zstd=OFF glib=OFF
  sessionmanager=OFF
  testlib=ON widgets=ON gui=ON opengl=ON
  style_fusion=ON style_windows=ON style_windowsvista=OFF
  jpeg=ON imageformat_bmp=ON png=ON gif=OFF ico=OFF
  freetype=ON harfbuzz=ON
  system_zlib=OFF system_pcre2=OFF system_png=OFF system_jpeg=OFF
  system_freetype=OFF system_harfbuzz=OFF system_doubleconversion=OFF
  system_textmarkdownreader=OFF
)
# The compiler settings of the toolchain file count as options too.
OPTIONS_TAG=$( (printf '%s\n' "${QT_FEATURES[@]}"; cat "$REPO/cmake/mingw-w64-x86_64.cmake") | sha256sum | cut -c1-8)

CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/dribbledesk"
PREFIX="$CACHE/qt-$QT_VERSION-mingw-static-$OPTIONS_TAG"
MARKER="$PREFIX/.dribbledesk-complete"

if [ "${1:-}" = "--prefix" ]; then
  echo "$PREFIX"
  exit 0
fi

mkdir -p "$CACHE"
# One build at a time per folder: a second run waits for the first, then
# finds its result.
exec 9>"$PREFIX.lock"
flock 9

if [ -e "$MARKER" ]; then
  echo "Reusing the Windows Qt in $PREFIX" >&2
  echo "$PREFIX"
  exit 0
fi

HOST_MOC=/usr/lib/qt6/libexec/moc
HOST_TOOLS_VERSION=$("$HOST_MOC" --version | awk '{print $2}')
if [ "$HOST_TOOLS_VERSION" != "$QT_VERSION" ]; then
  echo "build-qt-windows: the host tools are Qt $HOST_TOOLS_VERSION, the source would be $QT_VERSION" >&2
  exit 1
fi
TOOLS_PACKAGE_VERSION=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
if [ "$TOOLS_PACKAGE_VERSION" != "$SOURCE_VERSION" ]; then
  echo "build-qt-windows: qt6-base-dev-tools is $TOOLS_PACKAGE_VERSION, qt6-base-dev is $SOURCE_VERSION" >&2
  exit 1
fi

# Source packages come from the same archive as the installed ones: when the
# machine lists none, a deb-src entry is derived from each of its deb entries,
# into an apt configuration of this script's own in the cache. The machine's
# apt sources are never changed, and no root rights are needed for it.
apt_options=()
has_source() {
  apt-cache "${apt_options[@]}" showsrc "$SOURCE_PACKAGE" 2>/dev/null | grep -qx "Version: $SOURCE_VERSION"
}
if ! has_source; then
  APT_DIR="$CACHE/apt-sources"
  rm -rf "$APT_DIR"
  mkdir -p "$APT_DIR/sources.list.d" "$APT_DIR/lists/partial" "$APT_DIR/cache/archives/partial"
  echo "Listing source packages in a private apt configuration in $APT_DIR (the machine's apt sources stay as they are)" >&2
  for sources in /etc/apt/sources.list.d/*.sources; do
    [ -e "$sources" ] || continue
    # deb822 stanzas: each one of type deb is repeated as deb-src.
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         { n = split($0, lines, "\n"); binary = 0
           for (i = 1; i <= n; i++)
             if (lines[i] ~ /^Types:/ && (" " substr(lines[i], 7) " ") ~ /[ \t]deb[ \t]/) {
               lines[i] = "Types: deb-src"; binary = 1 }
           if (binary) { out = lines[1]; for (i = 2; i <= n; i++) out = out "\n" lines[i]; print out } }' "$sources"
  done > "$APT_DIR/sources.list.d/deb-src.sources"
  for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$list" ] || continue
    sed -nE 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list"
  done > "$APT_DIR/sources.list"
  apt_options=(-o "Dir::Etc::SourceList=$APT_DIR/sources.list" -o "Dir::Etc::SourceParts=$APT_DIR/sources.list.d"
               -o "Dir::State::Lists=$APT_DIR/lists" -o "Dir::Cache=$APT_DIR/cache")
  apt-get "${apt_options[@]}" update -qq
  has_source || { echo "build-qt-windows: no source of $SOURCE_PACKAGE $SOURCE_VERSION in the archive" >&2; exit 1; }
fi

WORK="$CACHE/build-qt-$QT_VERSION-$OPTIONS_TAG"
rm -rf "$WORK" "$PREFIX"
mkdir -p "$WORK"
echo "Fetching the source of $SOURCE_PACKAGE $SOURCE_VERSION" >&2
(cd "$WORK" && apt-get "${apt_options[@]}" source -qq "$SOURCE_PACKAGE=$SOURCE_VERSION" >&2)
SOURCE_DIR=$(find "$WORK" -mindepth 1 -maxdepth 1 -type d -name "$SOURCE_PACKAGE-*" | head -n1)
[ -f "$SOURCE_DIR/CMakeLists.txt" ] || { echo "build-qt-windows: no Qt source in $WORK" >&2; exit 1; }

feature_args=()
for feature in "${QT_FEATURES[@]}"; do
  feature_args+=("-DFEATURE_${feature%%=*}=${feature#*=}")
done

echo "Configuring Qt $QT_VERSION for Windows into $PREFIX" >&2
cmake -S "$SOURCE_DIR" -B "$WORK/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$REPO/cmake/mingw-w64-x86_64.cmake" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" \
  -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_SHARED_LIBS=OFF \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
  "${feature_args[@]}" >"$WORK/configure.log" 2>&1 ||
  { tail -n 40 "$WORK/configure.log" >&2; exit 1; }

echo "Building Qt (this takes a while the first time)" >&2
cmake --build "$WORK/build" -j "${JOBS:-$(nproc)}" >"$WORK/build.log" 2>&1 ||
  { tail -n 40 "$WORK/build.log" >&2; exit 1; }
cmake --install "$WORK/build" >"$WORK/install.log" 2>&1 ||
  { tail -n 40 "$WORK/install.log" >&2; exit 1; }

printf '%s\n' "$SOURCE_PACKAGE $SOURCE_VERSION" "${QT_FEATURES[@]}" >"$MARKER"
rm -rf "$WORK"
echo "Installed the Windows Qt in $PREFIX" >&2
echo "$PREFIX"
