#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan and UBSan) and runs each for a
# bounded time, starting from its seed corpus in tests/fuzz/corpus/<target>.
# Seconds per target as the first argument (default 30); target names after
# it run only those. Fails on any crash, timeout or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(calculate_fuzzer document_sinks_fuzzer place_atlas_fuzzer cli_args_fuzzer zone_suggestion_fuzzer
           batch_csv_fuzzer)
fi
scripts/bootstrap.sh test
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)" --target "${targets[@]}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for target in "${targets[@]}"; do
  # New inputs go to the build tree; the seeds in the tree stay as they are.
  corpus="build/fuzz/corpus/${target}"
  mkdir -p "$corpus"
  log="build/fuzz/${target}.log"
  status=0
  build/fuzz/bin/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/${target}-" "$corpus" "tests/fuzz/corpus/${target}" >"$log" 2>&1 || status=$?
  grep -E "^(stat::number_of_executed_units|stat::new_units_added|#[0-9]+[[:space:]]+DONE)" "$log" || true
  if ((status != 0)); then
    tail -n 60 "$log" >&2
    echo "fuzz: ${target} found a fault (status ${status}); see ${log}" >&2
    exit 1
  fi
  echo "fuzz: ${target} ran ${seconds}s with no finding"
done
