#!/usr/bin/env bash
# Builds the Debian package (package preset: optimised, with Debian's
# hardening flags, installed under /usr) and checks it with CTest: the
# programs run from the package unpacked into a fresh folder, and lintian.
# Prints the package's path, size and Depends line.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh test
cmake --preset package >/dev/null
cmake --build --preset package -j"$(nproc)"
ctest --preset package
deb=$(find build/package -maxdepth 1 -name 'rizuzidi_*.deb' -newer build/package/CPackConfig.cmake | head -n 1)
echo "package: $deb ($(stat -c %s "$deb") bytes)"
dpkg-deb -f "$deb" Depends | sed 's/^/Depends: /'
