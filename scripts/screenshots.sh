#!/usr/bin/env bash
# Pictures of the front end for the documentation: builds TQR_Win and
# tqr_win_shots (release) and writes the main window on every screen and
# inner tab and every small window into docs/screens/, offscreen, for
# samples/SAMPLE.pxn (or the document given), with its schematic
# (schematic.png) and the results window of its run (results.png); then every screen and inner tab of the H-section sample
# and of the free-standing sample under their own names (NAME-hsection.png,
# NAME-free-standing.png), and screens 1 and 5 of the two-row H-section
# sample (NAME-curtain-two-h.png) and its limit-state tabs
# (NAME-limit-state.png), and the screens an option change reshapes, after
# the change made live on screen 1 (live-CHANGE-screenN-tabT.png: free-
# standing, Chang, C-type, S-type, limit state on and off, curtain type);
# last the first page of the weight chapter of the document's report as the
# viewer draws it (viewer-page.png, the README's picture of a report page).
# A disabled inner tab gets no picture. The test "screenshots" draws them
# all with the build's programs and fails where one differs from the
# committed picture: run this script after a change to what a window shows.
# Usage: scripts/screenshots.sh [--bin PROGRAM_FOLDER] [--out DIR] [document]
#   --bin  take the programs of a built program folder (nothing is built);
#          its own run goes to a copy of the folder
#   --out  write the pictures there instead of docs/screens
set -uo pipefail
BIN="" OUT=""
while [ $# -gt 0 ]; do
  case $1 in
    --bin) BIN=$(realpath -m -- "$2"); shift 2 ;;
    --out) OUT=$(realpath -m -- "$2"); shift 2 ;;
    -h|--help) sed -n '/^# Usage:/,/^set /p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    -*) echo "screenshots.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
    *) break ;;
  esac
done
# A document given is named from the folder it was typed in.
DOC=""
[ $# -ge 1 ] && DOC=$(realpath -m -- "$1")
cd "$(dirname "$0")/.."
ROOT=$(pwd)
DOC=${DOC:-$ROOT/samples/SAMPLE.pxn}
OUT=${OUT:-$ROOT/docs/screens}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -z "$BIN" ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTQR_TESTS=OFF > /dev/null || exit 1
  cmake --build build -j 3 --target TQR_Win tqr_win_shots pxn_win_help tqr_run pxn_cal tqrchk tqrcal tqrprn tqrrlt VIEWOLM2 \
    DXF_PLT || exit 1
  BIN="$ROOT/build/bin"
else
  # The run writes its outputs into its program folder: a copy of the one given.
  mkdir -p "$work/bin" && cp -a "$BIN/." "$work/bin/" || exit 1
  BIN="$work/bin"
fi
# The results window shows the document's own run, with the report page of
# every verdict ("P.50"): the run goes to the program folder, as run.sh's.
"$BIN/tqr_run" "$DOC" > /dev/null || exit 1
mkdir -p "$OUT"
# Every picture is taken afresh: none of an inner tab that is disabled now stays behind.
rm -f "$OUT/"*.png
TQR_SHOTS_RESULTS="$BIN" QT_QPA_PLATFORM=offscreen "$BIN/tqr_win_shots" "$OUT" "$DOC" || exit 1
# The pictures of the main window, which differ from sample to sample (the
# small windows do not).
window_pictures() {
  (cd "$1" && ls main-window.png screen*.png schematic.png status-help.png) | sed 's/\.png$//'
}
# Pictures of other samples under their own names: shots SAMPLE SUFFIX [PICTURE...]
# (without pictures named: every picture of the main window).
shots() {
  local doc=$1 suffix=$2 tmp
  shift 2
  tmp=$(mktemp -d)
  QT_QPA_PLATFORM=offscreen "$BIN/tqr_win_shots" "$tmp" "$ROOT/samples/$doc" > /dev/null 2>&1 || { rm -rf "$tmp"; return 1; }
  local pictures=("$@")
  [ ${#pictures[@]} -eq 0 ] && mapfile -t pictures < <(window_pictures "$tmp")
  for p in "${pictures[@]}"; do cp "$tmp/$p.png" "$OUT/$p-$suffix.png" || { rm -rf "$tmp"; return 1; }; done
  rm -rf "$tmp"
}
shots CSTYPE.pxn free-standing || exit 1
shots HSECTION.pxn hsection || exit 1
shots LIMIT2.pxn curtain-two-h screen1-tab0 screen5-tab0 || exit 1
# The limit-state tabs, disabled for the allowable-stress design of SAMPLE.pxn.
shots LIMIT2.pxn limit-state screen1-tab2 screen4-tab2 || exit 1
# The report page, from a copy of the run's folder: its page number is the
# one the whole report gives it; the run's date on the page is set to one
# date (the chapter's second line: six numbers in 4 columns each, the year
# in two digits as the run writes it), so the picture changes only with what
# the report prints. The copy has no mark of the run: its documents are no
# longer those the run recorded, and it is made a set of the older version
# (a run header of two lines with that date, none of the files only this
# version writes), whose documents share the one date of its run header.
page_doc=CW_04BLK
mkdir -p "$work/report" && cp -a "$BIN/." "$work/report/" || exit 1
find "$work/report" -maxdepth 1 \( -iname "TQR_RUN.END" -o -iname "kui_nami.sik" -o -iname "KJ_MAXP.DAT" \
  -o -iname "CW_KEKPG.DAT" \) -delete || exit 1
timedate=$(find "$work/report" -maxdepth 1 -iname "TIMEDATE" | head -n 1)
[ -n "$timedate" ] && { printf '26/12/19\r\n11:07:32\r\n' > "$timedate" || exit 1; }
doc_file=$(find "$work/report" -maxdepth 1 -iname "$page_doc.pdt" | head -n 1)
[ -n "$doc_file" ] || { echo "no $page_doc.PDT in the run's folder"; exit 1; }
find "$work/report" -maxdepth 1 -iname "*.pdt" -exec sed -i '2s/^.\{24\}/  26  12  19  11   7  32/' {} + || exit 1
QT_QPA_PLATFORM=offscreen "$work/report/VIEWOLM2" --png "$work/pages" --doc "$page_doc" > /dev/null || exit 1
first=$(ls "$work/pages"/page*.png 2> /dev/null | head -n 1)
[ -n "$first" ] && cp "$first" "$OUT/viewer-page.png" || exit 1
echo "pictures: $OUT"
