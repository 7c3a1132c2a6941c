#!/usr/bin/env bash
# The window checks of the Windows build, run by scripts/cross-windows.sh
# inside a virtual display (xvfb-run), under Wine with the Windows platform:
#   windows-gui-checks.sh BUILD_DIR LINUX_BUILD_DIR
# - the window tests built for Windows pass, and leave their pictures of the
#   windows in BUILD_DIR/gui-checks/screenshots;
# - a skill typed into the grid and saved gives the same file, byte for byte,
#   as the Linux build's save of the same edit;
# - the editor of the portable zip starts to its main window and closes when
#   asked, keeping its settings beside itself;
# - the installer installs silently into Program Files with its Start menu
#   entry; the installed editor keeps its settings in %APPDATA%\Dribbledesk;
#   installing over an earlier version replaces the program and keeps the
#   user's files; the uninstaller removes the program and the entry silently;
# - for the current user only, the installer installs into the user's own
#   programs folder with the user's Start menu and uninstall entries.
# WINE, WINESERVER and WINEPREFIX come from the caller. Every run has a time limit.
set -euo pipefail
BUILD_DIR=$1
LINUX_BUILD_DIR=$2

fail() { echo "Windows windows: $*" >&2; exit 1; }
VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD_DIR/CMakeCache.txt")
CHECKS="$PWD/$BUILD_DIR/gui-checks"
rm -rf "$CHECKS"
mkdir -p "$CHECKS"
export QT_QPA_PLATFORM=windows

# The Windows form of a path of this machine.
windows_path() { "$WINE" winepath -w "$1" 2>/dev/null | tr -d '\r'; }

# The X windows named "Dribbledesk" at least 700 pixels wide: the main window
# (the splash screen, of the same name, is narrower).
main_window_shown() {
  xwininfo -root -tree | awk '/"Dribbledesk"/ { split($0, a, ")  "); split(a[2], g, "x"); if (g[1] + 0 >= 700) found = 1 }
                              END { exit !found }'
}

# Starts an editor, waits for its main window, asks it to close as the
# window's close button does, and waits for it to end by itself.
start_and_close_editor() {
  local exe=$1
  timeout 180 "$WINE" "$exe" &
  local editor=$!
  local waited=0
  until main_window_shown; do
    kill -0 "$editor" 2>/dev/null || fail "$exe ended before showing its main window"
    [ $waited -lt 120 ] || { kill "$editor"; fail "$exe showed no main window within 2 minutes"; }
    sleep 1
    waited=$((waited + 1))
  done
  timeout 60 "$WINE" taskkill /im dribbledesk.exe >/dev/null 2>&1 || true
  wait "$editor" || fail "$exe did not end cleanly when its window was closed"
  echo "$exe started to its main window in about $waited s and closed"
}

# The window tests, one at a time (each takes the screen's focus). Their
# pictures show the windows as Windows draws them.
SCREENSHOTS="$CHECKS/screenshots"
mkdir -p "$SCREENSHOTS"
rm -f "$BUILD_DIR"/tests/gui/tst_*.log
if ! DRIB_SCREENSHOT_DIR=$(windows_path "$SCREENSHOTS") ctest --test-dir "$BUILD_DIR" -R '^gui_' --output-on-failure; then
  for log in "$BUILD_DIR"/tests/gui/tst_*.log; do
    tr -d '\r' <"$log" | grep -A4 -E '^(FAIL!|QFATAL)' >&2 || true
  done
  fail "window tests failed"
fi

# The same edit saved by both builds: the same bytes.
SAVES="$CHECKS/saves"
mkdir -p "$SAVES"
QT_QPA_PLATFORM=offscreen DRIB_SAVED_COPY="$SAVES/linux-TEAM.008" timeout 300 \
  "$LINUX_BUILD_DIR/tests/gui/tst_SkillEditSave" >"$SAVES/linux.log" 2>&1 ||
  { cat "$SAVES/linux.log" >&2; fail "the Linux build's skill edit and save failed"; }
DRIB_SAVED_COPY="$(windows_path "$SAVES")\\windows-TEAM.008" timeout 300 \
  "$WINE" "$BUILD_DIR/tests/gui/tst_SkillEditSave.exe" >"$SAVES/windows.log" 2>&1 ||
  { tr -d '\r' <"$SAVES/windows.log" >&2; fail "the skill edit and save failed"; }
cmp "$SAVES/linux-TEAM.008" "$SAVES/windows-TEAM.008" ||
  fail "the saved team file differs from the Linux build's save of the same edit"
echo "A skill typed and saved gives the Linux build's file byte for byte"

# The portable zip: everything beside the editor, settings too.
PORTABLE="$CHECKS/portable"
ZIP="$PWD/$BUILD_DIR/Dribbledesk-$VERSION-windows.zip"
mkdir -p "$PORTABLE"
(cd "$PORTABLE" && cmake -E tar xf "$ZIP")
[ -f "$PORTABLE/Dribbledesk/demo-data/TEAM.008" ] || fail "the zip has no demo data folder"
[ ! -e "$PORTABLE/Dribbledesk/installed.txt" ] || fail "the zip's program folder says it is installed"
# The data folder as the Windows form of config.ini has it: a drive letter,
# backslashes and the closing backslash, kept when the editor writes its
# settings back at closing.
DATA_FOLDER="$(windows_path "$PORTABLE/Dribbledesk/demo-data")\\"
printf '[settings]\r\nFILEPATH=%s\r\n' "$DATA_FOLDER" >"$PORTABLE/Dribbledesk/config.ini"
USER_FOLDER="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Dribbledesk"
rm -rf "$USER_FOLDER"
start_and_close_editor "$PORTABLE/Dribbledesk/dribbledesk.exe"
tr -d '\r' <"$PORTABLE/Dribbledesk/config.ini" | grep -qixF "FILEPATH=$DATA_FOLDER" ||
  fail "the portable editor changed the data folder in config.ini: $(cat "$PORTABLE/Dribbledesk/config.ini")"
[ ! -e "$USER_FOLDER" ] || fail "the portable editor made a folder in %APPDATA%"

# The installer, silently; the Start menu entry of all users; the editor
# started from Program Files keeps its settings in %APPDATA%\Dribbledesk.
PROGRAMS="$WINEPREFIX/drive_c/Program Files/Dribbledesk"
SHORTCUT="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Dribbledesk.lnk"
timeout 300 "$WINE" "$BUILD_DIR/Dribbledesk-$VERSION-setup.exe" /S || fail "the installer failed"
for file in dribbledesk.exe dribble.exe pp.exe kitsO.bmp installed.txt Uninstall.exe demo-data/TEAM.008; do
  [ -e "$PROGRAMS/$file" ] || fail "the installer did not install $file"
done
[ -f "$SHORTCUT" ] || fail "the installer made no Start menu entry"
start_and_close_editor "$PROGRAMS/dribbledesk.exe"
[ -f "$USER_FOLDER/kitsO.bmp" ] && [ -d "$USER_FOLDER/logos" ] && [ -f "$USER_FOLDER/config.ini" ] ||
  fail "the installed editor did not keep its settings in %APPDATA%"
[ ! -e "$PROGRAMS/config.ini" ] || fail "the installed editor wrote its settings into Program Files"
echo "The installer installs silently; the installed editor keeps its settings in %APPDATA%\\Dribbledesk"

# An upgrade: an earlier version installed in the same place, which had a
# demo file this one has not, and the user's own files. Installing this
# version replaces the program and keeps every file of the user.
UNINSTALL_KEY='Software\Microsoft\Windows\CurrentVersion\Uninstall\Dribbledesk'
PACKAGE="$BUILD_DIR/packaging/windows/Dribbledesk"
printf 'an earlier dribble.exe' >"$PROGRAMS/dribble.exe"
printf 'an earlier demo file' >"$PROGRAMS/demo-data/EARLIER.TXT"
"$WINE" reg add "HKLM\\$UNINSTALL_KEY" /v DisplayVersion /d 0.0.1 /f >/dev/null 2>&1 ||
  fail "could not make the install look earlier"
printf 'a logo of my own' >"$USER_FOLDER/logos/MINE.BMP"
user_files() { (cd "$USER_FOLDER" && find . -type f -print0 | sort -z | xargs -0 md5sum); }
before_upgrade=$(user_files)
timeout 300 "$WINE" "$BUILD_DIR/Dribbledesk-$VERSION-setup.exe" /S || fail "the installer failed over an earlier version"
cmp -s "$PACKAGE/dribble.exe" "$PROGRAMS/dribble.exe" || fail "the upgrade did not replace dribble.exe"
[ ! -e "$PROGRAMS/demo-data/EARLIER.TXT" ] || fail "the upgrade left the earlier version's demo file"
[ "$(user_files)" = "$before_upgrade" ] || fail "the upgrade changed the user's files in %APPDATA%\\Dribbledesk"
"$WINE" reg query "HKLM\\$UNINSTALL_KEY" /v DisplayVersion 2>/dev/null | tr -d '\r' | grep -q "REG_SZ *$VERSION\$" ||
  fail "the uninstall entry does not name version $VERSION after the upgrade"
echo "Installing over an earlier version replaces the program and keeps the user's files"

timeout 300 "$WINE" "$PROGRAMS/Uninstall.exe" /S || fail "the uninstaller failed"
# The uninstaller copies itself elsewhere and runs from there: wait for it.
wait_until_gone() {
  for _ in $(seq 60); do
    [ -e "$1" ] || return 0
    sleep 1
  done
  fail "the uninstaller left $(ls "$1")"
}
wait_until_gone "$PROGRAMS"
[ ! -e "$SHORTCUT" ] || fail "the uninstaller left the Start menu entry"
[ -f "$USER_FOLDER/kitsO.bmp" ] || fail "the uninstaller removed the user's own folder"
echo "The uninstaller removes the program and its Start menu entry silently"

# For the current user only: what the installer does by itself for an
# account without administrator rights. Wine's user is an administrator, so
# /CurrentUser asks for it here; the installer takes the same way in both.
USER_HOME="$WINEPREFIX/drive_c/users/$(id -un)"
USER_PROGRAMS="$USER_HOME/AppData/Local/Programs/Dribbledesk"
USER_SHORTCUT="$USER_HOME/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Dribbledesk.lnk"
timeout 300 "$WINE" "$BUILD_DIR/Dribbledesk-$VERSION-setup.exe" /S /CurrentUser ||
  fail "the installer failed for the current user"
for file in dribbledesk.exe dribble.exe pp.exe installed.txt Uninstall.exe demo-data/TEAM.008; do
  [ -e "$USER_PROGRAMS/$file" ] || fail "the installer for the current user did not install $file"
done
[ ! -e "$PROGRAMS" ] || fail "the installer for the current user wrote into Program Files"
[ -f "$USER_SHORTCUT" ] || fail "the installer made no Start menu entry for the current user"
[ ! -e "$SHORTCUT" ] || fail "the installer for the current user made an entry for all users"
"$WINE" reg query "HKCU\\$UNINSTALL_KEY" /v UninstallString >/dev/null 2>&1 ||
  fail "the installer for the current user made no uninstall entry of that user"
! "$WINE" reg query "HKLM\\$UNINSTALL_KEY" >/dev/null 2>&1 ||
  fail "the installer for the current user made an uninstall entry for all users"
start_and_close_editor "$USER_PROGRAMS/dribbledesk.exe"
[ ! -e "$USER_PROGRAMS/config.ini" ] || fail "the editor installed for the current user wrote its settings beside itself"
timeout 300 "$WINE" "$USER_PROGRAMS/Uninstall.exe" /S || fail "the uninstaller of the current user's install failed"
wait_until_gone "$USER_PROGRAMS"
[ ! -e "$USER_SHORTCUT" ] || fail "the uninstaller left the current user's Start menu entry"
! "$WINE" reg query "HKCU\\$UNINSTALL_KEY" >/dev/null 2>&1 || fail "the uninstaller left the current user's uninstall entry"
[ -f "$USER_FOLDER/kitsO.bmp" ] || fail "the uninstaller removed the user's own folder"
echo "For the current user only, the installer installs into the user's own programs folder and Start menu"

# Before the display goes: no Wine program is left to lose it.
timeout 60 "$WINESERVER" -k 2>/dev/null || true
