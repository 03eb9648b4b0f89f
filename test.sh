#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs them.
# ctest runs each test program in batches of its tests; one test runs directly:
#   build-test/tests/<program> --gtest_filter=Suite.Test   (--gtest_list_tests for the names)
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
t0=$SECONDS
tqr_setup
t1=$SECONDS
JOBS=$(nproc)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTQR_SANITIZE=ON -DTQR_TESTS=ON
cmake --build build-test -j "$JOBS"
t2=$SECONDS
export ASAN_OPTIONS=abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
status=0
(cd build-test && ctest --output-on-failure -j "$JOBS") || status=$?
t3=$SECONDS
echo "time: set-up $((t1 - t0)) s, build $((t2 - t1)) s, tests $((t3 - t2)) s, total $((t3 - t0)) s on $JOBS cores"
exit $status
