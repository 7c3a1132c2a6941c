#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop user
# gets: the program folder, the launcher on the path, the desktop entry, the
# icons and the AppStream data, each validated by the freedesktop tools.
# Usage: check_install.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
app=org.dribbledesk.Dribbledesk

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

program="$prefix/lib/dribbledesk"
for file in dribbledesk pp; do [ -x "$program/$file" ] || fail "$file is not an executable in the program folder"; done
for file in kitsO.bmp installed.txt; do [ -f "$program/$file" ] || fail "$file missing from the program folder"; done
for folder in logos players; do
  [ -d "$program/$folder" ] || fail "$folder/ missing from the program folder"
  [ -z "$(ls -A "$program/$folder")" ] || fail "$folder/ is not empty"
done
cmp -s "$program/kitsO.bmp" "$(dirname "$0")/../../resources/kitsO.bmp" || fail "kitsO.bmp differs from the program's own"

demo="$prefix/share/dribbledesk/demo-data"
for file in TEAM.008 TEAM.013 TEAM.074 TEAM.080; do
  cmp -s "$demo/$file" "$build/Dribbledesk/demo-data/$file" || fail "the demo data's $file is missing or differs"
done
[ -z "$(find "$demo" -type f -perm /222)" ] || fail "the demo data can be written to"

[ -L "$prefix/bin/dribbledesk" ] || fail "bin/dribbledesk is not a link"
[ "$("$prefix/bin/dribbledesk" --version)" = "Dribbledesk $version" ] || fail "dribbledesk --version"
"$prefix/bin/dribbledesk" --help | grep -q '^Usage: dribbledesk' || fail "dribbledesk --help"
if [ -e "$build/Dribbledesk/dribble" ]; then
  [ -x "$prefix/bin/dribble" ] || fail "the command-line tool is not on the path"
fi
# The manual pages and completions (tests/cli/check_manual.sh renders and loads them).
for file in share/man/man1/dribble.1.gz share/man/man1/dribble-export.1.gz share/man/man1/dribbledesk.1.gz \
    share/bash-completion/completions/dribble share/zsh/vendor-completions/_dribble \
    share/fish/vendor_completions.d/dribble.fish; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
# pp is not on the path: no page or completion of that name describes another program.
for file in share/man/man1/pp.1 share/man/man1/pp.1.gz share/bash-completion/completions/pp \
    share/zsh/vendor-completions/_pp share/fish/vendor_completions.d/pp.fish; do
  [ ! -e "$prefix/$file" ] || fail "$file is installed, though pp is not on the path"
done

for size in 16 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/dribbledesk.png"
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "icon $size x $size: $(file "$icon")"
done

svg="$prefix/share/icons/hicolor/scalable/apps/dribbledesk.svg"
[ -f "$svg" ] || fail "no scalable icon"
xmllint --noout "$svg" || fail "the scalable icon is not well-formed XML"
grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$svg" || fail "the scalable icon is not an SVG picture"

desktop="$prefix/share/applications/$app.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qa "$app" "$program/dribbledesk" || fail "the editor does not name its desktop entry"
grep -qx 'Exec=dribbledesk' "$desktop" || fail "the launcher does not start dribbledesk"
grep -qx 'Icon=dribbledesk' "$desktop" || fail "the launcher names another icon"
# The window class Qt gives the editor's windows is its executable's name.
grep -qx "StartupWMClass=$(basename "$(readlink "$prefix/bin/dribbledesk")")" "$desktop" ||
  fail "the launcher's window class is not the editor's"

metainfo="$prefix/share/metainfo/$app.metainfo.xml"
# Without warnings or notes (a pedantic note on the capitals of the id, which
# is the desktop entry's name, is all it may say).
report=$(appstreamcli validate --no-net --explain "$metainfo") || fail "appstreamcli validate: $report"
echo "$report" | grep -q '^[WIE]:' && fail "appstreamcli validate: $report"
for tag in '<project_license>' '<developer_name>' '<url type="homepage">https://' '<image>https://'; do
  grep -q "$tag" "$metainfo" || fail "the metainfo has no $tag"
done
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo names another version"

echo "install layout: every check passed"
