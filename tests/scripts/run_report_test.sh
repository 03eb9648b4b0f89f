#!/usr/bin/env bash
# run.sh's calculation run (scripts/run_report.sh) on a copy of the program
# folder: the bundled sample's run exports its report and names the report,
# the summary and the drawing; a run after it that stops before its engines
# (a document that is not there) leaves no report.pdf to pass for its own,
# lists nothing as its files and says that no report was made and why.
#   run_report_test.sh PROGRAM_FOLDER SOURCE_FOLDER
set -uo pipefail
BIN=$1
SRC=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/tqr_test_run_report.XXXXXX")
trap 'rm -rf "$work"' EXIT
errors=0
check() {  # check WHAT COMMAND...
  local what=$1
  shift
  if ! "$@"; then
    echo "FAILED: $what"
    errors=$((errors + 1))
  fi
}

# The programs of the run and the installed data files.
mkdir "$work/bin"
for f in "$BIN"/*; do
  [ -f "$f" ] && [ ! -x "$f" ] && cp "$f" "$work/bin/"
done
# The sanitizer builds of the programs are large: linked where the two
# folders share a file system (a program finds its folder by its own path).
for p in tqr_run tqrchk tqrcal tqrprn tqrrlt DXF_PLT VIEWOLM2; do
  ln "$BIN/$p" "$work/bin/$p" 2> /dev/null || cp "$BIN/$p" "$work/bin/"
done
export XDG_CONFIG_HOME="$work/config"  # no user settings (time limit) of this machine

"$SRC/scripts/run_report.sh" "$work/bin" "$SRC/samples/SAMPLE.pxn" "$work/log" > "$work/good.txt" 2>&1
rc=$?
cat "$work/good.txt"
check "the sample's run ends 0" test "$rc" -eq 0
check "report.pdf written" test -s "$work/bin/report.pdf"
check "the report named" grep -qx "report PDF: $work/bin/report.pdf ([0-9]* pages)" "$work/good.txt"
check "the summary named" grep -q "^summary page: $work/bin/summary.pdf (page [0-9]" "$work/good.txt"
check "the drawing named" grep -qx "DXF: $work/bin/GSNPLT.DXF" "$work/good.txt"
check "a verdict line" grep -q '^verdict: ' "$work/good.txt"
check "the summary listed as written" grep -qx 'CW_32KEK.PDT' "$work/run-files.txt"
check "the block ends with the drawing" test "$(tail -n 1 "$work/good.txt")" = "DXF: $work/bin/GSNPLT.DXF"

"$SRC/scripts/run_report.sh" "$work/bin" "$work/nothere.pxn" "$work/log" > "$work/stopped.txt" 2>&1
rc=$?
cat "$work/stopped.txt"
check "the stopped run ends 1" test "$rc" -eq 1
check "no report.pdf left" test ! -e "$work/bin/report.pdf"
check "no summary.pdf left" test ! -e "$work/bin/summary.pdf"
check "the earlier documents are not listed as this run's" test ! -s "$work/run-files.txt"
check "nothing named as this run's report" test -z "$(grep -e '^report PDF' -e '^summary page' -e '^DXF' "$work/stopped.txt")"
check "the last line says no report was made and why" \
  grep -q "^no report was made: .*文書($work/nothere.pxn)が見つかりません。" <(tail -n 1 "$work/stopped.txt")

[ "$errors" -eq 0 ] && echo "run_report: all checks passed"
exit $((errors > 0))
