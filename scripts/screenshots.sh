#!/usr/bin/env bash
# Pictures of the front end for the documentation: builds TQR_Win and
# tqr_win_shots (release) and writes the main window on every screen and
# inner tab and every small window into docs/screens/, offscreen, with the
# document's schematic (schematic.png; the documentation's is that of
# samples/SAMPLE.pxn), and screens 1, 5 and 9 of the free-standing, the
# H-section and the two-row H-section samples under their own names.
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
# Pictures of other samples under their own names: shots SAMPLE SUFFIX PICTURE...
shots() {
  local doc=$1 suffix=$2 tmp
  shift 2
  tmp=$(mktemp -d)
  QT_QPA_PLATFORM=offscreen "$ROOT/build/bin/tqr_win_shots" "$tmp" "$ROOT/samples/$doc" > /dev/null 2>&1 || { rm -rf "$tmp"; return 1; }
  for p in "$@"; do cp "$tmp/$p.png" "$ROOT/docs/screens/$p-$suffix.png" || { rm -rf "$tmp"; return 1; }; done
  rm -rf "$tmp"
}
shots CSTYPE.pxn free-standing schematic screen1-tab0 screen5-tab0 || exit 1
shots HSECTION.pxn hsection screen5-tab0 || exit 1
shots LIMIT2.pxn curtain-two-h screen1-tab0 screen5-tab0 || exit 1
echo "pictures: $ROOT/docs/screens"
