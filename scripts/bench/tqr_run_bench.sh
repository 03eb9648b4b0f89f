#!/usr/bin/env bash
# Run benchmark (not a test): the wall time of tqr_run on a document (the
# bundled sample unless one is given), each run in a fresh copy of a program
# folder, as the median and the least of RUNS runs; and, beside it, the
# floor of the run: its programs started with nothing to do (each one's
# start and end, as tqr_run starts them) and the writing of the run's files.
# The programs of PROGRAM_FOLDER are taken as they are (build/bin by default,
# which the script builds, release): to compare two builds, give each
# folder in turn.
# Usage: scripts/bench/tqr_run_bench.sh [--bin PROGRAM_FOLDER] [--runs N] [document]
set -uo pipefail
BIN="" RUNS=9
while [ $# -gt 0 ]; do
  case $1 in
    --bin) BIN=$(realpath -m -- "$2"); shift 2 ;;
    --runs) RUNS=$2; shift 2 ;;
    *) break ;;
  esac
done
# A document given is named from the folder it was typed in.
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
DOC=$(realpath -m -- "${1:-$ROOT/samples/SAMPLE.pxn}")
cd "$ROOT" || exit 1
if [ -z "$BIN" ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTQR_TESTS=OFF > /dev/null || exit 1
  cmake --build build -j 3 --target tqr_run pxn_cal tqrchk tqrcal tqrprn tqrrlt DXF_PLT > /dev/null || exit 1
  BIN="$ROOT/build/bin"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/base" && cp -a "$BIN/." "$work/base/" || exit 1
# Each run starts from the program folder as built: no outputs of a run before.
fresh() { rm -rf "$work/bin" && cp -a "$work/base" "$work/bin"; }
# Seconds of one command, to the millisecond.
seconds() {
  local t0 t1
  t0=$(date +%s%N)
  "$@" > /dev/null 2>&1
  local rc=$?
  t1=$(date +%s%N)
  [ $rc -eq 0 ] || return $rc
  echo "scale=3; ($t1 - $t0) / 1000000000" | bc
}
median_least() { sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "median %.3f s, least %.3f s", m, v[1] }'; }
runs=()
for _ in $(seq "$RUNS"); do
  fresh
  t=$(seconds "$work/bin/tqr_run" "$DOC") || { echo "tqr_run failed on $DOC" >&2; exit 1; }
  runs+=("$t")
done
# The floor: every program of the run started once with nothing to do (a
# missing input stops it at once), and the run's outputs written as files.
fresh
"$work/bin/tqr_run" "$DOC" > /dev/null 2>&1
outputs=$(mktemp -d)
floors=()
for _ in $(seq "$RUNS"); do
  t0=$(date +%s%N)
  for p in tqrchk tqrcal tqrprn tqrrlt DXF_PLT; do
    (cd "$work/base" && "./$p" > /dev/null 2>&1 < /dev/null)
  done
  rm -rf "$outputs" && cp -a "$work/bin" "$outputs"
  t1=$(date +%s%N)
  floors+=("$(echo "scale=3; ($t1 - $t0) / 1000000000" | bc)")
done
rm -rf "$outputs"
echo "document: $DOC"
echo "programs: $BIN"
echo "tqr_run: $(printf '%s\n' "${runs[@]}" | median_least) of $RUNS runs"
echo "floor (program starts and the run's files written): $(printf '%s\n' "${floors[@]}" | median_least)"
