#!/usr/bin/env bash
# The calculation run of run.sh on a built program folder, and what it
# means: tqr_run on the document, then the report documents that this run
# wrote exported to PDF by the viewer (the whole report, and the result
# summary on its own), and a last block that names the document, the
# verdict, the governing check and where the report, the summary and the
# drawing are.
#   scripts/run_report.sh PROGRAM_FOLDER DOCUMENT LOG
# The run's progress lines and the viewer's output go to LOG, the run's
# messages (errors, warnings) to the terminal. Exit code: tqr_run's.
set -uo pipefail
BIN=$1
DOC=$2
LOG=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Qt wants a private runtime folder, which a root shell often lacks.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime"
fi

# A report of an earlier run is never left to pass for this one's.
rm -f "$BIN/report.pdf" "$BIN/summary.pdf"
touch "$work/start"
sleep 0.05  # file times are coarse: what the run writes is newer than the mark

started=$(date +%s)
"$BIN/tqr_run" "$DOC" > "$work/out" 2> "$work/err"
status=$?
cat "$work/out" >> "$LOG"
cat "$work/err" >&2
verdict=$(grep '^verdict: ' "$work/out" | tail -n 1)
governing=$(grep '^governing: ' "$work/out" | tail -n 1)
# Why the run stopped: the first line of its last error message (the line
# after the caption "error").
why=$(awk '$0 == "error" { getline; m = $0 } END { print m }' "$work/err")

# What this run wrote. The run deletes the previous run's report documents
# before its engines start, so once one of them is new, all of them are.
files_list="$(dirname "$LOG")/run-files.txt"
find "$BIN" -maxdepth 1 -type f -newer "$work/start" -printf '%f\n' | sort > "$files_list"
wrote() { grep -qix "$1" "$files_list"; }

viewer() { QT_QPA_PLATFORM=offscreen "$BIN/VIEWOLM2" "$@" >> "$LOG" 2>&1; }
pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ {print $2}'; }

report="" summary="" documents=""
if grep -qi '^cw_.*\.pdt$' "$files_list"; then
  documents=yes
  viewer --pdf "$BIN/report.pdf" && report="$BIN/report.pdf"
  if wrote 'CW_32KEK.PDT'; then
    # The viewer prints the summary's page numbers in the whole report.
    viewer --pdf "$BIN/summary.pdf" --doc CW_32KEK && summary="$BIN/summary.pdf"
  fi
fi

echo "run: $(wc -l < "$files_list") files written in $(( $(date +%s) - started )) s, listed in $files_list"
echo "document: $DOC"
if [ -n "$verdict" ]; then
  echo "$verdict"
  echo "${governing:-governing: none given}"
else
  echo "verdict: none given (tqr_run printed no verdict)"
fi
if [ -n "$report" ]; then
  n=$(pages "$report")
  echo "report PDF: $report${n:+ ($n pages)}"
  if [ -n "$summary" ]; then
    at=$(grep -o 'CW_32KEK.PDT: [0-9 ]*' "$LOG" | tail -n 1 | sed 's/^CW_32KEK.PDT: //; s/ /, /g')
    echo "summary page: $summary${at:+ (page $at of the report)}"
  else
    echo "summary page: none (the run stopped before the result summary)"
  fi
fi
if wrote 'GSNPLT.DXF'; then
  echo "DXF: $BIN/GSNPLT.DXF"
fi
if [ -z "$documents" ]; then
  echo "no report was made: the run stopped before any report document was written${why:+: $why}"
elif [ -z "$report" ]; then
  echo "no report was made: the viewer could not export the report documents (see $LOG)"
elif [ "$status" -ne 0 ]; then
  echo "the report holds only what the run wrote before it stopped${why:+: $why}"
fi
exit "$status"
