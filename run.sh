#!/usr/bin/env bash
# The main job: a calculation run on a project document (the bundled sample
# unless one is given), exactly as the front end's calculation command runs
# it: input checks, calculation input, run header, the four engines and the
# DXF converter in the program folder; then the report is exported to PDF.
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
source scripts/setup.sh
tqr_setup
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTQR_TESTS=OFF > /dev/null
cmake --build build -j "$(nproc)"
BIN="$ROOT/build/bin"
DOC=$(realpath "${1:-$ROOT/samples/SAMPLE.pxn}")

echo "document: $DOC"
"$BIN/tqr_run" "$DOC"

if [ -x "$BIN/VIEWOLM2" ]; then
  QT_QPA_PLATFORM=offscreen "$BIN/VIEWOLM2" --pdf "$BIN/report.pdf"
  echo "report: $BIN/report.pdf"
fi
echo "results are in $BIN"
