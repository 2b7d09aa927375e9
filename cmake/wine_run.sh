#!/bin/sh
# Runs a Windows program of the cross build under Wine: headless (no X
# display is used or needed), quiet (WINEDEBUG=-all) and in the prefix
# $WINEPREFIX (the presets give build/windows/wine). The first run makes the
# prefix (wineboot) under a lock, so that tests started in parallel never
# race to make it; later runs find it ready.
set -eu
unset DISPLAY WAYLAND_DISPLAY
export WINEDEBUG=-all
export WINEPREFIX="${WINEPREFIX:-$HOME/.wine}"
wine=$(command -v wine || command -v wine64 || true)
if [ -z "$wine" ]; then
  echo "wine_run.sh: no wine on the PATH (scripts/bootstrap.sh test installs it)" >&2
  exit 127
fi
if [ ! -e "$WINEPREFIX/.rizu-ready" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -e "$WINEPREFIX/.rizu-ready" ]; then
      "$wine" wineboot --init >/dev/null 2>&1
      wineserver -w 2>/dev/null || true
      touch "$WINEPREFIX/.rizu-ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
# One server for the prefix, kept for a minute after its last program: a
# server that ends between two programs while the next one connects can
# make that one fail to start ("File not found"). It holds none of the
# caller's descriptors.
wineserver -p60 </dev/null >/dev/null 2>&1 || true
# The program's output goes through files: Wine's own background processes,
# started with the first program of a session, keep the descriptors of that
# program open while they run, and a caller reading a pipe to its end would
# wait for them too.
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
status=0
"$wine" "$@" >"$out" 2>"$err" || status=$?
cat "$err" >&2
cat "$out"
exit "$status"
