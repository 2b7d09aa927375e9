#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan and UBSan) and runs the
# calculation fuzzer for a bounded time. Seconds as the first argument
# (default 60). Fails on any crash or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
scripts/bootstrap.sh test
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)" --target calculate_fuzzer
corpus=build/fuzz/corpus/calculate
mkdir -p "$corpus"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
build/fuzz/bin/calculate_fuzzer -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  "$corpus"
echo "fuzz: calculate_fuzzer ran ${seconds}s with no finding"
