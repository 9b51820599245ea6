# Sourced by the test scripts: what a script does when a check cannot run on this machine.
# Outside CI the script stops as skipped (exit 77) and says why; under CI=true a check that was
# meant to run and could not is a failure, since CI installs every tool its checks need. A case
# that no installation can make possible (a kernel or file system without a feature) is named in
# the log that $INSCRIBER_UNAVAILABLE_LOG points to, which CI prints in its summary.

# Stops the script: skipped outside CI, failed under it: skip_check <reason>
skip_check() {
  if [[ ${CI:-} == true ]]; then
    echo "FAILED: $(basename "$0") cannot run under CI: $*"
    exit 1
  fi
  echo "skipped: $*"
  exit 77
}

# Stops the script unless every named tool is installed: require_tools <tool>...
require_tools() {
  local tool
  for tool; do
    command -v "$tool" >/dev/null || skip_check "$tool is not installed"
  done
}

# Records one case that this machine cannot run, and goes on: case_unavailable <reason>
case_unavailable() {
  echo "unavailable here: $*"
  [[ -z ${INSCRIBER_UNAVAILABLE_LOG:-} ]] ||
    echo "$(basename "$0"): $*" >>"$INSCRIBER_UNAVAILABLE_LOG"
}
