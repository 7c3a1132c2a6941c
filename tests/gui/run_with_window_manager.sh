#!/usr/bin/env bash
# Runs a window test as on a user's desktop, where windows have frames: on a
# virtual X display (Xvfb) that a small window manager (openbox) manages,
# with Qt's X11 platform:
#   run_with_window_manager.sh TEST [ARGUMENTS...]
# The test is told so by DRIB_WINDOW_FRAMES=1. Skipped (exit 77) with the
# reason when Xvfb or openbox is missing: scripts/install-deps.sh installs them.
set -euo pipefail

for tool in xvfb-run openbox xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: no $tool here for a window manager's desktop (scripts/install-deps.sh installs it)"
    exit 77
  fi
done
if [ -z "${DRIB_WINDOW_MANAGER_DISPLAY:-}" ]; then
  exec env DRIB_WINDOW_MANAGER_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

# The display takes connections first.
for _ in $(seq 600); do
  xprop -root >/dev/null 2>&1 && break
  sleep 0.1
done
xprop -root >/dev/null 2>&1 || { echo "the virtual display $DISPLAY takes no connections" >&2; exit 1; }

# The manager is at work once it names itself on the root window; it
# frames only windows mapped after that. Now and then it cannot open a
# display that has just started: it is started again, up to three times.
manager=
trap '[ -n "$manager" ] && { kill "$manager" 2>/dev/null || true; wait "$manager" 2>/dev/null || true; }' EXIT
managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
for _ in 1 2 3; do
  openbox --sm-disable &
  manager=$!
  for _ in $(seq 600); do
    managing && break
    kill -0 "$manager" 2>/dev/null || break
    sleep 0.1
  done
  managing && break
  kill "$manager" 2>/dev/null || true
  wait "$manager" 2>/dev/null || true
  manager=
done
managing || { echo "openbox did not take the display $DISPLAY" >&2; exit 1; }

QT_QPA_PLATFORM=xcb DRIB_WINDOW_FRAMES=1 "$@"
