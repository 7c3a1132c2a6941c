#!/usr/bin/env bash
# A newcomer's first start of the installed editor, run as that user inside
# the Debian root that check-debian-install.sh prepares: starts the command of
# the installed launcher on a virtual screen and, with the keyboard as a user
# would, opens the data folder dialog, chooses the demo data from the drive
# list and then the first country. Checks that a team is on show and that the
# window's class is the one the launcher names, and leaves screenshots of the
# folder dialog and of the team in OUTPUT_FOLDER.
# Usage: debian-first-start.sh OUTPUT_FOLDER
set -euo pipefail
out=$1
# A screen large enough for the main window at the default font.
[ -n "${DISPLAY:-}" ] || exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"

launcher=/usr/share/applications/org.dribbledesk.Dribbledesk.desktop
# How long a window may take to appear on this slow, virtual screen.
patience_seconds=60

# A screenshot NAME.png of the window given, else of the whole screen (which
# shows a dialog's area black on this server: dialogs are taken alone).
shoot() {
  local what=(-root)
  [ -z "${2:-}" ] || what=(-id "$2")
  xwd "${what[@]}" -silent | xwdtopnm 2>/dev/null | pnmtopng >"$out/$1.png"
}
# Fails with screenshots of the screen and of each dialog open.
fail() {
  echo "FAIL: $*" >&2
  shoot failed || true
  local id
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    if xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q "= _NET_WM_WINDOW_TYPE_DIALOG"; then
      shoot "failed-$id" "$id" || true
    fi
  done
  exit 1
}
entry() { sed -n "s/^$1=//p" "$launcher" | head -n 1; }

# The visible window of the given type (NORMAL, DIALOG) whose title matches.
# The type is the first one the window gives (the others are fallbacks).
window_of() {
  local id
  for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
    if xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -Eq "= _NET_WM_WINDOW_TYPE_$2(,|$)"; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# Waits for a window as window_of finds it and prints its id.
await_window() {
  local tries=$((patience_seconds * 2))
  until window_of "$1" "$2"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "no $2 window titled /$1/ appeared"
    sleep 0.5
  done
}

# Waits until the window is gone.
await_gone() {
  local tries=$((patience_seconds * 2))
  while xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "the window titled /$1/ stayed open"
    sleep 0.5
  done
}

# Keys typed into the window once it has the focus. The server gives the focus
# at once; the editor needs a moment to take it (without a window manager
# nothing else tells it), or the first keys go nowhere.
type_keys() {
  xdotool windowfocus --sync "$1"
  sleep 1
  shift
  xdotool key --delay 150 "$@"
}

# The launcher's command as a desktop runs it: split into words and run
# directly (exec: the process is the editor's), without the field codes it
# would fill in.
command=$(entry Exec | sed 's/ *%[fFuUdDnNickvm]//g')
[ -n "$command" ] || fail "the launcher has no Exec line"
echo "launcher command: $command"
sh -c "exec $command" >"$out/editor.log" 2>&1 &
editor=$!
trap 'kill "$editor" 2>/dev/null || true' EXIT

main=$(await_window '^Dribbledesk$' NORMAL)
# The splash screen goes once the main window is up.
tries=$((patience_seconds * 2))
while xdotool search --onlyvisible --name '^Dribbledesk$' >"$out/windows" && grep -vqx "$main" "$out/windows"; do
  tries=$((tries - 1))
  [ "$tries" -gt 0 ] || fail "the splash screen stayed"
  sleep 0.5
done
rm -f "$out/windows"
echo "main window up after $SECONDS s"

# File > Open: the data folder dialog, with the focus in its folder tree.
type_keys "$main" ctrl+o
folders=$(await_window '^Choose DATA Folder$' DIALOG)
# Back to the drive list, whose last entry is the demo data.
type_keys "$folders" shift+Tab End
sleep 1
shoot folder-dialog "$folders"
type_keys "$folders" Return
await_gone '^Choose DATA Folder$'
if window_of '^Dribbledesk$' DIALOG >/dev/null; then fail "the editor refused the demo data folder"; fi

# The country list follows the open button; the first country opens its file
# and shows its first team.
type_keys "$main" Tab Down
await_window '^Dribbledesk  Current Team : .' NORMAL >/dev/null
sleep 1
shoot team "$main"
echo "on show: $(xdotool getwindowname "$main")"

class=$(xprop -id "$main" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\(.*\)", "\(.*\)"$/\2/p')
[ "$class" = "$(entry StartupWMClass)" ] ||
  fail "the window's class \"$class\" is not the launcher's StartupWMClass \"$(entry StartupWMClass)\""
echo "window class: $(xprop -id "$main" WM_CLASS)"

# File > Quit ends the editor, which keeps the chosen folder for the next start.
type_keys "$main" ctrl+q
tries=$((patience_seconds * 2))
while kill -0 "$editor" 2>/dev/null; do
  tries=$((tries - 1))
  [ "$tries" -gt 0 ] || fail "the editor did not quit"
  sleep 0.5
done
wait "$editor" || fail "the editor quit with status $?"
settings=~/.local/share/Dribbledesk/config.ini
grep -q "/usr/share/dribbledesk/demo-data/" "$settings" || fail "$settings does not keep the demo data folder"
echo "first start: every check passed"
