#!/usr/bin/env bash
# run.sh's calculation run (scripts/run_report.sh) on a copy of the program
# folder: the bundled sample's run exports its report and names the report,
# the summary and the drawing; a run after it that stops before its engines
# (a document that is not there) leaves no report.pdf to pass for its own,
# lists nothing as its files and says that no report was made and why. So
# does a document that the input checks refuse, given by a path relative to
# the folder the script is started in, with the check's own message; and a
# run that stops in the calculation, after the input check list was written
# but before the template it is drawn on, exports no page that says a
# template is missing: the last lines name what is missing and why the run
# stopped.
#   run_report_test.sh PROGRAM_FOLDER SOURCE_FOLDER
set -uo pipefail
BIN=$1
SRC=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/tqr_test_run_report.XXXXXX")
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/check_steps.sh"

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

# SAMPLE with the first soil layer of the front pile starting at 0.000 m,
# above the mound (-12.000 m): the input checks refuse it.
mkdir "$work/docs"
sed '146s/^ -12.000/   0.000/' "$SRC/samples/SAMPLE.pxn" > "$work/docs/refused.pxn"
(cd "$work/docs" && "$SRC/scripts/run_report.sh" "$work/bin" refused.pxn "$work/log") > "$work/refused.txt" 2>&1
rc=$?
cat "$work/refused.txt"
check "the refused run ends 1" test "$rc" -eq 1
check "the relative path is named where it was typed" grep -qx "document: $work/docs/refused.pxn" "$work/refused.txt"
check "the refusal leaves no report.pdf" test ! -e "$work/bin/report.pdf"
check "the last line carries the input check's reason" \
  grep -qx "no report was made: the run stopped before any report document was written: 前杭の土層最上限の標高はマウンド高よりも高い位置に入力されています" \
  <(tail -n 1 "$work/refused.txt")

# The calculation engine stops (a stand-in that says why, as an engine's
# fatal stop does): only the input check list is written, whose template
# the report generator writes.
rm -f "$work/bin/tqrcal"
printf '#!/bin/sh\nprintf "error\\n杭の計算を中止しました。\\n" >&2\nexit 1\n' > "$work/bin/tqrcal"
chmod +x "$work/bin/tqrcal"
"$SRC/scripts/run_report.sh" "$work/bin" "$SRC/samples/SAMPLE.pxn" "$work/log" > "$work/calc.txt" 2>&1
rc=$?
cat "$work/calc.txt"
check "the run stopped in the calculation ends 1" test "$rc" -eq 1
check "the check list was written" grep -qx 'CW_00CHK.PDT' "$work/run-files.txt"
check "no report.pdf of a report that is not whole" test ! -e "$work/bin/report.pdf"
check "no report named" test -z "$(grep -e '^report PDF: /' -e '^summary page' "$work/calc.txt")"
check "what is missing is said" grep -q '^  1 CW_00CHK.PDT: 様式ファイル(BLANK00.PFM)が見つかりません。$' "$work/calc.txt"
check "a note met on every page is said once" test "$(grep -c 'BLANK00.PFM' "$work/calc.txt")" -eq 1
check "the last line carries the engine's reason" \
  grep -qx "no report was made: the run stopped before its report was complete: 杭の計算を中止しました。" \
  <(tail -n 1 "$work/calc.txt")

[ "$errors" -eq 0 ] && echo "run_report: all checks passed"
exit $((errors > 0))
