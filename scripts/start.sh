#!/usr/bin/env bash
# Installs what is missing, builds the two programs of the release preset
# (not their tests or benchmarks) and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
cmake --preset release >/dev/null
targets=(rizuzidi-cli)
if cmake --build --preset release --target help | grep -q '^\.\.\. rizuzidi$'; then
  targets+=(rizuzidi)
fi
cmake --build --preset release -j"$(nproc)" --target "${targets[@]}"
if [[ -x build/release/bin/rizuzidi ]]; then
  exec build/release/bin/rizuzidi "$@"
fi
exec build/release/bin/rizuzidi-cli --help
