#!/usr/bin/env bash
# Installs the Debian packages that are missing, of one of two kinds:
#   scripts/bootstrap.sh        what building and running the programs need
#   scripts/bootstrap.sh test   that, and what the tests, the benchmarks,
#                               fuzzing, the station and atlas generators,
#                               the checks of the Debian package and the
#                               Windows cross build under Wine need
# Safe to run again: with everything present it changes nothing.
set -euo pipefail

build_packages=(
  build-essential cmake pkg-config
  libcli11-dev nlohmann-json3-dev
  qt6-base-dev qt6-svg-dev libgl-dev libxkbcommon-dev libvulkan-dev libqt6svg6
  help2man
)
test_packages=(
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  googletest libc++-14-dev libc++abi-14-dev
  libswe-dev swe-basic-data
  libgeonames-dev libhowardhinnant-date-dev tzdata
  xvfb xauth fonts-dejavu-core
  desktop-file-utils appstream poppler-utils libxml2-utils
  openbox xdotool imagemagick dbus-x11 at-spi2-core python3-pyatspi
  man-db bash-completion
  file lintian libgtk-3-bin
  emscripten chromium
  g++-mingw-w64-x86-64-posix wine wine64
)

case "${1:-}" in
  "") packages=("${build_packages[@]}") ;;
  test)
    packages=("${build_packages[@]}" "${test_packages[@]}")
    # The web tests' npm; a node from elsewhere brings its own.
    command -v npm >/dev/null || packages+=(npm)
    ;;
  *)
    echo "usage: $0 [test]" >&2
    exit 64
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo_cmd=()
if [[ "$(id -u)" != 0 ]]; then
  sudo_cmd=(sudo)
fi

echo "bootstrap: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
