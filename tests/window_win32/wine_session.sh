# A wine session for the tests (sourced): one prefix under the build folder, booted once, and a
# persistent wineserver for the run, stopped at the end.
# start_wine_session <prefix folder>; stop_wine_session
# start_wine_run <prefix folder>: the session, a work folder in $work and, when the script ends,
# the programs it started ($pid, $manager) stopped, the session stopped and the folder removed.

start_wine_session() {
  export WINEPREFIX WINEARCH=win64 WINEDEBUG=-all
  WINEPREFIX=$(realpath -m "$1")
  # No Mono or Gecko installer: the programs need neither.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  mkdir -p "$WINEPREFIX"
  # The server is started first, so that it stays for every later run (and the boot uses it too);
  # one still running from an earlier step serves as well. It and its services keep their output
  # files open for as long as they run.
  wineserver --persistent >/dev/null 2>&1 </dev/null || true
  if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    echo "wine: making the prefix $WINEPREFIX (once)"
    wineboot --init >/dev/null 2>&1 </dev/null
  fi
  wine cmd /c exit >/dev/null 2>&1 </dev/null || true
}

stop_wine_session() {
  wineserver --kill >/dev/null 2>&1 || true
}

start_wine_run() {
  start_wine_session "$1"
  work=$(mktemp -d)
  pid= manager=
  trap end_wine_run EXIT
}

end_wine_run() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null
  [[ -n $manager ]] && kill "$manager" 2>/dev/null
  stop_wine_session
  rm -rf "$work"
}
