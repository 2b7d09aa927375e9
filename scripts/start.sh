#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
if [[ -x build/release/bin/rizuzidi ]]; then
  exec build/release/bin/rizuzidi "$@"
fi
exec build/release/bin/rizuzidi-cli --help
