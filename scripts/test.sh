#!/usr/bin/env bash
# Installs what is missing, builds with sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/format-check.sh
cmake --preset debug
cmake --build --preset debug
ctest --preset debug
# ctest runs each case in a process of its own; each test program also runs whole in one process, in
# order and then shuffled, so that no test leans on what another left behind.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
for program in engine_tests game_tests; do
  for order in "" "--gtest_shuffle"; do
    log="build/debug/tests/$program-whole${order:+-shuffled}.log"
    if ! build/debug/tests/$program --gtest_brief=1 $order >"$log" 2>&1; then
      grep -E "^\[  FAILED  \]|Failure|Note: Randomizing|ERROR: AddressSanitizer|runtime error" "$log" | head -40
      echo "test.sh: $program ${order:-in order} failed whole (full output: $log)"
      exit 1
    fi
    echo "test.sh: $program passed whole ${order:+(shuffled)}"
  done
done
# Each fuzz target for a short fixed count (clang and libFuzzer; well under a minute in all).
bash scripts/fuzz.sh --ci
