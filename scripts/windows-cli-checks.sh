#!/usr/bin/env bash
# The command-line programs of the Windows build with names beyond the ANSI
# code page, and pp.exe's lock on a folder, run by scripts/cross-windows.sh
# under Wine:
#   windows-cli-checks.sh BUILD_DIR
# In a folder named in Cyrillic (Ж) and one named in Czech (Jiří):
# - dribble.exe lists both, exports a team file from one and imports it into
#   the other byte for byte, and names a missing file in its error;
# - pp.exe unpacks a file named by its full path and, working in the other
#   folder, unpacks and packs back to the original byte for byte;
# - what they write names the folders in UTF-8 to a file or pipe, and shows
#   them right in a console (a terminal, which Wine makes a Windows console);
# - pp.exe leaves a folder that another process holds alone, while its lock
#   file is there, and leaves no lock file behind.
# WINE and WINEPREFIX come from the caller. Every run has a time limit.
set -euo pipefail
BUILD_DIR=$(cd "$1" && pwd)

fail() { echo "Windows names: $*" >&2; exit 1; }

PROGRAMS="$BUILD_DIR/Dribbledesk"
SAMPLES="$PWD/tests/data/rnc"
NAMES="$BUILD_DIR/names-beyond-ascii"
CYRILLIC="$NAMES/Ж"
CZECH="$NAMES/Jiří"
rm -rf "$NAMES"
mkdir -p "$CYRILLIC" "$CZECH"
windows_path() { "$WINE" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
CYRILLIC_WINDOWS=$(windows_path "$CYRILLIC")
CZECH_WINDOWS=$(windows_path "$CZECH")
[[ "$CYRILLIC_WINDOWS" == *'\Ж' && "$CZECH_WINDOWS" == *'\Jiří' ]] ||
  fail "Wine names the folders $CYRILLIC_WINDOWS and $CZECH_WINDOWS"

run() { timeout 120 "$WINE" "$@"; }
# What a console shows of a program's output: the program runs on a
# terminal, and the terminal's control sequences are left out.
on_console() {
  local command
  command=$(printf '%q ' timeout 120 "$WINE" "$@")
  LC_ALL=C.UTF-8 timeout 180 script -qec "$command" /dev/null </dev/null | sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' | tr -d '\r'
}

cp "$PROGRAMS/demo-data/TEAM.008" "$CYRILLIC/TEAM.008"
cp "$PROGRAMS/demo-data/TEAM.008" "$CZECH/TEAM.008"
run "$PROGRAMS/dribble.exe" list "$CYRILLIC_WINDOWS" "$CZECH_WINDOWS" >"$NAMES/list.txt" ||
  fail "dribble.exe did not list the folders"
for heading in "$CYRILLIC_WINDOWS:" "$CZECH_WINDOWS:"; do
  tr -d '\r' <"$NAMES/list.txt" | grep -qxF "$heading" || fail "dribble.exe's list has no heading $heading"
done
run "$PROGRAMS/dribble.exe" export "$CYRILLIC_WINDOWS\\TEAM.008" -o "$CZECH_WINDOWS\\TEAM.008.json" ||
  fail "dribble.exe did not export from $CYRILLIC_WINDOWS"
printf 'older contents' >>"$CZECH/TEAM.008"
run "$PROGRAMS/dribble.exe" import "$CZECH_WINDOWS\\TEAM.008.json" -o "$CZECH_WINDOWS\\TEAM.008" ||
  fail "dribble.exe did not import into $CZECH_WINDOWS"
cmp -s "$PROGRAMS/demo-data/TEAM.008" "$CZECH/TEAM.008" || fail "the team file imported into $CZECH differs"
if run "$PROGRAMS/dribble.exe" list "$CYRILLIC_WINDOWS\\TEAM.009" 2>"$NAMES/error.txt"; then
  fail "dribble.exe listed a missing file"
fi
tr -d '\r' <"$NAMES/error.txt" | grep -qxF "dribble: $CYRILLIC_WINDOWS\\TEAM.009: No such file or directory" ||
  fail "dribble.exe's error does not name the file in UTF-8: $(cat "$NAMES/error.txt")"
on_console "$PROGRAMS/dribble.exe" list "$CYRILLIC_WINDOWS" "$CZECH_WINDOWS" >"$NAMES/list-console.txt" ||
  fail "dribble.exe did not list the folders on a console"
grep -qF 'Ж' "$NAMES/list-console.txt" && grep -qF 'Jiří' "$NAMES/list-console.txt" ||
  fail "the console does not show dribble.exe's headings right: $(cat "$NAMES/list-console.txt")"
on_console "$PROGRAMS/dribble.exe" list "$CYRILLIC_WINDOWS\\TEAM.009" >"$NAMES/error-console.txt" || true
grep -qF 'Ж\TEAM.009' "$NAMES/error-console.txt" ||
  fail "the console does not show dribble.exe's error right: $(cat "$NAMES/error-console.txt")"
echo "dribble.exe reads and writes in folders named Ж and Jiří and names them right"

# pp.exe given a file by its full path from another folder, and pp.exe
# working in a folder of such a name, as the editor starts it.
cp "$SAMPLES/team013.m2.rnc" "$CYRILLIC/TEAM.013"
cp "$SAMPLES/team013.m2.rnc" "$CZECH/TEAM.013"
run "$PROGRAMS/pp.exe" u "$CYRILLIC_WINDOWS\\TEAM.013" >"$NAMES/unpack.txt" || fail "pp.exe did not unpack in $CYRILLIC"
cmp -s "$CYRILLIC/TEAM.013" "$SAMPLES/team013.bin" || fail "pp.exe unpacked $CYRILLIC/TEAM.013 to other bytes"
tr -d '\r' <"$NAMES/unpack.txt" | grep -qF "Unpacked $CYRILLIC_WINDOWS\\TEAM.013:" ||
  fail "pp.exe does not name the file in UTF-8: $(cat "$NAMES/unpack.txt")"
(cd "$CZECH" && run "$PROGRAMS/pp.exe" u TEAM.013 >/dev/null && run "$PROGRAMS/pp.exe" p '*.*' >/dev/null) ||
  fail "pp.exe did not unpack and pack in $CZECH"
cmp -s "$CZECH/TEAM.013" "$SAMPLES/team013.m2.rnc" || fail "pp.exe did not pack $CZECH/TEAM.013 back to its original"
cp "$SAMPLES/team013.m2.rnc" "$CYRILLIC/TEAM.013"
on_console "$PROGRAMS/pp.exe" u "$CYRILLIC_WINDOWS\\TEAM.013" >"$NAMES/unpack-console.txt" ||
  fail "pp.exe did not unpack on a console"
grep -qF 'Ж\TEAM.013' "$NAMES/unpack-console.txt" ||
  fail "the console does not show pp.exe's output right: $(cat "$NAMES/unpack-console.txt")"
echo "pp.exe unpacks and packs in folders named Ж and Jiří and names them right"

# Two processes in one folder: while another holds it, as another user's pp
# would, pp.exe leaves the folder alone. The lock is the file pp.lock in the
# folder, which every logon session sees, and no run leaves it behind.
HELD="$NAMES/held"
mkdir -p "$HELD/folder"
cp "$SAMPLES/team013.m2.rnc" "$HELD/folder/TEAM.013"
mkfifo "$HELD/to-holder" "$HELD/from-holder"
timeout 300 "$WINE" "$BUILD_DIR/tests/portable/hold_pp_folder.exe" "$(windows_path "$HELD/folder")" \
  <"$HELD/to-holder" >"$HELD/from-holder" &
holder=$!
exec 4>"$HELD/to-holder" 5<"$HELD/from-holder"
answer=
read -r -t 120 answer <&5 || true
[ "${answer%$'\r'}" = held ] || fail "the second process did not take hold of the folder"
[ -f "$HELD/folder/pp.lock" ] || fail "the folder held has no lock file: $(ls -A "$HELD/folder")"
if (cd "$HELD/folder" && run "$PROGRAMS/pp.exe" u TEAM.013 >/dev/null 2>"$HELD/refused.txt"); then
  fail "pp.exe worked in a folder another process holds"
fi
tr -d '\r' <"$HELD/refused.txt" | grep -qxF "pp: .: Another pp is working in this folder; its files are left alone." ||
  fail "pp.exe did not say the folder is held: $(cat "$HELD/refused.txt")"
cmp -s "$HELD/folder/TEAM.013" "$SAMPLES/team013.m2.rnc" || fail "pp.exe changed a file of a folder another process holds"
echo >&4
wait "$holder" || fail "the second process did not let go of the folder cleanly"
exec 4>&- 5<&-
(cd "$HELD/folder" && run "$PROGRAMS/pp.exe" u TEAM.013 >/dev/null) || fail "pp.exe did not work in the folder let go of"
cmp -s "$HELD/folder/TEAM.013" "$SAMPLES/team013.bin" || fail "pp.exe unpacked TEAM.013 to other bytes"
[ ! -e "$HELD/folder/pp.lock" ] || fail "pp.exe left its lock file behind"
echo "pp.exe leaves a folder another process holds alone, and leaves no lock behind"
