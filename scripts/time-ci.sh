#!/usr/bin/env bash
# Times the README's two commands as CI meets them: on a fresh clone of the
# current commit, on two cores (taskset) and on all cores.
#   scripts/time-ci.sh [test|run|all] [cores]   e.g. scripts/time-ci.sh all 0,1
# Prints the set-up/build/test split that test.sh and run.sh report, and the
# second run.sh (nothing changed). Needs the packages already installed, or
# root for their installation (which is then counted in the first figure).
set -euo pipefail
cd "$(dirname "$0")/.."
WHAT=${1:-all}
CORES=${2:-0,1}
SRC=$(pwd)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/tqr-time-ci.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

clock() { date +%s.%N; }
span() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f s", b - a }'; }

fresh_clone() {
  rm -rf "$WORK/clone"
  git clone -q --no-hardlinks "$SRC" "$WORK/clone"
}

timed() {  # label, command...
  local label=$1; shift
  local t0 t1 status=0
  t0=$(clock)
  "$@" > "$WORK/$label.log" 2>&1 || status=$?
  t1=$(clock)
  echo "$label: $(span "$t0" "$t1") (exit $status)"
  grep -E '^(time|tests)' "$WORK/$label.log" | sed 's/^/  /' || true
  return $status
}

if [ "$WHAT" = test ] || [ "$WHAT" = all ]; then
  fresh_clone
  (cd "$WORK/clone" && timed "test.sh on cores $CORES" taskset -c "$CORES" ./test.sh) || true
  fresh_clone
  (cd "$WORK/clone" && timed "test.sh on all cores" ./test.sh) || true
fi
if [ "$WHAT" = run ] || [ "$WHAT" = all ]; then
  fresh_clone
  (cd "$WORK/clone" && timed "run.sh on cores $CORES" taskset -c "$CORES" ./run.sh &&
     timed "second run.sh on cores $CORES" taskset -c "$CORES" ./run.sh) || true
  fresh_clone
  (cd "$WORK/clone" && timed "run.sh on all cores" ./run.sh) || true
fi
