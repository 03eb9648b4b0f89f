#!/usr/bin/env bash
# The main job: a calculation run on a project document (the bundled sample
# unless one is given), exactly as the front end's calculation command runs
# it: input checks, calculation input, run header, the four engines and the
# DXF converter in the program folder; then the report documents that the
# run wrote are exported to PDF by the report viewer.
set -uo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
source scripts/setup.sh
t0=$SECONDS
tqr_setup || exit 1
t1=$SECONDS
# Only the programs of the run and the viewer that exports its report; the
# window is built on its own (see the README).
MAIN_JOB_TARGETS=(tqr_run pxn_cal tqrchk tqrcal tqrprn tqrrlt DXF_PLT VIEWOLM2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTQR_TESTS=OFF > /dev/null || exit 1
cmake --build build -j "$(nproc)" --target "${MAIN_JOB_TARGETS[@]}" || exit 1
t2=$SECONDS
BIN="$ROOT/build/bin"
DOC=$(realpath "${1:-$ROOT/samples/SAMPLE.pxn}")

echo "document: $DOC"
"$BIN/tqr_run" "$DOC"
status=$?

# Whatever report documents the run wrote (at least the input check list
# once tqrchk has run) are exported, so a stopped run still shows its pages.
if compgen -G "$BIN/CW_*.PDT" > /dev/null || compgen -G "$BIN/cw_*.pdt" > /dev/null; then
  QT_QPA_PLATFORM=offscreen "$BIN/VIEWOLM2" --pdf "$BIN/report.pdf" && echo "report: $BIN/report.pdf"
fi
echo "files of the run:"
(cd "$BIN" && ls -1 CAL_DATA TIMEDATE DMV_WIN.CAL *.PDT *.pdt *.PFM *.pfm *.sik *.SIK *.PLT *.DXF CW_KEKKA.DAT 2>/dev/null | sed 's/^/  /')
if [ $status -ne 0 ]; then
  echo "the calculation run stopped before its end (see the message above)"
fi
echo "results are in $BIN"
echo "window: cmake --build build --target TQR_Win pxn_win_help, then build/bin/TQR_Win"
echo "time: set-up $((t1 - t0)) s, build $((t2 - t1)) s, run $((SECONDS - t2)) s"
exit $status
