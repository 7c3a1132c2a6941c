#!/usr/bin/env bash
# Runs a window test as on a user's desktop, where windows have frames: on a
# virtual X display (Xvfb) that a small window manager (openbox) manages,
# with Qt's X11 platform:
#   run_with_window_manager.sh TEST [ARGUMENTS...]
# The test is told so by DRIB_WINDOW_FRAMES=1. Skipped (exit 77) with the
# reason when Xvfb or openbox is missing: scripts/install-deps.sh installs them.
set -euo pipefail

for tool in Xvfb openbox xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: no $tool here for a window manager's desktop (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

# A display of its own, on a number the server picks and says once it takes
# connections: others may be starting displays on this machine meanwhile.
# It is not reset when its last client leaves (as xprop below does), which
# would refuse the next one for a moment.
coproc SERVER { exec Xvfb -displayfd 1 -noreset -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null; }
server=$SERVER_PID
number=
read -r -t 60 number <&"${SERVER[0]}" || true
[ -n "$number" ] || { kill "$server" 2>/dev/null; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"

# The manager is at work once it names itself on the root window; it
# frames only windows mapped after that.
manager=
stop() {
  [ -n "$manager" ] && { kill "$manager" 2>/dev/null || true; wait "$manager" 2>/dev/null || true; }
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
}
trap stop EXIT
managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
openbox --sm-disable &
manager=$!
for _ in $(seq 600); do
  managing && break
  kill -0 "$manager" 2>/dev/null || break
  sleep 0.1
done
managing || { echo "openbox did not take the display $DISPLAY" >&2; exit 1; }

# Under AddressSanitizer (scripts/sanitize.sh), two findings in the system
# libraries that only the X11 platform brings in are let pass; the offscreen
# run keeps every check. The X11 keyboard library copies a name out of a
# server reply with strndup, reading no further than the name's length,
# which ASan's strict string checks take for reading past the reply; the
# D-Bus library keeps memory of the connection Qt tries at start
# (x11-leaks.supp).
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="${ASAN_OPTIONS//strict_string_checks=1/strict_string_checks=0}"
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$0")/x11-leaks.supp"
fi
QT_QPA_PLATFORM=xcb DRIB_WINDOW_FRAMES=1 "$@"
