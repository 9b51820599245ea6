# A check script's failures, counted: fail MESSAGE prints it (after the step under way, if the
# script names one in $current_step), counts it in $failures and, when $failure_shots names a
# file prefix, saves the screen as PREFIX-N.png in $TMPDIR.
failures=0
fail() {
  echo "FAIL: ${current_step:+$current_step: }$*"
  failures=$((failures + 1))
  [[ -z ${failure_shots:-} ]] ||
    import -window root "${TMPDIR:-/tmp}/$failure_shots-$failures.png" 2>/dev/null || true
}
