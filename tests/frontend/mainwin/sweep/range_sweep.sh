#!/usr/bin/env bash
# The wider sweeps of the range table through the calculation run. "full":
# every sample, every element of every bounded field, at and one printed
# digit around each bound, between them (the middle, 10 %, 90 %, a
# log-uniform value), and the designs of several extremes (some 91000 runs;
# about three hours on 15 cores with the sanitizer build). "wide": each row
# of the table with every kind of value once, on the first sample where it
# applies (some 1600 runs; about 9 minutes on 5 cores). "waves": the design
# wave's height and period together, at their low ends (a ripple of 1 mm
# and 0.062 s) and their high ends (the 0.17 L0 the breaker index lets
# through, up to 30 s), on SAMPLE's deep and CHANG's shallow water, and on
# the troughs of HSECTION (Kuroda/Hiroi, fishing-port standard) and SOIHA
# (wave along the wall, port standard) under their own H1/3 (304 runs,
# about a minute on 6 cores). CI runs the slice
# that covers each row of the table at each bound once, and the designs of
# several extremes (ctest range_sweep/*). TQR_SWEEP_SAMPLE=LIMIT2.pxn takes
# the wide sweep's rows on that sample alone. Leaks are found as in every
# other test run.
#   tests/frontend/mainwin/sweep/range_sweep.sh [BUILD_DIR] [JOBS] [full|wide|waves]
# BUILD_DIR is a build with the tests (build-test by default); the failing
# cases are listed at the end, each with what the run printed.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/../../../.." && pwd)
BUILD=${1:-$ROOT/build-test}
JOBS=${2:-$(nproc)}
MODE=${3:-full}
PROGRAM="$BUILD/tests/range_sweep_tests"
[ -x "$PROGRAM" ] || { echo "no $PROGRAM: build the tests first (cmake --build $BUILD --target range_sweep_tests)"; exit 2; }
LOGS=$(mktemp -d)
export TQR_SWEEP=$MODE ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=0} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for ((i = 0; i < JOBS; i++)); do
  TQR_TEST_BATCH="$i/$JOBS" "$PROGRAM" > "$LOGS/$i.log" 2>&1 &
done
wait
cat "$LOGS"/*.log | grep -a '^\[  FAILED  \].*GetParam' | sort -u > "$LOGS/failed.txt"
passed=$(cat "$LOGS"/*.log | grep -a -c '^\[       OK \]')
failed=$(wc -l < "$LOGS/failed.txt")
echo "range sweep: $passed passed, $failed failed (logs in $LOGS)"
echo "outcomes: $(cat "$LOGS"/*.log | grep -a '^outcome ' | cut -d' ' -f2 | sort | uniq -c | tr -s ' ' | tr '\n' ',' | sed 's/,$//')"
cat "$LOGS/failed.txt"
[ "$failed" -eq 0 ]
