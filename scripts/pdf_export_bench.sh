#!/usr/bin/env bash
# PDF export benchmark (not a test): the CPU time the report viewer takes to
# export the whole main sample's report, against poppler's pdftocairo
# re-rendering that same PDF, in one run. The export should stay under half.
# Builds the programs of the main job (release, build/) and runs the sample
# in a scratch copy of the program folder.
# Usage: scripts/pdf_export_bench.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
RUNS=${1:-5}
# GNU time for the CPU seconds; pdftocairo (poppler-utils) comes with the build's packages.
source scripts/setup.sh
tqr_setup time || exit 1
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTQR_TESTS=OFF > /dev/null
cmake --build build -j 3 --target tqr_run pxn_cal tqrchk tqrcal tqrprn tqrrlt DXF_PLT VIEWOLM2 > /dev/null
WORK=$(mktemp -d "${TMPDIR:-/tmp}/tqr-pdf-bench.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
cp -a build/bin/. "$WORK/"
(cd "$WORK" && ./tqr_run "$ROOT/samples/SAMPLE.pxn" > run.log 2>&1) || { cat "$WORK/run.log"; exit 1; }
export QT_QPA_PLATFORM=offscreen
cpu() {  # CPU seconds (user + sys) of one run of the command
  /usr/bin/time -f "%U %S" -o "$WORK/time" "$@" > /dev/null 2>&1
  awk '{ printf "%.3f", $1 + $2 }' "$WORK/time"
}
(cd "$WORK" && ./VIEWOLM2 --pdf "$WORK/warm.pdf" > /dev/null 2>&1)
echo "run  export(s)  pdftocairo(s)  ratio"
for i in $(seq "$RUNS"); do
  a=$(cd "$WORK" && cpu ./VIEWOLM2 --pdf "$WORK/report.pdf")
  b=$(cpu pdftocairo -pdf "$WORK/report.pdf" "$WORK/again.pdf")
  awk -v i="$i" -v a="$a" -v b="$b" 'BEGIN { printf "%3d  %9.3f  %13.3f  %5.2f\n", i, a, b, a / b }'
done
echo "pages: $(pdfinfo "$WORK/report.pdf" 2> /dev/null | awk '/^Pages:/ { print $2 }')"
