#!/usr/bin/env bash
# Takes pictures of the whole screen with the desktop program under Xvfb and
# a window manager at a screen size and scale factor: the entry window as it
# opens, the same scrolled to its last control by Tab, the reading window,
# the calendar window and the place search.
# Usage: scripts/scaled_screenshots.sh OUTPUT_DIR WxH SCALE [build/dev/bin/rizuzidi]
set -euo pipefail
out=$1 screen=$2 scale=$3
program=${4:-build/dev/bin/rizuzidi}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
export RIZU_OUT=$out RIZU_SCALE=$scale RIZU_PROGRAM=$program RIZU_HERE=$here RIZU_SCREEN=$screen
exec dbus-run-session -- xvfb-run -a -s "-screen 0 ${screen}x24" bash -c '
  openbox >/dev/null 2>&1 &
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  sleep 2
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_SCALE_FACTOR=$RIZU_SCALE XDG_RUNTIME_DIR=$(mktemp -d)
  "$RIZU_PROGRAM" >/dev/null 2>&1 &
  pid=$!
  sleep 3
  tag="${RIZU_SCREEN}_x${RIZU_SCALE}"
  import -window root "$RIZU_OUT/entry_${tag}.png"
  xdotool search --sync --class rizuzidi windowactivate --sync 2>/dev/null || true
  # Tab to the last link of the form: the form scrolls it into view.
  xdotool key --delay 60 $(printf "Tab %.0s" $(seq 21))
  sleep 1
  import -window root "$RIZU_OUT/entry_end_${tag}.png"
  /usr/bin/python3 "$RIZU_HERE/accessibility_tree.py" --calculate >/dev/null
  sleep 1
  import -window root "$RIZU_OUT/reading_${tag}.png"
  xdotool key --delay 100 alt+c
  sleep 1
  import -window root "$RIZU_OUT/calendar_${tag}.png"
  xdotool key Escape
  sleep 0.5
  xdotool key alt+b
  sleep 1
  /usr/bin/python3 "$RIZU_HERE/accessibility_tree.py" --search-place >/dev/null 2>&1 &
  sleep 2
  import -window root "$RIZU_OUT/place_search_${tag}.png"
  xdotool key Escape
  sleep 0.5
  kill $pid 2>/dev/null || true
'
