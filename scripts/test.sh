#!/usr/bin/env bash
# Installs what is missing, builds with sanitizers and as players get it (release), and runs every test in
# both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/format-check.sh
cmake --preset debug
cmake --build --preset debug
# The sanitizer build: ctest runs the checks that are not cases of the two test programs (the desktop
# program's runs, the layer and document checks, the fuzz seeds); the programs' cases run below, whole.
ctest --preset debug --label-exclude '^test_program$'
# Each test program runs whole, in order and then shuffled, so that no test leans on what another left
# behind, with the leak check at each run's end. engine_tests and seven shards of game_tests go side by side;
# the same test never runs twice at once, since tests write their pictures to fixed paths.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
whole() {  # order: "" or --gtest_shuffle
  local order=$1 runs=() failed=0 run pid what log shard
  log="build/debug/tests/engine_tests-whole${order:+-shuffled}.log"
  build/debug/tests/engine_tests --gtest_brief=1 $order >"$log" 2>&1 &
  runs+=("$!|engine_tests|$log")
  for ((shard = 0; shard < 7; shard++)); do
    log="build/debug/tests/game_tests-whole${order:+-shuffled}-$shard.log"
    GTEST_TOTAL_SHARDS=7 GTEST_SHARD_INDEX=$shard build/debug/tests/game_tests --gtest_brief=1 $order >"$log" 2>&1 &
    runs+=("$!|game_tests shard $((shard + 1)) of 7|$log")
  done
  for run in "${runs[@]}"; do
    IFS='|' read -r pid what log <<<"$run"
    if ! wait "$pid"; then
      grep -E "^\[  FAILED  \]|Failure|Note: Randomizing|ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error" "$log" | head -40
      echo "test.sh: $what ${order:-in order} failed whole (full output: $log)"
      failed=1
    fi
  done
  [ $failed -eq 0 ] || exit 1
  echo "test.sh: both programs passed whole ${order:-in order}"
}
whole ""
whole --gtest_shuffle
# The build players run: every ctest case, each in a process of its own, so that a case passing only in one
# build, or only after another case, cannot land.
cmake --preset release
cmake --build --preset release
ctest --preset release
# Each fuzz target for a short fixed count (clang and libFuzzer; well under a minute in all).
bash scripts/fuzz.sh --ci
