# Sourced by the script tests: `check WHAT COMMAND...` runs the command and
# counts a failure under its name in `errors`; the test ends with its count.
errors=0
check() {  # check WHAT COMMAND...
  local what=$1
  shift
  if ! "$@"; then
    echo "FAILED: $what"
    errors=$((errors + 1))
  fi
}
