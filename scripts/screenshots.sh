#!/usr/bin/env bash
# Pictures of the front end for the documentation: builds TQR_Win and
# tqr_win_shots (release) and writes the main window on every screen and
# inner tab and every small window into docs/screens/, offscreen, with the
# document's schematic (schematic.png; the documentation's is that of
# samples/SAMPLE.pxn) and that of the free-standing sample CSTYPE.pxn.
# Usage: scripts/screenshots.sh [document]
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
DOC=""
[ $# -ge 1 ] && DOC=$(realpath "$1")
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTQR_TESTS=OFF > /dev/null || exit 1
cmake --build build -j 3 --target TQR_Win tqr_win_shots pxn_win_help || exit 1
mkdir -p "$ROOT/docs/screens"
QT_QPA_PLATFORM=offscreen "$ROOT/build/bin/tqr_win_shots" "$ROOT/docs/screens" ${DOC:+"$DOC"} || exit 1
FREE=$(mktemp -d)
QT_QPA_PLATFORM=offscreen "$ROOT/build/bin/tqr_win_shots" "$FREE" "$ROOT/samples/CSTYPE.pxn" > /dev/null 2>&1 &&
  cp "$FREE/schematic.png" "$ROOT/docs/screens/schematic-free-standing.png"
status=$?
rm -rf "$FREE"
[ $status -eq 0 ] || exit 1
echo "pictures: $ROOT/docs/screens"
