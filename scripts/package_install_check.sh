#!/usr/bin/env bash
# Installs the package that scripts/package.sh built on this machine for
# real, starts the program from its installed desktop entry under Xvfb (with
# openbox), takes a picture of the screen, ends the program, removes the
# package and checks that none of its files is left. Changes the system:
# not for CI. Usage: scripts/package_install_check.sh [PICTURE.png]
set -euo pipefail
cd "$(dirname "$0")/.."
picture=$(realpath -m "${1:-build/package/installed_program.png}")
deb=$(find build/package -maxdepth 1 -name 'rizuzidi_*.deb' | sort | tail -n 1)
[[ -n "$deb" ]] || { echo "no package: run scripts/package.sh first" >&2; exit 1; }
sudo_cmd=()
[[ "$(id -u)" == 0 ]] || sudo_cmd=(sudo)
if dpkg-query -W -f='${Status}' rizuzidi 2>/dev/null | grep -q installed; then
  echo "rizuzidi is installed already; remove it first" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get install -y -qq "./$deb"
mapfile -t files < <(dpkg-query -L rizuzidi | while read -r f; do [[ -d "$f" ]] || echo "$f"; done)
echo "installed ${#files[@]} files"

# gtk-launch finds the entry by its id in the system's applications folder,
# as a menu does. The session gets a fresh home and runtime folder, so that
# whatever the program leaves there shows. The window is found by its
# caption and closed as a user closes it (Alt+F4).
session=$(mktemp -d)
check_failed=0
# The package is removed again whatever happens to the checks.
# shellcheck disable=SC2317 # called by the trap
remove_package() { "${sudo_cmd[@]}" apt-get remove -y -qq rizuzidi >/dev/null || true; rm -rf "$session"; }
trap remove_package EXIT
mkdir -m 700 "$session/home" "$session/run"
# shellcheck disable=SC2016 # the inner script expands its own variables
HOME="$session/home" XDG_RUNTIME_DIR="$session/run" xvfb-run -a -s "-screen 0 1366x768x24" bash -c '
  set -euo pipefail
  openbox & wm=$!
  sleep 1
  gtk-launch example.rizuzidi.Rizuzidi
  window=""
  for _ in $(seq 40); do
    window=$(xdotool search --name "Veyra Rizu Zidi Zorivuvav" | head -n 1) && [[ -n "$window" ]] && break
    sleep 0.5
  done
  [[ -n "$window" ]] || { echo "the program shows no window" >&2; kill "$wm"; exit 1; }
  sleep 1
  import -window root "$1"
  pid=$(xdotool getwindowpid "$window")
  echo "started from the desktop entry: $(tr "\0" " " < /proc/$pid/cmdline)"
  xdotool windowactivate --sync "$window" key alt+F4
  for _ in $(seq 20); do [[ -e /proc/$pid ]] || break; sleep 0.5; done
  kill "$wm"
  if [[ -e /proc/$pid ]]; then echo "the program did not end on Alt+F4" >&2; kill "$pid"; exit 1; fi
' check "$picture" || check_failed=1
# The desktop session itself (openbox, D-Bus, the accessibility bus, dconf)
# writes there too. Of the program, nothing may be left in the home folder;
# its lock file may stay in the runtime folder, which the system empties
# when the user logs out.
made=$(cd "$session" && find home -iname '*rizuzidi*')
if [[ -n "$made" ]]; then
  echo "the program left files in the home folder: $made" >&2
  check_failed=1
fi
echo "the program left nothing in the home folder; in the runtime folder: $(cd "$session/run" && find . -iname '*rizuzidi*' | tr '\n' ' ')"
echo "picture: $picture"

trap 'rm -rf "$session"' EXIT
"${sudo_cmd[@]}" apt-get remove -y -qq rizuzidi
left=()
for f in "${files[@]}"; do
  [[ ! -e "$f" ]] || left+=("$f")
done
status=$(dpkg-query -W -f='${db:Status-Abbrev}' rizuzidi 2>/dev/null || true)
if ((${#left[@]} > 0)) || [[ -n "${status// /}" && "$status" != un* ]]; then
  echo "left behind: ${left[*]} (package state '$status')" >&2
  exit 1
fi
echo "removed: none of the ${#files[@]} files is left; dpkg knows the package as '${status:-not installed}'"
exit "$check_failed"
