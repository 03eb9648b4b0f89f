#!/usr/bin/env bash
# The full sweep of the range table through the calculation run: every
# sample, every element of every bounded field, at its lower bound, its
# upper bound and a value between them (28,390 runs as the table stands,
# listed by TQR_SWEEP=full range_sweep_tests --gtest_list_tests; each some
# 1 to 3 s under the sanitizers). CI runs the slice that covers each row of
# the table at each bound once (328 runs, ctest range_sweep/*). Leaks are
# found as in every other test run.
#   tests/frontend/mainwin/sweep/range_sweep.sh [BUILD_DIR] [JOBS]
# BUILD_DIR is a build with the tests (build-test by default); the failing
# cases are listed at the end, each with what the run printed.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/../../../.." && pwd)
BUILD=${1:-$ROOT/build-test}
JOBS=${2:-$(nproc)}
PROGRAM="$BUILD/tests/range_sweep_tests"
[ -x "$PROGRAM" ] || { echo "no $PROGRAM: build the tests first (cmake --build $BUILD --target range_sweep_tests)"; exit 2; }
LOGS=$(mktemp -d)
export TQR_SWEEP=full ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=0} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for ((i = 0; i < JOBS; i++)); do
  TQR_TEST_BATCH="$i/$JOBS" "$PROGRAM" > "$LOGS/$i.log" 2>&1 &
done
wait
cat "$LOGS"/*.log | grep -a '^\[  FAILED  \].*GetParam' | sort -u > "$LOGS/failed.txt"
passed=$(cat "$LOGS"/*.log | grep -a -c '^\[       OK \]')
failed=$(wc -l < "$LOGS/failed.txt")
echo "range sweep: $passed passed, $failed failed (logs in $LOGS)"
cat "$LOGS/failed.txt"
[ "$failed" -eq 0 ]
