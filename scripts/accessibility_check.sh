#!/usr/bin/env bash
# Runs the desktop program under Xvfb with a window manager and an
# accessibility bus, and prints its accessibility tree as a screen reader
# sees it: the entry window, then (after filling it in over the same
# interface and pressing the calculate button) the reading window.
# Usage: scripts/accessibility_check.sh [build/dev/bin/rizuzidi] [WxH]
set -euo pipefail
program=${1:-build/dev/bin/rizuzidi}
screen=${2:-1366x768}
here=$(cd "$(dirname "$0")" && pwd)
export RIZU_PROGRAM=$program RIZU_HERE=$here
exec dbus-run-session -- xvfb-run -a -s "-screen 0 ${screen}x24" bash -c '
  openbox >/dev/null 2>&1 &
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  sleep 1
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_RUNTIME_DIR=$(mktemp -d)
  "$RIZU_PROGRAM" >/dev/null 2>&1 &
  pid=$!
  status=0
  /usr/bin/python3 "$RIZU_HERE/accessibility_tree.py" --calculate || status=$?
  kill $pid 2>/dev/null || true
  exit $status
'
