#!/usr/bin/env bash
# The main job: a calculation run on a project document (the bundled sample
# unless one is given), from the calculation input to the results.
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
source scripts/setup.sh
tqr_setup
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTQR_TESTS=OFF > /dev/null
cmake --build build -j "$(nproc)"
BIN="$ROOT/build/bin"
DOC="${1:-}"
if [ -n "$DOC" ]; then DOC=$(realpath "$DOC"); fi

cd "$BIN"
# The calculation input of the document, as the front end's calculation run writes it.
./pxn_cal "${DOC:-$ROOT/samples/SAMPLE.pxn}" DMV_WIN.CAL
# The engines of the chain, in the order a calculation run starts them.
for engine in tqrchk tqrcal tqrprn tqrrlt; do
  if [ -x "./$engine" ]; then
    echo "running $engine"
    "./$engine" || { echo "$engine stopped the chain (exit $?)"; exit 1; }
  fi
done
# Then, as the calculation run does, the DXF converter turns the plot file
# into a drawing (skipped while no engine writes a plot file yet).
if [ -x ./DXF_PLT ] && find . -maxdepth 1 -iname gsnplt.plt | grep -q .; then
  printf 'GSNPLT.PLT\r\nGSNPLT.DXF\r\n0.0\r\n0.0\r\n' > DXF_CONV.TMP
  echo "running DXF_PLT"
  ./DXF_PLT || { echo "DXF_PLT failed (exit $?)"; exit 1; }
fi
echo "results are in $BIN"
