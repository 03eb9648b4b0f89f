#!/usr/bin/env bash
# The calculation run of run.sh on a built program folder, and what it
# means: tqr_run on the document, then the report documents that this run
# wrote exported to PDF by the viewer (the whole report, and the result
# summary on its own), and a last block that names the document, the
# verdict, the governing check and where the report, the summary and the
# drawing are. A run that made no report ends with a line that says so and
# why (the engine's message or the input check's), after what the viewer
# said was missing when it would not export the documents written.
#   scripts/run_report.sh PROGRAM_FOLDER DOCUMENT LOG
# The run's progress lines and the viewer's output go to LOG, the run's
# messages (errors, warnings) to the terminal. Exit code: tqr_run's.
set -uo pipefail
BIN=$1
# The document as a full path, named from the folder this was started in.
DOC=$(realpath -m -- "$2")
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
# Why the run stopped: the first line of its last message that is not a
# warning. tqr_run writes each message after its caption line: "error" for
# an engine's stop, the window's message-box captions for the input checks
# and the file commands ("入力エラー", "設定エラー", "入力値エラー", and the
# program's title "ネビラ"). Without any of them, its last line.
why=$(awk '
  $0 == "error" || $0 == "入力エラー" || $0 == "設定エラー" || $0 == "入力値エラー" || $0 == "ネビラ" {
    if ((getline line) > 0) m = line
    next
  }
  $0 == "warning" { getline; next }
  NF { last = $0 }
  END { print (m != "" ? m : last) }' "$work/err")

# What this run wrote. The run deletes the previous run's report documents
# before its engines start, so once one of them is new, all of them are.
files_list="$(dirname "$LOG")/run-files.txt"
find "$BIN" -maxdepth 1 -type f -newer "$work/start" -printf '%f\n' | sort > "$files_list"
wrote() { grep -qix "$1" "$files_list"; }

# The viewer's output goes to LOG; what it said on stderr is kept in
# $work/viewer-err for the terminal when it exports nothing.
viewer() {
  QT_QPA_PLATFORM=offscreen "$BIN/VIEWOLM2" "$@" >> "$LOG" 2> "$work/viewer-err"
  local rc=$?
  cat "$work/viewer-err" >> "$LOG"
  return $rc
}
pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ {print $2}'; }

report="" summary="" documents="" viewer_said=""
if grep -qi '^cw_.*\.pdt$' "$files_list"; then
  documents=yes
  # The viewer exports only a report it can draw whole: for a run that
  # stopped before the report generator finished it writes nothing and
  # names what is missing. Its message without the caption, a note met on
  # several pages once (at its first page).
  if viewer --pdf "$BIN/report.pdf"; then
    report="$BIN/report.pdf"
  else
    viewer_said=$(awk 'NR > 1 && NF { k = $0; sub(/^[0-9]+ /, "", k); if (!(k in seen)) { seen[k] = 1; print } }' \
      "$work/viewer-err")
  fi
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
  # Why the viewer wrote nothing: what the report lacks, or the file's fault.
  if [ -n "$viewer_said" ]; then
    echo "report PDF: none, the viewer says:"
    printf '%s\n' "$viewer_said" | head -n 8 | sed 's/^/  /'
    n=$(printf '%s\n' "$viewer_said" | wc -l)
    [ "$n" -gt 8 ] && echo "  ... $((n - 8)) more lines in $LOG"
  fi
  if [ "$status" -ne 0 ]; then
    echo "no report was made: the run stopped before its report was complete${why:+: $why}"
  else
    echo "no report was made: the viewer could not export the report documents (see $LOG)"
  fi
elif [ "$status" -ne 0 ]; then
  echo "the report holds only what the run wrote before it stopped${why:+: $why}"
fi
exit "$status"
