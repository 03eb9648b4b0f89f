#!/usr/bin/env bash
# The main job: a calculation run on a project document (the bundled sample
# unless one is given), exactly as the front end's calculation command runs
# it: input checks, calculation input, run header, the four engines and the
# DXF converter in the program folder; then the report documents that this
# run wrote are exported to PDF by the report viewer, and the last lines say
# what the result is and where the report, its summary and the drawing are.
# Set-up and build print one line each; their full output is in build/run.log.
set -uo pipefail
# A document given is named from the folder it was typed in, before the
# script moves to its own folder.
DOC=""
[ $# -gt 0 ] && DOC=$(realpath -m -- "$1")
cd "$(dirname "$0")"
ROOT=$(pwd)
source scripts/setup.sh
mkdir -p build
export TQR_LOG="$ROOT/build/run.log"
: > "$TQR_LOG"

# The last lines of the log when a step fails, so the cause is on the screen.
failed() {
  echo "$1 failed; the last lines of $TQR_LOG:"
  tail -n 15 "$TQR_LOG"
  exit 1
}

t0=$SECONDS
tqr_setup || failed "set-up"
if [ ${#TQR_INSTALLED[@]} -gt 0 ]; then
  echo "set-up: ${#TQR_INSTALLED[@]} packages installed in $((SECONDS - t0)) s"
else
  echo "set-up: every package is installed ($((SECONDS - t0)) s)"
fi

t1=$SECONDS
# Only the programs of the run and the viewer that exports its report; the
# window is built on its own (see the README).
MAIN_JOB_TARGETS=(tqr_run pxn_cal tqrchk tqrcal tqrprn tqrrlt DXF_PLT VIEWOLM2)
{
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTQR_TESTS=OFF &&
    cmake --build build -j "$(nproc)" --target "${MAIN_JOB_TARGETS[@]}"
} >> "$TQR_LOG" 2>&1 || failed "build"
echo "build: programs in build/bin in $((SECONDS - t1)) s (the window: cmake --build build --target TQR_Win pxn_win_help)"

BIN="$ROOT/build/bin"
DOC=${DOC:-$ROOT/samples/SAMPLE.pxn}
scripts/run_report.sh "$BIN" "$DOC" "$TQR_LOG"
