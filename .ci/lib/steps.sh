# Sourced by .ci/run: runs one step at a time with its output kept in $logs/<step>.log, counts the
# tests each step passed and failed from its runner's own closing lines, fails a step that skipped a
# check under CI=true, and prints the summary.

step_lines=()
total_passed=0
total_failed=0
failed_steps=0

# Sums the number a pattern captures over the lines of a log (group 1 unless another is named):
#   sum_of <log> <extended sed pattern> [<group>]
sum_of() {
  sed -nE "s/$2/\\${3:-1}/p" "$1" | awk '{ sum += $1 } END { print sum + 0 }'
}

# Prints "<passed> <failed>" as the step's runners report them: counts_of <kind> <log>
#   ctest:  CTest's "N% tests passed, F tests failed out of T"
#   node:   node's test runner, "# pass N" / "# fail N" (or ℹ in its spec reporter)
#   checks: "ok: ..." and "FAILED: ..." lines, and GoogleTest suites' "[  PASSED  ] N tests"
#   script: nothing to read; the step is one check
counts_of() {
  local kind=$1 log=$2 passed=0 failed=0
  case $kind in
    ctest)
      local total
      total=$(sum_of "$log" '^.*tests passed, [0-9]+ tests? failed out of ([0-9]+).*$')
      failed=$(sum_of "$log" '^.*tests passed, ([0-9]+) tests? failed out of [0-9]+.*$')
      passed=$((total - failed))
      ;;
    node)
      passed=$(sum_of "$log" '^(# |ℹ )pass ([0-9]+)$' 2)
      failed=$(sum_of "$log" '^(# |ℹ )fail ([0-9]+)$' 2)
      ;;
    checks)
      passed=$(($(grep -c '^ok: ' "$log") + $(sum_of "$log" '^\[  PASSED  \] ([0-9]+) tests?.*$')))
      failed=$(($(grep -c '^FAILED: ' "$log") + $(sum_of "$log" '^\[  FAILED  \] ([0-9]+) tests?.*$')))
      ;;
  esac
  echo "$passed $failed"
}

# Lines of a log that say a check was skipped, by any of the runners.
skips_in() {
  grep -E '^skipped: |\*\*\*Skipped|Not Run|\[  SKIPPED \]|# SKIP|^(# |ℹ )(skipped|todo) [1-9]' "$1"
}

# Runs a step and records its line of the summary: run_step <name> <kind> <command>...
# A build step (kind build) counts no tests; a script step counts as one check.
run_step() {
  local name=$1 kind=$2
  shift 2
  local log="$logs/${name// /-}.log" start status passed failed note=""
  echo "== $name"
  start=$SECONDS
  "$@" 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  read -r passed failed < <(counts_of "$kind" "$log")
  if [[ $kind == script ]] || { [[ $kind != build ]] && ((passed + failed == 0)); }; then
    ((status == 0)) && passed=1 || failed=1
  fi
  if ((status != 0 && failed == 0)) && [[ $kind != build ]]; then failed=1; fi
  local skipped
  skipped=$(skips_in "$log")
  if [[ -n $skipped && ${CI:-} == true ]]; then
    echo "FAILED: $name skipped checks, which CI must run:"
    echo "$skipped"
    local skips
    skips=$(wc -l <<<"$skipped")
    note=", $skips skipped"
    # CTest counts a skipped test as passed; here it is a failure.
    [[ $kind == ctest ]] && passed=$((passed > skips ? passed - skips : 0))
    failed=$((failed + skips))
    status=1
  fi
  total_passed=$((total_passed + passed))
  total_failed=$((total_failed + failed))
  local verdict=ok
  if ((status != 0)); then
    verdict=FAILED
    failed_steps=$((failed_steps + 1))
  fi
  local counted=""
  [[ $kind == build ]] || counted=", $passed passed, $failed failed"
  step_lines+=("$(printf '%-22s %5ss  %s%s%s' "$name" $((SECONDS - start)) "$verdict" "$counted" "$note")")
}

# The closing summary; exits non-zero when a step failed.
print_summary() {
  echo
  echo "== summary"
  printf '%s\n' "${step_lines[@]}"
  if [[ -s $INSCRIBER_UNAVAILABLE_LOG ]]; then
    echo "cases this machine cannot run:"
    sed 's/^/  /' "$INSCRIBER_UNAVAILABLE_LOG"
  fi
  echo "total time: $((SECONDS / 60)) min $((SECONDS % 60)) s; steps failed: $failed_steps"
  echo "$total_passed passed, $total_failed failed"
  ((failed_steps == 0))
}
