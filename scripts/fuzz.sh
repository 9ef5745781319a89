#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/) with clang and libFuzzer, preset "fuzz", and runs them.
#
#   scripts/fuzz.sh                 each target for 60 s (FUZZ_SECONDS to change), growing the corpus in
#                                   build/fuzz/corpus/<target> from the seeds in fuzz/corpus/<target>
#   scripts/fuzz.sh --ci            each target for a fixed number of runs from a fixed seed, from the
#                                   seeds alone: what scripts/test.sh runs
#   scripts/fuzz.sh [--ci] NAME...  only those targets (bignum_fuzz, config_rows_fuzz,
#                                   native_message_fuzz, save_reader_fuzz)
#
# A crash, leak, sanitizer report or broken property stops the run; the input that shows it is saved as
# build/fuzz/artifacts/<target>-crash-*. Replay it with build/fuzz/fuzz/<target> FILE.
set -euo pipefail
cd "$(dirname "$0")/.."

ci=0
if [ "${1:-}" = "--ci" ]; then ci=1; shift; fi
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(bignum_fuzz config_rows_fuzz native_message_fuzz save_reader_fuzz)

echo "fuzz: building (preset fuzz, log in build/fuzz-build.log)"
mkdir -p build
if ! { cmake --preset fuzz && cmake --build --preset fuzz; } >build/fuzz-build.log 2>&1; then
  grep -E "error|Error" -A5 build/fuzz-build.log | head -60
  echo "fuzz: BUILD FAILED (build/fuzz-build.log)"
  exit 1
fi

# Runs per target in CI: a few seconds each on a busy machine. The configuration check is the slowest.
declare -A ci_runs=([bignum_fuzz]=40000 [config_rows_fuzz]=1500 [native_message_fuzz]=20000 [save_reader_fuzz]=20000)

mkdir -p build/fuzz/artifacts
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for target in "${targets[@]}"; do
  program=build/fuzz/fuzz/$target
  seeds=fuzz/corpus/$target
  [ -x "$program" ] || { echo "fuzz: no target $target"; exit 2; }
  if [ $ci -eq 1 ]; then
    work=$(mktemp -d)
    mkdir -p "$work/corpus"
    if "$program" -seed=1 -runs="${ci_runs[$target]}" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$target-" "$work/corpus" "$seeds" \
      >"$work/log" 2>&1; then
      runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
      echo "fuzz: $target passed, $runs runs"
      rm -rf "$work"
    else
      tail -60 "$work/log"
      rm -rf "$work"
      echo "fuzz: $target FAILED (the input is in build/fuzz/artifacts)"
      exit 1
    fi
  else
    corpus=build/fuzz/corpus/$target
    mkdir -p "$corpus"
    echo "fuzz: $target for ${FUZZ_SECONDS:-60} s"
    "$program" -max_total_time="${FUZZ_SECONDS:-60}" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$target-" "$corpus" "$seeds"
  fi
done
echo "fuzz: all targets passed"
