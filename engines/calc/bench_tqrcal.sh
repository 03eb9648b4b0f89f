#!/usr/bin/env bash
# Times one tqrcal run on the calculation input of the largest sample
# document, in a scratch copy of the program folder. Prints, never fails on
# the time.
set -euo pipefail
bin=$1
samples=$2
doc=$(ls -S "$samples"/*.pxn | head -n 1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$bin"/. "$work"/
"$work/pxn_cal" "$doc" "$work/DMV_WIN.CAL"
start=$(date +%s%N)
"$work/tqrcal"
end=$(date +%s%N)
echo "tqrcal on $(basename "$doc"): $(( (end - start) / 1000000 )) ms"
