#!/usr/bin/env bash
# The table of the bundled samples' results that the report tests hold every
# run to (tests/engines/report/sample_results.txt): for each samples/*.pxn
# the verdict and the governing check, its case and ratio, as tqr_run's last
# two lines print them (the page left out: it moves with the layout, not
# with the design). A change of a rule that moves a sample's result rewrites
# the table on purpose, with the reason in the commit:
#   scripts/sample_results.sh [PROGRAM_FOLDER] > tests/engines/report/sample_results.txt
# PROGRAM_FOLDER is a built program folder (build/bin by default; the run
# programs are enough: ./run.sh builds them).
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BIN=$(realpath -m -- "${1:-$ROOT/build/bin}")
[ -x "$BIN/tqr_run" ] || { echo "no $BIN/tqr_run: build the programs first (./run.sh)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "# The bundled samples' results: sample, tqr_run's \"verdict:\" and its \"governing:\" without the page."
echo "# Made by scripts/sample_results.sh; rewritten on purpose when a rule moves a result (the reason in the commit)."
for doc in "$ROOT"/samples/*.pxn; do
  rm -rf "$work/bin" && cp -a "$BIN" "$work/bin" || exit 1
  out=$("$work/bin/tqr_run" "$doc" 2> /dev/null) || { echo "tqr_run failed on $doc" >&2; exit 1; }
  verdict=$(printf '%s\n' "$out" | tail -n 2 | sed -n '1s/^verdict: //p')
  governing=$(printf '%s\n' "$out" | tail -n 1 | sed -n 's/^governing: //; s/ (P\.[0-9]*)$//p')
  printf '%s\t%s\t%s\n' "$(basename "$doc" .pxn)" "$verdict" "$governing"
done
