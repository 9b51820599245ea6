# Sourced by the CI steps: runs one check, prints "ok: <what>" or "FAILED: <what>" (the lines that
# .ci/run counts) and counts the failures in $failures; finish_checks ends the step by them.
failures=0

# check <description> <command>...
check() {
  local description=$1
  shift
  if "$@"; then
    echo "ok: $description"
  else
    echo "FAILED: $description"
    failures=$((failures + 1))
  fi
}

# Exits with the step's verdict: finish_checks <what the step checked>
finish_checks() {
  if ((failures)); then
    echo "$failures $1 check(s) failed"
    exit 1
  fi
  echo "all $1 checks passed"
}
