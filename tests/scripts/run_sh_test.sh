#!/usr/bin/env bash
# run.sh takes the document's path where it was typed: started from another
# folder with a relative path, it hands the calculation run the document of
# that folder, not one of its own checkout. run.sh is run from a copy of the
# checkout whose set-up, build and calculation run are stand-ins that only
# say what they were given.
#   run_sh_test.sh SOURCE_FOLDER
set -uo pipefail
SRC=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/tqr_test_run_sh.XXXXXX")
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/check_steps.sh"

co="$work/check out"
mkdir -p "$co/scripts" "$co/samples" "$work/stand-ins" "$work/my docs/plans"
cp "$SRC/run.sh" "$co/"
cat > "$co/scripts/setup.sh" <<'SETUP'
tqr_setup() { TQR_INSTALLED=(); }
SETUP
cat > "$co/scripts/run_report.sh" <<'RUN'
#!/usr/bin/env bash
printf '%s\n' "$@" > "$(dirname "$0")/../given.txt"
RUN
chmod +x "$co/scripts/run_report.sh"
printf '#!/bin/sh\nexit 0\n' > "$work/stand-ins/cmake"
chmod +x "$work/stand-ins/cmake"
export PATH="$work/stand-ins:$PATH"

given() { sed -n 2p "$co/given.txt"; }
# Each case: the folder run.sh is started in, the argument, the document it must hand on.
while IFS='|' read -r from arg want; do
  rm -f "$co/given.txt"
  if [ -n "$arg" ]; then
    (cd "$from" && "$co/run.sh" "$arg") > "$work/out.txt" 2>&1
  else
    (cd "$from" && "$co/run.sh") > "$work/out.txt" 2>&1
  fi
  check "run.sh '$arg' from $from ends 0" test $? -eq 0
  check "run.sh '$arg' from $from hands on $want (got: $(given))" test "$(given)" = "$want"
done <<CASES
$work/my docs|mine.pxn|$work/my docs/mine.pxn
$work/my docs/plans|../mine.pxn|$work/my docs/mine.pxn
$work/my docs|./plans/a b.pxn|$work/my docs/plans/a b.pxn
$work|/abs/other.pxn|/abs/other.pxn
$work/my docs||$co/samples/SAMPLE.pxn
CASES

[ "$errors" -eq 0 ] && echo "run_sh: all checks passed"
exit $((errors > 0))
